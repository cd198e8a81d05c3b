// The program started in a home folder whose name holds a byte that is no UTF-8 ("caf" and the
// Latin-1 byte 0xE9), where the user's preferences and values already are: the start reads them
// there, and the quit writes them there, with the tables folder in the home's Documents; a save
// dialog opened and closed leaves Qt's own state of the file dialogs in the home's configuration
// folder; nothing is made anywhere else, such as in a folder named with U+FFFD in place of the
// byte. The program runs in a process of its own, built as the real one is, with the home given as
// its bytes.
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "bytenames.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "platform/services.h"
#include "qt/program.h"
#include "restrictedruns.h"

namespace {

namespace fs = std::filesystem;

void Say(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

// The child: the home and its folders come from the environment the test set, as bytes.
int RunProgram(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setOrganizationName("Orvantek");
  QApplication::setApplicationName("Corvex");
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      Say("file dialog in " + dialog->directory().path());
      dialog->reject();
      return;
    }
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    Say("alert: " + box->text() + " | " + box->informativeText());
    box->defaultButton()->click();
  });
  answer.start(20);
  qtui::Program program;
  if (!program.Start()) return 1;
  Say(QString("copy format %1").arg(program.Application().Prefs().copyFormat));
  Say(QString("calculation %1").arg(MainWindowOf(*program.Application().MainWindow()).values->Calculation));
  // A save dialog, as Save Results opens it, closed without a file: Qt writes its dialogs' state.
  platform::SaveFileRequest request;
  request.proposedName = "Results.txt";
  request.title = "Save Results";
  if (!platform::TheFileDialogs().AskSaveFile(request)) Say("save dialog closed");
  QTimer::singleShot(0, [&program] { program.Application().DoQuit(); });
  return QApplication::exec();
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body + "</dict>\n</plist>\n";
}

// The program started in a row, which ends with the row however the row ends.
struct EndedWithTheRow {
  QProcess& process;
  ~EndedWithTheRow() {
    process.kill();
    process.waitForFinished();
  }
};

// Every path under folder, one a line, as bytes.
std::string Listing(const fs::path& folder) {
  std::string lines;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) lines += entry.path().native() + "\n";
  return lines;
}

}  // namespace

class HomeBytesTest : public QObject {
  Q_OBJECT
private slots:
  void theSettingsAreReadAndWrittenInTheHome_data();
  void theSettingsAreReadAndWrittenInTheHome();
  void withoutAHomeTheAccountsHomeIsTaken_data();
  void withoutAHomeTheAccountsHomeIsTaken();
  void aHomeThatDoesNotExistIsToldAsSuchAndTheStartEnds_data();
  void aHomeThatDoesNotExistIsToldAsSuchAndTheStartEnds();
  void aConfigurationFolderLinkedToAFolderNotMadeYetIsMadeWhereTheLinkLeads();
};

void HomeBytesTest::theSettingsAreReadAndWrittenInTheHome_data() {
  QTest::addColumn<QByteArray>("configFolder");
  QTest::addColumn<QByteArray>("dataFolder");
  QTest::newRow("the home alone") << QByteArray() << QByteArray();
  QTest::newRow("the configuration and data folders in the home, with a trailing slash")
      << QByteArray("/.config/") << QByteArray("/.local/share/");
}

