/*
 * Keeps Values in step with the rows of the menu, one code for each row added here, so that one
 * index serves both. A selected row stores its code in ValueSet, and SetValue goes the other way,
 * from code to row.
 */
#include "widgets/popupchoices.h"

PopupChoices::PopupChoices(std::string name, int index) : ChoicePopup(std::move(name), index) {}

void PopupChoices::StoreSelection(int row) {
  // A negative row turns into a huge size_t and fails the test, so ValueSet keeps its last code.
  if (static_cast<size_t>(row) < Values.size()) ValueSet = Values[static_cast<size_t>(row)];
}

void PopupChoices::SetValue(std::int32_t code) {
  int found = -1;
  for (size_t i = 0; i < Values.size(); ++i)
    if (Values[i] == code) found = static_cast<int>(i);
  if (found >= 0)
    SetListIndex(found);
  else
    SetDefaultIndex();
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
