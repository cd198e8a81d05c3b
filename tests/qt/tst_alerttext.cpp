// The text of an alert: a file's name or folder too long for the alert's width, with no blank to
// break at, wraps whole inside the alert instead of being cut at its edge; a path breaks after its
// slashes and a name too long for a line at its separators, never inside a name that fits on a
// line; ordinary words keep breaking at blanks only.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "alertmarks.h"
#include "platform/services.h"
#include "qt/alertlines.h"
#include "qt/qtservices.h"

namespace {
using alertmarks::LaidOutLines;
using alertmarks::ShowAlertAndLook;
using alertmarks::WithoutMarks;
}  // namespace

class AlertTextTest : public QObject {
  Q_OBJECT
private slots:
  void onlyRunsTooLongForAnyWordGetBreaks_data();
  void onlyRunsTooLongForAnyWordGetBreaks();
  void aNameOf255BytesIsShownWholeInsideTheAlert();
  void aLongPathBreaksAfterItsSlashes_data();
  void aLongPathBreaksAfterItsSlashes();
  void aShortMessageWithALongExplanationIsAsWideAsTheOtherAlerts();
  void anAlertOverAWindowIsAsWideAsTheOthers();
  void namesWrapAtTheirSlashesAndSeparators_data();
  void namesWrapAtTheirSlashesAndSeparators();
};

void AlertTextTest::onlyRunsTooLongForAnyWordGetBreaks_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("breaks");
  const QString zwsp(QChar(0x200B));
  // The path breaks after "home/" (and keeps its root's slash with "home").
  QTest::newRow("a sentence") << "\"r.txt\" could not be saved in the folder \"/home/user\"." << 1;
  QTest::newRow("a long German word") << "Standardeinstellungen Tabelleneditorfenster" << 0;
  QTest::newRow("40 characters") << QString(40, 'a') << 0;
  QTest::newRow("41 characters") << QString(41, 'a') << 1;
  // Every 40 characters of its 252 before the extension, and at the point before it.
  QTest::newRow("a name of 255 bytes in quotes") << "\"" + QString(251, 'a') + ".txt\" could not" << 7;
  // Characters outside the Basic Multilingual Plane count once, and a break never splits one.
  QString faces;
  for (int k = 0; k < 45; ++k) faces += QString::fromUtf8("\xF0\x9F\x98\x80");
  QTest::newRow("45 characters of two UTF-16 units") << faces << 1;
}

void AlertTextTest::onlyRunsTooLongForAnyWordGetBreaks() {
  QFETCH(QString, text);
  QFETCH(int, breaks);
  const QString shown = qtui::WithBreaksInLongRuns(text);
  QCOMPARE(shown.count(QChar(0x200B)), breaks);
  QCOMPARE(alertmarks::WithoutMarks(shown), text);
  for (qsizetype at = shown.indexOf(QChar(0x200B)); at >= 0; at = shown.indexOf(QChar(0x200B), at + 1))
    QVERIFY2(!shown[at - 1].isHighSurrogate(), qPrintable(QString::number(at)));
}

void AlertTextTest::aNameOf255BytesIsShownWholeInsideTheAlert() {
  const std::string name = std::string(251, 'a') + ".txt";
  platform::AlertRequest request;
  request.icon = platform::AlertRequest::Icon::Stop;
  request.message = "\"" + name + "\" could not be saved in the folder \"/home/user/" + std::string(120, 'f') + "\".";
  request.explanation = "Reason: it is not a regular file but a device, a named pipe or a socket.";
  QString seen;
  int labelWidth = 0;
  int textWidth = 0;
  ShowAlertAndLook(request, [&](QMessageBox& box) {
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    if (label == nullptr) return;
    seen = label->text();
    labelWidth = label->contentsRect().width();
    textWidth =
        label->fontMetrics().boundingRect(QRect(0, 0, labelWidth, 100000), Qt::TextWordWrap, label->text()).width();
  });
  QCOMPARE(alertmarks::WithoutMarks(seen), QString::fromStdString(request.message));
  QVERIFY2(labelWidth > 0 && textWidth <= labelWidth,
           qPrintable(QString("the text needs %1 pixels, the label has %2").arg(textWidth).arg(labelWidth)));
  QVERIFY(labelWidth < 2000);
}