void HomeBytesTest::theSettingsAreReadAndWrittenInTheHome() {
  QFETCH(QByteArray, configFolder);
  QFETCH(QByteArray, dataFolder);
  QTemporaryDir base;
  QVERIFY(base.isValid());
  const fs::path parent = QFile::encodeName(base.path()).toStdString();
  const fs::path home = parent / "caf\xE9";
  fs::create_directory(home);
  // QTemporaryDir removes by names as Qt decodes them, which do not find the home.
  const RemovedWithIt removed{home};
  const fs::path settings = home / ".config" / "Orvantek" / "Corvex";
  const std::string marker = "\t<key>Marker</key>\n\t<string>kept</string>\n";
  Write(settings / "CorvexPreferences.plist",
        Plist("\t<key>General</key>\n\t<dict>\n\t\t<key>CopyFormat</key>\n\t\t<integer>2</integer>\n\t</dict>\n" +
              marker));
  Write(settings / "CorvexValues.plist",
        Plist("\t<key>General</key>\n\t<dict>\n\t\t<key>Calculation</key>\n\t\t<integer>7</integer>\n\t</dict>\n" +
              marker));

  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  bool started = false;
  {
    // The child inherits the environment as bytes: a QString cannot carry the byte 0xE9 alone.
    const QByteArray homeBytes = QByteArray::fromStdString(home.native());
    EnvironmentBytes homeVariable("HOME", homeBytes);
    EnvironmentBytes configVariable("XDG_CONFIG_HOME",
                                    configFolder.isEmpty() ? QByteArray() : homeBytes + configFolder);
    EnvironmentBytes dataVariable("XDG_DATA_HOME", dataFolder.isEmpty() ? QByteArray() : homeBytes + dataFolder);
    child.start(QCoreApplication::applicationFilePath(), {"--program"});
    started = child.waitForStarted();
  }
  QVERIFY2(started, qPrintable(child.errorString()));
  const bool ended = child.waitForFinished(60000);
  if (!ended) child.kill();
  child.waitForFinished();
  const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  const QString said = lines.join('\n');
  QVERIFY2(ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(said));

  QVERIFY2(lines.contains("copy format 2"), qPrintable("the preferences were not read:\n" + said));
  QVERIFY2(lines.contains("calculation 7"), qPrintable("the values were not read:\n" + said));
  QVERIFY2(lines.filter("alert:").isEmpty(), qPrintable(said));
  for (const char* name : {"CorvexPreferences.plist", "CorvexValues.plist"}) {
    const std::string written = Read(settings / name);
    QVERIFY2(written.find("<string>kept</string>") != std::string::npos, name);
    QVERIFY2(
        written.find(std::string(name) == "CorvexValues.plist" ? "<key>Input</key>" : "<key>PrecisionSwitch</key>") !=
            std::string::npos,
        qPrintable(QString("%1 was not written by the quit:\n%2").arg(name, QString::fromStdString(written))));
  }
  QVERIFY(fs::is_directory(home / "Documents" / "Corvex Tables"));
  QVERIFY2(lines.contains("save dialog closed"), qPrintable(said));
  QVERIFY2(fs::is_regular_file(home / ".config" / "QtProject.conf"),
           qPrintable("the file dialogs' state is not in the configuration folder:\n" +
                      QString::fromStdString(Listing(home))));
  for (const auto& entry : fs::directory_iterator(parent))
    QVERIFY2(entry.path() == home, qPrintable("made beside the home: " + QFile::decodeName(entry.path().c_str())));
  QVERIFY2(Listing(parent).find("\xEF\xBF\xBD") == std::string::npos, Listing(parent).c_str());
}

// A start without a home in HOME (unset, or set to nothing, as su or a scheduled job may start it):
// the built program takes the home that the user's account names in the password database, here a
// stand-in entry (nss_wrapper, preloaded, reads it from a file of this test), and keeps its folders
// there. Without an entry for the user, or with an entry whose home does not exist, it says so, on
// standard error and in an alert, in the interface language, and ends with status 1 once the alert
// is answered (here by SIGTERM, as a logout answers it), having made no folder at the root of the
// file system, nor the account's home.
void HomeBytesTest::withoutAHomeTheAccountsHomeIsTaken_data() {
  QTest::addColumn<bool>("setEmpty");
  QTest::addColumn<bool>("account");
  QTest::addColumn<bool>("homeMade");
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("said");
  QTest::newRow("HOME unset, the account's home") << false << true << true << "en"
                                                  << "C.UTF-8" << QString();
  QTest::newRow("HOME empty, the account's home") << true << true << true << "en"
                                                  << "C.UTF-8" << QString();
  QTest::newRow("HOME unset, no account entry")
      << false << false << true << "en"
      << "C.UTF-8"
      << "Corvex: Corvex cannot find your home folder. The environment variable "
         "HOME is empty or not set";
  QTest::newRow("HOME empty, no account entry, in German")
      << true << false << true << "de"
      << "de_DE.UTF-8"
      << "Corvex: Corvex findet Ihren persönlichen Ordner nicht. Die Umgebungsvariable HOME";
  QTest::newRow("HOME unset, the account's home does not exist")
      << false << true << false << "en"
      << "C.UTF-8"
      << "Corvex: Corvex cannot find your home folder \"%1\".\nReason: the file or folder does not exist.\n"
         "Without it there is no place for the settings, so Corvex ends.";
  QTest::newRow("HOME empty, the account's home does not exist, in French")
      << true << true << false << "fr"
      << "fr_FR.UTF-8"
      << "Corvex: Corvex ne trouve pas votre dossier personnel « %1 ».\nMotif : le fichier ou le dossier "
         "n'existe pas.\nSans lui, il n'y a aucun endroit où conserver les préférences : Corvex se termine donc.";
}

