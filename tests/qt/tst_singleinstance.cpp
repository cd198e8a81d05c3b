// One program per user configuration: the built program, started while this test runs the
// program of the same configuration folder, ends with status 0 and brings the running program's
// main window to the front, also when it spells the configuration's folders otherwise (a trailing
// slash, a linked home) or sees another runtime, temporary or data folder, while a start on another
// configuration folder runs a program of its own; a runtime folder whose name is not UTF-8 holds
// the socket; a settings folder where no file can be made is told with its true reason (no
// permission, a read-only disk) and what to do about it, and the program runs; a lock file that can
// only be read, or a link to a regular file, still keeps one program; a later start finds a program
// whose lock does not say where it listens (a full disk, bytes that are no record, nothing) by the
// socket's usual name, and from another runtime folder tells at once and truly that it cannot reach
// it, with no byte of the file; a program other than Corvex
// listening where the lock says is asked once; a socket left by a crashed program is taken over;
// clients of the socket that say nothing
// hold neither the program nor a later start; SIGTERM or SIGHUP while a second start waits for
// the program's answer ends it at once with status 0. A start never takes over from a
// program that holds the configuration and does not answer (stopped): it says so and ends with
// status 0; a program removes only its own socket; a lock or socket that cannot be used is told,
// in the interface language. Each row fails within a limit of its own, so that the rows after it
// still run. The sockets lie in a short folder of the test's own, so that their paths stay within
// the system's limit whatever TMPDIR holds; a row that needs a right the machine does not give (a
// mount, another account) skips and says why.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "app/wabout.h"
#include "bytenames.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "platform/window.h"
#include "prefs/settingslock.h"
#include "qt/nativepath.h"
#include "qt/program.h"
#include "qt/qtservices.h"
#include "qt/singleinstance.h"
#include "quitloop.h"
#include "restrictedruns.h"
#include "texts/localizedstring.h"
#include "widgets/desktop.h"

class SingleInstanceTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void init();
  void cleanupTestCase();
  void aSecondStartRaisesTheRunningMainWindowAndEndsWithStatusZero();
  void theSocketFollowsTheFoldersNotTheirSpelling_data();
  void theSocketFollowsTheFoldersNotTheirSpelling();
  void aHomeNamedInAnotherEncodingIsOneConfigurationThroughALink();
  void aRuntimeFolderNamedInAnotherEncodingHoldsTheSocket();
  void aSettingsFolderWhereNoFileCanBeMadeIsToldAndTheProgramRuns_data();
  void aSettingsFolderWhereNoFileCanBeMadeIsToldAndTheProgramRuns();
  void aLockThatCanOnlyBeReadOrIsALinkKeepsOneProgram_data();
  void aLockThatCanOnlyBeReadOrIsALinkKeepsOneProgram();
  void aLockThatNamesNoSocketIsToldAtOnceAndTruly_data();
  void aLockThatNamesNoSocketIsToldAtOnceAndTruly();
  void aProgramOnAFullDiskIsFoundByItsSocketsUsualName();
  void aProgramOtherThanCorvexIsAskedOnce();
  void aSocketLeftByACrashIsTakenOver();
  void aSecondClaimInTheSameFolderFindsTheFirst();
  void silentClientsHoldNeitherTheProgramNorALaterStart_data();
  void silentClientsHoldNeitherTheProgramNorALaterStart();
  void aClaimNeverTakesOverFromAHolderThatDoesNotAnswer();
  void aProgramRemovesOnlyItsOwnSocket();
  void anUnusableLockOrSocketIsTold_data();
  void anUnusableLockOrSocketIsTold();
  void aStoppedProgramKeepsItsConfigurationAndASecondStartOpensNoWindow();
  void aProgramWithoutItsSocketKeepsItsConfiguration_data();
  void aProgramWithoutItsSocketKeepsItsConfiguration();
  void aSignalWhileASecondStartWaitsEndsItWithStatusZero_data();
  void aSignalWhileASecondStartWaitsEndsItWithStatusZero();
  void whatTheGuardFindsIsToldInTheInterfaceLanguage_data();
  void whatTheGuardFindsIsToldInTheInterfaceLanguage();

private:
  QTemporaryDir home_;
  // A folder of this test's own with a short path, made under /tmp, which holds the runtime
  // folders: a socket's path must stay within the system's limit (107 bytes) whatever TMPDIR holds.
  QString short_;
  // The runtime folder of this test's configuration, in it.
  QString runtime_;
  QString InRuntime(const QString& name) const { return runtime_ + "/" + name; }
};

namespace {

namespace fs = std::filesystem;

// How long one row may take: a row that fails, waiting for what does not come, fails within it,
// and the rows after it run.
constexpr int kRowLimitMs = 60000;
QDeadlineTimer rowLimit;
// The time left to this row, for every wait of it.
int Left() { return static_cast<int>(std::max<qint64>(0, rowLimit.remainingTime())); }

// Runs this thread's event loop until `done` holds, for at most `ms` and never past the row's limit
// (a QTRY macro that fails waits thrice its time); whether it holds.
bool WaitFor(const std::function<bool()>& done, int ms = Left()) {
  const QDeadlineTimer until(std::min(ms, Left()));
  while (!done()) {
    if (until.hasExpired()) return false;
    QTest::qWait(20);
  }
  return true;
}

fs::path Native(const QString& path) { return qtui::NativePath(path); }
QString Shown(const fs::path& path) { return qtui::QtPath(path); }

// The guard of a socket at path (a file of this test's runtime folder), with its lock beside it.
std::unique_ptr<qtui::SingleInstance> GuardAt(const QString& path,
                                              int answerWaitMs = qtui::SingleInstance::kAnswerWaitMs) {
  return std::make_unique<qtui::SingleInstance>(Native(path + ".lock"), Native(path), answerWaitMs);
}

// A later start's claim, asked from a thread of its own while the holder answers from this
// thread's event loop. However the row ends, the thread is waited for: its claim ends within its
// own wait.
struct Asker {
  explicit Asker(std::function<void()> ask) : thread(QThread::create(std::move(ask))) { thread->start(); }
  ~Asker() { thread->wait(); }
  bool Finished() const { return thread->isFinished(); }
  std::unique_ptr<QThread> thread;
};

// The device and inode of the file at path; zeros when there is none.
std::pair<dev_t, ino_t> FileIdentity(const fs::path& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return {0, 0};
  return {st.st_dev, st.st_ino};
}
std::pair<dev_t, ino_t> FileIdentity(const QString& path) { return FileIdentity(Native(path)); }

// A socket bound at path and never listened on or closed by anyone but the caller.
int BindSocket(const fs::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.native().size());
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
  return fd;
}

// The built program, started in this test's home; it inherits the test's environment, as its
// bytes when no other is given.
struct Started {
  explicit Started(const QString& program, const QStringList& arguments = {},
                   const std::optional<QProcessEnvironment>& environment = std::nullopt) {
    process.setProgram(program);
    process.setArguments(arguments);
    if (environment) process.setProcessEnvironment(*environment);
    // SIGINT as a terminal gives its program in the foreground (a script's background job has it
    // ignored).
    process.setChildProcessModifier([] { std::signal(SIGINT, SIG_DFL); });
    process.start();
  }
  explicit Started(const QString& program, const QProcessEnvironment& environment)
      : Started(program, {}, environment) {}
  // Whether it ended by itself within the wait (the time left to the row), with status 0.
  bool EndedWithStatusZero(int ms = Left()) {
    if (!process.waitForFinished(ms)) return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  }
  ~Started() {
    if (process.state() != QProcess::NotRunning) {
      ::kill(static_cast<pid_t>(process.processId()), SIGCONT);
      process.kill();
      process.waitForFinished();
    }
  }
  QProcess process;
};