void AlertTextTest::aLongPathBreaksAfterItsSlashes_data() {
  QTest::addColumn<QString>("text");
  // The text as shown, "|" where a zero-width space lets the line break, "~" where a word joiner
  // keeps Qt from breaking it (after the root's slash, at a hyphen inside a name), "+" for a
  // no-break space in place of a blank.
  QTest::addColumn<QString>("shown");
  QTest::newRow("the tables folder in a deep home")
      << "The tables folder \"/tmp/tst_start-a1B2c3/home/Documents/Corvex Tables\" could not be read."
      << "The tables folder \"/~tmp/|tst_start-~a1B2c3/|home/|Documents/|Corvex+Tables\" could not be read.";
  QTest::newRow("a folder's name too long for a line of its own")
      << "/home/" + QString(50, 'n') + "/r.txt"
      << "/~home/|" + QString(40, 'n') + "|" + QString(10, 'n') + "/|r.txt";
  QTest::newRow("a short path") << "in \"/home/user/Documents\"."
                                << "in \"/~home/|user/|Documents\".";
  QTest::newRow("in French quotation marks")
      << QString::fromUtf8("dans « /home/q3-reports ».") << QString::fromUtf8("dans «+/~home/|q3-~reports+».");
  QTest::newRow("a long name at its separators") << "\"report_of_the_northern_region_2024-q3.final.xlsx\""
                                                 << "\"report_|of_|the_|northern_|region_|2024-|q3.|final.|xlsx\"";
  QTest::newRow("a name with a blank in single quotes") << "the table: 'Old Rates'."
                                                        << "the table: 'Old+Rates'.";
  QTest::newRow("an address") << "from https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml."
                              << "from https://|www.ecb.europa.eu/|stats/|eurofxref/|eurofxref-~daily.xml.";
  QTest::newRow("words stay as they are") << "Reason: no space left on the disk (error 28)."
                                          << "Reason: no space left on the disk (error 28).";
  QTest::newRow("a French colon stays on its line") << QString::fromUtf8("Motif : plus d'espace ; revenez ?")
                                                    << QString::fromUtf8("Motif+: plus d'espace+; revenez+?");
}

void AlertTextTest::aLongPathBreaksAfterItsSlashes() {
  QFETCH(QString, text);
  QFETCH(QString, shown);
  QCOMPARE(qtui::WithBreaksInLongRuns(text)
               .replace(QChar(0x200B), '|')
               .replace(QChar(0x2060), '~')
               .replace(QChar(0x00A0), '+'),
           shown);
}

namespace {
// The width of the alert shown for request, and how many lines its explanation takes.
struct ShownAlert {
  int width = 0;
  int explanationLines = 0;
};

ShownAlert ShowAndMeasure(const platform::AlertRequest& request) {
  ShownAlert shown;
  ShowAlertAndLook(request, [&](QMessageBox& box) {
    auto* label = box.findChild<QLabel*>("qt_msgbox_informativelabel");
    if (label == nullptr) return;
    shown.width = box.width();
    const QRect text = label->fontMetrics().boundingRect(QRect(0, 0, label->contentsRect().width(), 100000),
                                                         Qt::TextWordWrap, label->text());
    shown.explanationLines = text.height() / label->fontMetrics().lineSpacing();
  });
  return shown;
}
}  // namespace

// The alert of a save that failed says "Error" and puts the file, its folder and the reason in
// its explanation; it is as wide as an alert whose message is a sentence, so that a folder of 31
// characters does not take a line of its own.
void AlertTextTest::aShortMessageWithALongExplanationIsAsWideAsTheOtherAlerts() {
  // An alert of the start about a settings file: its message wraps at the width Qt gives every
  // alert, and its explanation is short.
  platform::AlertRequest sentence;
  sentence.icon = platform::AlertRequest::Icon::Caution;
  sentence.message =
      "\"Corvex Preferences\" in the folder \"/home/user/.config\" is a folder, not a file: Corvex cannot read it.";
  sentence.explanation = "It stays as it is, and Corvex does not use it.";
  platform::AlertRequest error;
  error.icon = platform::AlertRequest::Icon::Stop;
  error.message = "Error";
  error.explanation =
      "The file \"Results.txt\" could not be saved in the folder \"/home/user/Documents/Results\".\nReason: permission "
      "denied.";
  const ShownAlert wide = ShowAndMeasure(sentence);
  const ShownAlert shown = ShowAndMeasure(error);
  QVERIFY2(wide.width > 0 && shown.width == wide.width,
           qPrintable(QString("the failed save's alert is %1 pixels wide, the settings' alert %2")
                          .arg(shown.width)
                          .arg(wide.width)));
  QVERIFY2(shown.explanationLines <= 3,
           qPrintable(QString("the explanation takes %1 lines").arg(shown.explanationLines)));
}

// An alert raised while a window of the program is in front (the rate-table editor's alerts at
// Ctrl+T) is made over that window, where Qt gives the box no size before it shows: it is as wide
// as the same alert raised over no window.
void AlertTextTest::anAlertOverAWindowIsAsWideAsTheOthers() {
  platform::AlertRequest error;
  error.icon = platform::AlertRequest::Icon::Stop;
  error.message = "Error";
  error.explanation =
      "The tables folder \"/tmp/at-h1/Documents/Corvex Tables\" could not be read or created.\nReason: a part of the "
      "path is not a folder.";
  const ShownAlert alone = ShowAndMeasure(error);
  QWidget window;
  window.resize(400, 300);
  window.show();
  QApplication::setActiveWindow(&window);
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QCOMPARE(QApplication::activeWindow(), &window);
  const ShownAlert over = ShowAndMeasure(error);
  QVERIFY2(alone.width > 0 && over.width == alone.width,
           qPrintable(QString("over a window %1 pixels wide, alone %2").arg(over.width).arg(alone.width)));
}

