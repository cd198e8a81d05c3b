// The text of an alert: a file's name or folder too long for the alert's width, with no blank to
// break at, wraps whole inside the alert instead of being cut at its edge; ordinary words keep
// breaking at blanks only.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "platform/services.h"
#include "qt/qtservices.h"

class AlertTextTest : public QObject {
  Q_OBJECT
private slots:
  void onlyRunsTooLongForAnyWordGetBreaks_data();
  void onlyRunsTooLongForAnyWordGetBreaks();
  void aNameOf255BytesIsShownWholeInsideTheAlert();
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
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    if (label == nullptr) return;
    seen = label->text();
    labelWidth = label->contentsRect().width();
    textWidth =
        label->fontMetrics().boundingRect(QRect(0, 0, labelWidth, 100000), Qt::TextWordWrap, label->text()).width();
    box->defaultButton()->click();
  });
  look.start(20);
  qtui::QtAlertPresenter alerts;
  alerts.Show(request);
  QCOMPARE(QString(seen).remove(QChar(0x200B)), QString::fromStdString(request.message));
  QVERIFY2(labelWidth > 0 && textWidth <= labelWidth,
           qPrintable(QString("the text needs %1 pixels, the label has %2").arg(textWidth).arg(labelWidth)));
  QVERIFY(labelWidth < 2000);
}

QTEST_MAIN(AlertTextTest)
#include "tst_alerttext.moc"