void HomeBytesTest::withoutAHomeTheAccountsHomeIsTaken() {
  QFETCH(bool, setEmpty);
  QFETCH(bool, account);
  QFETCH(bool, homeMade);
  QFETCH(QString, language);
  QFETCH(QString, locale);
  QFETCH(QString, said);
  // The fields of the password database are parted by colons: the account's home lies where the
  // path holds none, in /tmp when the temporary folder's does.
  const QString temporary = QDir::tempPath().contains(':') ? QString("/tmp") : QDir::tempPath();
  QTemporaryDir base(temporary + "/tst_homebytes-XXXXXX");
  QVERIFY(base.isValid());
  const QString home = base.filePath("account home");
  if (homeMade) QVERIFY(QDir().mkpath(home));
  said = said.arg(home);
  // The password database as nss_wrapper gives it: this user's entry, or only another user's.
  const uint user = ::geteuid();
  const uint group = ::getegid();
  const QString passwd = base.filePath("passwd");
  const QString groups = base.filePath("group");
  {
    QFile file(passwd);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        QString("someone:x:%1:%2:Someone:%3:/bin/sh\n").arg(account ? user : user + 1).arg(group).arg(home).toUtf8());
    QFile list(groups);
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(QString("users:x:%1:\n").arg(group).toUtf8());
  }
  const QStringList rootBefore =
      QDir("/").entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (setEmpty)
    environment.insert("HOME", "");
  else
    environment.remove("HOME");
  environment.remove("XDG_CONFIG_HOME");
  environment.remove("XDG_DATA_HOME");
  environment.insert("LD_PRELOAD", CORVEX_NSS_WRAPPER);
  environment.insert("NSS_WRAPPER_PASSWD", passwd);
  environment.insert("NSS_WRAPPER_GROUP", groups);
  environment.insert("LANGUAGE", language);
  environment.insert("LC_ALL", locale);
  environment.insert("LANG", locale);
  environment.insert("CORVEX_QUIT_AFTER_FIRST_PAINT", "1");
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QCoreApplication::applicationDirPath() + "/corvex", QStringList());
  QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
  const EndedWithTheRow ended{program};
  if (account && homeMade) {
    const bool finished = program.waitForFinished(60000);
    const QString told = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(finished && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, qPrintable(told));
    QVERIFY2(!program.readAllStandardOutput().isEmpty(), qPrintable("no window was painted: " + told));
    for (const char* made : {".config/Orvantek/Corvex/.CorvexLock", ".local/share/Orvantek", "Documents/Corvex Tables"})
      QVERIFY2(QFileInfo::exists(home + "/" + made), made);
  } else {
    QString told;
    // Waited for within its time (a QTRY macro that fails waits thrice its time).
    const QDeadlineTimer until(60000);
    while (!(told += QString::fromUtf8(program.readAllStandardError())).contains(said) && !until.hasExpired())
      QTest::qWait(20);
    QVERIFY2(told.contains(said), qPrintable(told));
    // Its alert waits for an answer.
    QVERIFY(!program.waitForFinished(300));
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    QVERIFY(program.waitForFinished(60000));
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 1,
             qPrintable(QString("status %1").arg(program.exitCode())));
    QVERIFY2(program.readAllStandardOutput().isEmpty(), "a window was painted");
    if (homeMade)
      QVERIFY2(QDir(home).isEmpty(), "the account's home of another user was used");
    else
      QVERIFY2(!QFileInfo::exists(home), "the account's home was made");
  }
  const QStringList rootAfter =
      QDir("/").entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  QVERIFY2(rootAfter == rootBefore, qPrintable("made at the root: " + rootAfter.join(", ")));
}