// A client of the socket at path that sends `said` and then nothing; it does not block, so that
// this thread's event loop, which answers for the program, runs while the socket's queue is full.
int ConnectSaying(const QString& path, const QByteArray& said) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray native = QFile::encodeName(path);
  std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
  QDeadlineTimer deadline(Left());
  while (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    if (errno != EAGAIN || deadline.hasExpired()) {
      ::close(fd);
      return -1;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  if (!said.isEmpty() && ::send(fd, said.constData(), static_cast<size_t>(said.size()), MSG_NOSIGNAL) != said.size()) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Whether the other end closed the connection fd.
bool ClosedByTheProgram(int fd) {
  char byte;
  return ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
}

// The socket and the lock file of the configuration that this test's environment names, as the
// program names them.
QString DefaultSocketPath() {
  qtui::QtFolders folders;
  return Shown(qtui::SingleInstance::DefaultSocketPath(folders));
}
QString DefaultLockFile() {
  qtui::QtFolders folders;
  return Shown(qtui::SingleInstance::DefaultLockFile(folders));
}

// A folder made in place of a file of the guard for as long as this lives.
struct FolderInTheWay {
  explicit FolderInTheWay(const QString& at) : path(at), made(QDir().mkpath(at)) {}
  ~FolderInTheWay() { QDir().rmdir(path); }
  QString path;
  bool made;
};

// This test's environment with the language and the country's formats of a user's session.
QProcessEnvironment InLanguage(const QString& language, const QString& locale) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LANGUAGE", language);
  environment.insert("LC_ALL", locale);
  environment.insert("LANG", locale);
  return environment;
}

QString BuiltProgram() { return QCoreApplication::applicationDirPath() + "/corvex"; }

// The configuration's folders (home, XDG_CONFIG_HOME, XDG_DATA_HOME) as the environment spells
// them while this lives; the test's own afterwards.
struct Spelled {
  Spelled(const QString& home, const QString& config, const QString& data)
      : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")), data_(qgetenv("XDG_DATA_HOME")) {
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
  }
  ~Spelled() {
    qputenv("HOME", home_);
    qputenv("XDG_CONFIG_HOME", config_);
    qputenv("XDG_DATA_HOME", data_);
  }
  QByteArray home_, config_, data_;
};

QString SocketSpelled(const QString& base, const QStringList& folders) {
  const Spelled spelled(base + "/" + folders[0], base + "/" + folders[1], base + "/" + folders[2]);
  return DefaultSocketPath();
}

// The names in the folder, as bytes.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) names.push_back(entry.path().filename().native());
  std::sort(names.begin(), names.end());
  return names;
}

// The account to run the built program as, in a home and a runtime folder this test gives it. When
// a folder of mode 555 or a file of mode 444 must be read-only to it (`permissionsHold`): root writes
// anything, so as root the program runs as the account nobody (65534) through setpriv; any other
// user, and root otherwise, runs it as itself. Where that cannot be, `why` says why.
struct Account {
  QString home;
  QString runtime;
  QString why;
  bool nobody = false;

  // Its folders under `base`, a folder under `own`, the test's own folder with a short path.
  Account(const QString& own, const QString& base, bool permissionsHold) {
    nobody = permissionsHold && ::geteuid() == 0;
    home = base + "/home";
    runtime = base + "/run";
    for (const QString& folder : {home, runtime}) {
      QDir().mkpath(folder);
      QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    if (!nobody) return;
    // The account passes through the folders the test made above its own, up to `own`, and owns
    // its own. The folders above `own` are the machine's: where the account cannot pass them, the
    // case skips (below).
    for (QString up = QFileInfo(base).path(); up.startsWith(own); up = QFileInfo(up).path())
      QFile::setPermissions(up, QFileInfo(up).permissions() | QFileDevice::ExeOther | QFileDevice::ExeGroup);
    for (const QString& folder : {base, home, runtime})
      if (::chown(QFile::encodeName(folder).constData(), kNobody, kNobody) != 0) {
        why = "the test's folders cannot be given to the account nobody: " + QString(std::strerror(errno));
        return;
      }
    why = restricted::WhyNobodyCannot(R"(test -x "$1" && test -r "$2" && test -w "$3")",
                                      {BuiltProgram(), QCoreApplication::applicationDirPath() + "/resources", home});
  }
  static constexpr uid_t kNobody = restricted::kNobody;
  // The command that starts `program` (and its arguments) as this account.
  QStringList Command(const QStringList& program) const { return nobody ? restricted::AsNobody() + program : program; }
  // This test's environment with the account's home and folders, its configuration in the home.
  QProcessEnvironment Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", home + "/config");
    environment.insert("XDG_DATA_HOME", home + "/data");
    environment.insert("XDG_RUNTIME_DIR", runtime);
    return environment;
  }
  // The socket and lock file of the account's configuration, as the program names them: the
  // socket's name in the account's runtime folder (which is no runtime folder of this test's user).
  QString SocketPath() const {
    const Spelled spelled(home, home + "/config", home + "/data");
    return runtime + "/" + QFileInfo(DefaultSocketPath()).fileName();
  }
  QString LockFile() const { return home + "/config/Orvantek/Corvex/.CorvexLock"; }
};

// A built program started with the command given (the program first) and the environment.
struct StartedAs : Started {
  StartedAs(const QStringList& command, const QProcessEnvironment& environment)
      : Started(command.front(), command.mid(1), environment) {}
};

}  // namespace

void SingleInstanceTest::initTestCase() {
  QVERIFY(home_.isValid());
  // /tmp, or TMPDIR where /tmp takes nothing.
  for (const QByteArray& base : {QByteArray("/tmp"), QFile::encodeName(QDir::tempPath())}) {
    QByteArray pattern = base + "/crvx-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) {
      short_ = QFile::decodeName(pattern);
      break;
    }
  }
  QVERIFY2(!short_.isEmpty(), std::strerror(errno));
  runtime_ = short_ + "/run";
  QVERIFY(QDir().mkpath(runtime_));
  QFile::setPermissions(runtime_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("HOME", home_.path().toUtf8());
  qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
  qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
  qputenv("XDG_RUNTIME_DIR", runtime_.toUtf8());
  // The programs this test starts speak English unless a row says otherwise, whatever language the
  // environment names.
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANG", "C.UTF-8");
  qputenv("LANGUAGE", "en");
  QApplication::setOrganizationName("Orvantek");
  QApplication::setApplicationName("Corvex");
}

void SingleInstanceTest::init() {
  rowLimit = QDeadlineTimer(kRowLimitMs);
  // What this process tells, in English: a program built in a row may have chosen another language.
  texts::SetCurrentLanguage("en");
}

void SingleInstanceTest::cleanupTestCase() {
  std::error_code error;
  if (!short_.isEmpty()) fs::remove_all(Native(short_), error);
}

