// How often the main window paints: a key typed into a number field with the details closed
// paints the window once, each widget at most once (the model's requests to redraw at once are
// coalesced into the next frame), and the busy bar shown while a schedule waits repaints only
// itself, at most once per animation frame.
#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "calculatordriver.h"
#include "installmentloan.h"
#include "temporaryhome.h"

using calculator::Driver;

namespace {

// Counts the paint events of the widgets of one top-level window.
class PaintCounter : public QObject {
public:
  explicit PaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  QHash<QWidget*, int> paints;
  // The area of each paint of the window itself.
  QList<QRect> frames;
  // The most paints of one widget other than the window and its content area, which are painted
  // under every change.
  int MostOfControls() const {
    int most = 0;
    for (auto it = paints.begin(); it != paints.end(); ++it)
      if (it.key() != window_ && it.key()->parentWidget() != window_) most = std::max(most, it.value());
    return most;
  }
  int Total() const {
    int total = 0;
    for (int n : paints) total += n;
    return total;
  }
  int Most() const {
    int most = 0;
    for (int n : paints) most = std::max(most, n);
    return most;
  }
  QString MostPainted() const {
    QWidget* most = nullptr;
    for (auto it = paints.begin(); it != paints.end(); ++it)
      if (!most || it.value() > paints.value(most)) most = it.key();
    return most ? QString("%1 \"%2\" painted %3 times")
                      .arg(most->metaObject()->className(), most->objectName())
                      .arg(paints.value(most))
                : QString("nothing painted");
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (w == window_) frames.push_back(static_cast<QPaintEvent*>(event)->region().boundingRect());
      if (w == window_ || window_->isAncestorOf(w)) ++paints[w];
    }
    return QObject::eventFilter(watched, event);
  }

private:
  QWidget* window_;
};

// Lets every posted event and pending paint run.
void Settle() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::processEvents();
    QTest::qWait(20);
  }
}

}  // namespace

class PaintingTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void aKeystrokePaintsEachWidgetOnce();
  void theBusyBarRepaintsOnlyItselfOncePerFrame();

private:
  QTemporaryDir home_;
  Driver app_;
};

void PaintingTest::initTestCase() {
  QVERIFY(home_.isValid());
  UseTemporaryHome(home_);
  // A blinking caret would paint the field on its own clock.
  QApplication::setCursorFlashTime(0);
  QVERIFY(app_.Start());
  app_.ActivateWindow();
}

void PaintingTest::cleanupTestCase() { app_.Quit(); }

void PaintingTest::aKeystrokePaintsEachWidgetOnce() {
  WMain& w = app_.Main();
  // Every input filled, so that each key calculates and writes the results.
  TypeInstallmentLoan(w);
  QTRY_VERIFY(w.cv->ResultsCalculated);
  // The switch to the calculation shows the details caption on a timer of its own; it is shown
  // before the keys, so that each key's frame holds that key's changes alone.
  QWidget* caption = app_.WidgetOf(w.DetailString);
  QTRY_VERIFY(w.TimerShowArrowDetails.Mode() == platform::Timer::ModeOff);
  QTRY_VERIFY(caption->isVisible() && caption->isEnabled());
  QLineEdit* field = app_.Field(4);
  QVERIFY(field && field->isVisible());
  field->setFocus();
  QTRY_VERIFY(field->hasFocus());
  Settle();
  for (Qt::Key key : {Qt::Key_5, Qt::Key_0, Qt::Key_Backspace}) {
    PaintCounter counter(&app_.Host());
    QTest::keyClick(field, key);
    Settle();
    QVERIFY2(counter.Total() > 0, "the keystroke painted nothing");
    QVERIFY2(counter.MostOfControls() == 1, qPrintable(counter.MostPainted()));
    // One keystroke causes one paint of the main window.
    QVERIFY2(counter.frames.size() == 1, qPrintable(QString("%1 paints of the window").arg(counter.frames.size())));
    // The calculation disables the details caption while it clears the results and enables it
    // again once it has written them, within the key: the caption, as it was, is not drawn.
    QCOMPARE(counter.paints.value(caption), 0);
    QVERIFY(caption->isEnabled());
    // The picture buttons of the heading look as they did: the window's redraw leaves them. (The
    // clear and help buttons lie partly under the heading canvas, whose paint measures the
    // details headings at every redraw.)
    for (const OTButtonClass* button : {&w.OTButtonCalcs, &w.OTButtonLeft, &w.OTButtonRight})
      QVERIFY2(counter.paints.value(app_.WidgetOf(*button)) == 0, button->Name().c_str());
  }
  // A key that empties the field leaves the caption disabled, and the next one, which completes
  // the inputs again, enables it: each change is drawn with its key.
  field->selectAll();
  for (const auto& [key, enabled] : {std::pair{Qt::Key_Backspace, false}, std::pair{Qt::Key_1, true}}) {
    PaintCounter counter(&app_.Host());
    QTest::keyClick(field, key);
    Settle();
    QCOMPARE(caption->isEnabled(), enabled);
    QCOMPARE(counter.paints.value(caption), 1);
    QCOMPARE(counter.frames.size(), 1);
  }
}

void PaintingTest::theBusyBarRepaintsOnlyItselfOncePerFrame() {
  QWidget* bar = app_.WidgetOf(app_.Main().ProgressBarCalculating);
  QVERIFY(bar);
  QVERIFY(!bar->isVisible());
  // The indeterminate bar as the window shows it during the wait before a schedule.
  app_.Main().ProgressBarCalculating.start();
  QTRY_VERIFY(bar->isVisible());
  Settle();
  PaintCounter counter(&app_.Host());
  QElapsedTimer clock;
  clock.start();
  QTest::qWait(500);
  const qint64 elapsed = clock.elapsed();
  app_.Main().ProgressBarCalculating.done();
  const int barPaints = counter.paints.value(bar);
  QVERIFY2(barPaints > 1, "the busy bar does not move");
  // One frame is a sixtieth of a second at most.
  QVERIFY2(barPaints <= elapsed * 60 / 1000 + 1, qPrintable(QString("%1 paints in %2 ms").arg(barPaints).arg(elapsed)));
  QCOMPARE(counter.Total(), barPaints);
}

int main(int argc, char** argv) {
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANGUAGE", "en");
  QApplication application(argc, argv);
  PaintingTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_painting.moc"
