#include "tables/wvariableinteresteditperiod.h"

#include <algorithm>

#include "dates/datetexts.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "platform/services.h"
#include "tables/edittablefiles.h"
#include "tables/edittablemodel.h"
#include "tables/tablefile.h"
#include "tables/wvariableinterestedittable.h"
#include "texts/loadstrings.h"
#include "texts/locapp.h"
#include "texts/lochelp.h"
#include "texts/locwindowtables.h"
#include "widgets/mwindowstuff.h"
#include "widgets/platformrequests.h"

namespace {

using MTables::kFirstTableDay;
using MTables::kLastTableDay;

constexpr double kMinimumRate = MTables::kMinimumTableRate;
constexpr double kMaximumRate = MTables::kMaximumTableRate;

std::string DateText(std::int32_t day) { return MDates::DaynumberToDateString(day); }

}  // namespace

const MTables::EditTableModel& WVariableInterestEditPeriod::Editing() const { return owner->Editing(); }

std::int32_t WVariableInterestEditPeriod::S(std::int32_t k) const {
  const auto& days = Editing().table.startDay;
  return k >= 0 && static_cast<size_t>(k) < days.size() ? days[static_cast<size_t>(k)] : 0;
}

double WVariableInterestEditPeriod::R(std::int32_t k) const {
  const auto& rates = Editing().table.rate;
  return k >= 0 && static_cast<size_t>(k) < rates.size() ? rates[static_cast<size_t>(k)] : 0.0;
}

WVariableInterestEditPeriod::WVariableInterestEditPeriod()
    : Window("WVariableInterestEditPeriod"),
      OKButton((MakeFields(), Add<platform::PushButton>("OKButton"))),
      CancelButton(Add<platform::PushButton>("CancelButton")),
      LabelHelp((MakeLabelInputs(), Add<platform::Label>("LabelHelp"))),
      Separator1((MakeDateTexts(), Add<platform::Separator>("Separator1"))),
      LabelTitle(Add<platform::Label>("LabelTitle")) {
  SetFrame(platform::WindowFrame::Sheet);
  SetLimits(380, 218, 380, 218);
  SetBounds(100, 100, 380, 218);
  SetTitle("New Period");

  prate(2).SetBounds(248, 74, 112, 18);
  prate(2).SetTextFont({"Geneva", 10, false, false});
  pdate(1).SetBounds(248, 74, 112, 18);
  pdate(2).SetBounds(248, 106, 112, 18);
  prate(1).SetBounds(248, 138, 112, 18);
  for (platform::TextField* f : std::initializer_list<platform::TextField*>{&pdate(1), &pdate(2), &prate(1)})
    f->SetTextFont({"System", 10, false, false});
  // The fields take the focus row by row.
  prate(2).SetTabIndex(0);
  pdate(1).SetTabIndex(0);
  pdate(2).SetTabIndex(1);
  prate(1).SetTabIndex(2);
  OKButton.SetBounds(280, 178, 80, 20);
  CancelButton.SetBounds(188, 178, 80, 20);
  for (platform::PushButton* b : {&OKButton, &CancelButton}) b->SetTextFont({"System", 13, false, false});
  OKButton.SetDefault(true);
  // Escape cancels the sheet, as in every dialog of this desktop.
  CancelButton.SetCancel(true);
  OKButton.SetEnabled(false);
  for (int i = 0; i < 3; ++i) {
    LabelInput(i).SetBounds(20, 74 + 32 * i, 220, 19);
    LabelInput(i).SetTextFont({"SmallSystem", 0, false, false});
  }
  LabelHelp.SetBounds(20, 33, 340, 20);
  LabelHelp.SetTextFont({"SmallSystem", 0, false, false});
  pdatetext(1).SetBounds(252, 74, 80, 19);
  pdatetext(2).SetBounds(252, 106, 80, 19);
  for (int i : {1, 2}) pdatetext(i).SetTextFont({"System", 10, false, false});
  Separator1.SetBounds(0, 60, 380, 4);
  LabelTitle.SetBounds(20, 13, 340, 19);
  LabelTitle.SetTextFont({"System", 0, true, false});

  for (int i : {1, 2}) {
    OTEditNumberField& rate = prate(i);
    rate.GotFocus.Handle([&rate] { rate.HasFocus = true; });
    rate.LostFocus.Handle([this, i] { prate_LostFocus(i); });
    rate.TextChange.Handle([this] { OKButton.SetEnabled(CheckOK()); });
    OTEditDateField& date = pdate(i);
    date.GotFocus.Handle([&date] { date.HasFocus = true; });
    date.LostFocus.Handle([this, i] { pdate_LostFocus(i); });
    date.TextChange.Handle([this, i] { pdate_TextChange(i); });
  }
  OKButton.Open.Handle([this] { OKButton.SetEnabled(false); });
  OKButton.Action.Handle([this] { OKButton_Action(); });
  CancelButton.Action.Handle([this] { Close(); });
  EnableMenuItems.Handle([this](platform::MenuBar& bar) { Event_EnableMenuItems(bar); });
  SetMenuHandler("EditSelectAll", [this](platform::MenuItem&) { return EditSelectAll(); });
  // The application decides about quitting; it refuses while the editor shows this sheet.
  SetMenuHandler("FileQuit", [](platform::MenuItem&) {
    platform::Beep();
    return false;
  });
  CloseEvent.Handle([this] { Event_Close(); });
}

