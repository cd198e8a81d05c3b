/*
 * Passes the pop-up menu's own events on to the owner's Open and Change, silencing changes made
 * during Open.
 */
#include "widgets/choicepopup.h"

ChoicePopup::ChoicePopup(std::string name, int index) : PopupMenu(std::move(name), index) {
  Control::Open.Handle([this] {
    isOpening_ = true;
    Open();
    isOpening_ = false;
  });
  PopupMenu::Change.Handle([this] {
    if (isOpening_) return;
    if (ListIndex() >= 0) StoreSelection(ListIndex());
    Change();
  });
}
