/*
 * Gives the program one process-wide set of outside services and holds the small rules that go
 * with them. An accessor looks in the installed set at the moment of the call and falls back to
 * the matching member of a shared fake when the pointer is null, so nothing has to be installed
 * first. The alert helpers work out which button answers a dialog that nobody clicks. The address
 * checks share one splitter, which yields an empty host for whatever it cannot split, and an empty
 * host is refused.
 */
#include "platform/services.h"

#include <cctype>

#include "platform/fakes.h"
#include "platform/keyboard.h"

namespace platform {

namespace {
ServiceSet& Installed() {
  static ServiceSet set;
  return set;
}

// What a call reaches when nothing is installed: no dialog (the default button, a cancelled
// file dialog), no sound, an empty clipboard, fixed folders under the temporary folder, the
// clock of the fakes.
FakeServices& StandIns() {
  // Allocated once and never deleted, so calls made while other statics are being destroyed still
  // reach live objects.
  static FakeServices* standIns = new FakeServices(FakeServices::DoNotInstall);
  return *standIns;
}
}  // namespace

std::string DateFormat::LongDate(int year, int month, int day) {
  static const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
  static const char* const kWeekdays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
  // Keeps the month from indexing outside the tables below.
  if (month < 1 || month > 12) return ShortDate(year, month, day);
  // Weekday of a Gregorian date (0 Sunday), counting years from March so that a leap day
  // ends its year.
  static const int kMonthOffset[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count with the year before. For 2 January 1904, y is 1903 and the sum is
  // 1903 + 475 - 19 + 4 + 0 + 2 = 2365, which leaves 6 modulo 7: Saturday.
  const long long y = static_cast<long long>(year) - (month < 3 ? 1 : 0);
  // Plain division rounds toward zero; for y = -1 the leap-year terms need -1, not 0.
  auto floorDiv = [](long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
  long long w = (y + floorDiv(y, 4) - floorDiv(y, 100) + floorDiv(y, 400) + kMonthOffset[month - 1] + day) % 7;
  if (w < 0) w += 7;
  return std::string(kWeekdays[w]) + ", " + kMonths[month - 1] + " " + std::to_string(day) + ", " +
         std::to_string(year);
}

bool IsQuestion(const AlertRequest& request) {
  return !request.cancelCaption.empty() || !request.alternateCaption.empty();
}

// The result refers into the request, or to a static empty string, so it must not outlive the
// request.
const std::string& ButtonCaption(const AlertRequest& request, int button) {
  static const std::string kNone;
  switch (button) {
    case 1: return request.actionCaption;
    case 2: return request.cancelCaption;
    case 3: return request.alternateCaption;
    default: return kNone;
  }
}

int UnattendedAnswer(const AlertRequest& request) {
  if (!IsQuestion(request)) return 1;
  const int named = static_cast<int>(request.unattended);
  // The action button is accepted without a look at its caption; the other two count only when
  // they have one. Alternate named without a caption, beside a Cancel, gives 2.
  if (named == 1 || (named > 1 && !ButtonCaption(request, named).empty())) return named;
  return EscapeAnswer(request);
}

int EscapeAnswer(const AlertRequest& request) { return request.cancelCaption.empty() ? 1 : 2; }

void InstallServices(const ServiceSet& set) { Installed() = set; }
const ServiceSet& InstalledServices() { return Installed(); }

AlertPresenter& Alerts() { return Installed().alerts ? *Installed().alerts : StandIns().alerts; }
platform::Clipboard& TheClipboard() { return Installed().clipboard ? *Installed().clipboard : StandIns().clipboard; }
platform::Sound& TheSound() { return Installed().sound ? *Installed().sound : StandIns().sound; }
UrlOpener& Urls() { return Installed().urls ? *Installed().urls : StandIns().urls; }
platform::Folders& TheFolders() { return Installed().folders ? *Installed().folders : StandIns().folders; }
platform::Clock& TheClock() { return Installed().clock ? *Installed().clock : StandIns().clock; }
platform::NumberFormat& TheNumberFormat() {
  return Installed().numberFormat ? *Installed().numberFormat : StandIns().numberFormat;
}
platform::DateFormat& TheDateFormat() {
  return Installed().dateFormat ? *Installed().dateFormat : StandIns().dateFormat;
}
platform::Languages& TheLanguages() { return Installed().languages ? *Installed().languages : StandIns().languages; }
platform::Scheduler& TheScheduler() { return Installed().scheduler ? *Installed().scheduler : StandIns().scheduler; }

platform::Http& TheHttp() { return Installed().http ? *Installed().http : StandIns().http; }
platform::Worker& TheWorker() { return Installed().worker ? *Installed().worker : StandIns().worker; }
platform::FileDialogs& TheFileDialogs() {
  return Installed().fileDialogs ? *Installed().fileDialogs : StandIns().fileDialogs;
}

namespace {
// Scheme and host of an absolute address, lower-cased; empty when it has none.
void SplitAddress(const std::string& url, std::string& scheme, std::string& host) {
  scheme.clear();
  host.clear();
  auto colon = url.find("://");
  if (colon == std::string::npos) return;
  for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string rest = url.substr(colon + 3);
  // The path, query and fragment go first, so that an "@" in them is not taken for the end of a
  // user name.
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
  if (!rest.empty() && rest[0] == '[') {
    // An IPv6 literal keeps its brackets, since its colons would look like a port. Without a
    // closing bracket, npos + 1 wraps to 0 and the host stays empty.
    host = rest.substr(0, rest.find(']') + 1);
  } else {
    host = rest.substr(0, rest.find(':'));
  }
  for (auto& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
}  // namespace

int HttpErrorNumber(HttpResponse::Error error) {
  using E = HttpResponse::Error;
  switch (error) {
    case E::Connection: return 103;
    case E::Dropped: return 102;
    case E::Timeout: return 104;
    case E::TooLarge: return 105;
    case E::NotAllowed: return 106;
    case E::Secure: return 107;
    case E::Refused: return 111;
    case E::HostNotFound: return 112;
    case E::NoNetwork: return 113;
    default: return 100;
  }
}

bool FetchAllowed(const std::string& url) {
  std::string scheme, host;
  SplitAddress(url, scheme, host);
  if (host.empty()) return false;
  if (scheme == "https") return true;
  return scheme == "http" && IsLoopbackHost(host);
}

// Compares exactly, so the host must already be in lower case, as SplitAddress leaves it.
bool IsLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  // A dotted IPv4 literal 127.x.y.z; a name that merely starts with "127." may resolve anywhere.
  int parts = 0;
  size_t i = 0;
  // Running up to and including the size gives a trailing dot an empty last part, which is
  // refused; so is an empty host.
  while (i <= host.size()) {
    size_t j = host.find('.', i);
    if (j == std::string::npos) j = host.size();
    const std::string part = host.substr(i, j - i);
    // At most three digits also means that stoi below can neither throw nor overflow.
    if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos) return false;
    if (std::stoi(part) > 255) return false;
    if (parts == 0 && part != "127") return false;
    ++parts;
    i = j + 1;
  }
  return parts == 4;
}

// Unlike FetchAllowed, makes no exception for plain http to a loopback host.
bool BrowserAllowed(const std::string& url) {
  std::string scheme, host;
  SplitAddress(url, scheme, host);
  return scheme == "https" && !host.empty();
}

KeyboardState& Keyboard() {
  static KeyboardState state;
  return state;
}

}  // namespace platform