// This test runs the program of its configuration; the built program started on the same
// configuration folder brings its main window to the front and ends, however it spells the folders
// and whatever runtime, temporary or data folder it sees, and one started on another configuration
// folder runs with a window of its own. Each second start ends by itself once its window, if it has
// one, is painted: what it writes then to standard output (the bundle's folder) tells a window.
void SingleInstanceTest::aSecondStartRaisesTheRunningMainWindowAndEndsWithStatusZero() {
  qtui::QtFolders folders;
  qtui::SingleInstance instance(folders);
  QVERIFY(instance.SocketPath().native().starts_with(Native(runtime_).native() + "/"));
  QCOMPARE(Shown(instance.LockFile()), home_.filePath("config/Orvantek/Corvex/.CorvexLock"));
  QCOMPARE(instance.ClaimConfiguration(), qtui::SingleInstance::Claim::First);
  qtui::Program program([](WMainSteps& steps) {
    BindMainWindowSteps(steps);
    steps.ChangePopups.Bind([](WMain& w) { w.PopupMainTable.SetVisible(false); });
  });
  QVERIFY(program.Start());
  int raised = 0;
  instance.bringToFront = [&] {
    ++raised;
    program.BringToFront();
  };
  platform::Window& main = program.Application().MainWindow()->Window();

  // The same configuration as this program's, spelled as this test spells it and as a shell
  // profile or a linked home may spell it, and seen from a start (su, a remote or scheduled
  // launch) whose runtime folder is unset, another one or a link to this one, and whose data
  // folder is another one.
  const QString linked = home_.filePath("linked home");
  QVERIFY(QFile::link(home_.path(), linked));
  // The runtime and temporary folders of the other starts lie in the short folder too.
  const QDir dir(short_);
  for (const char* made : {"other runtime", "other temporary"}) {
    QVERIFY(dir.mkpath(made));
    QFile::setPermissions(dir.filePath(made), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  QVERIFY(QDir(home_.path()).mkpath("other data"));
  QVERIFY(QFile::link(runtime_, dir.filePath("linked runtime")));
  const std::optional<QString> unset;
  const QString otherData = home_.filePath("other data");
  const struct {
    const char* seen;
    std::vector<std::pair<QString, std::optional<QString>>> environment;
    bool same;
  } kStarts[] = {
      {"as this program spells it", {}, true},
      {"with a trailing slash", {{"XDG_CONFIG_HOME", home_.filePath("config") + "/"}}, true},
      {"through a linked home",
       {{"HOME", linked}, {"XDG_CONFIG_HOME", linked + "/config"}, {"XDG_DATA_HOME", linked + "/data"}},
       true},
      {"without a runtime folder, in another temporary folder, with another data folder",
       {{"XDG_RUNTIME_DIR", unset}, {"TMPDIR", dir.filePath("other temporary")}, {"XDG_DATA_HOME", otherData}},
       true},
      // Qt takes no link for its runtime folder: it makes one of its own in the temporary folder.
      {"through a link to the runtime folder, with another data folder",
       {{"XDG_RUNTIME_DIR", dir.filePath("linked runtime")},
        {"TMPDIR", dir.filePath("other temporary")},
        {"XDG_DATA_HOME", otherData}},
       true},
      {"in another runtime folder, with another data folder",
       {{"XDG_RUNTIME_DIR", dir.filePath("other runtime")}, {"XDG_DATA_HOME", otherData}},
       true},
      {"on another configuration folder", {{"XDG_CONFIG_HOME", home_.filePath("other config")}}, false},
  };
  for (const auto& [seen, environment, same] : kStarts) {
    QProcess second;
    second.setProgram(BuiltProgram());
    QProcessEnvironment changed = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : environment) {
      if (value)
        changed.insert(name, *value);
      else
        changed.remove(name);
    }
    changed.insert("CORVEX_QUIT_AFTER_FIRST_PAINT", "1");
    second.setProcessEnvironment(changed);
    QSignalSpy finished(&second, &QProcess::finished);
    program.Application().About().Show();
    QVERIFY(platform::Desktop::Front() != &main);
    const int raisedBefore = raised;
    second.start();
    QVERIFY2(second.waitForStarted(Left()), qPrintable(second.errorString()));
    // The event loop runs while the second program waits, so that this one can answer it.
    QVERIFY2(WaitFor([&] { return finished.count() == 1; }),
             qPrintable(QString("a second start %1 did not end").arg(seen)));
    const QString painted = QString::fromLocal8Bit(second.readAllStandardOutput());
    QVERIFY2(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0,
             qPrintable(QString("a second start %1 ended with status %2 (%3)")
                            .arg(seen)
                            .arg(second.exitCode())
                            .arg(QString::fromLocal8Bit(second.readAllStandardError()))));
    if (same) {
      QVERIFY2(raised == raisedBefore + 1, qPrintable(QString("a second start %1 raised no window").arg(seen)));
      QVERIFY2(painted.isEmpty(), qPrintable(QString("a second start %1 showed a window of its own").arg(seen)));
      QCOMPARE(platform::Desktop::Front(), &main);
    } else {
      QVERIFY2(raised == raisedBefore, qPrintable(QString("a second start %1 raised this window").arg(seen)));
      QVERIFY2(!painted.isEmpty(), qPrintable(QString("a second start %1 showed no window").arg(seen)));
    }
  }
  // The second programs wrote nothing here: the values are written only when this one quits.
  QVERIFY(!QFileInfo::exists(home_.filePath("config/Orvantek/Corvex/CorvexValues.plist")));

  QTimer::singleShot(0, [&] { program.Application().DoQuit(); });
  QCOMPARE(RunUntilQuit(Left()), 0);
}

// Each row spells a home, its configuration folder and its data folder (relative to a folder of
// this test that holds "real" with "config" and "data" made, "fresh" with neither made yet, and
// links to them) and names the spelling that the same configuration has as this test spells it,
// or another configuration's.
void SingleInstanceTest::theSocketFollowsTheFoldersNotTheirSpelling_data() {
  QTest::addColumn<QStringList>("spelled");
  QTest::addColumn<QStringList>("as");
  QTest::addColumn<bool>("same");
  const QStringList real{"real", "real/config", "real/data"};
  const QStringList fresh{"fresh", "fresh/config", "fresh/data"};
  QTest::newRow("trailing slashes") << QStringList{"real/", "real/config/", "real/data/"} << real << true;
  QTest::newRow("doubled slashes and dots") << QStringList{"real", "real//./config", "real/data/."} << real << true;
  QTest::newRow("a step back") << QStringList{"real", "real/data/../config", "real/data"} << real << true;
  QTest::newRow("a linked home") << QStringList{"home", "home/config", "home/data"} << real << true;
  QTest::newRow("a linked configuration folder") << QStringList{"real", "configuration", "real/data"} << real << true;
  QTest::newRow("folders not made yet, with a trailing slash")
      << QStringList{"fresh", "fresh/config/", "fresh/data/"} << fresh << true;
  QTest::newRow("folders not made yet, in a linked home")
      << QStringList{"fresh home", "fresh home/config", "fresh home/data"} << fresh << true;
  QTest::newRow("a step back from a link goes where the link leads")
      << QStringList{"real", "inner/../config", "real/data"} << QStringList{"real", "real/deep/config", "real/data"}
      << true;
  QTest::newRow("another configuration folder") << QStringList{"real", "real/data", "real/data"} << real << false;
  QTest::newRow("another data folder") << QStringList{"real", "real/config", "real/config"} << real << false;
}

void SingleInstanceTest::theSocketFollowsTheFoldersNotTheirSpelling() {
  QFETCH(QStringList, spelled);
  QFETCH(QStringList, as);
  QFETCH(bool, same);
  QTemporaryDir base(home_.filePath("spellings-XXXXXX"));
  QVERIFY(base.isValid());
  const QDir dir(base.path());
  for (const char* made : {"real/config", "real/data", "real/deep/inner", "real/deep/config", "fresh"})
    QVERIFY(dir.mkpath(made));
  for (const auto& [link, target] : std::vector<std::pair<QString, QString>>{
           {"home", "real"}, {"configuration", "real/config"}, {"fresh home", "fresh"}, {"inner", "real/deep/inner"}})
    QVERIFY(QFile::link(dir.filePath(target), dir.filePath(link)));

  const QString socket = SocketSpelled(base.path(), spelled);
  const QString expected = SocketSpelled(base.path(), as);
  QVERIFY2(
      (socket == expected) == same,
      qPrintable(
          QString("%1 gives the socket %2, %3 gives %4").arg(spelled.join(" | "), socket, as.join(" | "), expected)));
  // A first start names the folders before it makes them; once made, they name the same socket.
  QVERIFY(dir.mkpath("fresh/config") && dir.mkpath("fresh/data"));
  QCOMPARE(SocketSpelled(base.path(), spelled), socket);
}

// A home whose name is not UTF-8 ("caf\xE9" in Latin-1) reads as U+FFFD through Qt; the guard
// names it by its bytes, so a link to it is the same configuration, and a home that differs from
// it only in that byte ("caf\xE8") is another one.
void SingleInstanceTest::aHomeNamedInAnotherEncodingIsOneConfigurationThroughALink() {
  QTemporaryDir base(home_.filePath("encodings-XXXXXX"));
  QVERIFY(base.isValid());
  const QByteArray root = QFile::encodeName(base.path());
  auto socketWithHome = [](const QByteArray& home) {
    const QByteArray config = qgetenv("XDG_CONFIG_HOME"), data = qgetenv("XDG_DATA_HOME"), was = qgetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qputenv("HOME", home);
    const QString socket = DefaultSocketPath();
    qputenv("HOME", was);
    qputenv("XDG_CONFIG_HOME", config);
    qputenv("XDG_DATA_HOME", data);
    return socket;
  };
  const QByteArray latin = root + "/caf\xE9", other = root + "/caf\xE8", linked = root + "/linked";
  // Qt cannot remove what it cannot name: the folders go by their bytes.
  struct Made {
    std::vector<QByteArray> names;
    ~Made() {
      for (const QByteArray& name : names) ::remove(name.constData());
    }
  } made;
  for (const QByteArray& home : {latin, other}) {
    QVERIFY(::mkdir(home.constData(), 0700) == 0);
    made.names.push_back(home);
  }
  QVERIFY(::symlink(latin.constData(), linked.constData()) == 0);
  made.names.push_back(linked);

  const QString direct = socketWithHome(latin);
  QCOMPARE(socketWithHome(linked), direct);
  QCOMPARE(socketWithHome(latin + "/"), direct);
  QVERIFY2(socketWithHome(other) != direct, "two homes that differ in a byte Qt cannot read share one socket");
}

// A runtime folder whose name holds a byte that is no UTF-8 ("run" and the Latin-1 byte 0xE9):
// the built program listens on its socket inside it, named by its bytes, and puts nothing beside it
// (Qt's name for it, with U+FFFD, is another folder: Qt 6.4 makes that one, empty, as the
// application starts, looking there for a sandbox's file); a second start finds the program there,
// and the program's end removes its socket.
void SingleInstanceTest::aRuntimeFolderNamedInAnotherEncodingHoldsTheSocket() {
  QTemporaryDir base(short_ + "/runtimes-XXXXXX");
  QVERIFY(base.isValid());
  const fs::path runtime = Native(base.path()) / "run\xE9";
  const fs::path qtsName = Native(base.path()) / "run\xEF\xBF\xBD";
  QVERIFY(::mkdir(runtime.c_str(), 0700) == 0);
  const RemovedWithIt removed{runtime};
  // Nothing beside the runtime folder but Qt's own empty one.
  const auto nothingBeside = [&] {
    for (const std::string& name : Names(Native(base.path())))
      if (name != runtime.filename().native() && (name != qtsName.filename().native() || !Names(qtsName).empty()))
        return false;
    return true;
  };
  const EnvironmentBytes variable("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.native()));
  const fs::path socket = Native(DefaultSocketPath());
  QVERIFY2(socket.parent_path() == runtime, qPrintable(Shown(socket)));

  Started first(BuiltProgram());
  QVERIFY(WaitFor([&] { return FileIdentity(socket).second != 0; }));
  QVERIFY2(Names(runtime) == std::vector<std::string>{socket.filename().native()}, qPrintable(Shown(socket)));
  QVERIFY2(nothingBeside(), "something was put beside the runtime folder");
  {
    const EnvironmentBytes once("CORVEX_QUIT_AFTER_FIRST_PAINT", "1");
    Started second(BuiltProgram());
    QVERIFY2(second.EndedWithStatusZero(), qPrintable(second.process.readAllStandardError()));
    QVERIFY2(second.process.readAllStandardOutput().isEmpty(), "the second start showed a window of its own");
  }
  QCOMPARE(::kill(static_cast<pid_t>(first.process.processId()), SIGTERM), 0);
  QVERIFY(first.EndedWithStatusZero());
  QVERIFY2(FileIdentity(socket).second == 0, "its end removed its socket");
  QVERIFY2(nothingBeside(), "something was put beside the runtime folder");
}

// A settings folder where no file can be made: one without write permission for the user (as root,
// the program runs as another account, which root's rights do not cover), and a read-only disk
// where the settings folder is not made yet (a mount of the program's own). The start says on
// standard error, in the interface language, that the lock file cannot be used, the true reason
// (not that the folder does not exist) and what the user can do about it, and runs; its window is
// painted.
void SingleInstanceTest::aSettingsFolderWhereNoFileCanBeMadeIsToldAndTheProgramRuns_data() {
  QTest::addColumn<bool>("readOnlyDisk");
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("said");
  QTest::newRow("no permission") << false << "en"
                                 << "en_US.UTF-8"
                                 << "cannot be used (permission denied), so nothing keeps a second Corvex from "
                                    "running on the same settings; this one starts anyway. To keep one Corvex on "
                                    "these settings, get permission to write in the folder.";
  QTest::newRow("a read-only disk") << true << "en"
                                    << "en_US.UTF-8"
                                    << "cannot be used (the disk is read-only), so nothing keeps a second Corvex "
                                       "from running on the same settings; this one starts anyway. To keep one "
                                       "Corvex on these settings, make the disk writable.";
  QTest::newRow("a read-only disk, in German")
      << true << "de"
      << "de_DE.UTF-8"
      << "kann nicht verwendet werden (der Datenträger ist schreibgeschützt), daher hindert nichts ein zweites "
         "Corvex daran, mit denselben Einstellungen zu laufen; dieses startet trotzdem. Damit nur ein Corvex mit "
         "diesen Einstellungen läuft, genügt es, den Datenträger beschreibbar zu machen.";
}

void SingleInstanceTest::aSettingsFolderWhereNoFileCanBeMadeIsToldAndTheProgramRuns() {
  QFETCH(bool, readOnlyDisk);
  QFETCH(QString, language);
  QFETCH(QString, locale);
  QFETCH(QString, said);
  QStringList command;
  QProcessEnvironment environment;
  QString settings;
  std::optional<Account> account;
  QTemporaryDir config(home_.filePath("read-only-XXXXXX"));
  QVERIFY(config.isValid());
  if (readOnlyDisk) {
    // The configuration folder is on the read-only disk, and nothing is made in it yet.
    QString why;
    command = restricted::WithReadOnlyFolder(config.path(), why);
    if (command.isEmpty()) QSKIP(qPrintable(why));
    command << BuiltProgram();
    environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    settings = config.filePath("Orvantek/Corvex");
  } else {
    account.emplace(short_, short_ + "/no-permission", true);
    if (!account->why.isEmpty()) QSKIP(qPrintable(account->why));
    environment = account->Environment();
    settings = account->home + "/config/Orvantek/Corvex";
    QVERIFY(QDir().mkpath(settings));
    if (account->nobody)
      for (const QString& folder : {account->home + "/config", account->home + "/config/Orvantek", settings})
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), Account::kNobody, Account::kNobody), 0);
    QVERIFY(QFile::setPermissions(settings, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    command = account->Command({BuiltProgram()});
  }
  const struct Writable {
    QString folder;
    ~Writable() {
      QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
  } writable{settings};
  environment.insert("LANGUAGE", language);
  environment.insert("LC_ALL", locale);
  environment.insert("LANG", locale);
  environment.insert("CORVEX_QUIT_AFTER_FIRST_PAINT", "1");
  StartedAs start(command, environment);
  const bool ended = start.EndedWithStatusZero();
  const QString told = QString::fromUtf8(start.process.readAllStandardError());
  QVERIFY2(ended, qPrintable(told));
  const QString lock = settings + "/.CorvexLock";
  QVERIFY2(told.contains("Corvex: " + lock + " " + said), qPrintable(told));
  QVERIFY2(!start.process.readAllStandardOutput().isEmpty(), "the program showed no window");
  QVERIFY(!QFileInfo::exists(lock));
}

// A lock file that the user's program may only read (mode 444; as root the programs run as another
// account), or a symbolic link to a regular file in its place: the first program holds it, says
// that it cannot record where it listens, and runs; a later start that sees the same runtime folder
// brings it to the front and ends without a window, and one that sees another runtime folder, which
// cannot reach it, says so at once and ends without a window too (once its alert is answered, here
// by SIGTERM): no second program runs on the same settings. What the link leads to keeps its bytes.
// A lock file made read-only while its program runs (`chmod 444`) holds that program's record,
// which a later start, that may only read it, still reads: it brings the program to the front from
// another runtime folder too.
void SingleInstanceTest::aLockThatCanOnlyBeReadOrIsALinkKeepsOneProgram_data() {
  QTest::addColumn<bool>("link");
  QTest::addColumn<bool>("madeReadOnlyLater");
  QTest::addColumn<bool>("sameRuntime");
  QTest::addColumn<QString>("firstSaid");
  QTest::addColumn<QString>("secondSaid");
  QTest::newRow("a lock file of mode 444, a later start in the same runtime folder")
      << false << false << true << "cannot record where this Corvex listens (permission denied)" << QString();
  const QString outOfReach =
      "but its lock does not say where it listens, and it does not listen in this start's "
      "runtime folder";
  QTest::newRow("a lock file of mode 444, a later start in another runtime folder")
      << false << false << false << "cannot record where this Corvex listens (permission denied)" << outOfReach;
  QTest::newRow("a link to a file, a later start in the same runtime folder")
      << true << false << true << "cannot record where this Corvex listens (it is a symbolic link)" << QString();
  QTest::newRow("a link to a file, a later start in another runtime folder")
      << true << false << false << "cannot record where this Corvex listens (it is a symbolic link)" << outOfReach;
  QTest::newRow("a lock file made read-only while its program runs, a later start in another runtime folder")
      << false << true << false << QString() << QString();
}

void SingleInstanceTest::aLockThatCanOnlyBeReadOrIsALinkKeepsOneProgram() {
  QFETCH(bool, link);
  QFETCH(bool, madeReadOnlyLater);
  QFETCH(bool, sameRuntime);
  QFETCH(QString, firstSaid);
  QFETCH(QString, secondSaid);
  static int row = 0;
  const QString base = short_ + "/lock" + QString::number(++row);
  const Account account(short_, base, !link);
  if (!account.why.isEmpty()) QSKIP(qPrintable(account.why));
  const auto give = [&](const QString& path) {
    return !account.nobody || ::lchown(QFile::encodeName(path).constData(), Account::kNobody, Account::kNobody) == 0;
  };
  const QString settings = account.home + "/config/Orvantek/Corvex";
  QVERIFY(QDir().mkpath(settings));
  for (const QString& folder : {account.home + "/config", account.home + "/config/Orvantek", settings})
    QVERIFY(give(folder));
  const QString lock = account.LockFile();
  const QString target = account.home + "/dotfile";
  const auto readOnly = [&lock] {
    return QFile::setPermissions(lock, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  };
  if (!madeReadOnlyLater) {
    {
      QFile file(link ? target : lock);
      QVERIFY(file.open(QIODevice::WriteOnly));
      if (link) file.write("kept\n");
    }
    QVERIFY(give(link ? target : lock));
    if (link)
      QVERIFY(QFile::link(target, lock) && give(lock));
    else
      QVERIFY(readOnly());
  }
  const QString socket = account.SocketPath();

  StartedAs first(account.Command({BuiltProgram()}), account.Environment());
  QString firstTold;
  QVERIFY2(WaitFor([&] {
             firstTold += QString::fromUtf8(first.process.readAllStandardError());
             return FileIdentity(socket).second != 0 && firstTold.contains(firstSaid) &&
                    (!madeReadOnlyLater || QFileInfo(lock).size() > 0);
           }),
           qPrintable("the first program did not listen and say what it records: " + firstTold));
  if (madeReadOnlyLater) {
    QVERIFY2(!firstTold.contains(".CorvexLock"), qPrintable(firstTold));
    QVERIFY(readOnly());
  } else {
    QVERIFY2(firstTold.contains("Corvex: " + lock + " " + firstSaid), qPrintable(firstTold));
  }
  QProcessEnvironment environment = account.Environment();
  environment.insert("CORVEX_QUIT_AFTER_FIRST_PAINT", "1");
  if (!sameRuntime) {
    const QString other = base + "/other run";
    QVERIFY(QDir().mkpath(other) && give(other));
    QFile::setPermissions(other, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert("XDG_RUNTIME_DIR", other);
  }
  {
    StartedAs second(account.Command({BuiltProgram()}), environment);
    QString said;
    if (secondSaid.isEmpty()) {
      const bool ended = second.EndedWithStatusZero();
      said = QString::fromUtf8(second.process.readAllStandardError());
      QVERIFY2(ended, qPrintable(said));
      QVERIFY2(!said.contains("did not answer") && !said.contains("cannot be asked"), qPrintable(said));
    } else {
      QVERIFY2(WaitFor([&] {
                 return (said += QString::fromUtf8(second.process.readAllStandardError())).contains(secondSaid);
               }),
               qPrintable(said));
      QCOMPARE(::kill(static_cast<pid_t>(second.process.processId()), SIGTERM), 0);
      QVERIFY2(second.EndedWithStatusZero(), "the second start ends once its alert is answered");
      said += QString::fromUtf8(second.process.readAllStandardError());
      QVERIFY2(said.contains("Corvex: Corvex is already running with these settings, and this start cannot reach "
                             "it.\nThis start ends without opening a window"),
               qPrintable(said));
    }
    QVERIFY2(second.process.readAllStandardOutput().isEmpty(), "the second start showed a window of its own");
  }
  QCOMPARE(first.process.state(), QProcess::Running);
  QCOMPARE(::kill(static_cast<pid_t>(first.process.processId()), SIGTERM), 0);
  QVERIFY(first.EndedWithStatusZero());
  if (link) {
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept\n"));
  }
}

// A program holds its lock, and its lock file holds its record, or bytes that name no socket (only
// an absolute path of printable text followed by one NUL is a record), or nothing (it could not
// write its record on a full disk, or the file was emptied since). A later start that sees the same
// runtime folder finds it by the socket's usual name and brings it to the front; one that sees
// another runtime folder, where the program does not listen, tells at once (after a second for an
// empty lock, whose holder may be about to record) and truly that this start cannot reach it,
// never that it does not answer, and what it tells carries no byte of the file. The later start's
// wait for an answer is far longer than the row's bound, so that only its own decision ends it in
// time.
void SingleInstanceTest::aLockThatNamesNoSocketIsToldAtOnceAndTruly_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<bool>("sameRuntime");
  QTest::addColumn<qtui::SingleInstance::Claim>("claim");
  using Claim = qtui::SingleInstance::Claim;
  using namespace std::string_literals;
  const struct {
    const char* what;
    std::string bytes;
  } kRecords[] = {
      {"its record", ""},
      {"no NUL", "garbage\n"},
      {"a NUL at the start", "\0/run/user/1000/corvex.socket"s},
      {"a NUL inside", "Hz3u\1\2+\0\377 more"s},
      {"a NUL inside an absolute path that ends with one", "/tmp/a\0b.socket\0"s},
      {"a relative path", "corvex.socket\0"s},
      {"control bytes", "/tmp/a\1\2\33[2J\r.socket\0"s},
      {"nothing", ""},
  };
  for (const auto& [what, text] : kRecords) {
    const QByteArray bytes = QByteArray::fromStdString(text);
    const bool record = QByteArray(what) == "its record";
    QTest::addRow("%s, from the same runtime folder", what) << bytes << true << Claim::OtherRunning;
    QTest::addRow("%s, from another runtime folder", what)
        << bytes << false << (record ? Claim::OtherRunning : Claim::OutOfReach);
  }
}

void SingleInstanceTest::aLockThatNamesNoSocketIsToldAtOnceAndTruly() {
  QFETCH(QByteArray, bytes);
  QFETCH(bool, sameRuntime);
  QFETCH(qtui::SingleInstance::Claim, claim);
  static int row = 0;
  const QString path = InRuntime(QString("named%1.socket").arg(++row));
  const QString otherRuntime = short_ + "/other run";
  QVERIFY(QDir().mkpath(otherRuntime));
  const auto first = GuardAt(path);
  QCOMPARE(first->ClaimConfiguration(), qtui::SingleInstance::Claim::First);
  int raised = 0;
  first->bringToFront = [&] { ++raised; };
  if (!QByteArray(QTest::currentDataTag()).startsWith("its record")) {
    QFile lock(path + ".lock");
    QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(lock.write(bytes), bytes.size());
  }
  // Ten times what the later start may take, and far less than its wait for an answer.
  constexpr int kBoundMs = 10 * 2000;
  constexpr int kAnswerWaitMs = 3 * kBoundMs;
  qtui::SingleInstance::Claim claimed = qtui::SingleInstance::Claim::First;
  std::string told;
  {
    const Asker asker([&] {
      qtui::SingleInstance later(Native(path + ".lock"),
                                 sameRuntime ? Native(path) : Native(otherRuntime + "/corvex.socket"), kAnswerWaitMs);
      claimed = later.ClaimConfiguration();
      told = later.Finding();
    });
    QVERIFY2(WaitFor([&] { return asker.Finished(); }, kBoundMs), "the later start did not tell in time");
  }
  QVERIFY2(claimed == claim, told.c_str());
  QCOMPARE(raised, claim == qtui::SingleInstance::Claim::OtherRunning ? 1 : 0);
  if (claim == qtui::SingleInstance::Claim::OutOfReach) {
    const std::string lock = Native(path + ".lock").native();
    QVERIFY2(told == "Corvex: another Corvex holds these settings (" + lock +
                         ") but its lock does not say where it listens, and it does not listen in this start's "
                         "runtime folder " +
                         Native(otherRuntime).native() +
                         "; this start cannot reach it and ends without opening a window. Switch to the window of "
                         "the running Corvex, or quit it first, then start Corvex again.",
             told.c_str());
  } else {
    QVERIFY2(told.empty(), told.c_str());
  }
  QVERIFY2(
      std::none_of(told.begin(), told.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }),
      "a control byte is told");
  QVERIFY2(FileIdentity(path).second != 0, "the program's socket stays");
}

// The first program on a full disk (a small file system of the test's own, filled, where its
// settings folder is): its lock cannot record where it listens, which it says, and it runs; a later
// start that sees the same runtime folder finds it by the socket's usual name, brings it to the
// front and ends without a window. Both run in a mount namespace of their own, which goes with them.
void SingleInstanceTest::aProgramOnAFullDiskIsFoundByItsSocketsUsualName() {
  QTemporaryDir config(home_.filePath("full-XXXXXX"));
  QVERIFY(config.isValid());
  const QString socket = [&] {
    const Spelled spelled(home_.path(), config.path(), home_.filePath("data"));
    return DefaultSocketPath();
  }();
  const QString lock = config.filePath("Orvantek/Corvex/.CorvexLock");
  const QString firstErrors = home_.filePath("full-first.txt");
  const QString secondOutput = home_.filePath("full-second.txt");
  const QString script = R"(
    mount -t tmpfs -o size=64k corvex "$1" && mkdir -p "$1/Orvantek/Corvex" || exit 90
    dd if=/dev/zero of="$1/fill" bs=4096 2>/dev/null
    "$3" 2>"$4" & first=$!
    i=0
    while [ ! -S "$2" ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i + 1)); done
    CORVEX_QUIT_AFTER_FIRST_PAINT=1 timeout 30 "$3" >"$5" 2>&1
    echo "second $?"
    kill -TERM $first
    wait $first
    echo "first $?"
  )";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", config.path());
  // The shell is the first process of a process namespace of its own: whatever way the row ends,
  // the programs go with it.
  Started run("unshare",
              {"--user", "--map-root-user", "--mount", "--propagation", "unchanged", "--pid", "--fork", "--kill-child",
               "sh", "-c", script, "sh", config.path(), socket, BuiltProgram(), firstErrors, secondOutput},
              environment);
  const bool ended = run.process.waitForFinished(Left());
  const QString said = QString::fromUtf8(run.process.readAllStandardOutput());
  const QString errors = QString::fromUtf8(run.process.readAllStandardError());
  if (ended && run.process.exitCode() == 90) QSKIP(qPrintable("no small file system can be mounted here: " + errors));
  if (ended && run.process.exitStatus() == QProcess::NormalExit && said.isEmpty() && run.process.exitCode() != 0)
    QSKIP(qPrintable("no mount namespace can be made here (unshare --user --mount): " + errors));
  QVERIFY2(ended, "the programs on a full disk did not end");
  QFile first(firstErrors), second(secondOutput);
  QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
  const QString firstTold = QString::fromUtf8(first.readAll());
  const QString secondTold = QString::fromUtf8(second.readAll());
  QVERIFY2(said.contains("second 0") && said.contains("first 0"), qPrintable(said + errors + secondTold));
  QVERIFY2(firstTold.contains("Corvex: " + lock +
                              " cannot record where this Corvex listens (no space left on the "
                              "disk), so only a later start that sees the runtime folder " +
                              runtime_ + " can bring it to the front; this one starts."),
           qPrintable(firstTold));
  QVERIFY2(!secondTold.contains("Corvex main window painted"), qPrintable("a second window: " + secondTold));
  QVERIFY2(!secondTold.contains("did not answer"), qPrintable(secondTold));
}

