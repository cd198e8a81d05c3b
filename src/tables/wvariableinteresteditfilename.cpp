#include "tables/wvariableinteresteditfilename.h"

#include <string>
#include <string_view>

#include "base/shownname.h"
#include "base/utf8.h"
#include "platform/services.h"
#include "tables/edittablefiles.h"
#include "tables/edittablemodel.h"
#include "tables/tablefile.h"
#include "tables/tablesfolder.h"
#include "tables/tablesinuse.h"
#include "tables/tablesprefs.h"
#include "tables/wvariableinterestedittable.h"
#include "texts/locapp.h"
#include "texts/loclanguage.h"
#include "texts/locmessage.h"
#include "texts/locwindowtables.h"
#include "widgets/malerts.h"
#include "widgets/mwindowstuff.h"
#include "widgets/otcolors.h"
#include "widgets/platformrequests.h"

namespace {

constexpr int kLongestName = 31;

// The message with its first "#" replaced by the name.
std::string WithName(std::string message, const std::string& name) {
  const size_t at = message.find('#');
  if (at != std::string::npos) message.replace(at, 1, name);
  return message;
}

platform::Font SmallSystem(bool bold = false) { return {"SmallSystem", 0, bold, false}; }

// The current table's row in each language: the caption's width holds its text whole in the small
// system font, and the name starts at least 3 pixels after the caption's text and keeps its right
// edge at 380. The German caption, the longest, needs 90 pixels.
struct CurrentRowPlaces {
  std::string_view language;
  int captionWidth;
  int nameLeft;
};
constexpr CurrentRowPlaces kCurrentRowPlaces[] = {
    {"English", 85, 99}, {"French", 85, 102}, {"Italian", 85, 110}, {"Dutch", 85, 102}, {"German", 96, 120},
};
constexpr int kCurrentNameRight = 380;

}  // namespace

WVariableInterestEditFilename::WVariableInterestEditFilename()
    : Window("WVariableInterestEditFilename"),
      FilenameField(Add<OTEditFilenameField>("FilenameField")),
      OKButton(Add<platform::PushButton>("OKButton")),
      CancelButton(Add<platform::PushButton>("CancelButton")),
      WhatToDo(Add<platform::Label>("WhatToDo")),
      ExistingItems(Add<platform::Label>("ExistingItems")),
      LabelTitle(Add<platform::Label>("LabelTitle")),
      Separator1(Add<platform::Separator>("Separator1")),
      CurrentLabel(Add<platform::Label>("CurrentLabel")),
      CurrentName(Add<platform::Label>("CurrentName")),
      LabelExists(Add<platform::Label>("LabelExists")),
      FilenameList(Add<platform::ListBox>("FilenameList")) {
  SetFrame(platform::WindowFrame::Sheet);
  SetLimits(400, 352, 400, 352);
  SetBounds(100, 100, 400, 352);

  FilenameField.SetBounds(20, 94, 360, 18);
  FilenameField.SetTextFont(SmallSystem());
  FilenameField.SetLimitText(kLongestName);
  FilenameField.SetTabIndex(0);
  OKButton.SetBounds(300, 312, 80, 20);
  CancelButton.SetBounds(208, 312, 80, 20);
  for (platform::PushButton* b : {&OKButton, &CancelButton}) {
    b->SetTextFont({"System", 13, false, false});
    b->SetLocks(false, false, true, true);
  }
  OKButton.SetDefault(true);
  // Escape cancels the sheet, as in every dialog of this desktop.
  CancelButton.SetCancel(true);
  WhatToDo.SetBounds(20, 74, 360, 18);
  ExistingItems.SetBounds(20, 118, 150, 18);
  LabelTitle.SetBounds(20, 11, 360, 21);
  LabelTitle.SetTextFont({"System", 0, true, false});
  Separator1.SetBounds(0, 40, 400, 4);
  CurrentLabel.SetBounds(20, 50, 85, 18);
  CurrentName.SetBounds(99, 50, 281, 18);
  CurrentName.SetTextFont({"System", 10, false, false});
  for (platform::Label* l : {&WhatToDo, &ExistingItems, &CurrentLabel}) l->SetTextFont(SmallSystem());
  LabelExists.SetBounds(260, 118, 120, 18);
  LabelExists.SetTextFont(SmallSystem(true));
  LabelExists.SetTextColor(0xFF0000);
  LabelExists.SetAlignment(platform::Align::Right);
  FilenameList.SetBounds(20, 138, 360, 152);
  FilenameList.SetLocks(true, true, true, true);
  FilenameList.SetTextFont(SmallSystem());
  FilenameList.SetColumnCount(1);
  FilenameList.SetDefaultRowHeight(16);
  FilenameList.SetTabIndex(1);

  FilenameField.TextChange.Handle([this] {
    if (!doingUpdate) CheckOKButton(true);
  });
  FilenameList.Change.Handle([this] {
    if (!doingUpdate) CheckOKButton(false);
  });
  FilenameList.GotFocus.Handle([this] {
    // In the naming modes the list only shows what exists: typing goes on in the field.
    if (Mode() != 4) FilenameField.SetFocus();
  });
  FilenameList.CellBackgroundPaint.Handle([](platform::CellGraphics& g, int, int) {
    g.SetForeColor(OTColors::kColorLightGrey);
    g.DrawLine(0, g.Height() - 1, g.Width(), g.Height() - 1);
    return false;
  });
  OKButton.Open.Handle([this] { OKButton.SetEnabled(false); });
  OKButton.Action.Handle([this] { OKButton_Action(); });
  CancelButton.Action.Handle([this] { Close(); });
  Activate.Handle([this] { Event_Activate(); });
  EnableMenuItems.Handle([this](platform::MenuBar& bar) { Event_EnableMenuItems(bar); });
  CloseEvent.Handle([this] { Event_Close(); });
  SetMenuHandler("FileQuit", [](platform::MenuItem&) {
    platform::Beep();
    return false;
  });
}

