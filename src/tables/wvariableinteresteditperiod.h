#pragma once
// The period dialog: the sheet of the table editor in which the user enters one period of the
// edited table. Its mode comes from the period buttons' hand-over (the editor's periodAction,
// edittablemodel.h):
//   1 first period   start date, end date and rate of the first period of an empty table;
//   2 add period     the end date and rate of a period after the last one, which starts on the
//                    day after the last period (shown as fixed text);
//   3 edit period    new dates or a new rate for the selected period;
//   4 split period   the selected period cut in two at a day, each part with its own rate.
// Three rows of controls, one shown per row by mode: row 1 holds the start date (a field or
// fixed text) or, in a split, the rate before the split; row 2 the end date (a field or fixed
// text) or the split day; row 3 the rate (after the split). Dates lie between day 366 and day
// 108477 and rates between 0.01 and 100 percent; the two date fields' limits follow each other
// while the user types, so that the start never passes the end. OK is enabled while every field
// of the mode is valid; it hands the period to the editor, which writes the table at once.
#include <array>
#include <cstdint>
#include <string>

#include "platform/kinds.h"
#include "platform/window.h"
#include "tables/edittablemodel.h"
#include "widgets/oteditdatefield.h"
#include "widgets/oteditnumberfield.h"

class WVariableInterestEditTable;

class WVariableInterestEditPeriod : public platform::Window {
  // The controls are made in the order of the form, the arrays' members between the single
  // controls: the arrays come first, so that they exist when their members are made.
  std::array<OTEditNumberField*, 3> prate_{};
  std::array<OTEditDateField*, 3> pdate_{};
  std::array<platform::Label*, 3> pdatetext_{};
  std::array<platform::Label*, 3> labelInput_{};

public:
  WVariableInterestEditPeriod();

  // Shows the dialog as a sheet of the editor, in the mode of the period buttons' hand-over.
  void ShowMe(WVariableInterestEditTable& editor);
  // Brings the other date field's limits into line after the date field index (1 or 2) changed,
  // then rebuilds both date fields' help tags.
  void SetProperties(std::int32_t index);
  // Whether every field of the mode holds a valid entry.
  bool CheckOK() const;
  // Sizes OK and Cancel to their captions, OK 20 pixels from the right edge, Cancel 12 to its left.
  void SetOptimumSizes();

  // The control arrays, by the indexes of the form: prate(1), prate(2), pdate(1), pdate(2),
  // pdatetext(1), pdatetext(2), LabelInput(0) to LabelInput(2).
  OTEditNumberField& prate(int index) const { return *prate_.at(static_cast<size_t>(index)); }
  OTEditDateField& pdate(int index) const { return *pdate_.at(static_cast<size_t>(index)); }
  platform::Label& pdatetext(int index) const { return *pdatetext_.at(static_cast<size_t>(index)); }
  platform::Label& LabelInput(int index) const { return *labelInput_.at(static_cast<size_t>(index)); }

  platform::PushButton& OKButton;
  platform::PushButton& CancelButton;
  platform::Label& LabelHelp;
  platform::Separator& Separator1;
  platform::Label& LabelTitle;

  // The editor that opened the dialog.
  WVariableInterestEditTable* owner = nullptr;

  // What OK collects, in the order it collects it, and passes straight on to the editor.
  std::int32_t inputStartDay = 0;
  std::int32_t inputEndDay = 0;
  double inputRate1 = 0.0;
  double inputRate2 = 0.0;

private:
  // The editor's model: what the period buttons handed over and the table edited.
  const MTables::EditTableModel& Editing() const;
  // S(k): the first day of period k; the day after the last period for k = n + 1; 0 outside the
  // table (entry 0 of a table file holds day 0). R(k): the rate of period k, 0 outside.
  std::int32_t S(std::int32_t k) const;
  double R(std::int32_t k) const;
  // Make the arrays' members; each returns nothing of use.
  bool MakeFields();
  bool MakeLabelInputs();
  bool MakeDateTexts();
  void SetUpMode();
  void EditSteps();
  void SetHelpTags();
  // Checks the field again against its new limits and sets OK, without a text change.
  void Revalidate(OTEditDateField& field);
  void pdate_SetLimits(int index, std::int32_t minimum, std::int32_t maximum);
  void prate_LostFocus(int index);
  void pdate_LostFocus(int index);
  void pdate_TextChange(int index);
  void OKButton_Action();
  void Event_EnableMenuItems(platform::MenuBar& bar);
  bool EditSelectAll();
  void Event_Close();
  // The rate as the field holds it; the stored rate itself while the field still shows the text
  // that opening the dialog wrote from it.
  double RateOf(int index) const;
  std::string ShownRate(double rate) const;

  // The text each rate field got when the dialog opened, and the stored rate it shows.
  std::array<std::string, 3> shownRateText_{};
  double storedRate_ = 0.0;
};