bool WVariableInterestEditPeriod::MakeFields() {
  prate_[2] = &Add<OTEditNumberField>("prate", 2);
  pdate_[1] = &Add<OTEditDateField>("pdate", 1);
  pdate_[2] = &Add<OTEditDateField>("pdate", 2);
  prate_[1] = &Add<OTEditNumberField>("prate", 1);
  return true;
}

bool WVariableInterestEditPeriod::MakeLabelInputs() {
  for (int i = 0; i < 3; ++i) labelInput_[static_cast<size_t>(i)] = &Add<platform::Label>("LabelInput", i);
  return true;
}

bool WVariableInterestEditPeriod::MakeDateTexts() {
  for (int i : {1, 2}) pdatetext_[static_cast<size_t>(i)] = &Add<platform::Label>("pdatetext", i);
  return true;
}

std::string WVariableInterestEditPeriod::ShownRate(double rate) const {
  // A stored rate shows with all the decimals it has, and at least the preferred ones, so that
  // what the field shows is the rate the table holds.
  const std::int32_t decimals =
      std::max(MGlobalsAndConstants::gPercentageRounding, MNumberFormatting::PrecisionValue(rate));
  return MNumberFormatting::FormatDoubleWP(rate, decimals);
}

void WVariableInterestEditPeriod::ShowMe(WVariableInterestEditTable& editor) {
  owner = &editor;
  editor.sheetshown = true;
  MCarbonDeclares::CDSetWindowCloseWidget(editor, false);
  ShowModalWithin(editor);
  prate(1).SetFocus();
  CancelButton.SetCaption(LocApp::Cancel());
  OKButton.SetCaption("OK");
  SetOptimumSizes();
  const std::string pattern = MDates::DisplayDateFormat();
  LabelInput(0).SetText(LocWindowTables::StartDate() + pattern + ":");
  LabelInput(1).SetText(LocWindowTables::EndDate() + pattern + ":");
  LabelInput(2).SetText(LocWindowTables::Rate() + ":");
  for (int i : {1, 2}) prate(i).Properties(true, false, kMinimumRate, kMaximumRate, 0);
  LabelHelp.SetText(Editing().editedPeriod);
  SetUpMode();
  SetHelpTags();
}

void WVariableInterestEditPeriod::SetOptimumSizes() { MWindowStuff::PlaceDialogButtons(*this, OKButton, CancelButton); }

void WVariableInterestEditPeriod::SetUpMode() {
  const std::int32_t n = Editing().count;
  const std::int32_t i = Editing().index;
  std::string title;
  switch (Editing().periodAction) {
    case 1:
      title = LocWindowTables::FirstPeriodTitle();
      pdate(1).PropertiesDaynumber(true, kFirstTableDay, kLastTableDay);
      pdate(2).PropertiesDaynumber(true, kFirstTableDay, kLastTableDay);
      pdatetext(1).SetVisible(false);
      pdatetext(2).SetVisible(false);
      prate(2).SetVisible(false);
      pdate(1).SetFocus();
      break;
    case 2:
      title = LocWindowTables::AddPeriodTitle();
      pdatetext(1).SetText(DateText(S(n + 1)));
      pdate(2).PropertiesDaynumber(true, S(n + 1), kLastTableDay);
      pdate(2).SetText("");
      pdate(1).SetVisible(false);
      pdatetext(2).SetVisible(false);
      prate(2).SetVisible(false);
      pdate(2).SetFocus();
      break;
    case 3:
      title = LocWindowTables::EditPeriodTitle();
      EditSteps();
      break;
    case 4: {
      title = LocWindowTables::SplitPeriodTitle();
      const std::string pattern = MDates::DisplayDateFormat();
      LabelInput(0).SetText(LocWindowTables::RateBeforeSplit());
      LabelInput(1).SetText(LocWindowTables::SplitStartDate() + " " + pattern + ":");
      LabelInput(2).SetText(LocWindowTables::RateAfterSplit());
      storedRate_ = R(i);
      for (int k : {2, 1}) {
        shownRateText_[static_cast<size_t>(k)] = ShownRate(storedRate_);
        prate(k).SetText(shownRateText_[static_cast<size_t>(k)]);
      }
      pdate(2).PropertiesDaynumber(true, S(i) + 1, S(i + 1) - 1);
      pdate(1).SetVisible(false);
      pdatetext(1).SetVisible(false);
      pdatetext(2).SetVisible(false);
      prate(2).SetFocus();
      prate(2).SetSelection(0, prate(2).Length());
      break;
    }
    default: break;
  }
  SetTitle(title);
  LabelTitle.SetText(title);
}

