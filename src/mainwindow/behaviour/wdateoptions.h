#pragma once
// The date-options sheet of the main window: where the dates of the details schedule begin (a
// start date, or "Today", the day the schedule is computed) and how they are adjusted (none or
// end of month). WMain::ShowDateOptions creates a new sheet at each opening; the sheet is modal
// to the main window and discarded when it closes.
//
// While it shows, the main window's sheetshown is set and its close box removed, so that the
// main window refuses to close. Save writes the three choices into the main window's document
// values (the start date as a day number in saved-input slot 35) and recalculates the main
// window; Cancel stores nothing. A date field left empty or incomplete stores today's day number;
// a complete date outside the field's limits is refused with a beep, so that no schedule starts
// on a day that no other date field accepts. A quit of the application while the sheet shows is
// stopped by the sheet, which keeps its edits.
#include <array>

#include "platform/kinds.h"
#include "platform/window.h"
#include "widgets/oteditdatefield.h"
#include "widgets/popupchoices.h"

class WMain;

class WDateOptions : public platform::Window {
  // The arrays' members are made between the single controls, in the form's order.
  std::array<platform::Label*, 2> labelDateOption_{};
  std::array<platform::Separator*, 1> separators_{};

public:
  // Builds the form; the controls' Open handlers run when the sheet opens (OpenHidden, or its
  // first Show).
  WDateOptions();

  // Attaches the sheet to the main window, fills it from the window's document values and shows
  // it as a sheet of that window.
  void ShowMe(WMain& main);
  // Layout steps of ShowMe: the per-language places of the check box and the pop-up, then the
  // buttons sized to their captions at the right edge.
  void LanguageSpecific();
  void SetOptimumSizes();

  // The control arrays: LabelDateOption(0) (start date) and (1) (date adjustment), Separators(0).
  platform::Label& LabelDateOption(int index) const { return *labelDateOption_.at(static_cast<size_t>(index)); }
  platform::Separator& Separators(int index) const { return *separators_.at(static_cast<size_t>(index)); }

  platform::Label& LabelTitle;
  OTEditDateField& EditStartDateField;
  platform::PushButton& ButtonSave;
  platform::PushButton& ButtonCancel;
  PopupChoices& PopupDateAdjustmentDetails;
  platform::CheckBox& CheckToday;

  // The main window the sheet is attached to; set by ShowMe.
  WMain* owner = nullptr;

  // Handlers, as the events and menu commands reach them; tests call them directly.
  void CheckToday_Action();
  void ButtonSave_Action();
  void ButtonCancel_Action();
  // True refuses the close: while the application is quitting, which stops the quit.
  bool Event_CancelClose(bool appQuitting);
  void Event_Close();
  void Event_EnableMenuItems(platform::MenuBar& bar);
  // Beeps and leaves the command to the application's own quit.
  bool FileQuit();
  bool EditToday();

private:
  bool MakeLabelDateOption0();
  bool MakeSeparatorAndLabel1();
  void EditStartDateField_Open();
  void PopupDateAdjustmentDetails_Open();
  void CheckToday_Open();
};
