/*
 * Runs the modal sheet that sets the start date and date adjustment of the details schedule, from
 * its creation to its release. WMain::ShowDateOptions creates it and opens it hidden, so that the
 * Open handlers prepare the controls, and ShowMe then fills it from the main window's document
 * values. Save writes the choices back and recalculates; Cancel just closes. A close that is not
 * refused reaches Event_Close, which undoes what ShowMe did to the main window and hands the sheet
 * back.
 */
#include "mainwindow/behaviour/wdateoptions.h"

#include <memory>

#include "base/convert.h"
#include "dates/dateglobals.h"
#include "dates/datetexts.h"
#include "dates/daynumbers.h"
#include "formatting/globalsandconstants.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/savedinputslots.h"
#include "platform/services.h"
#include "texts/loadstrings.h"
#include "texts/locapp.h"
#include "texts/lochelp.h"
#include "texts/loclanguage.h"
#include "texts/locpopups.h"
#include "texts/locwindowmain.h"
#include "widgets/mwindowstuff.h"
#include "widgets/platformrequests.h"

namespace G = MGlobalsAndConstants;

namespace {
// The days the start-date field accepts: 1 January 1905 to 31 December 2200.
constexpr std::int32_t kFirstStartDay = 366;
// Day 0 is 1 January 1904, so the leap year 1904 takes days 0 to 365. The 297 years 1904 to 2200
// hold 297 x 365 + 73 leap days = 108478 days, which makes the last one 108477.
constexpr std::int32_t kLastStartDay = 108477;

constexpr std::int32_t kSheetWidth = 420;
constexpr std::int32_t kSheetHeight = 170;

platform::Font SystemFont(double size, bool bold = false) { return {"System", size, bold, false}; }
}  // namespace

// The comma expressions below create the array members between the single controls, so that Add
// runs in the form's order. The class must declare both arrays before these references: declared
// after them, their empty initialisers would reset the pointers just stored.
WDateOptions::WDateOptions()
    : Window("WDateOptions"),
      LabelTitle((MakeLabelDateOption0(), Add<platform::Label>("LabelTitle"))),
      EditStartDateField(Add<OTEditDateField>("EditStartDateField")),
      ButtonSave((MakeSeparatorAndLabel1(), Add<platform::PushButton>("ButtonSave"))),
      ButtonCancel(Add<platform::PushButton>("ButtonCancel")),
      PopupDateAdjustmentDetails(Add<PopupChoices>("PopupDateAdjustmentDetails")),
      CheckToday(Add<platform::CheckBox>("CheckToday")) {
  SetFrame(platform::WindowFrame::Sheet);
  SetLimits(64, 64, 32000, 32000);
  SetBounds(Left(), Top(), kSheetWidth, kSheetHeight);
  SetTitle("Untitled");

  platform::Label& startLabel = LabelDateOption(0);
  startLabel.SetBounds(20, 54, 160, 18);
  startLabel.SetTextFont(SystemFont(11));
  startLabel.SetText("Start date:");
  startLabel.SetTabIndex(0);
  LabelTitle.SetBounds(20, 14, 230, 19);
  LabelTitle.SetTextFont(SystemFont(12, true));
  LabelTitle.SetText(LocPopups::DateOptionsTitle());
  LabelTitle.SetTabIndex(1);
  EditStartDateField.SetBounds(275, 54, 108, 18);
  EditStartDateField.SetTextFont(SystemFont(11));
  EditStartDateField.SetTabIndex(0);
  EditStartDateField.SetTabStop(true);
  platform::Separator& line = Separators(0);
  // From -1 to 421 the line passes the 420-pixel sheet by one pixel on either side.
  line.SetBounds(-1, 40, 422, 4);
  line.SetLocks(true, true, true, false);
  line.SetTabIndex(3);
  platform::Label& adjustmentLabel = LabelDateOption(1);
  adjustmentLabel.SetBounds(20, 82, 160, 18);
  adjustmentLabel.SetTextFont(SystemFont(11));
  adjustmentLabel.SetText(LocWindowMain::DateAdjustment());
  adjustmentLabel.SetTabIndex(4);
  ButtonSave.SetBounds(331, 130, 69, 20);
  ButtonSave.SetCaption(LocApp::Save());
  ButtonSave.SetDefault(true);
  ButtonSave.SetTabIndex(5);
  ButtonCancel.SetBounds(239, 130, 69, 20);
  ButtonCancel.SetCaption(LocApp::Cancel());
  ButtonCancel.SetTabIndex(6);
  // Escape cancels the sheet, as in every dialog of this desktop.
  ButtonCancel.SetCancel(true);
  for (platform::PushButton* button : {&ButtonSave, &ButtonCancel}) button->SetTextFont(SystemFont(13));
  PopupDateAdjustmentDetails.SetBounds(271, 82, 129, 18);
  PopupDateAdjustmentDetails.SetTextFont(SystemFont(11));
  PopupDateAdjustmentDetails.SetTabIndex(7);
  CheckToday.SetBounds(178, 54, 85, 18);
  CheckToday.SetTextFont(SystemFont(11));
  CheckToday.SetCaption(LocPopups::DateOptionsToday());
  CheckToday.SetTabIndex(8);

  EditStartDateField.Open.Handle([this] { EditStartDateField_Open(); });
  EditStartDateField.GotFocus.Handle([this] { EditStartDateField.HasFocus = true; });
  EditStartDateField.LostFocus.Handle([this] { EditStartDateField.HasFocus = false; });
  PopupDateAdjustmentDetails.Open.Handle([this] { PopupDateAdjustmentDetails_Open(); });
  CheckToday.Open.Handle([this] { CheckToday_Open(); });
  CheckToday.Action.Handle([this] { CheckToday_Action(); });
  ButtonSave.Action.Handle([this] { ButtonSave_Action(); });
  ButtonCancel.Action.Handle([this] { ButtonCancel_Action(); });
  CancelClose.Handle([this](bool appQuitting) { return Event_CancelClose(appQuitting); });
  CloseEvent.Handle([this] { Event_Close(); });
  EnableMenuItems.Handle([this](platform::MenuBar& bar) { Event_EnableMenuItems(bar); });
  SetMenuHandler("FileQuit", [this](platform::MenuItem&) { return FileQuit(); });
  SetMenuHandler("EditToday", [this](platform::MenuItem&) { return EditToday(); });
}