void WVariableInterestEditPeriod::EditSteps() {
  const std::int32_t n = Editing().count;
  const std::int32_t i = Editing().index;
  const std::int32_t end = S(i + 1) - 1;
  pdate(1).SetVisible(true);
  pdatetext(1).SetVisible(false);
  prate(2).SetVisible(false);
  storedRate_ = R(i);
  shownRateText_[1] = ShownRate(storedRate_);
  prate(1).SetText(shownRateText_[1]);
  pdate(1).PropertiesDaynumber(true, i == 1 ? kFirstTableDay : S(i - 1) + 1, end);
  pdate(1).SetText(DateText(S(i)));
  if (i == n) {
    pdate(2).PropertiesDaynumber(true, S(i), kLastTableDay);
    pdate(2).SetText(DateText(end));
    // Not used: an empty label over the field would only catch its clicks.
    pdatetext(2).SetVisible(false);
  } else {
    pdate(2).SetVisible(false);
    pdatetext(2).SetText(DateText(end));
    pdatetext(2).SetVisible(true);
  }
  if (end > S(i)) {
    pdate(1).SetFocus();
    pdate(1).SetSelection(0, pdate(1).Length());
  } else if (i != 1) {
    // A one-day period that is not the first: its start cannot move.
    pdatetext(1).SetText(DateText(S(i)));
    pdatetext(1).SetVisible(true);
    pdate(1).SetVisible(false);
    prate(1).SetFocus();
    prate(1).SetSelection(0, prate(1).Length());
  }
}

void WVariableInterestEditPeriod::SetHelpTags() {
  for (int k : {1, 2}) {
    prate(k).SetHelpTag(LoadStrings::SetHelpTag(LocHelp::EnterValueFrom() + prate(k).MinimumString() +
                                                LocHelp::ToSpaces() + prate(k).MaximumString()));
    pdate(k).SetHelpTag(LoadStrings::SetHelpTag(LocHelp::EnterDateFrom() + pdate(k).MinimumString +
                                                LocHelp::ToSpaces() + pdate(k).MaximumString));
  }
}

void WVariableInterestEditPeriod::Revalidate(OTEditDateField& field) {
  field.IsValidCheck();
  OKButton.SetEnabled(CheckOK());
}

void WVariableInterestEditPeriod::pdate_SetLimits(int index, std::int32_t minimum, std::int32_t maximum) {
  pdate(index).PropertiesDaynumber(pdate(index).Visible(), minimum, maximum);
}

void WVariableInterestEditPeriod::SetProperties(std::int32_t index) {
  const std::int32_t i = Editing().index;
  OTEditDateField& start = pdate(1);
  OTEditDateField& end = pdate(2);
  switch (Editing().periodAction) {
    case 1:
      if (index == 2) {
        pdate_SetLimits(1, kFirstTableDay, end.IsValid ? end.DayNumber : kLastTableDay);
        Revalidate(start);
        if (start.IsValid) pdate_SetLimits(2, start.DayNumber, kLastTableDay);
      } else if (index == 1) {
        pdate_SetLimits(2, start.IsValid ? start.DayNumber : kFirstTableDay, kLastTableDay);
        Revalidate(end);
        if (end.IsValid) pdate_SetLimits(1, kFirstTableDay, end.DayNumber);
      }
      break;
    case 3:
      if (i != Editing().count) break;
      if (index == 2) {
        if (end.IsValid)
          pdate_SetLimits(1, i == 1 ? kFirstTableDay : S(i - 1) + 1, end.DayNumber);
        else if (i == 1)
          pdate_SetLimits(1, kFirstTableDay, S(i + 1) - 1);
        else
          pdate_SetLimits(1, S(i), S(i + 1) - 1);
      } else if (index == 1) {
        if (start.IsValid)
          pdate_SetLimits(2, start.DayNumber, kLastTableDay);
        else
          pdate_SetLimits(2, S(i - 1) + 1, kLastTableDay);
      }
      break;
    default: break;
  }
  SetHelpTags();
}

