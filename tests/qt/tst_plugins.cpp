// Sound, network and printing are plugins loaded when first used: each is found beside the
// program and hands out its interface, also when the program is installed in a folder whose name
// is not UTF-8; a missing one says which file it looked for, and the program itself links none of
// the Qt modules they need.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "bytenames.h"
#include "platform/fakes.h"
#include "qt/nativepath.h"
#include "qt/plugins.h"
#include "qt/qtdesktop.h"
#include "texts/localizedstring.h"

class PluginsTest : public QObject {
  Q_OBJECT
private slots:
  void eachPluginLoadsFromBesideTheProgram();
  void thePluginsLoadInAFolderNamedInAnotherEncoding();
  void aMissingPluginNamesTheFileItLookedFor();
  void theProgramLinksNoneOfThePluginsModules();
  void withoutThePrintingPluginTheUserIsToldInTheirLanguage();
};

void PluginsTest::eachPluginLoadsFromBesideTheProgram() {
  QString error;
  auto* printing = qtui::PluginOf<qtui::PrintingPlugin>("printing", &error);
  QVERIFY2(printing, qPrintable(error));
  QVERIFY(printing->CreatePrintingSystem({}) != nullptr);
  auto* http = qtui::PluginOf<qtui::HttpPlugin>("http", &error);
  QVERIFY2(http, qPrintable(error));
  QVERIFY(http->CreateHttp([](const std::string&) { return false; }) != nullptr);
#ifdef CORVEX_HAVE_QT_MULTIMEDIA
  auto* sound = qtui::PluginOf<qtui::SoundPlugin>("sound", &error);
  QVERIFY2(sound, qPrintable(error));
  QVERIFY(sound->CreatePlayer() != nullptr);
#endif
  // A plugin asked for as another's interface is refused.
  QVERIFY(!qtui::PluginOf<qtui::SoundPlugin>("printing", &error));
  QVERIFY2(error.contains("libcorvex_printing.so"), qPrintable(error));
}

namespace {

// The child: this test program, run from a copy in another folder, loads each plugin from beside
// itself and says which it loaded, and where it looked.
int LoadPluginsHere(int argc, char** argv) {
  QApplication application(argc, argv);
  std::printf("looked in %s\n", qtui::PluginFolders().front().c_str());
  QString error;
  if (auto* printing = qtui::PluginOf<qtui::PrintingPlugin>("printing", &error))
    std::printf("printing %s\n", printing->CreatePrintingSystem({}) ? "loaded" : "made nothing");
  if (qtui::PluginOf<qtui::HttpPlugin>("http", &error)) std::printf("http loaded\n");
#ifdef CORVEX_HAVE_QT_MULTIMEDIA
  if (qtui::PluginOf<qtui::SoundPlugin>("sound", &error)) std::printf("sound loaded\n");
#else
  std::printf("sound loaded\n");
#endif
  if (!error.isEmpty()) std::printf("error %s\n", error.toUtf8().constData());
  return 0;
}

}  // namespace

// The program and its plugins installed in a folder whose name holds a byte that is no UTF-8
// ("caf" and the Latin-1 byte 0xE9, bin/ and lib/corvex/ in it): each plugin is loaded by the bytes
// of its path, which Qt's text for it (with U+FFFD) would not find.
void PluginsTest::thePluginsLoadInAFolderNamedInAnotherEncoding() {
  namespace fs = std::filesystem;
  QTemporaryDir base;
  QVERIFY(base.isValid());
  const fs::path installed = qtui::NativePath(base.path()) / "caf\xE9";
  const RemovedWithIt removed{installed};
  fs::create_directories(installed / "bin");
  fs::create_directories(installed / "lib" / "corvex");
  const fs::path program = qtui::NativePath(QCoreApplication::applicationFilePath());
  fs::copy_file(program, installed / "bin" / program.filename());
  for (const auto& plugin : fs::directory_iterator(qtui::PluginFolders().front()))
    fs::copy_file(plugin.path(), installed / "lib" / "corvex" / plugin.path().filename());

  // The child is named by its bytes through the environment, which a QString cannot carry.
  const QByteArray child = QByteArray::fromStdString((installed / "bin" / program.filename()).native());
  QProcess run;
  {
    const EnvironmentBytes named("CORVEX_TEST_CHILD", child);
    run.start("/bin/sh", {"-c", R"(exec "$CORVEX_TEST_CHILD" --load-plugins)"});
  }
  QVERIFY(run.waitForFinished(60000));
  const QByteArray said = run.readAllStandardOutput() + run.readAllStandardError();
  QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, said.constData());
  QVERIFY2(said.contains("looked in " + QByteArray::fromStdString((installed / "lib" / "corvex").native()) + "\n"),
           said.constData());
  for (const char* loaded : {"printing loaded\n", "http loaded\n", "sound loaded\n"})
    QVERIFY2(said.contains(loaded), said.constData());
  QVERIFY2(!said.contains("error"), said.constData());
}

