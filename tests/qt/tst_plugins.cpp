// Sound, network and printing are plugins loaded when first used: each is found beside the
// program and hands out its interface, a missing one says which file it looked for, and the
// program itself links none of the Qt modules they need.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "qt/plugins.h"

class PluginsTest : public QObject {
  Q_OBJECT
private slots:
  void eachPluginLoadsFromBesideTheProgram();
  void aMissingPluginNamesTheFileItLookedFor();
  void theProgramLinksNoneOfThePluginsModules();
};

void PluginsTest::eachPluginLoadsFromBesideTheProgram() {
  QString error;
  auto* printing = qtui::PluginOf<qtui::PrintingPlugin>("printing", &error);
  QVERIFY2(printing, qPrintable(error));
  QVERIFY(printing->CreatePrintingSystem() != nullptr);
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
  for (const char* module : {"libQt6PrintSupport", "libQt6Network", "libQt6Multimedia"})
    QVERIFY2(!needed.contains(module), qPrintable(QString(module) + " in:\n" + needed));
}

QTEST_MAIN(PluginsTest)
#include "tst_plugins.moc"
