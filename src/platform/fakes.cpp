/*
 * Stands in for the platform services in tests: the calls are recorded, answers come from queues
 * the test fills, and timers and network replies come when the test asks for them. FakeServices
 * gathers its fakes into one ServiceSet, installs it on construction and puts the previous set
 * back on destruction. Callbacks are copied or moved out of their containers before they run,
 * because a callback may call the same fake again. The temporary folders are kept in one
 * process-wide list under a mutex, so that each goes with its owner or at exit.
 */
#include "platform/fakes.h"

#include <unistd.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

namespace platform {

// Returns a reference to the stored pointer, so a test program sets the handler by assigning to
// the call's result. While it is null, Show skips it.
UndeclaredQuestionHandler& OnUndeclaredQuestion() {
  static UndeclaredQuestionHandler handler = nullptr;
  return handler;
}

// The handler hears of the question before the request is recorded and before an answer is taken
// from the queue.
int FakeAlertPresenter::Show(const AlertRequest& request) {
  if (IsQuestion(request) && request.unattended == AlertRequest::Button::None && OnUndeclaredQuestion())
    OnUndeclaredQuestion()(request);
  shown.push_back(request);
  if (answers.empty()) return 1;
  int answer = answers.front();
  answers.pop_front();
  return answer;
}

namespace {
// The fresh roots not yet removed, with the process that made each: a child forked by a test
// exits with its parent's list and must leave the parent's folders alone.
struct MadeRoots {
  std::mutex lock;
  std::vector<std::pair<pid_t, std::filesystem::path>> roots;
};

MadeRoots& Made() {
  // Never destroyed, so that the exit handler and the destructors of static FakeFolders that run
  // after it still find it.
  static MadeRoots* made = new MadeRoots;
  return *made;
}

void RemoveRootsLeftAtExit() {
  MadeRoots& made = Made();
  const std::lock_guard<std::mutex> hold(made.lock);
  for (const auto& [pid, root] : made.roots) {
    std::error_code ec;
    if (pid == ::getpid()) std::filesystem::remove_all(root, ec);
  }
  made.roots.clear();
}

void KeepMadeRoot(const std::filesystem::path& root) {
  // The static makes the registration happen once, however many folders are made.
  static const bool handlerSet = std::atexit(RemoveRootsLeftAtExit) == 0;
  (void)handlerSet;
  MadeRoots& made = Made();
  const std::lock_guard<std::mutex> hold(made.lock);
  made.roots.emplace_back(::getpid(), root);
}

void RemoveMadeRoot(const std::filesystem::path& root) {
  MadeRoots& made = Made();
  {
    // The lock covers only the list; the slower deletion runs after it is released.
    const std::lock_guard<std::mutex> hold(made.lock);
    std::erase_if(made.roots, [&](const auto& entry) { return entry.first == ::getpid() && entry.second == root; });
  }
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}

std::filesystem::path FreshTempRoot() {
  static std::atomic<int> counter{0};
  std::error_code ec;
  auto base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  // Process ids come round again and a test that aborted leaves its folder behind, so a name is
  // taken only when its folder is new.
  std::random_device random;
  std::filesystem::path dir;
  for (int attempt = 0; attempt < 100; ++attempt) {
    dir = base / ("corvex-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "-" +
                  std::to_string(random()));
    // create_directories yields true only when it made the folder, so a name already in use leads
    // to another attempt with a new counter and random number.
    if (std::filesystem::create_directories(dir, ec)) return dir;
  }
  return dir;
}
}  // namespace

// made_ copies root, which works because root is declared first and so is initialised first.
FakeFolders::FakeFolders() : root(FreshTempRoot()), made_(root) {
#ifdef CORVEX_RESOURCES_DIR
  resources = CORVEX_RESOURCES_DIR;
#else
  resources = root / "Resources";
#endif
  KeepMadeRoot(made_);
}

FakeFolders::~FakeFolders() { RemoveMadeRoot(made_); }

// Walks `order` and puts the separator before every part but the first. With the defaults, 15
// March 2009 gives "3/15/09": the year is 2009 % 100 = 9, padded to two digits. With leadingZeros
// it gives "03/15/09".
std::string FakeDateFormat::ShortDate(int year, int month, int day) {
  auto two = [&](int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, leadingZeros ? "%02d" : "%d", v);
    return std::string(buf);
  };
  char ybuf[8];
  std::snprintf(ybuf, sizeof ybuf, fourDigitYear ? "%04d" : "%02d", fourDigitYear ? year : year % 100);
  std::string out;
  for (char c : order) {
    if (!out.empty()) out += separator;
    if (c == 'Y')
      out += ybuf;
    else if (c == 'M')
      out += two(month);
    else
      out += two(day);
  }
  return out;
}

// Follows the same order and flags as ShortDate, so the two must change together. The separator is
// quoted: the defaults give M'/'d'/'yy.
std::string FakeDateFormat::ShortDatePattern() {
  std::string out;
  for (char c : order) {
    if (!out.empty()) out += "'" + separator + "'";
    if (c == 'Y')
      out += fourDigitYear ? "yyyy" : "yy";
    else if (c == 'M')
      out += leadingZeros ? "MM" : "M";
    else
      out += leadingZeros ? "dd" : "d";
  }
  return out;
}