// A home that does not exist: one under a file (a part of its path is not a folder), and the
// account nobody's "/nonexistent", as that account (as root the program runs as nobody) and as this
// user (root, who could make it, too); a file in the home's place; and a home that is another
// account's folder, which this user may not enter, or may not write in where the program's folders
// would be made (as root the program runs as nobody, for whom the folder's mode holds). The start
// names the home as what it cannot find, or cannot use, with the reason, and says that it ends, on
// standard error first and in its alert; it ends with status 1 once the alert is answered (here by
// SIGTERM, which writes the alert and its answer to standard error) and makes nothing: neither the
// home nor anything of the settings lock, which would say that the program starts anyway.
void HomeBytesTest::aHomeThatDoesNotExistIsToldAsSuchAndTheStartEnds_data() {
  QTest::addColumn<QString>("homeIs");
  QTest::addColumn<QString>("reason");
  QTest::newRow("a home under a file") << "under a file"
                                       << "a part of the path is not a folder";
  QTest::newRow("the account nobody's /nonexistent") << "nobody's"
                                                     << "the file or folder does not exist";
  QTest::newRow("/nonexistent as this user") << "this user's"
                                             << "the file or folder does not exist";
  QTest::newRow("a file as the home") << "a file"
                                      << "it is a file, not a folder";
  QTest::newRow("a home this user may not enter") << "closed"
                                                  << "permission denied";
  QTest::newRow("a home this user may not write in") << "read-only"
                                                     << "permission denied";
}

