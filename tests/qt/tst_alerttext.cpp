// The text of an alert: a file's name or folder too long for the alert's width, with no blank to
// break at, wraps whole inside the alert instead of being cut at its edge; ordinary words keep
// breaking at blanks only.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "platform/services.h"
#include "qt/qtservices.h"

namespace {
// Shows the request in the program's alert and lets look see the box on screen before it is
// answered with its default button.
void ShowAlertAndLook(const platform::AlertRequest& request, const std::function<void(QMessageBox&)>& look) {
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    look(*box);
    box->defaultButton()->click();
  });
  poll.start(20);
  qtui::QtAlertPresenter alerts;
  alerts.Show(request);
}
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
};

void AlertTextTest::onlyRunsTooLongForAnyWordGetBreaks_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("breaks");
  const QString zwsp(QChar(0x200B));
  QTest::newRow("a sentence") << "\"r.txt\" could not be saved in the folder \"/home/user\"." << 0;
  QTest::newRow("a long German word") << "Standardeinstellungen Tabelleneditorfenster" << 0;
  QTest::newRow("40 characters") << QString(40, 'a') << 0;
  QTest::newRow("41 characters") << QString(41, 'a') << 2;
  QTest::newRow("a name of 255 bytes in quotes") << "\"" + QString(251, 'a') + ".txt\" could not" << 12;
  // Characters outside the Basic Multilingual Plane count once, and a break never splits one.
  QString faces;
  for (int k = 0; k < 45; ++k) faces += QString::fromUtf8("\xF0\x9F\x98\x80");
  QTest::newRow("45 characters of two UTF-16 units") << faces << 2;
}

void AlertTextTest::onlyRunsTooLongForAnyWordGetBreaks() {
  QFETCH(QString, text);
  QFETCH(int, breaks);
  const QString shown = qtui::WithBreaksInLongRuns(text);
  QCOMPARE(shown.count(QChar(0x200B)), breaks);
  QCOMPARE(QString(shown).remove(QChar(0x200B)), text);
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
  QCOMPARE(QString(seen).remove(QChar(0x200B)), QString::fromStdString(request.message));
  QVERIFY2(labelWidth > 0 && textWidth <= labelWidth,
           qPrintable(QString("the text needs %1 pixels, the label has %2").arg(textWidth).arg(labelWidth)));
  QVERIFY(labelWidth < 2000);
}

void AlertTextTest::aLongPathBreaksAfterItsSlashes_data() {
  QTest::addColumn<QString>("text");
  // The text as shown, "|" where a zero-width space lets the line break.
  QTest::addColumn<QString>("shown");
  QTest::newRow("the tables folder in a deep home")
      << "The tables folder \"/tmp/tst_start-a1B2c3/home/Documents/Corvex Tables\" could not be read."
      << "The tables folder \"/|tmp/|tst_start-a1B2c3/|home/|Documents/|Corvex Tables\" could not be read.";
  QTest::newRow("a folder's name too long for a line of its own")
      << "/home/" + QString(50, 'n') + "/r.txt"
      << "/|home/|" + QString(20, 'n') + "|" + QString(20, 'n') + "|" + QString(10, 'n') + "/|r.txt";
  QTest::newRow("a short path stays whole") << "in \"/home/user/Documents\"."
                                            << "in \"/home/user/Documents\".";
}

void AlertTextTest::aLongPathBreaksAfterItsSlashes() {
  QFETCH(QString, text);
  QFETCH(QString, shown);
  QCOMPARE(qtui::WithBreaksInLongRuns(text).replace(QChar(0x200B), '|'), shown);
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

QTEST_MAIN(AlertTextTest)
#include "tst_alerttext.moc"