// A program other than Corvex listens where the lock says (one that sends back what it is sent): a
// later start connects to it once, waits a moment (for a holder that is ending), and ends saying
// that another program answers there.
void SingleInstanceTest::aProgramOtherThanCorvexIsAskedOnce() {
  const fs::path echoPath = Native(InRuntime("echo.socket"));
  struct Echo {
    explicit Echo(fs::path at) : path(std::move(at)) {}
    ~Echo() {
      stop = true;
      if (thread.joinable()) thread.join();
      if (listening >= 0) ::close(listening);
      ::unlink(path.c_str());
    }
    fs::path path;
    int listening = -1;
    std::atomic<int> connections{0};
    std::atomic<bool> stop{false};
    std::thread thread;
  } echo(echoPath);
  echo.listening = BindSocket(echoPath);
  QVERIFY(echo.listening >= 0 && ::listen(echo.listening, 16) == 0);
  echo.thread = std::thread([&echo] {
    while (!echo.stop) {
      pollfd p{echo.listening, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int client = ::accept(echo.listening, nullptr, nullptr);
      if (client < 0) continue;
      ++echo.connections;
      char bytes[64];
      pollfd c{client, POLLIN, 0};
      if (::poll(&c, 1, 1000) > 0)
        if (const ssize_t n = ::recv(client, bytes, sizeof bytes, 0); n > 0) ::send(client, bytes, n, MSG_NOSIGNAL);
      ::close(client);
    }
  });
  MPreferences::SettingsLock holder(Native(InRuntime("foreign.lock")));
  QVERIFY(holder.Take() == MPreferences::SettingsLock::Taken::Held);
  QVERIFY(holder.Record(echoPath.native()));

  qtui::SingleInstance later(Native(InRuntime("foreign.lock")), Native(InRuntime("nobody.socket")));
  QCOMPARE(later.ClaimConfiguration(), qtui::SingleInstance::Claim::Unreachable);
  const std::string told = later.Finding();
  QVERIFY2(
      told.find(echoPath.native() + " cannot be used (a program other than Corvex answers there)") != std::string::npos,
      told.c_str());
  QVERIFY2(told.ends_with(" Use the running Corvex, or quit it, then start Corvex again."), told.c_str());
  QCOMPARE(echo.connections.load(), 1);
}

void SingleInstanceTest::aSocketLeftByACrashIsTakenOver() {
  const QString path = InRuntime("crashed.socket");
  // A socket bound and never closed, as a killed program leaves it: nobody listens behind it.
  const int fd = BindSocket(Native(path));
  QVERIFY(fd >= 0);
  ::close(fd);
  QVERIFY(QFileInfo::exists(path));

  const auto instance = GuardAt(path);
  QCOMPARE(instance->ClaimConfiguration(), qtui::SingleInstance::Claim::First);
}

void SingleInstanceTest::aSecondClaimInTheSameFolderFindsTheFirst() {
  const QString path = InRuntime("pair.socket");
  const auto first = GuardAt(path);
  QCOMPARE(first->ClaimConfiguration(), qtui::SingleInstance::Claim::First);
  // The first answers from its event loop; the second asks from a thread of its own here.
  int raised = 0;
  first->bringToFront = [&] { ++raised; };
  qtui::SingleInstance::Claim claim = qtui::SingleInstance::Claim::First;
  {
    const Asker asker([&] { claim = GuardAt(path)->ClaimConfiguration(); });
    QVERIFY(WaitFor([&] { return asker.Finished(); }));
  }
  QCOMPARE(claim, qtui::SingleInstance::Claim::OtherRunning);
  QCOMPARE(raised, 1);
}

// Clients that connect and say nothing, or only part of the request, and wait: the program goes
// on (a timer of its event loop fires on time) and answers a later start at once, holds no more
// of them than its limit (the one waiting longest goes when another comes) and ends each one's
// connection once its time is over.
void SingleInstanceTest::silentClientsHoldNeitherTheProgramNorALaterStart_data() {
  QTest::addColumn<QByteArray>("said");
  QTest::newRow("saying nothing") << QByteArray();
  QTest::newRow("saying part of the request") << QByteArray("rai");
}

void SingleInstanceTest::silentClientsHoldNeitherTheProgramNorALaterStart() {
  QFETCH(QByteArray, said);
  const QString path = InRuntime("silent" + QString(QTest::currentDataTag()).remove(' ') + ".socket");
  const auto first = GuardAt(path);
  QCOMPARE(first->ClaimConfiguration(), qtui::SingleInstance::Claim::First);
  int raised = 0;
  first->bringToFront = [&] { ++raised; };

  std::vector<int> silent;
  for (std::size_t k = 0; k < 2 * qtui::SingleInstance::kRequestsHeld; ++k) {
    silent.push_back(ConnectSaying(path, said));
    QVERIFY2(silent.back() >= 0, std::strerror(errno));
  }
  QElapsedTimer clock;
  clock.start();
  qint64 firedAt = -1;
  QTimer::singleShot(100, [&] { firedAt = clock.elapsed(); });
  QVERIFY(WaitFor([&] { return firedAt >= 0; }));
  // Well before the time one silent client may take.
  QVERIFY2(firedAt < 1500, qPrintable(QString("a timer of 100 ms fired after %1 ms").arg(firedAt)));
  const auto closed = std::count_if(silent.begin(), silent.end(), ClosedByTheProgram);
  QVERIFY2(closed >= static_cast<long>(silent.size() - qtui::SingleInstance::kRequestsHeld),
           qPrintable(QString("%1 of %2 silent clients were let go").arg(closed).arg(silent.size())));

  // A later start, asking from a thread of its own while the silent clients wait, is answered
  // within a wait shorter than theirs.
  qtui::SingleInstance::Claim claim = qtui::SingleInstance::Claim::First;
  {
    const Asker asker([&] { claim = GuardAt(path, qtui::SingleInstance::kRequestWaitMs / 2)->ClaimConfiguration(); });
    QVERIFY(WaitFor([&] { return asker.Finished(); }));
  }
  QCOMPARE(claim, qtui::SingleInstance::Claim::OtherRunning);
  QCOMPARE(raised, 1);

  QVERIFY(WaitFor([&] { return std::all_of(silent.begin(), silent.end(), ClosedByTheProgram); },
                  4 * qtui::SingleInstance::kRequestWaitMs));
  for (int fd : silent) ::close(fd);
}

// The holder's event loop does not run while the second claim waits (this thread waits for the
// asker without running it), as a program stopped or busy does not answer: the claim ends
// without taking over, says why, and the holder's socket stays; once the holder answers
// again, the next claim finds it.
void SingleInstanceTest::aClaimNeverTakesOverFromAHolderThatDoesNotAnswer() {
  const QString path = InRuntime("busy.socket");
  const auto first = GuardAt(path);
  QCOMPARE(first->ClaimConfiguration(), qtui::SingleInstance::Claim::First);
  int raised = 0;
  first->bringToFront = [&] { ++raised; };
  const auto socket = FileIdentity(path);
  QVERIFY(socket.second != 0);

  qtui::SingleInstance::Claim claim = qtui::SingleInstance::Claim::First;
  std::string told;
  {
    // Waited for without running this thread's event loop.
    const Asker asker([&] {
      const auto second = GuardAt(path, 1500);
      claim = second->ClaimConfiguration();
      told = second->Finding();
    });
  }
  QCOMPARE(claim, qtui::SingleInstance::Claim::NotAnswering);
  QVERIFY2(told.find("did not answer") != std::string::npos, told.c_str());
  QVERIFY(FileIdentity(path) == socket);

  {
    const Asker later([&] { claim = GuardAt(path)->ClaimConfiguration(); });
    QVERIFY(WaitFor([&] { return later.Finished(); }));
  }
  QCOMPARE(claim, qtui::SingleInstance::Claim::OtherRunning);
  // The request the claim that gave up left in the queue is answered too, once the holder runs.
  QVERIFY(raised >= 1);
}

void SingleInstanceTest::aProgramRemovesOnlyItsOwnSocket() {
  const QString path = InRuntime("own.socket");
  QVERIFY(GuardAt(path)->ClaimConfiguration() == qtui::SingleInstance::Claim::First);
  QVERIFY2(!QFileInfo::exists(path), "its own socket goes with the program");

  int other = -1;
  {
    const auto first = GuardAt(path);
    QCOMPARE(first->ClaimConfiguration(), qtui::SingleInstance::Claim::First);
    // Another program's socket under the name since (one of an earlier release, which took
    // over while this one was stopped).
    QVERIFY(::unlink(QFile::encodeName(path).constData()) == 0);
    other = BindSocket(Native(path));
    QVERIFY(other >= 0);
  }
  const auto kept = FileIdentity(path);
  ::close(other);
  QVERIFY2(kept.second != 0, "the other program's socket stays");
}

// Something in place of the lock file or of the socket: a folder, a file, a symbolic link that
// leads nowhere or to a folder. The claim says which file cannot be used, and what is in the way
// stays as it was; nothing is made or locked where a link leads. Without a
// lock the guard is off; without a socket the lock still holds, and a later claim, which cannot ask
// the holder, ends at once.
void SingleInstanceTest::anUnusableLockOrSocketIsTold_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("thing");
  QTest::addColumn<qtui::SingleInstance::Claim>("claim");
  using Claim = qtui::SingleInstance::Claim;
  QTest::newRow("a folder in place of the socket") << ""
                                                   << "folder" << Claim::First;
  QTest::newRow("a file in place of the socket") << ""
                                                 << "file" << Claim::First;
  QTest::newRow("a dangling symbolic link in place of the socket") << ""
                                                                   << "dangling link" << Claim::First;
  QTest::newRow("a folder in place of the lock") << ".lock"
                                                 << "folder" << Claim::Unavailable;
  QTest::newRow("a dangling symbolic link in place of the lock") << ".lock"
                                                                 << "dangling link" << Claim::Unavailable;
  QTest::newRow("a symbolic link to a folder in place of the lock") << ".lock"
                                                                    << "link to a folder" << Claim::Unavailable;
}