void HomeBytesTest::aHomeThatDoesNotExistIsToldAsSuchAndTheStartEnds() {
  QFETCH(QString, homeIs);
  QFETCH(QString, reason);
  QTemporaryDir base;
  QVERIFY(base.isValid());
  QString home = base.filePath("a file/home");
  QStringList command{QCoreApplication::applicationDirPath() + "/corvex"};
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The folders Qt and the program make for the runtime folder go to a temporary folder of the test.
  const QString temporary = base.filePath("tmp");
  QVERIFY(QDir().mkpath(temporary));
  environment.insert("TMPDIR", temporary);
  environment.remove("XDG_RUNTIME_DIR");
  // As nobody, which can reach the built program and the test's temporary folder: the test opens
  // its own folder to it, and no folder above (where nobody cannot pass, the row skips).
  const auto asNobody = [&]() -> QString {
    if (!QFile::setPermissions(base.path(), QFileInfo(base.path()).permissions() | QFileDevice::ExeOther) ||
        !QFile::setPermissions(temporary, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther))
      return "the test's folders cannot be opened to the account nobody";
    if (QString why = restricted::WhyNobodyCannot(R"(test -x "$1" && test -w "$2")", {command.last(), temporary});
        !why.isEmpty())
      return why;
    command = restricted::AsNobody() + command;
    return {};
  };
  // The folder of another account, or of this user with a mode that keeps it out, for the row.
  const struct Closed {
    QString folder;
    ~Closed() {
      if (!folder.isEmpty())
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
  } closed{homeIs == "closed" || homeIs == "read-only" ? base.filePath(homeIs + " home") : QString()};
  if (homeIs == "under a file" || homeIs == "a file") {
    QFile file(base.filePath("a file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (homeIs == "a file") home = base.filePath("a file");
  } else if (!closed.folder.isEmpty()) {
    home = closed.folder;
    QVERIFY(QDir().mkpath(home));
    // Root's rights hold for nobody; this user's own folder keeps this user out by its mode.
    QVERIFY(QFile::setPermissions(home, homeIs == "closed" ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                           : QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                                 QFileDevice::ReadOther | QFileDevice::ExeOther));
    if (::geteuid() == 0)
      if (const QString why = asNobody(); !why.isEmpty()) QSKIP(qPrintable(why));
  } else {
    home = "/nonexistent";
    if (QFileInfo::exists(home)) QSKIP("/nonexistent exists on this machine");
    if (homeIs == "nobody's" && ::geteuid() == 0)
      if (const QString why = asNobody(); !why.isEmpty()) QSKIP(qPrintable(why));
  }
  environment.insert("HOME", home);
  environment.remove("XDG_CONFIG_HOME");
  environment.remove("XDG_DATA_HOME");
  environment.insert("LANGUAGE", "en");
  environment.insert("LC_ALL", "C.UTF-8");
  environment.insert("LANG", "C.UTF-8");
  environment.insert("CORVEX_QUIT_AFTER_FIRST_PAINT", "1");
  QProcess program;
  program.setProcessEnvironment(environment);
  const EndedWithTheRow ended{program};
  const QString told =
      closed.folder.isEmpty()
          ? "Corvex: Corvex cannot find your home folder \"" + home + "\".\nReason: " + reason +
                ".\nWithout it there is no place for the settings, so Corvex ends. Set HOME to a folder of yours "
                "that exists, then start Corvex again.\n"
          : "Corvex: Corvex cannot use your home folder \"" + home + "\".\nReason: " + reason +
                ".\nCorvex cannot keep its settings there, so it ends. Set HOME to a folder of yours that you may "
                "open and write in, then start Corvex again.\n";
  program.start(command.front(), command.mid(1));
  QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
  // Standard error says it before the alert waits for an answer, which SIGTERM then gives.
  QString said;
  const QDeadlineTimer until(60000);
  while (!(said += QString::fromUtf8(program.readAllStandardError())).contains(told) && !until.hasExpired() &&
         program.state() == QProcess::Running)
    QTest::qWait(20);
  // The first thing the program says (Qt may have written a warning of its own before).
  QVERIFY2(said.contains(told) && said.indexOf("Corvex: ") == said.indexOf(told), qPrintable(said));
  QVERIFY2(!program.waitForFinished(300), "the start ended before its alert was answered");
  QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
  QVERIFY(program.waitForFinished(60000));
  said += QString::fromUtf8(program.readAllStandardError());
  QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 1,
           qPrintable(QString("status %1: %2").arg(program.exitCode()).arg(said)));
  QVERIFY2(program.readAllStandardOutput().isEmpty(), "a window was painted");
  // The alert as the signal answered it.
  QVERIFY2(said.contains("\n" + told + "Corvex: answered"), qPrintable(said));
  QVERIFY2(!said.contains(".CorvexLock") && !said.contains("starts anyway") && !said.contains("could not be created"),
           qPrintable(said));
  if (closed.folder.isEmpty() && homeIs != "a file")
    QVERIFY2(!QFileInfo::exists(home), "the home was made");
  else
    QVERIFY2(QDir(home).isEmpty() || !QFileInfo(home).isDir(), "something was made in the home");
}

// The home's configuration folder is a symbolic link to a folder not made yet (~/.config kept with
// a set of dotfiles elsewhere, here "dotfiles/config" beside it): the start makes that folder where
// the link leads, as it makes a missing configuration folder (the lock beside the settings is made
// there the same way, settingslock_test), and the quit writes the preferences and the values there;
// the link stays a link, and no alert is shown.
void HomeBytesTest::aConfigurationFolderLinkedToAFolderNotMadeYetIsMadeWhereTheLinkLeads() {
  QTemporaryDir base;
  QVERIFY(base.isValid());
  const QString home = base.filePath("home");
  QVERIFY(QDir().mkpath(home));
  QVERIFY(::symlink("dotfiles/config", QFile::encodeName(home + "/.config").constData()) == 0);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", home);
  environment.remove("XDG_CONFIG_HOME");
  environment.remove("XDG_DATA_HOME");
  QProcess child;
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(), {"--program"});
  QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
  const EndedWithTheRow ended{child};
  const bool finished = child.waitForFinished(60000);
  const QString said = QString::fromUtf8(child.readAllStandardOutput());
  const QString errors = QString::fromUtf8(child.readAllStandardError());
  QVERIFY2(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(said + errors));
  QVERIFY2(!said.contains("alert:"), qPrintable(said));
  QVERIFY2(!errors.contains(".CorvexLock"), qPrintable(errors));
  QVERIFY(QFileInfo(home + "/.config").isSymLink());
  const QString settings = home + "/dotfiles/config/Orvantek/Corvex/";
  for (const char* name : {"CorvexPreferences.plist", "CorvexValues.plist"})
    QVERIFY2(QFileInfo(settings + name).isFile(), qPrintable(settings + name));
}

int main(int argc, char** argv) {
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANGUAGE", "en");
  if (argc == 2 && QByteArray(argv[1]) == "--program") {
    int programArgc = 1;
    return RunProgram(programArgc, argv);
  }
  QApplication application(argc, argv);
  HomeBytesTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_homebytes.moc"
