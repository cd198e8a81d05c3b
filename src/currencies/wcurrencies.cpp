// The currencies window's behaviour: opening, activation, the close request with its question
// about unsaved changes, the Save, Cancel, Find and Default buttons and the help button.
#include "currencies/wcurrencies.h"

#include "currencies/mcurrencies.h"
#include "currencies/wdefaultcurrency.h"
#include "currencies/wfindcurrency.h"
#include "currencies/workingcurrencies.h"
#include "dates/dateglobals.h"
#include "dates/datetexts.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "platform/services.h"
#include "texts/locmessage.h"
#include "widgets/platformrequests.h"
#include "widgets/systemseparators.h"

namespace C = MCurrencies;

std::int32_t MCurrencies::AskSaveCurrenciesChanges(platform::Window&) {
  platform::AlertRequest question;
  question.icon = platform::AlertRequest::Icon::Caution;
  question.message = LocMessage::CurrenciesUnsaved();
  question.explanation = LocMessage::CurrenciesUnsavedAskSave();
  question.actionCaption = LocMessage::CurrenciesUnsavedSave();
  question.cancelCaption = LocMessage::CurrenciesUnsavedReview();
  question.alternateCaption = LocMessage::CurrenciesUnsavedDiscard();
  // The edits are the user's: a session that ends keeps them.
  question.unattended = platform::AlertRequest::Button::Action;
  const int answer = platform::Alerts().Show(question);
  return answer >= 1 && answer <= 3 ? answer : 0;
}

std::string WCurrencies::HelpAnchor(int pane) {
  switch (pane) {
    case 0: return "cuEMU";
    case 1: return "cuECB";
    case 2: return "cuOther";
    case 3: return "cuOnline";
    default: return "";
  }
}

void WCurrencies::Event_Open() {
  TabPanelCurrencies.SetValue(working.live.lastPane);
  lastdecsep = MGlobalsAndConstants::gDecSep;
  lastdateformat = MGlobalsAndConstants::gSystemFormat;
  SetupOnline();
  SetOptimumSizes();
  SetDirty(false);
  OTButtonHelp.SetEnabled(true);
  LanguageSpecific();
}

void WCurrencies::Event_Activate() {
  if (SetupSystemDateFormat)
    SetupSystemDateFormat();
  else
    MGlobalsAndConstants::gSystemFormat = MDates::SystemDateFormat();
  MNumberFormatting::SetupNumberFormattingFromSystem();
  MCarbonDeclares::CDSelectWindow(*this);
  // Only a format that the lists show: a change of the thousands separator alone shows nowhere.
  if (MGlobalsAndConstants::gSystemFormat != lastdateformat || MGlobalsAndConstants::gDecSep != lastdecsep)
    ResetCurrencyDatesAndNumbers();
  OTButtonHelp.SetEnabled(true);
}

void WCurrencies::Event_Deactivate() {
  lastdecsep = MGlobalsAndConstants::gDecSep;
  lastdateformat = MGlobalsAndConstants::gSystemFormat;
  OTButtonHelp.SetEnabled(false);
}

bool WCurrencies::Event_CancelClose(bool appQuitting) {
  // The pane is remembered first, also when the close is refused.
  working.live.lastPane = TabPanelCurrencies.Value();
  if (sheetshown) return true;
  // The refusal after Review Changes is the window's own: a quit asked for from elsewhere (the
  // Quit command, the main window, a session that ends) asks the question again rather than end
  // without a word, and the edits are never lost to it.
  if (reviewingchanges && !appQuitting) {
    reviewingchanges = false;
    return true;
  }
  if (Modified()) {
    switch (C::AskSaveCurrenciesChanges(*this)) {
      case 1: working.Save(); break;
      case 2: reviewingchanges = true; return true;
      default: break;
    }
  }
  working.Clear();
  return false;
}

void WCurrencies::Event_Close() {
  HTTPSocketECB.Close();
  if (Closed) Closed();
}

void WCurrencies::ReleaseSheet(platform::Window& sheet) {
  if (sheet_.get() == &sheet) platform::ReleaseLater(std::move(sheet_));
}

void WCurrencies::CancelQuit() {
  platform::Beep();
  MCarbonDeclares::CDSelectWindow(*this);
}

void WCurrencies::SaveChanges() {
  const auto k = static_cast<size_t>(working.currency);
  if (working.currency < 1 || k >= working.show.size() || !working.show[k]) working.currency = 1;
  working.Save();
  SetDirty(false);
}

void WCurrencies::ButtonSave_Action() {
  SaveChanges();
  // Saving ends a review: the changes are saved, so the window may close now.
  reviewingchanges = false;
  Close();
}

void WCurrencies::ButtonCancel_Action() {
  HTTPSocketECB.Close();
  reviewingchanges = false;
  Close();
}

void WCurrencies::ButtonFind_Action() {
  if (auto* sheet = NewSheet<WFindCurrency>()) sheet->ShowMe(*this);
}

void WCurrencies::ButtonDefault_Action() {
  if (auto* sheet = NewSheet<WDefaultCurrency>()) sheet->ShowMe(*this);
}

void WCurrencies::OTButtonHelp_Action() {
  const std::string anchor = HelpAnchor(TabPanelCurrencies.Value());
  if (!anchor.empty()) MCarbonDeclares::AppleHelpLookupAnchor(anchor);
  OTButtonHelp.Refresh();
}