namespace {
bool IsSeparatorOrBlank(QChar c) {
  return c == QLatin1Char('/') || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.') ||
         c.isSpace();
}
}  // namespace

void AlertTextTest::namesWrapAtTheirSlashesAndSeparators_data() {
  QTest::addColumn<QString>("text");
  // Names that fit on a line and must never be broken.
  QTest::addColumn<QStringList>("whole");
  QTest::newRow("folders with hyphens and a blank")
      << "The file \"Results.txt\" could not be saved in the folder "
         "\"/tmp/corvex-run-a1B2c3/home/q3-reports/2024-Q3/Corvex Tables/old-rates\".\nReason: permission denied."
      << QStringList{"corvex-run-a1B2c3", "q3-reports", "2024-Q3", "Corvex Tables", "old-rates", "Results.txt"};
  QTest::newRow("French quotation marks")
      << QString::fromUtf8(
             "Impossible d'enregistrer « rapport-final.txt » dans le dossier « /home/jean-luc/q3-reports "
             "» : plus d'espace.")
      << QStringList{"rapport-final.txt", "jean-luc", "q3-reports"};
  QTest::newRow("a long name with underscores")
      << "\"/home/user/quarterly_report_of_the_northern_region_for_the_board_of_directors_2024-q3_final.v2.xlsx\" "
         "could not be read."
      << QStringList{"home", "user"};
  QTest::newRow("a name of 255 bytes") << "\"/home/user/" + QString(251, 'a') + ".txt\" could not be read."
                                       << QStringList{"home", "user"};
}

// Laid out at every width from a narrow alert's to a wide one's, the text breaks after slashes and
// at blanks; inside a name only when the name is longer than a line, at its separators; inside a
// word only when no slash, separator or blank on the line was in reach. The slash of the root
// stays with the folder after it, and no line ends in an opening quotation mark.
void AlertTextTest::namesWrapAtTheirSlashesAndSeparators() {
  QFETCH(QString, text);
  QFETCH(QStringList, whole);
  const QFont font = QApplication::font();
  const QFontMetrics metrics(font);
  for (int width = 120; width <= 460; width += 5) {
    const QString shown = qtui::WithBreaksInLongRuns(
        text, [&](QStringView piece) { return metrics.horizontalAdvance(piece.toString()) <= width; });
    QCOMPARE(WithoutMarks(shown), text);
    const QStringList lines = LaidOutLines(shown, font, width);
    QString joined;  // the text up to the line's end, without marks
    QList<qsizetype> breaks;
    for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
      const QString line = WithoutMarks(lines[k]);
      joined += line;
      if (lines[k + 1].isEmpty() || line.isEmpty()) {
        joined += QLatin1Char('\n');
        continue;
      }
      breaks << joined.size();
      const QString trimmed = line.trimmed();
      const QString where = QString("at %1 px: \"%2\" | \"%3\"").arg(width).arg(line, WithoutMarks(lines[k + 1]));
      QVERIFY2(!trimmed.endsWith(QString::fromUtf8("«")) && !trimmed.endsWith(QString::fromUtf8("« /")) &&
                   !trimmed.endsWith(QLatin1String("\"/")),
               qPrintable("an opening mark or the root alone " + where));
      const QString nextLine = WithoutMarks(lines[k + 1]);
      for (const QString& mark : {QString(":"), QString(";"), QString("?"), QString("!"), QString::fromUtf8("»")})
        QVERIFY2(!nextLine.startsWith(mark), qPrintable("a line starts with its mark " + where));
      const QChar last = line.back();
      const QChar next = WithoutMarks(lines[k + 1]).front();
      if (IsSeparatorOrBlank(last) || !(last.isLetterOrNumber() && next.isLetterOrNumber())) continue;
      // A break inside a word: nothing on the line where it could have ended.
      for (qsizetype at = 0; at + 1 < line.size(); ++at)
        QVERIFY2(!IsSeparatorOrBlank(line[at]) || line[at + 1].isSpace(),
                 qPrintable(QString("inside a word although \"%1\" was in reach ").arg(line[at]) + where));
    }
    for (const QString& name : whole)
      for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1))
        for (qsizetype b : breaks)
          QVERIFY2(b <= at || b >= at + name.size(),
                   qPrintable(QString("\"%1\" broken at %2 px: %3").arg(name).arg(width).arg(lines.join(" | "))));
  }
}

QTEST_MAIN(AlertTextTest)
#include "tst_alerttext.moc"