bool WVariableInterestEditPeriod::CheckOK() const {
  switch (Editing().periodAction) {
    case 1: return pdate(1).IsValid && pdate(2).IsValid && prate(1).IsValid;
    case 2: return pdate(2).IsValid && prate(1).IsValid;
    case 3: return pdate(1).IsValid && prate(1).IsValid && (Editing().index != Editing().count || pdate(2).IsValid);
    case 4: return prate(2).IsValid && pdate(2).IsValid && prate(1).IsValid;
    default: return false;
  }
}

void WVariableInterestEditPeriod::pdate_TextChange(int index) {
  OKButton.SetEnabled(CheckOK());
  SetProperties(index);
}

void WVariableInterestEditPeriod::prate_LostFocus(int index) {
  OTEditNumberField& rate = prate(index);
  rate.HasFocus = false;
  if (!rate.IsValid) return;
  // The decimals typed, and at least the preferred ones.
  rate.SetText(MNumberFormatting::FormatDoubleWP(rate.Value,
                                                 std::max(rate.Precision, MGlobalsAndConstants::gPercentageRounding)));
}

void WVariableInterestEditPeriod::pdate_LostFocus(int index) {
  OTEditDateField& date = pdate(index);
  date.HasFocus = false;
  if (!date.IsValidDate) return;
  date.SetText(DateText(date.DayNumber));
}

double WVariableInterestEditPeriod::RateOf(int index) const {
  const OTEditNumberField& rate = prate(index);
  const std::string& shown = shownRateText_[static_cast<size_t>(index)];
  // The number as shown may be the stored rate rounded; a rate the user left alone is stored as
  // it was.
  if (!shown.empty() && rate.Text() == shown) return storedRate_;
  return OTEditNumberField::NumberOfText(rate.Text());
}

void WVariableInterestEditPeriod::OKButton_Action() {
  WVariableInterestEditTable* editor = owner;
  switch (editor ? editor->Editing().periodAction : 0) {
    case 1:
      inputStartDay = pdate(1).DayNumber;
      inputEndDay = pdate(2).DayNumber;
      inputRate1 = RateOf(1);
      if (editor) editor->PeriodAdd(inputStartDay, inputEndDay, inputRate1);
      break;
    case 2:
      inputStartDay = S(editor->Editing().count + 1);
      inputEndDay = pdate(2).DayNumber;
      inputRate1 = RateOf(1);
      if (editor) editor->PeriodAdd(inputStartDay, inputEndDay, inputRate1);
      break;
    case 3:
      inputStartDay = pdate(1).DayNumber;
      inputRate1 = RateOf(1);
      inputEndDay = pdate(2).DayNumber;
      if (editor) editor->PeriodEdit(inputStartDay, inputEndDay, inputRate1);
      break;
    case 4:
      inputRate1 = RateOf(2);
      inputStartDay = pdate(2).DayNumber;
      inputRate2 = RateOf(1);
      if (editor) editor->PeriodSplit(inputStartDay, inputRate1, inputRate2);
      break;
    default: break;
  }
  Close();
}

void WVariableInterestEditPeriod::Event_EnableMenuItems(platform::MenuBar& bar) {
  auto focusedWithText = [](const auto& field) { return field.HasFocus && !field.Text().empty(); };
  const bool selectAll =
      focusedWithText(prate(1)) || focusedWithText(prate(2)) || focusedWithText(pdate(1)) || focusedWithText(pdate(2));
  if (platform::MenuItem* item = bar.Find("EditSelectAll")) item->SetEnabled(selectAll);
}

bool WVariableInterestEditPeriod::EditSelectAll() {
  for (int i : {1, 2})
    if (prate(i).HasFocus) prate(i).SetSelection(0, prate(i).Length());
  for (int i : {1, 2})
    if (pdate(i).HasFocus) pdate(i).SetSelection(0, pdate(i).Length());
  return false;
}

void WVariableInterestEditPeriod::Event_Close() {
  if (!owner) return;
  owner->sheetshown = false;
  MCarbonDeclares::CDSetWindowCloseWidget(*owner, true);
}