int VirtualScheduler::Start(int periodMs, bool repeat, std::function<void()> fire) {
  entries_[++lastId_] = Entry{now_ + periodMs, periodMs, repeat, std::move(fire)};
  return lastId_;
}

void VirtualScheduler::Stop(int id) { entries_.erase(id); }

// Chooses the earliest entry afresh on each round, so a call started by a fired one also runs if
// it falls due by `end`. A repeating entry of 100 ms started at 0 fires at 100 and 200 during
// Advance(250), and is next due at 300.
void VirtualScheduler::Advance(long long ms) {
  const long long end = now_ + ms;
  for (;;) {
    // The earliest due entry; ties go to the one started first.
    auto next = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->second.due <= end && (next == entries_.end() || it->second.due < next->second.due)) next = it;
    if (next == entries_.end()) break;
    // The clock stands at the due time during the call, so a timer started there counts from that
    // moment and not from `end`.
    now_ = next->second.due;
    auto fire = next->second.fire;  // the call may stop or restart this very entry
    // The entry is moved on or erased before the call, so a Stop from inside it is final. The step
    // of at least 1 ms keeps a repeating entry with period 0 from holding the loop forever.
    if (next->second.repeat)
      next->second.due += std::max(1, next->second.period);
    else
      entries_.erase(next);
    fire();
  }
  now_ = end;
}

int FakeHttp::Get(const std::string& url, const Options& options, Done done) {
  asked.push_back(url);
  open.push_back(Request{++lastId_, url, options, std::move(done)});
  return lastId_;
}

// The request is dropped without its done being called; its address stays in `asked`.
void FakeHttp::Abort(int id) {
  std::erase_if(open, [id](const Request& r) { return r.id == id; });
}

bool FakeHttp::Answer(const HttpResponse& response) {
  if (open.empty()) return false;
  // The request leaves the list before done runs, since done may start or abort requests and so
  // change `open`.
  Request r = std::move(open.front());
  open.erase(open.begin());
  r.done(response);
  return true;
}

bool FakeHttp::Connect() {
  if (open.empty() || open.front().connected) return false;
  // Marked before the call, and the function is copied, because the call may abort this very
  // request.
  open.front().connected = true;
  auto connected = open.front().options.connected;
  if (connected) connected();
  return true;
}

std::optional<std::filesystem::path> FakeFileDialogs::AskSaveFile(const SaveFileRequest& request) {
  asked.push_back(request);
  if (answers.empty()) return std::nullopt;
  std::filesystem::path chosen = std::move(answers.front());
  answers.pop_front();
  if (chosen.empty()) return std::nullopt;
  return chosen;
}

int FakeWorker::Run(Work work, std::function<void()> done) {
  const int id = ++lastId_;
  auto flag = std::make_shared<std::atomic<bool>>(false);
  // The flag is stored before the work starts and is kept after the run ends, so Cancel and
  // Cancelled find it at any time, even from inside the work.
  flags_[id] = flag;
  if (hold) {
    held_.push_back(Entry{id, std::move(work), std::move(done)});
    return id;
  }
  work(*flag);
  if (!*flag && done) done();
  return id;
}

void FakeWorker::Cancel(int id) {
  if (auto it = flags_.find(id); it != flags_.end()) *it->second = true;
}

bool FakeWorker::Release() { return RunWork() && Deliver(); }

bool FakeWorker::RunWork() {
  if (held_.empty()) return false;
  Entry entry = std::move(held_.front());
  held_.pop_front();
  // A run cancelled while held still has its work called, with the flag already set; Deliver then
  // drops its done but still returns true.
  entry.work(*flags_[entry.id]);
  worked_.push_back(std::move(entry));
  return true;
}

bool FakeWorker::Deliver() {
  if (worked_.empty()) return false;
  Entry entry = std::move(worked_.front());
  worked_.pop_front();
  if (!*flags_[entry.id] && entry.done) entry.done();
  return true;
}

bool FakeWorker::Cancelled(int id) const {
  const auto it = flags_.find(id);
  return it != flags_.end() && *it->second;
}

FakeServices::FakeServices(InstallMode mode) : installed_(mode == Install) {
  if (installed_) {
    previous_ = InstalledServices();
    InstallServices(Set());
  }
}

FakeServices::~FakeServices() {
  // The previous services are back in place before the folder is deleted. The root removed here is
  // the current one, which the test may have named; the folder made at the start goes with
  // `folders`.
  if (installed_) InstallServices(previous_);
  std::error_code ec;
  std::filesystem::remove_all(folders.root, ec);
}

// The set holds the addresses of the members, so it must not be used after this object is gone.
ServiceSet FakeServices::Set() {
  return ServiceSet{&alerts,     &clipboard, &sound,     &urls, &folders,     &clock, &numberFormat,
                    &dateFormat, &languages, &scheduler, &http, &fileDialogs, &worker};
}

}  // namespace platform