void SingleInstanceTest::anUnusableLockOrSocketIsTold() {
  QFETCH(QString, name);
  QFETCH(QString, thing);
  QFETCH(qtui::SingleInstance::Claim, claim);
  const QString path = InRuntime("blocked" + QString(QTest::currentDataTag()).remove(' ') + ".socket");
  const QString blocked = path + name;
  const QString target = InRuntime("target" + QString(QTest::currentDataTag()).remove(' '));
  if (thing == "folder") QVERIFY(QDir().mkpath(blocked));
  if (thing == "link to a folder") QVERIFY(QDir().mkpath(target));
  if (thing == "file") {
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  if (thing.contains("link")) QVERIFY(QFile::link(target, blocked));

  const std::string named = QFile::encodeName(blocked).toStdString() + " ";
  {
    const auto instance = GuardAt(path);
    QCOMPARE(instance->ClaimConfiguration(), claim);
    const std::string told = instance->Finding();
    QVERIFY2(told.find(named) != std::string::npos, told.c_str());
    if (claim == qtui::SingleInstance::Claim::First) {
      const auto later = GuardAt(path);
      QCOMPARE(later->ClaimConfiguration(), qtui::SingleInstance::Claim::Unreachable);
      const std::string laterTold = later->Finding();
      QVERIFY2(laterTold.find(named) != std::string::npos, laterTold.c_str());
    }
  }
  const QFileInfo after(blocked);
  QVERIFY2(after.isSymLink() == thing.contains("link") && after.isDir() == thing.endsWith("folder"),
           "what is in the way stays");
  QVERIFY2(QFileInfo::exists(target) == (thing == "link to a folder"), "nothing is made where a link leads");
  QDir(target).removeRecursively();
}

// Two built programs on this test's configuration: the first is stopped (SIGSTOP, as Ctrl+Z in
// its terminal stops it) after it answered once; a second start waits for it, says on standard
// error and in an alert that it does not answer, and ends with status 0 without a window once
// the alert is answered (here by SIGTERM, which answers it as a logout would), and the first
// keeps its socket and its values file. Once the first runs again it answers the next start, and
// its end removes its socket.
void SingleInstanceTest::aStoppedProgramKeepsItsConfigurationAndASecondStartOpensNoWindow() {
  const QString socketPath = DefaultSocketPath();
  QVERIFY(!QFileInfo::exists(socketPath));
  Started first(BuiltProgram());
  QVERIFY2(first.process.waitForStarted(Left()), qPrintable(first.process.errorString()));
  // Its socket is there once it holds the configuration.
  QVERIFY(WaitFor([&] { return FileIdentity(socketPath).second != 0; }));
  {
    Started probe(BuiltProgram());
    QVERIFY2(probe.EndedWithStatusZero(), "the first program answers a later start");
  }
  const auto socket = FileIdentity(socketPath);
  QVERIFY(socket.second != 0);
  const auto pid = static_cast<pid_t>(first.process.processId());

  const QString values = home_.filePath("config/Orvantek/Corvex/CorvexValues.plist");
  const auto valuesBefore = FileIdentity(values);
  QCOMPARE(::kill(pid, SIGSTOP), 0);
  {
    Started second(BuiltProgram());
    second.process.setProcessChannelMode(QProcess::SeparateChannels);
    QString said;
    QVERIFY(WaitFor([&] {
      return (said += QString::fromLocal8Bit(second.process.readAllStandardError())).contains("did not answer");
    }));
    // Its alert waits for an answer: the start does not end by itself.
    QVERIFY(!second.process.waitForFinished(300));
    QCOMPARE(::kill(static_cast<pid_t>(second.process.processId()), SIGTERM), 0);
    QVERIFY2(second.EndedWithStatusZero(), "the second start ends once its alert is answered");
    said += QString::fromLocal8Bit(second.process.readAllStandardError());
    QCOMPARE(said.count("did not answer"), 1);
    // Its line says what its alert says the user can do.
    QVERIFY2(said.contains("did not answer within 10 s; this start ends without opening a window. It may be stopped or "
                           "busy: let it go on or quit it, then start Corvex again."),
             qPrintable(said));
    QVERIFY2(said.contains("Corvex: Corvex is already running with these settings, but it does not answer."),
             qPrintable(said));
  }
  QVERIFY2(FileIdentity(values) == valuesBefore, "the second start wrote none of the first's files");
  QVERIFY2(FileIdentity(socketPath) == socket, "the stopped program's socket is kept");
  QCOMPARE(first.process.state(), QProcess::Running);

  QCOMPARE(::kill(pid, SIGCONT), 0);
  {
    Started third(BuiltProgram());
    QVERIFY2(third.EndedWithStatusZero(), "the first program answers again");
    QVERIFY(!QString::fromLocal8Bit(third.process.readAllStandardError()).contains("did not answer"));
  }
  QCOMPARE(::kill(pid, SIGTERM), 0);
  QVERIFY(first.EndedWithStatusZero());
  QVERIFY2(FileIdentity(socketPath).second == 0, "its end removed its socket");
}

// A folder in place of the socket: the first built program cannot listen but holds the lock and
// runs, and says so; a second start cannot ask it, says so on standard error and in an alert, in
// the interface language, and ends with status 0 without a window once the alert is answered (here
// by SIGTERM, as a logout answers it). The first runs on with its files, and the folder stays.
void SingleInstanceTest::aProgramWithoutItsSocketKeepsItsConfiguration_data() {
  QTest::addColumn<bool>("deep");
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("firstSaid");
  QTest::addColumn<QString>("secondSaid");
  QTest::addColumn<QString>("alert");
  QTest::addColumn<QString>("advice");
  QTest::newRow("English") << false << "en"
                           << "en_US.UTF-8"
                           << "so a later start cannot bring this Corvex to the front"
                           << "cannot be asked to come to the front, as"
                           << "Corvex is already running with these settings, but it cannot be asked to come to the "
                              "front."
                           << "Use the running Corvex, or quit it, then start Corvex again.";
  QTest::newRow("German")
      << false << "de"
      << "de_DE.UTF-8"
      << "daher kann ein späterer Start dieses Corvex nicht in den Vordergrund holen"
      << "kann aber nicht gebeten werden, in den Vordergrund zu kommen, da"
      << "Corvex läuft bereits mit diesen Einstellungen, kann aber nicht gebeten werden, in den "
         "Vordergrund zu kommen."
      << "Verwenden Sie das laufende Corvex oder beenden Sie es und starten Sie Corvex dann erneut.";
  QTest::newRow("a runtime folder too deep for the socket's name")
      << true << "en"
      << "en_US.UTF-8"
      << "cannot be used (the name is too long), so a later start cannot bring this Corvex to the front"
      << "cannot be asked to come to the front, as"
      << "Corvex is already running with these settings, but it cannot be asked to come to the front."
      << "Use the running Corvex, or quit it, then start Corvex again.";
}

void SingleInstanceTest::aProgramWithoutItsSocketKeepsItsConfiguration() {
  QFETCH(bool, deep);
  QFETCH(QString, language);
  QFETCH(QString, locale);
  QFETCH(QString, firstSaid);
  QFETCH(QString, secondSaid);
  QFETCH(QString, alert);
  QFETCH(QString, advice);
  // A runtime folder whose socket's path passes the system's limit of a socket's name (107 bytes),
  // or a folder under the socket's name.
  const QString deepRuntime = short_ + "/" + QString(50, 'd') + "/" + QString(50, 'e');
  if (deep) {
    QVERIFY(QDir().mkpath(deepRuntime));
    QFile::setPermissions(deepRuntime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  std::optional<EnvironmentBytes> runtime;
  if (deep) runtime.emplace("XDG_RUNTIME_DIR", QFile::encodeName(deepRuntime));
  const QString socketPath = DefaultSocketPath();
  QCOMPARE(QFile::encodeName(socketPath).size() >= 108, deep);
  std::optional<FolderInTheWay> folder;
  if (!deep) folder.emplace(socketPath);
  QVERIFY(deep || folder->made);
  const QProcessEnvironment environment = InLanguage(language, locale);

  Started first(BuiltProgram(), environment);
  QString firstTold;
  QVERIFY2(WaitFor([&] {
             return (firstTold += QString::fromUtf8(first.process.readAllStandardError())).contains(socketPath + " ");
           }),
           qPrintable(firstTold));
  QVERIFY2(firstTold.contains(firstSaid), qPrintable(firstTold));
  const QString values = home_.filePath("config/Orvantek/Corvex/CorvexValues.plist");
  const auto valuesBefore = FileIdentity(values);
  {
    Started second(BuiltProgram(), environment);
    QString said;
    QVERIFY2(WaitFor([&] {
               return (said += QString::fromUtf8(second.process.readAllStandardError())).contains(secondSaid);
             }),
             qPrintable(said));
    QVERIFY2(said.contains(socketPath + " "), qPrintable(said));
    // Its line says what its alert says the user can do.
    QVERIFY2(
        WaitFor([&] { return (said += QString::fromUtf8(second.process.readAllStandardError())).contains(advice); }),
        qPrintable(said));
    // Its alert waits for an answer: the start does not end by itself.
    QVERIFY(!second.process.waitForFinished(300));
    QCOMPARE(::kill(static_cast<pid_t>(second.process.processId()), SIGTERM), 0);
    QVERIFY2(second.EndedWithStatusZero(), "the second start ends once its alert is answered");
    said += QString::fromUtf8(second.process.readAllStandardError());
    QVERIFY2(said.contains("Corvex: " + alert), qPrintable(said));
  }
  QVERIFY2(FileIdentity(values) == valuesBefore, "the second start wrote none of the first's files");
  QCOMPARE(first.process.state(), QProcess::Running);
  QVERIFY(deep || QFileInfo(socketPath).isDir());
  QCOMPARE(::kill(static_cast<pid_t>(first.process.processId()), SIGTERM), 0);
  QVERIFY(first.EndedWithStatusZero());
}

// A second start of the built program waits for the program that holds its configuration: here
// this test holds the lock, records its socket there and listens on it without ever answering. SIGTERM or SIGHUP
// (a logout, `kill`), or SIGINT (Ctrl+C in its terminal), during that wait ends the start at once with status 0, before
// the wait is over and its alert is shown; a second signal right behind the first changes nothing.
void SingleInstanceTest::aSignalWhileASecondStartWaitsEndsItWithStatusZero_data() {
  QTest::addColumn<std::vector<int>>("sent");
  QTest::newRow("SIGTERM") << std::vector<int>{SIGTERM};
  QTest::newRow("SIGHUP") << std::vector<int>{SIGHUP};
  QTest::newRow("SIGINT") << std::vector<int>{SIGINT};
  QTest::newRow("SIGTERM and SIGHUP") << std::vector<int>{SIGTERM, SIGHUP};
  QTest::newRow("SIGINT and SIGTERM") << std::vector<int>{SIGINT, SIGTERM};
}

void SingleInstanceTest::aSignalWhileASecondStartWaitsEndsItWithStatusZero() {
  QFETCH(std::vector<int>, sent);
  const fs::path socketPath = Native(DefaultSocketPath());
  struct Holder {
    ~Holder() {
      if (listening >= 0) ::close(listening);
      ::unlink(socketPath.c_str());
    }
    fs::path socketPath;
    MPreferences::SettingsLock lock{Native(DefaultLockFile())};
    int listening = BindSocket(socketPath);
  } holder{socketPath};
  QVERIFY(holder.lock.Take() == MPreferences::SettingsLock::Taken::Held);
  QVERIFY(holder.listening >= 0 && ::listen(holder.listening, 16) == 0);
  QVERIFY(holder.lock.Record(socketPath.native()));
  const int listening = holder.listening;
  {
    Started second(BuiltProgram());
    second.process.setProcessChannelMode(QProcess::SeparateChannels);
    // It waits once it asked.
    pollfd asked{listening, POLLIN, 0};
    QVERIFY2(::poll(&asked, 1, Left()) == 1, "the second start asks the holder");
    for (const int signal : sent) QCOMPARE(::kill(static_cast<pid_t>(second.process.processId()), signal), 0);
    const bool ended = second.process.waitForFinished(Left());
    const QString said = QString::fromLocal8Bit(second.process.readAllStandardError());
    QVERIFY2(ended && second.process.exitStatus() == QProcess::NormalExit && second.process.exitCode() == 0,
             qPrintable(QString("ended: %1, crashed: %2, status %3; standard error: %4")
                            .arg(ended)
                            .arg(second.process.exitStatus() == QProcess::CrashExit)
                            .arg(second.process.exitCode())
                            .arg(said)));
    QVERIFY2(!said.contains("did not answer"), qPrintable(said));
  }
}

// The line on standard error about what the guard found is in the interface language, as the
// program's alerts are: here a folder in place of the lock, so that the built program starts
// without the guard (it quits by itself once its window is painted).
void SingleInstanceTest::whatTheGuardFindsIsToldInTheInterfaceLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("said");
  QTest::newRow("English") << "en"
                           << "en_US.UTF-8"
                           << "cannot be used";
  QTest::newRow("Italian") << "it"
                           << "it_IT.UTF-8"
                           << "non può essere usato";
  QTest::newRow("French") << "fr"
                          << "fr_FR.UTF-8"
                          << "ne peut pas être utilisé";
  QTest::newRow("Dutch") << "nl"
                         << "nl_NL.UTF-8"
                         << "kan niet worden gebruikt";
  QTest::newRow("German") << "de"
                          << "de_DE.UTF-8"
                          << "kann nicht verwendet werden";
}

void SingleInstanceTest::whatTheGuardFindsIsToldInTheInterfaceLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, locale);
  QFETCH(QString, said);
  const QString lock = DefaultLockFile();
  QFile::remove(lock);
  const FolderInTheWay folder(lock);
  QVERIFY(folder.made);
  QProcessEnvironment environment = InLanguage(language, locale);
  environment.insert("CORVEX_QUIT_AFTER_FIRST_PAINT", "1");
  Started start(BuiltProgram(), environment);
  QVERIFY2(start.EndedWithStatusZero(), qPrintable(start.process.errorString()));
  const QString told = QString::fromUtf8(start.process.readAllStandardError());
  QVERIFY2(told.contains("Corvex: " + lock + " " + said), qPrintable(told));
}

QTEST_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
