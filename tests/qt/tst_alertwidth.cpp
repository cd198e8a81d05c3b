// An alert that names a folder is as wide as every other alert (half the screen, at most 500
// pixels; wider only where its buttons need it), whatever the folder's path: short or a few hundred
// characters long, of short names or of one name longer than a line, with blanks or with letters
// outside Latin. Each row is a language; each path is made here, so the result does not depend on
// the folders of the machine the test runs on.
//
// The alert is the quit's question about two settings files that failed for two reasons: its
// message names each file with its folder and reason, long enough that Qt would widen the box to
// lay it out on lines of 80 characters; the closing quotation mark and the colon after each folder
// stand on the line of the folder's last name.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "alertmarks.h"
#include "platform/fakes.h"
#include "plist/plist.h"
#include "plist/safefile.h"
#include "prefs/mpreferences.h"
#include "prefs/savedfilealerts.h"
#include "texts/interfacelanguage.h"
#include "texts/localizedstring.h"

namespace {

namespace fs = std::filesystem;

// The folder names of the paths of one shape, taken in turn.
struct Shape {
  const char* name;
  std::vector<std::string> parts;
};

const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes{
      {"names with hyphens, underscores and dots",
       {"jean-luc", "q3-reports", "2024-Q3", "archive_2026", "old.rates", "Corvex"}},
      {"names with blanks", {"Jean Luc", "Corvex Tables", "my files", "quarter 3", "a b c d"}},
      {"letters outside Latin", {"été", "Überweisungen", "отчёты", "διαβάσεις", "報告書", "Ξ-Ω", "naïve"}},
      {"names longer than a line",
       {std::string(90, 'a') + "-" + std::string(70, 'b'),
        "Zahlungsverkehrsüberweisungsbestätigungen" + std::string(40, 'x')}},
  };
  return shapes;
}

// A folder's path of `length` characters of the shape (a little shorter where that would end it in
// a slash, a blank or a dot), from the root.
std::string PathOfLength(const Shape& shape, int length) {
  QString path;
  for (size_t k = 0; path.size() < length; ++k)
    path += "/" + QString::fromStdString(shape.parts[k % shape.parts.size()]);
  path.truncate(length);
  while (path.size() > 2 && (path.endsWith('/') || path.endsWith(' ') || path.endsWith('.'))) path.chop(1);
  return path.toStdString();
}

// The quit's question about the preferences (on a full disk) and the values (refused) in folder,
// as the program raises it; neither save makes anything on the disk.
platform::AlertRequest QuitQuestion(const fs::path& folder) {
  platform::FakeServices fakes;
  plist preferences(folder / MPreferences::kPreferencesFileName);
  plist values(folder / MPreferences::kValuesFileName);
  {
    plistfiles::SaveFault full(plistfiles::SaveFault::Step::Create, ENOSPC);
    preferences.Save();
  }
  {
    plistfiles::SaveFault refused(plistfiles::SaveFault::Step::Create, EACCES);
    values.Save();
  }
  MSavedFileAlerts::AskQuitAnyway(std::vector<const plist*>{&preferences, &values});
  return fakes.alerts.shown.empty() ? platform::AlertRequest{} : fakes.alerts.shown.front();
}

}  // namespace

class AlertWidthTest : public QObject {
  Q_OBJECT
private slots:
  void anAlertNamingAFolderIsAsWideAsTheOthers_data();
  void anAlertNamingAFolderIsAsWideAsTheOthers();
};

// A row a language; CORVEX_ALERT_LANGUAGE names the one to run (CTest runs each in a process of
// its own, side by side), every language without it.
void AlertWidthTest::anAlertNamingAFolderIsAsWideAsTheOthers_data() {
  QTest::addColumn<QString>("lang");
  QTest::addColumn<int>("first");
  const QString only = qEnvironmentVariable("CORVEX_ALERT_LANGUAGE");
  int row = 0;
  for (const auto& language : texts::kInterfaceLanguages) {
    const QString code = QString::fromUtf8(language.code.data(), language.code.size());
    if (only.isEmpty() || only == code) QTest::newRow(language.code.data()) << code << row;
    ++row;
  }
}

// Every third length from 1 to 320 characters, each language starting at another, so that the
// rows together try every length of every shape.
void AlertWidthTest::anAlertNamingAFolderIsAsWideAsTheOthers() {
  QFETCH(QString, lang);
  QFETCH(int, first);
  const int widest = std::min(QApplication::primaryScreen()->availableGeometry().width() / 2, 500);
  texts::SetCurrentLanguage(lang.toStdString());
  for (size_t s = 0; s < Shapes().size(); ++s) {
    const Shape& shape = Shapes()[s];
    for (int length = 1 + static_cast<int>((first + s) % 3); length <= 320; length += 3) {
      const std::string folder = PathOfLength(shape, length);
      const platform::AlertRequest request = QuitQuestion(folder);
      QVERIFY2(request.message.find(folder) != std::string::npos, request.message.c_str());
      alertmarks::Measured looked;
      alertmarks::ShowAlertAndLook(request, [&](QMessageBox& box) { looked = alertmarks::Measure(box); });
      const QString where = QString("%1, a folder of %2 characters, \"%3\": ")
                                .arg(shape.name)
                                .arg(length)
                                .arg(QString::fromStdString(folder));
      const int expected = std::max(widest, looked.buttonsNeed);
      QVERIFY2(looked.width == expected,
               qPrintable(where + QString("%1 pixels wide, not %2").arg(looked.width).arg(expected)));
      QVERIFY2(looked.tooWide.isEmpty(),
               qPrintable(where + "lines wider than the alert: \"" + looked.tooWide.join("\", \"") + "\""));
    }
  }
  texts::SetCurrentLanguage("en");
}

QTEST_MAIN(AlertWidthTest)
#include "tst_alertwidth.moc"