int WVariableInterestEditFilename::Mode() const { return owner ? owner->Editing().actionFilename : 0; }

void WVariableInterestEditFilename::ShowMe(WVariableInterestEditTable& editor) {
  owner = &editor;
  editor.sheetshown = true;
  MCarbonDeclares::CDSetWindowCloseWidget(editor, false);
  doingUpdate = true;
  LanguageSpecific();
  OKButton.SetCaption("OK");
  CancelButton.SetCaption(LocApp::Cancel());
  SetOptimumSizes();
  ExistingItems.SetText(LocWindowTables::ExistingTables());
  SetUpMode();
  LabelExists.SetTop(ExistingItems.Top());
  SetBounds(Left(), Top(), Width(), CancelButton.Top() + 40);
  doingUpdate = false;
  // The field comes first in the tab order; in delete mode it is hidden and the list has it. In
  // the naming modes Tab passes over the list, which hands the focus back to the field.
  FilenameList.SetTabStop(Mode() == 4);
  FocusNext();
  // Its first activation fills the list.
  ShowModalWithin(editor);
}

void WVariableInterestEditFilename::LanguageSpecific() {
  const std::string language = LocLanguage::Language();
  for (const CurrentRowPlaces& places : kCurrentRowPlaces) {
    if (places.language != language) continue;
    CurrentLabel.SetWidth(places.captionWidth);
    CurrentName.SetBounds(places.nameLeft, CurrentName.Top(), kCurrentNameRight - places.nameLeft,
                          CurrentName.Height());
  }
}

void WVariableInterestEditFilename::SetOptimumSizes() {
  MWindowStuff::PlaceDialogButtons(*this, OKButton, CancelButton);
}

void WVariableInterestEditFilename::SetUpMode() {
  namespace L = LocWindowTables;
  const std::string& current = MTables::CurrentEditTableName(owner->Tables());
  switch (Mode()) {
    case 1:
      LabelTitle.SetText(L::NewTableTitle());
      WhatToDo.SetText(L::EnterNameNewTable());
      break;
    case 2:
      LabelTitle.SetText(L::DuplicateTableTitle());
      CurrentLabel.SetText(L::CurrentTable());
      CurrentName.SetText(platform::ShownName(current));
      WhatToDo.SetText(L::Duplicate());
      break;
    case 3:
      LabelTitle.SetText(L::RenameTableTitle());
      CurrentLabel.SetText(L::CurrentTable());
      CurrentName.SetText(platform::ShownName(current));
      WhatToDo.SetText(L::Rename());
      break;
    case 4:
      LabelTitle.SetText(L::DeleteTableTitle());
      WhatToDo.SetText(L::SelectTableToDelete());
      break;
    default: break;
  }
  // The title bar says what the dialog does, as its heading does.
  SetTitle(LabelTitle.Text());
  // Without a current-table row the prompt moves up into it and the list grows by its height.
  switch (Mode()) {
    case 1:
      WhatToDo.SetTop(50);
      FilenameField.SetTop(70);
      ExistingItems.SetTop(94);
      LabelExists.SetTop(94);
      FilenameList.SetBounds(FilenameList.Left(), 114, FilenameList.Width(), 176);
      break;
    case 4:
      WhatToDo.SetTop(50);
      FilenameField.SetVisible(false);
      ExistingItems.SetVisible(false);
      FilenameList.SetBounds(FilenameList.Left(), 70, FilenameList.Width(), 176);
      break;
    default: break;
  }
  if (Mode() != 4) {
    FilenameField.SetText("");
    FilenameField.SetSelStart(0);
  }
}

void WVariableInterestEditFilename::AddTables() {
  tableRows.Fill(FilenameList, MTables::ScannedNames(owner->Tables().editTables));
}

void WVariableInterestEditFilename::Event_Activate() {
  // The folder may have changed while the user worked elsewhere.
  doingUpdate = true;
  owner->Tables().CheckTablesFolder();
  AddTables();
  doingUpdate = false;
  FilenameField.SetText(FilenameField.Text());
}

