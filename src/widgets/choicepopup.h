#pragma once
// A pop-up menu whose owner handles the class's own Open and Change (they hide those of the
// pop-up menu). Whatever the owner's Open handler does to the selection (building the rows,
// selecting the stored one) is heard by nobody. Any other change of the selected row, by the
// user or by code, first lets the class store the value of the selected row, then raises
// Change; a change to no row stores nothing and still raises Change.
#include <string>

#include "platform/kinds.h"

class ChoicePopup : public platform::PopupMenu {
public:
  explicit ChoicePopup(std::string name, int index = -1);

  platform::Event<void()> Open;
  platform::Event<void()> Change;

protected:
  // Called before Change with the selected row (0 or more).
  virtual void StoreSelection(int row) = 0;

private:
  bool isOpening_ = false;
};
