#include "controls/custom/popupchoices.h"

PopupChoices::PopupChoices(std::string name, int index) : PopupMenu(std::move(name), index) {
  Control::Open.Handle([this] { HandleOpen(); });
  PopupMenu::Change.Handle([this] { HandleChange(); });
}

// Whatever the owner's Open handler does to the selection (building the list, selecting the
// stored row) neither updates ValueSet nor raises Change.
void PopupChoices::HandleOpen() {
  isOpening_ = true;
  Open();
  isOpening_ = false;
}

void PopupChoices::HandleChange() {
  if (isOpening_) return;
  const int row = ListIndex();
  if (row >= 0 && static_cast<size_t>(row) < Values.size()) ValueSet = Values[static_cast<size_t>(row)];
  Change();
}

void PopupChoices::SetValue(std::int32_t code) {
  int found = -1;
  for (size_t i = 0; i < Values.size(); ++i)
    if (Values[i] == code) found = static_cast<int>(i);
  if (found >= 0) SetListIndex(found);
  else SetDefaultIndex();
}

// A default row beyond the list (an empty list) selects nothing and raises nothing.
void PopupChoices::SetDefaultIndex() { SetListIndex(DefaultIndex); }

void PopupChoices::Initialize() {
  DeleteAllRows();
  SetVisible(true);
  Values.clear();
  DefaultIndex = 0;
}

void PopupChoices::AddValue(const std::string& text, std::int32_t code) {
  AddRow(text);
  Values.push_back(code);
}

void PopupChoices::AddSeparatorLine() {
  AddRow("-");
  Values.push_back(kSeparatorCode);
}
