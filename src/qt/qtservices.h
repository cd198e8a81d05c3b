#pragma once
// The Qt implementations of the model's services, installed once at start.
#include <QHash>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/services.h"
#include "qt/plugins.h"
#include "qt/qttext.h"

class QAbstractButton;
class QTimer;
class QWidget;

namespace qtui {

class QtAlertPresenter : public platform::AlertPresenter {
public:
  int Show(const platform::AlertRequest& request) override;
  // Answers the alert in front (the active modal widget) with the button that `answer` gives for
  // its request (1 action, 2 cancel, 3 alternate; the action for a button it does not have). A
  // message box of Qt's own dialogs (the question whether to replace a file) is answered as an
  // alert whose Cancel is its button that declines (No), which it names for nobody at the
  // screen. False when the dialog in front is neither.
  bool AnswerFront(const std::function<int(const platform::AlertRequest&)>& answer);

private:
  // The alerts on screen, the innermost last, with their buttons by answer.
  struct Shown {
    QWidget* box;
    const platform::AlertRequest* request;
    std::array<QAbstractButton*, 3> buttons;
  };
  std::vector<Shown> shown_;
};

class QtClipboard : public platform::Clipboard {
public:
  std::string Text() override;
  void SetText(const std::string& text) override;
};

// The beep is Qt's; sound files play through the sound plugin, loaded at the first sound. Its
// player goes with this object or, should this outlive it, with the application object.
class QtSound : public platform::Sound {
public:
  QtSound();
  ~QtSound() override;
  void Beep() override;
  void Play(const std::filesystem::path& file) override;

private:
  static void ReleasePlayers();
  std::unique_ptr<SoundPlayer> player_;
  bool tried_ = false;
};

// HTTP through the network plugin, loaded at the first request; without it every request ends
// as a connection that could not be made, and the reason goes to standard error. Answers reach
// the caller through Guard.
class PluginHttp : public platform::Http {
public:
  ~PluginHttp() override;
  int Get(const std::string& url, const Options& options, Done done) override;
  void Abort(int id) override;

private:
  platform::Http* Client();
  std::unique_ptr<platform::Http> client_;
  bool tried_ = false;
  // Requests refused for want of the plugin, answered on the event loop unless aborted first.
  QHash<int, Done> refused_;
  QObject answers_;
  int lastRefusal_ = 0;
};

// Addresses go to the desktop's launcher ("xdg-open"), whose exit tells whether something could
// open them: a launcher that cannot start, ends with an error or crashes reports the failure
// later. Without the launcher on the path the address goes to QDesktopServices.
class QtUrlOpener : public platform::UrlOpener {
public:
  bool Open(const std::string& url) override;
  bool Open(const std::string& url, std::function<void()> failedLater) override;
  // The launcher's program, found on the path (tests put another in).
  QString launcher = QStringLiteral("xdg-open");
};

// Folders from QStandardPaths, as the bytes that name them (nativepath.h); the bundle's
// resources are the "resources" folder beside the program (build tree) or share/corvex/resources
// beside its bin folder (install tree).
class QtFolders : public platform::Folders {
public:
  std::filesystem::path ApplicationData() override;
  std::filesystem::path Documents() override;
  std::filesystem::path ApplicationFolder() override;
  std::filesystem::path Resources() override;
  std::filesystem::path Preferences() override;
};

// The bundle's resources folder for a program in programFolder (the bytes of its name), by the rule
// above; needs no application object, so that start-up can begin reading the bundle before it
// makes one.
std::filesystem::path ResourcesBeside(const std::filesystem::path& programFolder);

class QtClock : public platform::Clock {
public:
  platform::LocalDateTime Now() override;
};

class QtNumberFormat : public platform::NumberFormat {
public:
  std::string DecimalSeparator() override;
  std::string ThousandsSeparator() override;
};

class QtDateFormat : public platform::DateFormat {
public:
  std::string ShortDate(int year, int month, int day) override;
  std::string LongDate(int year, int month, int day) override;
  std::string ShortDatePattern() override;
  std::string LongDatePattern() override;
  // The locale whose formats are used; the system's, read afresh at each call, unless set.
  std::optional<QLocale> locale;
};

// The short-date format of the locale as the calculator writes dates: the locale's own when
// its text of 2 January 1904 shows day, month and year in a way the date-order probe
// recognises, otherwise empty, and dates are then written year-month-day with "-" and ASCII
// digits ("1904-01-02"), so that the probe still finds an order (a locale whose short date
// has no numeric month, or other digits than 0 to 9).
QString ProbeableShortDateFormat(const QLocale& locale);

class QtLanguages : public platform::Languages {
public:
  std::vector<std::string> Preferred() override;
};

// Timers on the event loop.
class QtScheduler : public platform::Scheduler {
public:
  ~QtScheduler() override;
  int Start(int periodMs, bool repeat, std::function<void()> fire) override;
  void Stop(int id) override;

private:
  QHash<int, QTimer*> timers_;
  int lastId_ = 0;
};

// Runs on a pool of its own; each done is posted to the event loop of the thread that made the
// worker (the window's) and runs there through the guard, unless its run was cancelled by then.
// Going away cancels every run and waits for their work to return.
class QtWorker : public platform::Worker {
public:
  QtWorker();
  ~QtWorker() override;
  QtWorker(const QtWorker&) = delete;
  QtWorker& operator=(const QtWorker&) = delete;
  int Run(Work work, std::function<void()> done) override;
  void Cancel(int id) override;

private:
  void Finished(int id);
  // Runs under way or waiting for their done, by id; read and written on the window's thread.
  std::map<int, std::shared_ptr<std::atomic<bool>>> runs_;
  std::map<int, std::function<void()>> dones_;
  int lastId_ = 0;
  // The receiver of the posted dones; gone with the worker, so a done posted late is dropped.
  QObject receiver_;
  QThreadPool pool_;
};

// QFileDialog, window-modal to the active window; the filter lists the extensions as patterns.
class QtFileDialogs : public platform::FileDialogs {
public:
  std::optional<std::filesystem::path> AskSaveFile(const platform::SaveFileRequest& request) override;
};

// Owns one of each and installs them for its lifetime.
class QtServices {
public:
  QtServices();
  ~QtServices();
  QtAlertPresenter alerts;
  QtClipboard clipboard;
  QtSound sound;
  QtUrlOpener urls;
  QtFolders folders;
  QtClock clock;
  QtNumberFormat numberFormat;
  QtDateFormat dateFormat;
  QtLanguages languages;
  QtScheduler scheduler;
  PluginHttp http;
  QtFileDialogs fileDialogs;
  QtWorker worker;

private:
  platform::ServiceSet previous_;
};

// Positions in a text: the model counts characters (code points), Qt counts UTF-16 units, which
// differ for characters outside the Basic Multilingual Plane. Both clamp to the text.
int CodePointsBefore(const QString& text, int units);
int UnitsBefore(const QString& text, int codePoints);

}  // namespace qtui
