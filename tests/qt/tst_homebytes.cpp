// The program started in a home folder whose name holds a byte that is no UTF-8 ("caf" and the
// Latin-1 byte 0xE9), where the user's preferences and values already are: the start reads them
// there, and the quit writes them there, with the tables folder in the home's Documents; a save
// dialog opened and closed leaves Qt's own state of the file dialogs in the home's configuration
// folder; nothing is made anywhere else, such as in a folder named with U+FFFD in place of the
// byte. The program runs in a process of its own, built as the real one is, with the home given as
// its bytes.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "bytenames.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "platform/services.h"
#include "qt/program.h"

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