bool WDateOptions::MakeLabelDateOption0() {
  labelDateOption_[0] = &Add<platform::Label>("LabelDateOption", 0);
  return true;
}

bool WDateOptions::MakeSeparatorAndLabel1() {
  separators_[0] = &Add<platform::Separator>("Separators", 0);
  labelDateOption_[1] = &Add<platform::Label>("LabelDateOption", 1);
  return true;
}

void WDateOptions::EditStartDateField_Open() {
  EditStartDateField.PropertiesDaynumber(true, kFirstStartDay, kLastStartDay);
}

void WDateOptions::PopupDateAdjustmentDetails_Open() {
  PopupDateAdjustmentDetails.SetupPeriodsAdjustDateSimple();
  PopupDateAdjustmentDetails.SetHelpTag(LoadStrings::SetHelpTag(LocHelp::SelectDateAdjustment()));
}

void WDateOptions::CheckToday_Open() { CheckToday.SetHelpTag(LoadStrings::SetHelpTag(LocHelp::CheckCurrentDate())); }

void WDateOptions::ShowMe(WMain& main) {
  owner = &main;
  main.sheetshown = true;
  MCarbonDeclares::CDSetWindowCloseWidget(main, false);
  LabelTitle.SetText(LocPopups::DateOptionsTitle());
  SetTitle(LocPopups::DateOptionsTitle());
  LabelDateOption(0).SetText(LocWindowMain::StartDate() + MDates::DisplayDateFormat() + ":");
  LanguageSpecific();
  const CXDocValues& values = *main.values;
  const auto slot = static_cast<size_t>(Slot::ScheduleStartDate);
  // Both arrays are checked for length before slot is used as an index, since either may be too
  // short to hold it.
  const bool stored =
      slot < values.SavedInputValid.size() && values.SavedInputValid[slot] && slot < values.SavedInput.size();
  // The stored date counts only while saveValuesOnQuit is on; otherwise the field starts at today,
  // even if the slot holds a valid day.
  const std::int32_t day =
      stored && main.Prefs().saveValuesOnQuit ? platform::CInt32(values.SavedInput[slot]) : G::gToday;
  // The date goes in before the check box is set, because a stored "Today" then overwrites it
  // through CheckToday_Action. In the other order the stored date would replace today's in the
  // disabled field.
  EditStartDateField.SetText(MDates::DaynumberToDateString(day));
  PopupDateAdjustmentDetails.SetValue(values.DateAdjustmentDetails);
  // A change of value runs CheckToday_Action, so a stored true disables the field.
  CheckToday.SetValue(values.UseToday);
  SetOptimumSizes();
  ShowModalWithin(main);
}

void WDateOptions::LanguageSpecific() {
  const std::string language = LocLanguage::Language();
  // Each case ends the check box before the date field at 275: 200 + 60 = 260, 180 + 70 = 250, 181
  // + 84 = 265. Other languages keep the constructor's 178 to 263.
  if (language == "English" || language == "Italian") {
    CheckToday.SetLeft(200);
    CheckToday.SetWidth(60);
  } else if (language == "Dutch") {
    CheckToday.SetLeft(180);
    CheckToday.SetWidth(70);
    // The pop-up moves from 271 to 231 and widens to 169, so its right edge stays at 400. The
    // shift is relative: a second call on the same sheet would move it another 40 pixels, which a
    // new sheet for each opening avoids.
    PopupDateAdjustmentDetails.SetLeft(PopupDateAdjustmentDetails.Left() - 40);
    PopupDateAdjustmentDetails.SetWidth(169);
  } else if (language == "French") {
    // The French caption with its date format ends at 177; the box starts 3 pixels later and
    // keeps its right edge.
    CheckToday.SetLeft(181);
    CheckToday.SetWidth(84);
  }
}

