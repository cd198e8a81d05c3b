#pragma once
// Fakes of the services for tests: they record what the model asked and answer what the test
// set. FakeServices installs a whole set for its lifetime and restores the previous one.
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"

namespace platform {

class FakeAlertPresenter : public AlertPresenter {
public:
  // Records the request and calls OnUndeclaredQuestion's handler for a question that names no
  // unattended answer.
  int Show(const AlertRequest& request) override;
  // Answers given in order; when none is queued the action button (1) is chosen.
  std::deque<int> answers;
  std::vector<AlertRequest> shown;
};

// What the fake alerts do with a question (an alert with a Cancel or a third button) that names
// no answer for a session that ends (AlertRequest::unattended): nothing, unless a handler is set.
// The GoogleTest programs set one that fails the test that asked, so that every question the
// program can ask, wherever it is built, names its answer.
using UndeclaredQuestionHandler = void (*)(const AlertRequest& question);
UndeclaredQuestionHandler& OnUndeclaredQuestion();

class FakeClipboard : public Clipboard {
public:
  std::string Text() override { return text; }
  void SetText(const std::string& t) override { text = t; }
  std::string text;
};

class FakeSound : public Sound {
public:
  void Beep() override { ++beeps; }
  void Play(const std::filesystem::path& file) override { played.push_back(file); }
  int beeps = 0;
  std::vector<std::filesystem::path> played;
};

class FakeUrlOpener : public UrlOpener {
public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return succeed;
  }
  bool Open(const std::string& url, std::function<void()> failedLater) override {
    if (!Open(url)) return false;
    if (failedLater) pendingFailures.push_back(std::move(failedLater));
    return true;
  }
  // Reports the late failure of every open under way, as a handler that gave up would.
  void FailPending() {
    auto pending = std::move(pendingFailures);
    pendingFailures.clear();
    for (auto& failed : pending) failed();
  }
  bool succeed = true;
  std::vector<std::string> opened;
  std::vector<std::function<void()>> pendingFailures;
};

// Folders under one root (a fresh temporary folder unless the test names one); the resources
// are the source tree's bundle when the test build defines CORVEX_RESOURCES_DIR. The fresh
// folder goes with its FakeFolders, or at the program's exit for one that is never destroyed
// (the stand-ins of services.cpp, the fuzz targets' services): a test run leaves the system's
// temporary folder as it found it.
class FakeFolders : public Folders {
public:
  FakeFolders();
  ~FakeFolders() override;
  FakeFolders(const FakeFolders&) = delete;
  FakeFolders& operator=(const FakeFolders&) = delete;
  std::filesystem::path ApplicationData() override { return root / "AppData"; }
  std::filesystem::path Documents() override { return root / "Documents"; }
  std::filesystem::path ApplicationFolder() override { return root / "Application"; }
  std::filesystem::path Resources() override { return resources; }
  std::filesystem::path Preferences() override { return root / "Preferences"; }
  std::filesystem::path root;
  std::filesystem::path resources;

private:
  // The folder made for root, removed even when the test has named another root since.
  std::filesystem::path made_;
};

class FakeClock : public Clock {
public:
  LocalDateTime Now() override { return now; }
  LocalDateTime now{2009, 3, 15, 12, 0, 0};
};

class FakeNumberFormat : public NumberFormat {
public:
  std::string DecimalSeparator() override { return decimal; }
  std::string ThousandsSeparator() override { return thousands; }
  std::string decimal = ".";
  std::string thousands = ",";
};

// Writes dates in a configurable order ("MDY", "DMY", "YMD"), separator, with or without
// leading zeros and with two- or four-digit years.
class FakeDateFormat : public DateFormat {
public:
  std::string ShortDate(int year, int month, int day) override;
  std::string ShortDatePattern() override;
  std::string order = "MDY";
  std::string separator = "/";
  bool leadingZeros = false;
  bool fourDigitYear = false;
};

class FakeLanguages : public Languages {
public:
  std::vector<std::string> Preferred() override { return preferred; }
  std::vector<std::string> preferred{"en"};
};

// A virtual clock: nothing fires until the test advances time.
class VirtualScheduler : public Scheduler {
public:
  int Start(int periodMs, bool repeat, std::function<void()> fire) override;
  void Stop(int id) override;
  // Advances the clock by ms, firing every due call in time order.
  void Advance(long long ms);
  long long NowMs() const { return now_; }
  size_t Pending() const { return entries_.size(); }

private:
  struct Entry {
    long long due;
    int period;
    bool repeat;
    std::function<void()> fire;
  };
  std::map<int, Entry> entries_;
  long long now_ = 0;
  int lastId_ = 0;
};

// Requests are kept until the test answers them.
class FakeHttp : public Http {
public:
  struct Request {
    int id;
    std::string url;
    Options options;
    Done done;
    bool connected = false;
  };
  int Get(const std::string& url, const Options& options, Done done) override;
  void Abort(int id) override;
  // Answers the oldest open request; false when none is open.
  bool Answer(const HttpResponse& response);
  // Raises the oldest open request's connected call (once per request); false when none is
  // open or it was raised already.
  bool Connect();
  std::vector<Request> open;
  std::vector<std::string> asked;

private:
  int lastId_ = 0;
};

// Answers the save-file dialogs with the queued paths in order; an empty path, or none queued,
// cancels.
class FakeFileDialogs : public FileDialogs {
public:
  std::optional<std::filesystem::path> AskSaveFile(const SaveFileRequest& request) override;
  std::deque<std::filesystem::path> answers;
  std::vector<SaveFileRequest> asked;
};

// Runs the work and then its done at once, inside Run, so that a run ends before the caller
// goes on, as a run on the window's thread would. With `hold` set, runs wait until the test
// releases them, to look at a run under way and at what comes in meanwhile.
class FakeWorker : public Worker {
public:
  int Run(Work work, std::function<void()> done) override;
  void Cancel(int id) override;
  // Runs the oldest held run's work and then its done (RunWork, then Deliver); false when none is
  // held.
  bool Release();
  // Runs the oldest held run's work and keeps its done for Deliver: the state of a run whose
  // work has ended and whose done is still on its way.
  bool RunWork();
  // Runs the oldest done kept by RunWork, unless its run was cancelled meanwhile.
  bool Deliver();
  // Whether run `id` was cancelled (a held run, or one already ended).
  bool Cancelled(int id) const;
  std::size_t Held() const { return held_.size(); }
  // The id of the last run started; 0 before any.
  int LastRun() const { return lastId_; }
  bool hold = false;

private:
  struct Entry {
    int id;
    Work work;
    std::function<void()> done;
  };
  std::deque<Entry> held_;
  std::deque<Entry> worked_;
  std::map<int, std::shared_ptr<std::atomic<bool>>> flags_;
  int lastId_ = 0;
};

class FakeServices {
public:
  enum InstallMode { Install, DoNotInstall };
  explicit FakeServices(InstallMode mode = Install);
  ~FakeServices();
  FakeServices(const FakeServices&) = delete;
  FakeServices& operator=(const FakeServices&) = delete;

  ServiceSet Set();

  FakeAlertPresenter alerts;
  FakeClipboard clipboard;
  FakeSound sound;
  FakeUrlOpener urls;
  FakeFolders folders;
  FakeClock clock;
  FakeNumberFormat numberFormat;
  FakeDateFormat dateFormat;
  FakeLanguages languages;
  VirtualScheduler scheduler;
  FakeHttp http;
  FakeFileDialogs fileDialogs;
  FakeWorker worker;

private:
  bool installed_;
  ServiceSet previous_;
};

}  // namespace platform