void WVariableInterestEditFilename::CheckOKButton(bool messages) {
  doingUpdate = true;
  const std::string name = FilenameField.Text();
  owner->Tables().CheckTablesFolder();
  bool taken = false;
  int clash = -1;
  if (Mode() != 4) {
    const auto& tables = owner->Tables().editTables;
    for (int k = 0; k < FilenameList.ListCount(); ++k) {
      const size_t entry = static_cast<size_t>(k) + 1;
      const bool equal = entry < tables.size() && MTables::SameTableName(tables[entry], name);
      FilenameList.SetRowBold(k, equal);
      if (equal) {
        taken = true;
        clash = k;
      }
      FilenameList.SetSelected(k, false);
    }
    if (taken && FilenameList.ScrollPosition() != clash) FilenameList.SetScrollPosition(clash);
  }
  if (Mode() == 4)
    OKButton.SetEnabled(FilenameList.ListIndex() >= 0);
  else
    OKButton.SetEnabled(!taken && FilenameField.IsValid);
  if (messages && Mode() != 4) {
    if (taken) {
      LabelExists.SetText(LocWindowTables::ErrorExists());
      platform::Beep();
    } else if (!name.empty() && name[0] == '.') {
      LabelExists.SetText(LocWindowTables::ErrorInvalidName());
      platform::Beep();
    } else {
      LabelExists.SetText("");
    }
  }
  doingUpdate = false;
}

bool WVariableInterestEditFilename::ClipboardOK() const {
  const std::string text = platform::TheClipboard().Text();
  if (platform::utf8::Length(text) > kLongestName) return false;
  if (!text.empty() && text[0] == '.') return FilenameField.SelStart() != 0;
  return true;
}

void WVariableInterestEditFilename::Event_EnableMenuItems(platform::MenuBar& bar) {
  if (!ClipboardOK())
    if (platform::MenuItem* paste = bar.Find("EditPaste")) paste->SetEnabled(false);
}

void WVariableInterestEditFilename::OKButton_Action() {
  const std::string typed = FilenameField.Text();
  const std::string name = Mode() == 4 ? tableRows.Name(FilenameList.ListIndex()) : typed;
  owner->Tables().CheckTablesFolder();
  if (Mode() != 4) {
    const auto& others = owner->Tables().noTables;
    for (size_t i = 1; i < others.size(); ++i) {
      if (!MTables::SameTableName(others[i], name)) continue;
      const bool visible = i < owner->Tables().noTablesVisible.size() && owner->Tables().noTablesVisible[i];
      MAlerts::ShowTableAlert(21,
                              WithName(visible ? LocMessage::FileExists() : LocMessage::FileExistsInvisible(), typed));
      OKButton.SetEnabled(false);
      return;
    }
  }
  // Only names that the table files accept reach them; the field and the list give no other.
  if (!MTables::IsValidTableName(name)) return;
  if (CarryOut(name)) Close();
}

bool WVariableInterestEditFilename::CarryOut(const std::string& name) {
  using namespace MTables;
  if (!owner) return true;
  const RateTableFolder& tables = owner->Tables();
  switch (Mode()) {
    case 1:
      CurrentEditTableName(tables) = name;
      owner->Editing().table.startDay = {0, 0};
      owner->Editing().table.rate = {0.0, 0.0};
      // A refused save has said why; there is no file to unlock.
      if (WriteEditTable(tables, name, owner->Editing().table)) LockEditTable(tables, name, false);
      return true;
    case 2:
      CurrentEditTableName(tables) = name;
      WriteEditTable(tables, name, owner->Editing().table);
      return true;
    case 3: {
      // The new file first: the old one goes only once the table is safe under its new name,
      // and the calculations that used it follow it there.
      const std::string old = CurrentEditTableName(tables);
      CurrentEditTableName(tables) = name;
      if (WriteEditTable(tables, name, owner->Editing().table)) {
        DeleteEditTable(tables, old);
        owner->Tables().users.TableRenamed(old, name);
      }
      return true;
    }
    case 4: return DeleteTable(name);
    default: return true;
  }
}

// A table that a calculation uses is named as such before the question: the calculation will
// read another table once this one is gone.
bool WVariableInterestEditFilename::DeleteTable(const std::string& name) {
  const std::string question = MTables::IsLocked(owner->Tables(), name) ? LocMessage::SureToDeleteLockedTable()
                                                                        : LocMessage::SureToDeleteTable();
  std::string text = WithName(question, name);
  if (owner->Tables().users.TableInUse(name)) text = WithName(LocMessage::TableInUse(), name) + "\r" + text;
  if (MAlerts::AskTableAlert(2, text) != 1) {
    FilenameList.SetListIndex(-1);
    return false;
  }
  MTables::DeleteEditTable(owner->Tables(), name);
  if (name == MTables::CurrentEditTableName(owner->Tables())) MTables::CurrentEditTableName(owner->Tables()).clear();
  return true;
}

void WVariableInterestEditFilename::Event_Close() {
  if (!owner) return;
  owner->sheetshown = false;
  MCarbonDeclares::CDSetWindowCloseWidget(*owner, true);
}
