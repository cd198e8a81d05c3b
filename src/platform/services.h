#pragma once
// Everything outside the windows that the model needs, each behind a small interface. The
// program installs the Qt implementations at start; tests install the fakes of fakes.h. When
// nothing is installed, calls reach quiet stand-ins (no dialog, no sound, empty clipboard).
#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/localdatetime.h"

namespace platform {

// A modal message dialog: an icon, a message line, an explanation and up to three buttons.
struct AlertRequest {
  enum class Icon { Note, Caution, Stop };
  // The buttons by the number AlertPresenter::Show reports.
  enum class Button { None = 0, Action = 1, Cancel = 2, Alternate = 3 };
  Icon icon = Icon::Caution;
  std::string message;
  std::string explanation;
  std::string actionCaption = "OK";
  std::string cancelCaption;     // empty: no Cancel button
  std::string alternateCaption;  // empty: no third button
  // The button that answers the alert when nobody is at the screen (a logout, `kill`): the one
  // that keeps what the user has and carries out nothing the user has not confirmed. A question
  // whether to save changes is answered by the button that saves them; one that confirms a
  // deletion, a replacement or a discard by the button that declines. Every question (an alert
  // with a Cancel or a third button) names it where it is built; an alert with its action button
  // alone is answered with it.
  Button unattended = Button::None;
};

// Whether the alert asks something: it has a Cancel or a third button.
bool IsQuestion(const AlertRequest& request);
// The button that answers the alert when nobody is at the screen (1 action, 2 cancel, 3
// alternate): the one it names, its action button when it asks nothing. A question that names
// none, or a button it does not have, is answered by its Cancel, which carries nothing out (the
// action button when it has no Cancel).
int UnattendedAnswer(const AlertRequest& request);
// The button that Escape presses (1 action, 2 cancel): the alert's Cancel, which carries nothing
// out; an alert without one, its action button (the alert's only button, or the Go Back of the
// quit's question, beside a third button that gives something up). Never the third button.
int EscapeAnswer(const AlertRequest& request);
// The caption of the alert's button (1, 2, 3); empty for a button it does not have.
const std::string& ButtonCaption(const AlertRequest& request, int button);

class AlertPresenter {
public:
  virtual ~AlertPresenter() = default;
  // Shows the dialog and returns the button chosen: 1 action, 2 cancel, 3 alternate.
  virtual int Show(const AlertRequest& request) = 0;
};

class Clipboard {
public:
  virtual ~Clipboard() = default;
  virtual std::string Text() = 0;
  virtual void SetText(const std::string& text) = 0;
};

class Sound {
public:
  virtual ~Sound() = default;
  // The system beep.
  virtual void Beep() = 0;
  // Plays a sound file of the bundle's Sounds folder; a missing file plays nothing.
  virtual void Play(const std::filesystem::path& file) = 0;
};

class UrlOpener {
public:
  virtual ~UrlOpener() = default;
  // Opens the address with the system's default handler; false when nothing could open it.
  virtual bool Open(const std::string& url) = 0;
  // Opens the address as Open does; when the handler starts but then reports that it could not
  // open the address, failedLater runs once, later, on the event loop.
  virtual bool Open(const std::string& url, std::function<void()> failedLater) {
    (void)failedLater;
    return Open(url);
  }
};

class Folders {
public:
  virtual ~Folders() = default;
  // The user's generic application-data folder (the program adds its maker's and its own folder).
  virtual std::filesystem::path ApplicationData() = 0;
  virtual std::filesystem::path Documents() = 0;
  // The folder of the running program.
  virtual std::filesystem::path ApplicationFolder() = 0;
  // The bundle's resources (plists, translations, life tables, images, sounds, help).
  virtual std::filesystem::path Resources() = 0;
  // The system's preferences folder, where older preference files were kept.
  virtual std::filesystem::path Preferences() = 0;
};

// Local civil date and time.

class Clock {
public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() = 0;
};

// The system's number format.
class NumberFormat {
public:
  virtual ~NumberFormat() = default;
  virtual std::string DecimalSeparator() = 0;
  virtual std::string ThousandsSeparator() = 0;
};

// The system's short date format.
class DateFormat {
public:
  virtual ~DateFormat() = default;
  // The date written in the system's short numeric date format ("1/2/04", "02.01.1904").
  virtual std::string ShortDate(int year, int month, int day) = 0;
  // The date written in the system's long date format, only ever shown to the user; unless a
  // platform says otherwise, in English ("Saturday, January 2, 1904").
  virtual std::string LongDate(int year, int month, int day);
  // The patterns ShortDate and LongDate write by, for the files that keep a date with the format
  // that shows it (a saved workbook): "d", "dd" the day, "ddd", "dddd" the weekday's short and
  // long name, "M", "MM" the month, "MMM", "MMMM" its short and long name, "yy", "yyyy" the
  // year, text in single quotes ("''" a quote itself); any other character stands as itself.
  // Empty when the platform cannot say; the English long date's unless a platform says
  // otherwise.
  virtual std::string ShortDatePattern() { return {}; }
  virtual std::string LongDatePattern() { return "dddd, MMMM d, yyyy"; }
};

// The interface languages the user prefers, most preferred first, as language codes ("de",
// "en-GB", "fr_CH").
class Languages {
public:
  virtual ~Languages() = default;
  virtual std::vector<std::string> Preferred() = 0;
};

// Deferred calls for the timer models.
class Scheduler {
public:
  virtual ~Scheduler() = default;
  // Calls fire after periodMs milliseconds (again and again when repeat); returns an id.
  virtual int Start(int periodMs, bool repeat, std::function<void()> fire) = 0;
  virtual void Stop(int id) = 0;
};

// Work away from the window's thread. `work` runs on another thread and touches nothing the
// windows own: only the values it was given and what it shares through atomics or a lock. It
// reads `cancelled` as it goes and returns soon after it turns true. `done` runs later on the
// event loop, unless the run was cancelled before; it takes what the work left. A service that
// goes away cancels the runs still under way and waits for them, so no work outlives it.
class Worker {
public:
  using Work = std::function<void(const std::atomic<bool>& cancelled)>;
  virtual ~Worker() = default;
  // Starts `work`; returns the run's id (never 0).
  virtual int Run(Work work, std::function<void()> done) = 0;
  // Sets the run's `cancelled`; its done never runs after this. Ids of finished or unknown runs
  // are ignored.
  virtual void Cancel(int id) = 0;
};

// An answer to an HTTP GET. error is None when the server answered (whatever its status).
struct HttpResponse {
  enum class Error {
    None,
    Connection,    // the host could not be reached (for a reason not named below)
    Refused,       // the host refused the connection
    HostNotFound,  // the host's name could not be resolved
    NoNetwork,     // the network is down or unreachable
    Dropped,       // the connection closed before the answer was complete
    Timeout,       // no complete answer within the time limit
    TooLarge,      // the body passed the size cap
    NotAllowed,    // the address is not https (plain http is allowed only to this machine)
    Secure,        // the TLS handshake or the certificate check failed
    Aborted,       // the caller aborted the request (no callback is made for it)
  };
  Error error = Error::None;
  int status = 0;
  std::string body;
};

// Asynchronous HTTP GET on the event loop.
class Http {
public:
  struct Options {
    int timeoutMs = 30000;
    size_t maxBytes = 1 << 20;
    // Runs once, on the event loop, when the answer's headers have arrived; not after an abort.
    std::function<void()> connected;
  };
  using Done = std::function<void(const HttpResponse&)>;
  virtual ~Http() = default;
  // Starts a request; done runs once, later, on the event loop, unless the request is aborted.
  // Addresses other than https (plain http only to a loopback host) end with NotAllowed.
  virtual int Get(const std::string& url, const Options& options, Done done) = 0;
  virtual void Abort(int id) = 0;
};

// The number by which a failed request is reported (LocSystemReasons::ConnectionReasonInWords
// puts it in words for the user): 102 dropped, 103 no connection, 104 time limit, 105 too large,
// 106 address not allowed, 107 TLS or certificate, 111 refused, 112 host not found, 113 no
// network, 100 anything else. (108 to 110 are the euro-rate document's refusals.)
int HttpErrorNumber(HttpResponse::Error error);

// Whether an address may be fetched: https with a host, or http to a loopback host (tests).
bool FetchAllowed(const std::string& url);
// Whether an address from outside (a feed) may be handed to the browser: https only.
bool BrowserAllowed(const std::string& url);
// "localhost", "[::1]" or an IPv4 literal 127.x.y.z.
bool IsLoopbackHost(const std::string& host);

// The save-file dialog of the front window (a sheet where the system has them). The filter
// names the file kinds offered, by extension without the dot ("txt"). The dialog opens in
// folder, or in the documents folder when folder is empty or no folder.
struct SaveFileRequest {
  std::string proposedName;
  // The dialog's title: what the dialog is for ("Save Table"); the prompt is the longer request
  // that a sheet shows above its fields.
  std::string title;
  std::string prompt;
  std::string filterName;
  std::vector<std::string> extensions;
  std::string folder;
};

class FileDialogs {
public:
  virtual ~FileDialogs() = default;
  // The chosen file, exactly as the user named it (no extension added); nothing on cancel.
  virtual std::optional<std::filesystem::path> AskSaveFile(const SaveFileRequest& request) = 0;
};

struct ServiceSet {
  AlertPresenter* alerts = nullptr;
  Clipboard* clipboard = nullptr;
  Sound* sound = nullptr;
  UrlOpener* urls = nullptr;
  Folders* folders = nullptr;
  Clock* clock = nullptr;
  NumberFormat* numberFormat = nullptr;
  DateFormat* dateFormat = nullptr;
  Languages* languages = nullptr;
  Scheduler* scheduler = nullptr;
  Http* http = nullptr;
  FileDialogs* fileDialogs = nullptr;
  Worker* worker = nullptr;
};

// The installed services; members left null reach the quiet stand-ins.
void InstallServices(const ServiceSet& set);
const ServiceSet& InstalledServices();

AlertPresenter& Alerts();
platform::Clipboard& TheClipboard();
platform::Sound& TheSound();
UrlOpener& Urls();
platform::Folders& TheFolders();
platform::Clock& TheClock();
platform::NumberFormat& TheNumberFormat();
platform::DateFormat& TheDateFormat();
platform::Languages& TheLanguages();
platform::Scheduler& TheScheduler();
platform::Http& TheHttp();
platform::FileDialogs& TheFileDialogs();
platform::Worker& TheWorker();

// Shortcut for the system beep.
inline void Beep() { TheSound().Beep(); }

}  // namespace platform