// Save sits 20 pixels from the right edge and Cancel 12 pixels to its left; each takes the size
// the platform finds best for its caption (the order of the two requests does not matter).
void WDateOptions::SetOptimumSizes() { MWindowStuff::PlaceDialogButtons(*this, ButtonSave, ButtonCancel); }

void WDateOptions::CheckToday_Action() {
  OTEditDateField& field = EditStartDateField;
  if (CheckToday.Value()) {
    MDates::SetupToday();
    field.SetText(MDates::DaynumberToDateString(G::gToday));
    field.SetEnabled(false);
    field.SetHelpTag(LoadStrings::SetHelpTag(""));
  } else {
    // The field is enabled before it is given the focus, which a disabled field cannot take. With
    // the whole date selected, typing replaces it.
    field.SetEnabled(true);
    field.SetSelection(0, field.Length());
    field.SetFocus();
    field.SetHelpTag(LoadStrings::SetHelpTag(LocHelp::EnterDateFrom() + field.MinimumString + LocHelp::ToSpaces() +
                                             field.MaximumString + LocHelp::YearDigits()));
  }
}

// The refusal comes before the first write, so a date outside the limits leaves the adjustment,
// the stored date and UseToday as they were.
void WDateOptions::ButtonSave_Action() {
  if (!owner) return;
  OTEditDateField& field = EditStartDateField;
  // A whole date that the field marks as outside its limits is refused: the sheet stays open
  // with its edits. An empty or unfinished text still stands for today.
  if (!CheckToday.Value() && field.IsValidDate && !field.IsValid) {
    platform::Beep();
    return;
  }
  CXDocValues& values = *owner->values;
  const auto slot = static_cast<size_t>(Slot::ScheduleStartDate);
  values.DateAdjustmentDetails = PopupDateAdjustmentDetails.ValueSet;
  // The day and its valid flag are written together or not at all; if either array is too short,
  // the other two choices are still stored.
  if (slot < values.SavedInput.size() && slot < values.SavedInputValid.size()) {
    values.SavedInput[slot] = static_cast<double>(field.IsValidDate ? field.DayNumber : G::gToday);
    values.SavedInputValid[slot] = true;
  }
  values.UseToday = CheckToday.Value();
  // Calculate follows the last write so that it works from the new choices. Close comes last
  // because it leads to the release of this sheet.
  owner->Calculate();
  Close();
}

void WDateOptions::ButtonCancel_Action() { Close(); }

// The argument is ignored; the application's own state decides. Save and Cancel therefore close
// normally unless a quit is under way.
bool WDateOptions::Event_CancelClose(bool) {
  if (owner && owner->Application().TryingToQuit()) {
    owner->CancelQuit();
    return true;
  }
  return false;
}

void WDateOptions::Event_Close() {
  // There is no owner if the sheet closes before ShowMe, and then nothing to undo. The release
  // stands last, since it gives up the main window's ownership of this sheet.
  WMain* main = owner;
  if (!main) return;
  main->sheetshown = false;
  MCarbonDeclares::CDSetWindowCloseWidget(*main, true);
  main->ReleaseDateOptions(*this);
}

void WDateOptions::Event_EnableMenuItems(platform::MenuBar& bar) {
  if (platform::MenuItem* today = bar.Find("EditToday")) today->SetEnabled(EditStartDateField.HasFocus);
}

bool WDateOptions::FileQuit() {
  platform::Beep();
  return false;
}

// Answers true even without the focus, so the command counts as handled and the text stays
// unchanged.
bool WDateOptions::EditToday() {
  OTEditDateField& field = EditStartDateField;
  if (field.HasFocus) {
    field.SetText(MDates::DaynumberToDateString(G::gToday));
    field.SetSelection(0, field.Length());
  }
  return true;
}

void WMain::ShowDateOptions() {
  // The sheet is modal to this window: a second request while it shows only brings it forward.
  if (dateOptions_ && dateOptions_->IsOpen()) {
    platform::Desktop::BringToFront(*dateOptions_);
    return;
  }
  auto sheet = std::make_unique<WDateOptions>();
  WDateOptions& shown = *sheet;
  // The window owns the sheet before it opens, so that ReleaseDateOptions recognises it whenever
  // it closes. The reference stays valid, as the move passes on only the ownership.
  dateOptions_ = std::move(sheet);
  // Must precede ShowMe: it runs the Open handlers, which set the date limits and set up the
  // pop-up before ShowMe gives them values.
  shown.OpenHidden();
  shown.ShowMe(*this);
}

// The unchecked cast relies on dateOptions_ holding nothing but a WDateOptions, as ShowDateOptions
// stores it. It needs the full class, which wmain.h only declares.
WDateOptions* WMain::DateOptions() const { return static_cast<WDateOptions*>(dateOptions_.get()); }

void WMain::ReleaseDateOptions(WDateOptions& sheet) {
  // The call comes from the sheet's own Event_Close, so destroying it at once would free an object
  // whose handler is still running. A sheet other than the current one is ignored.
  if (dateOptions_.get() == &sheet) platform::ReleaseLater(std::move(dateOptions_));
}
