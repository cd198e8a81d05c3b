#pragma once
// The table-name dialog: the sheet of the table editor through which the user creates,
// duplicates, renames and deletes tables. Its mode comes from the editor's actionFilename:
//   1 new        a table without periods under a typed name;
//   2 duplicate  the editor's table, periods and lock, under a typed name;
//   3 rename     the editor's table under a typed name;
//   4 delete     a table chosen in the list, after a question.
// In the naming modes every change of the name scans the tables folder again and compares the
// name with every table, letter case aside: a clash turns its row bold, scrolls it to the top,
// shows "Table exists!" with a beep and keeps OK off. OK carries out the action on the files,
// sets the editor's current table name and closes the sheet; the editor shows the result when
// it becomes active again.
#include <string>

#include "platform/kinds.h"
#include "platform/window.h"
#include "tables/tablerows.h"
#include "widgets/oteditfilenamefield.h"

class WVariableInterestEditTable;

class WVariableInterestEditFilename : public platform::Window {
public:
  WVariableInterestEditFilename();

  // Prepares the dialog for the mode and shows it as a sheet of the editor.
  void ShowMe(WVariableInterestEditTable& editor);
  // The name check: marks the clashing row, sets OK and, with messages, says why OK is off.
  void CheckOKButton(bool messages);
  // Fills the list with the tables of the last folder scan.
  void AddTables();
  // Whether the clipboard's text may be pasted into the name field.
  bool ClipboardOK() const;
  // The current table's caption and name side by side without overlap in the language.
  void LanguageSpecific();
  void SetOptimumSizes();

  OTEditFilenameField& FilenameField;
  platform::PushButton& OKButton;
  platform::PushButton& CancelButton;
  platform::Label& WhatToDo;
  platform::Label& ExistingItems;
  platform::Label& LabelTitle;
  platform::Separator& Separator1;
  platform::Label& CurrentLabel;
  platform::Label& CurrentName;
  platform::Label& LabelExists;
  platform::ListBox& FilenameList;

  // True while the dialog changes its own field and list: their change handlers then do nothing.
  bool doingUpdate = false;
  // The editor that opened the dialog.
  WVariableInterestEditTable* owner = nullptr;
  // The tables of the list's rows, whose names the rows show.
  MTables::TableRows tableRows;

private:
  // The mode, 1 to 4.
  int Mode() const;
  void SetUpMode();
  void Event_Activate();
  void Event_EnableMenuItems(platform::MenuBar& bar);
  void Event_Close();
  void OKButton_Action();
  // The mode's action on the files; false when the dialog stays open.
  bool CarryOut(const std::string& name);
  bool DeleteTable(const std::string& name);
};