void PluginsTest::aMissingPluginNamesTheFileItLookedFor() {
  QTemporaryDir empty;
  QString error;
  QVERIFY(!qtui::PluginOf<qtui::PrintingPlugin>("printing", &error, {qtui::NativePath(empty.path())}));
  QVERIFY2(error.contains("libcorvex_printing.so") && error.contains(empty.path()), qPrintable(error));
  // A file of that name that is no plugin is refused with the loader's reason.
  QFile junk(QDir(empty.path()).filePath("libcorvex_http.so"));
  QVERIFY(junk.open(QIODevice::WriteOnly));
  junk.write("not a library");
  junk.close();
  error.clear();
  QVERIFY(!qtui::PluginOf<qtui::HttpPlugin>("http", &error, {qtui::NativePath(empty.path())}));
  QVERIFY2(!error.isEmpty(), "no reason given");
}

void PluginsTest::theProgramLinksNoneOfThePluginsModules() {
  const QString program = QCoreApplication::applicationDirPath() + "/corvex";
  if (!QFile::exists(program)) QSKIP("the program is not built");
  QProcess readelf;
  readelf.start("readelf", {"-d", program});
  QVERIFY(readelf.waitForFinished(30000));
  const QString needed = QString::fromUtf8(readelf.readAllStandardOutput());
  QVERIFY2(needed.contains("libQt6Widgets"), qPrintable(needed));
  // Nor the spreadsheet library, loaded when the first workbook is written.
  for (const char* module : {"libQt6PrintSupport", "libQt6Network", "libQt6Multimedia", "libxlsxwriter"})
    QVERIFY2(!needed.contains(module), qPrintable(QString(module) + " in:\n" + needed));
}

// The print dialog asked for without the plugin is cancelled after an alert in the interface
// language, the loader's reason below it.
void PluginsTest::withoutThePrintingPluginTheUserIsToldInTheirLanguage() {
  QTemporaryDir empty;
  platform::FakeAlertPresenter alerts;
  const platform::ServiceSet before = platform::InstalledServices();
  platform::ServiceSet set = before;
  set.alerts = &alerts;
  platform::InstallServices(set);
  const std::pair<const char*, const char*> wordings[] = {
      {"en", "Printing is not available."},         {"it", "La stampa non è disponibile."},
      {"fr", "L'impression n'est pas disponible."}, {"nl", "Afdrukken is niet beschikbaar."},
      {"de", "Drucken ist nicht verfügbar."},
  };
  for (const auto& [language, message] : wordings) {
    texts::SetCurrentLanguage(language);
    qtui::PluginPrintingSystem printing({qtui::NativePath(empty.path())});
    QVERIFY(printing.OpenPrinterDialog({}) == nullptr);
    QCOMPARE(int(alerts.shown.size()), 1);
    QCOMPARE(QString::fromStdString(alerts.shown[0].message), QString::fromUtf8(message));
    QVERIFY2(QString::fromStdString(alerts.shown[0].explanation).contains("libcorvex_printing.so"),
             alerts.shown[0].explanation.c_str());
    alerts.shown.clear();
  }
  texts::SetCurrentLanguage("en");
  platform::InstallServices(before);
}

int main(int argc, char** argv) {
  if (argc == 2 && QByteArray(argv[1]) == "--load-plugins") {
    int childArgc = 1;
    return LoadPluginsHere(childArgc, argv);
  }
  QApplication application(argc, argv);
  PluginsTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_plugins.moc"
