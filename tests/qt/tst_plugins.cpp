// Sound, network and printing are plugins loaded when first used: each is found beside the
// program and hands out its interface, a missing one says which file it looked for, and the
// program itself links none of the Qt modules they need.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/fakes.h"
#include "qt/plugins.h"
#include "qt/qtdesktop.h"
#include "texts/localizedstring.h"

class PluginsTest : public QObject {
  Q_OBJECT
private slots:
  void eachPluginLoadsFromBesideTheProgram();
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

void PluginsTest::aMissingPluginNamesTheFileItLookedFor() {
  QTemporaryDir empty;
  QString error;
  QVERIFY(!qtui::PluginOf<qtui::PrintingPlugin>("printing", &error, {empty.path()}));
  QVERIFY2(error.contains("libcorvex_printing.so") && error.contains(empty.path()), qPrintable(error));
  // A file of that name that is no plugin is refused with the loader's reason.
  QFile junk(QDir(empty.path()).filePath("libcorvex_http.so"));
  QVERIFY(junk.open(QIODevice::WriteOnly));
  junk.write("not a library");
  junk.close();
  error.clear();
  QVERIFY(!qtui::PluginOf<qtui::HttpPlugin>("http", &error, {empty.path()}));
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
    qtui::PluginPrintingSystem printing({empty.path()});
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

QTEST_MAIN(PluginsTest)
#include "tst_plugins.moc"
