/*
 * Turns a code into an alert request and shows it. The Show and Ask functions build a fresh
 * request, fill in icon, message and explanation, mostly through Stop or Caution, and pass it to
 * Present, which adds the button captions, has the platform show it and reads the result. In most
 * areas an unknown code leaves the message empty, which Present takes as the sign to show nothing.
 */
#include "widgets/malerts.h"

#include "base/shownname.h"
#include "finance/calcsfinancial.h"
#include "platform/services.h"
#include "texts/locapp.h"
#include "texts/locmessage.h"
#include "texts/locsystemreasons.h"

namespace MAlerts {

namespace {
using platform::AlertRequest;
using Icon = AlertRequest::Icon;

const char kCR[] = "\r";

void Set(AlertRequest& a, Icon icon, std::string message, std::string explanation) {
  a.icon = icon;
  a.message = std::move(message);
  a.explanation = std::move(explanation);
}

// Stop and Caution fill the message line with a general word and put the specific text in the
// explanation. Present tests the message, so an alert prepared by either counts as having
// something to show, even with an empty explanation.
void Stop(AlertRequest& a, std::string explanation) { Set(a, Icon::Stop, LocMessage::Error(), std::move(explanation)); }
void Caution(AlertRequest& a, std::string explanation) {
  Set(a, Icon::Caution, LocMessage::Caution(), std::move(explanation));
}

// Shows the alert when it has a message (or always), and reads the button that closed it.
int Present(AlertRequest& a, bool question, bool always) {
  // The captions are set here for all alerts, so whatever a caller put in them is overwritten. An
  // empty cancel caption marks an alert that is not a question.
  a.actionCaption = "OK";
  a.cancelCaption = question ? LocApp::Cancel() : std::string();
  a.alternateCaption.clear();
  // Nothing shown gives 0, which differs from all the button numbers.
  if (!always && a.message.empty()) return 0;
  const int pressed = platform::Alerts().Show(a);
  if (!question) return 0;
  // A result outside 1 to 3 is reported as 0, so callers of the questions have just four values to
  // deal with.
  return pressed >= 1 && pressed <= 3 ? pressed : 0;
}

// The name in the quotation marks of the language: the head opens them.
std::string Quoted(const std::string& head, const std::string& text) {
  return head + text + LocMessage::ErrorFNNameEnd();
}

// The rate-table explanations; the form with a text and the form without share one range of
// codes, each code belonging to one form.
std::string TableExplanation(std::int32_t code) {
  // A code of the other form, such as 2, falls to the default and gives an empty explanation; the
  // alert still appears, since Stop has set its message.
  switch (code) {
    case 1: return LocMessage::TablesFolderNotReady();
    case 4: return LocMessage::ErrorDeleteEditTable();
    case 6: return LocMessage::ErrorIsLocked();
    case 7: return LocMessage::ErrorLockEditTable();
    case 8: return LocMessage::ErrorReadEditUnrecognised();
    case 11: return LocMessage::ErrorReadEditTable();
    case 14: return LocMessage::ErrorReadMainTable();
    case 16: return LocMessage::ErrorTableModification();
    case 18: return LocMessage::ErrorValidTable();
    case 20: return LocMessage::ErrorWriteEditTable();
    case 22: return LocMessage::ErrorNewDefaultTable();
    default: return "";
  }
}

std::string TableExplanation(std::int32_t code, const std::string& text) {
  switch (code) {
    case 2: return Quoted(LocMessage::ErrorFNDeleteNotFound(), text);
    case 3: return Quoted(LocMessage::ErrorFNDeleteInvalid(), text);
    case 5: return Quoted(LocMessage::ErrorFNIsLockedInvalid(), text);
    case 9: return Quoted(LocMessage::ErrorFNReadEditNotFound(), text);
    case 10: return Quoted(LocMessage::ErrorFNReadEditInvalid(), text);
    case 12: return Quoted(LocMessage::ErrorFNReadMainNotFound(), text);
    case 13: return Quoted(LocMessage::ErrorFNReadMainInvalid(), text);
    case 15: return Quoted(LocMessage::ErrorFNTableModification(), text);
    case 17: return Quoted(LocMessage::ErrorFNValidInvalid(), text);
    // Not built with Quoted, because this sentence goes on after the name with an ending of its
    // own.
    case 19: return LocMessage::ErrorFNWriteInvalid() + text + LocMessage::ErrorFNWriteNotSaved();
    // The caller's text is the whole explanation here.
    case 21: return text;
    case 23: return Quoted(LocMessage::ErrorFNReadMainLifeNotFound(), text);
    default: return "";
  }
}
}  // namespace

void ShowFinCalcsAlert(std::int32_t alertCode, std::int32_t value) {
  // Other codes leave before a request exists, so the unconditional showing below applies to code
  // 1 alone.
  if (alertCode != 1) return;
  AlertRequest request;
  Stop(request, LocMessage::InvalidCompoundingType() + std::to_string(value));
  Present(request, false, true);
}

void ShowFinCalcsAlertsOnInvalidTypes() {
  MCalcsFinancial::SetInvalidTypeHandler([](std::int32_t type) { ShowFinCalcsAlert(1, type); });
}

void ShowTableAlert(std::int32_t code) {
  AlertRequest a;
  Stop(a, TableExplanation(code));
  Present(a, false, false);
}

// The text names a table, a file or a folder, or is a whole message that names them: it shows as
// names from the file system show.
void ShowTableAlert(std::int32_t code, const std::string& text) {
  AlertRequest a;
  // The name is converted before the code is looked at, so code 21, whose text is a whole message,
  // gets the same treatment as the codes that quote a name.
  Stop(a, TableExplanation(code, platform::ShownName(text)));
  Present(a, false, false);
}

void ShowCurrenciesAlert(std::int32_t code, std::int32_t number, const std::string& address) {
  AlertRequest a;
  // Filled in by hand, not through Stop or Caution, because code 1 has a message line of its own.
  // Codes other than 1 and 3 leave the message empty and show nothing.
  a.icon = Icon::Caution;
  if (code == 1) {
    a.message = LocMessage::ConnectionFailed();
    a.explanation =
        texts::Filled(LocMessage::DownloadFailed(), {address, LocSystemReasons::ConnectionReasonInWords(number)});
  } else if (code == 3) {
    a.message = LocMessage::Error();
    a.explanation = LocMessage::ErrorNetworkNotOpened();
  }
  Present(a, false, false);
}

void ShowHelpAlert(std::int32_t code) {
  AlertRequest a;
  // Code 2 needs the system's error number and belongs to the other overload; passed here, it
  // shows nothing.
  if (code == 1)
    Caution(a, LocMessage::HelpNotRegistered());
  else if (code == 3)
    Stop(a, LocMessage::HelpNotOpened());
  Present(a, false, false);
}

void ShowHelpAlert(std::int32_t code, std::int32_t number) {
  AlertRequest a;
  if (code == 2)
    Caution(a, LocMessage::HelpNotRegistered() + kCR + LocMessage::HelpOSError() + std::to_string(number) + ").");
  Present(a, false, false);
}

void ShowMainAlert(std::int32_t code) {
  AlertRequest a;
  if (code == 1) Stop(a, LocMessage::PaymentLessThanZero());
  Present(a, false, false);
}

void ShowMainAlert(std::int32_t code, std::int32_t value) {
  AlertRequest a;
  // Code 99 starts with a fixed English line; for value 7 it reads "Exception triggered in
  // calculation #: 7". Two carriage returns then leave a blank line before the localised text.
  if (code == 2)
    Stop(a, LocMessage::InvalidLabelsAndFields() + std::to_string(value));
  else if (code == 99)
    Stop(a,
         "Exception triggered in calculation #: " + std::to_string(value) + kCR + kCR + LocMessage::XMLErrorReport());
  Present(a, false, false);
}

void ShowPrefsAlert(std::int32_t code, const std::string& text, std::int32_t number) {
  AlertRequest a;
  if (code == 1)
    Stop(a, LocMessage::ErrorReadingPrefs() + text + LocMessage::ErrorReadingPrefsID() + std::to_string(number));
  Present(a, false, false);
}

// Every rate-table question confirms a deletion (a period, a table): nobody at the screen
// confirms it.
int AskTableAlert(std::int32_t code, const std::string& text) {
  AlertRequest a;
  // Code 1 ignores the text. Any other code than 1 and 2 asks with an empty explanation, because
  // Present is told to show the alert always.
  Caution(a, code == 1 ? LocMessage::SureToDeletePeriod() : code == 2 ? platform::ShownName(text) : std::string());
  // Has to be set before Present, which shows the request; Present changes the captions but not
  // this answer.
  a.unattended = AlertRequest::Button::Cancel;
  return Present(a, true, true);
}

// A printout on a page too narrow for it is only made when someone asked for it.
int AskPrintAlert(std::int32_t code, const std::string&) {
  AlertRequest a;
  // An unknown code leaves the message empty, so Present returns 0 without asking. Only 1 means
  // that the user agreed, so callers should test for that value and not for "not Cancel".
  if (code == 1) Caution(a, LocMessage::PrintAnyway());
  a.unattended = AlertRequest::Button::Cancel;
  return Present(a, true, false);
}

void ShowLifeTableAlert(std::int32_t code) {
  // The missing tables of codes 1 and 3 are stop alerts, while the changed table of code 2 is a
  // caution.
  AlertRequest a;
  if (code == 1)
    Stop(a, LocMessage::ErrorNoLifeTablesFound());
  else if (code == 2)
    Caution(a, LocMessage::ErrorActiveLifeTableHasChanged());
  else if (code == 3)
    Stop(a, LocMessage::ErrorNoLifeTablesFoundWindow());
  Present(a, false, false);
}

}  // namespace MAlerts
