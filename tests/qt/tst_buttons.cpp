// The drawn buttons, the progress bar and the pictures on screen: clicks reach the models, the
// pop-up menu chooses a row, pictures are cut with their masks, and a window with every kind
// draws (set CORVEX_SCREENSHOT to a file name to keep a picture of it).
#include <QApplication>
#include <QMenu>
#include <QProgressBar>
#include <QtTest>

#include "platform/fakes.h"
#include "platform/window.h"
#include "qt/pictures.h"
#include "qt/qtservices.h"
#include "qt/windowhost.h"
#include "widgets/cficonbutton.h"
#include "widgets/detailtable.h"
#include "widgets/loadpictures.h"
#include "widgets/msounds.h"
#include "widgets/otbuttonclass.h"
#include "widgets/otprogressbar.h"
#include "widgets/tbbevelbuttonresult.h"

// Each widget test builds a platform::Window, adds models to it, hosts it in a qtui::WindowHost
// and shows it. Most then send Qt mouse events to the widget that ViewOf returns, or call the
// model, and compare the handlers' counters, the model's state or the widget's. The picture and
// sound tests use no window. All of them rely on initTestCase, which installs the bundle's folders
// and then sets up the pictures and sounds; cleanupTestCase puts the earlier services back.
class ButtonsTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void picturesAreCutWithTheirMasks();
  void resultButtonClicksEvenWhenDrawnInactive();
  void pictureButtonMenuChoosesARow();
  void lockButtonClicksOnlyWhenEnabled();
  void progressBarStartsAndFinishes();
  void popSoundPlaysQuietly();
  void windowWithEveryKind();

private:
  qtui::QtServices services_;
  // The source tree's bundle, wherever the test runs.
  platform::FakeFolders folders_;
  // The installed set points at folders_, so this earlier set has to be put back while the object
  // still lives.
  platform::ServiceSet previous_;
};

void ButtonsTest::initTestCase() {
  previous_ = platform::InstalledServices();
  // Only the folders pointer changes in this copy; the other services stay those already
  // installed.
  platform::ServiceSet set = previous_;
  set.folders = &folders_;
  platform::InstallServices(set);
  // The folders are installed by now, so the sheets and sounds are looked up in the source tree's
  // bundle. The reset first drops whatever was loaded earlier.
  LoadPictures::ResetForTesting();
  LoadPictures::SetupPictures();
  MSounds::SetupSounds();
}

void ButtonsTest::cleanupTestCase() {
  LoadPictures::ResetForTesting();
  platform::InstallServices(previous_);
}

void ButtonsTest::picturesAreCutWithTheirMasks() {
  const QImage round = qtui::PictureToPixmap(LoadPictures::GetRoundButton(0)).toImage();
  QCOMPARE(round.size(), QSize(24, 23));
  QCOMPARE(qAlpha(round.pixel(12, 11)), 255);  // the face
  QCOMPARE(qAlpha(round.pixel(0, 0)), 0);      // outside the round mask
  const QImage pressed = qtui::PictureToPixmap(LoadPictures::GetRoundButton(2)).toImage();
  // A grey face has equal red and blue and fails this strict comparison, so the pressed picture
  // must really be tinted.
  QVERIFY2(qBlue(pressed.pixel(12, 16)) > qRed(pressed.pixel(12, 16)), "the pressed face is blue");
  const QImage lock = qtui::PictureToPixmap(LoadPictures::GetLockIcon(0)).toImage();
  QCOMPARE(lock.size(), QSize(10, 13));
  QVERIFY(qAlpha(lock.pixel(5, 11)) > 150);  // the body
  QCOMPARE(qAlpha(lock.pixel(0, 0)), 0);
  // A picture of a missing sheet is a transparent cell of the same size.
  LoadPictures::Picture missing = LoadPictures::GetButtonLeft(0);
  // Only this copy's path changes. It keeps the cell of the left button, which is where the 21 by
  // 22 below comes from.
  missing.sheet = "/no/such/sheet.png";
  const QImage blank = qtui::PictureToPixmap(missing).toImage();
  QCOMPARE(blank.size(), QSize(21, 22));
  QCOMPARE(qAlpha(blank.pixel(10, 10)), 0);
  QCOMPARE(qtui::PictureToPixmap(LoadPictures::GetButtonCalcs(3)).size(), QSize(37, 22));
}

void ButtonsTest::resultButtonClicksEvenWhenDrawnInactive() {
  platform::Window w("WMain");
  auto& button = w.Add<TBBevelButtonResult>("BevelButtonResult", 0);
  button.SetBounds(10, 10, 229, 25);
  int actions = 0;
  button.Action.Handle([&] { ++actions; });
  qtui::WindowHost host(w);
  w.Show();
  QWidget* widget = host.ViewOf(button)->Widget();
  button.SetButtonEnabled(false);
  // Points are in the widget's own coordinates, so (50, 10) lies inside the 229 by 25 button
  // wherever it stands in the window.
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(50, 10));
  QCOMPARE(actions, 1);
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(0, 10));
  QCOMPARE(actions, 1);  // the left column is outside
}

void ButtonsTest::pictureButtonMenuChoosesARow() {
  platform::Window w("WMain");
  w.SetBounds(100, 100, 300, 200);
  auto& button = w.Add<OTButtonClass>("PopupCalculations");
  button.SetBounds(20, 20, 37, 22);
  button.HasMenu = true;
  button.ButtonStyle = 1;
  button.ButtonType = 4;
  int changes = 0;
  button.Change.Handle([&] { ++changes; });
  qtui::WindowHost host(w);
  w.Show();
  for (const char* row : {"Capitalized Cost", "Classic Depreciation"}) button.AddRow(row);
  button.AddSeparator();
  button.AddRow("Bond Price");
  // The Change handler is already in place, so the final count of 1 also shows that this call with
  // false raised no Change.
  button.SetListIndex(1, false);

  QStringList shown;
  // The press below returns only once the menu has closed, so the choice is queued first and runs
  // while the menu is open. If no menu opens, shown stays empty and the comparison after the press
  // fails.
  QTimer::singleShot(50, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* a : menu->actions()) shown << (a->isSeparator() ? QString("-") : a->text());
    // Qt counts actions from 0 with the separator included, so 3 is "Bond Price".
    menu->setActiveAction(menu->actions().at(3));
    QTest::keyClick(menu, Qt::Key_Return);
  });
  QTest::mousePress(host.ViewOf(button)->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
  QCOMPARE(shown, (QStringList{"Capitalized Cost", "Classic Depreciation", "-", "Bond Price"}));
  QCOMPARE(changes, 1);
  // ListIndex counts from 1 and the separator takes a place: 1 and 2 are the first rows, 3 the
  // separator, 4 "Bond Price". MenuRows counts the same rows from 0, hence [3] below.
  QCOMPARE(button.ListIndex(), 4);
  QVERIFY(button.MenuRows()[3].checked);
  QVERIFY(!button.MenuRows()[0].checked);
}

void ButtonsTest::lockButtonClicksOnlyWhenEnabled() {
  platform::Window w("WVariableInterestEditTable");
  auto& lock = w.Add<CFIconButton>("ButtonLock");
  lock.SetBounds(10, 10, 24, 23);
  int actions = 0;
  lock.Action.Handle([&] { ++actions; });
  qtui::WindowHost host(w);
  w.Show();
  QWidget* widget = host.ViewOf(lock)->Widget();
  // The lock has not been enabled yet, so this click must leave the counter at 0.
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(12, 12));
  QCOMPARE(actions, 0);
  lock.SetEnabled(true);
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(12, 12));
  QCOMPARE(actions, 1);
  // A click is a press and a release; the lock must not stay down after it.
  QVERIFY(!lock.Down());
}

void ButtonsTest::progressBarStartsAndFinishes() {
  platform::FakeServices fakes(platform::FakeServices::DoNotInstall);
  platform::Window w("WMain");
  auto& label = w.Add<platform::Label>("DetailString");
  auto& timer = w.Add<platform::Timer>("TimerShowArrowDetails");
  auto& bar = w.Add<OTProgressBar>("ProgressBarCalculating");
  bar.SetBounds(10, 40, 200, 12);
  bar.SetCompanions(&label, &timer);
  // Hidden first, so that the visibility check after start() proves that start() shows the bar.
  bar.SetVisible(false);
  qtui::WindowHost host(w);
  w.Show();
  auto* widget = qobject_cast<QProgressBar*>(host.ViewOf(bar)->Widget());
  QVERIFY(widget);
  bar.start();
  QVERIFY(widget->isVisible());
  QCOMPARE(widget->maximum(), 0);  // busy
  // The reset gives the bar a range in place of the busy state, and the increment counts up from 0
  // to 30.
  bar.reset(100);
  bar.increment(30);
  QCOMPARE(widget->maximum(), 100);
  QCOMPARE(widget->value(), 30);
  // Finishing fills the bar from 30 to its maximum, hides it and sets the companion timer to fire
  // once.
  bar.done();
  QCOMPARE(widget->value(), 100);
  QVERIFY(!widget->isVisible());
  QCOMPARE(timer.Mode(), int(platform::Timer::ModeSingle));
  // The single shot may still be pending, so it is turned off before the window goes away.
  timer.SetMode(platform::Timer::ModeOff);
}

void ButtonsTest::popSoundPlaysQuietly() {
  QVERIFY(!MSounds::TheSounds().pop.empty());
  MSounds::PlaySoundPop();
  // Nothing is compared here: a missing file passes as long as the call and the events after it
  // return normally.
  platform::TheSound().Play("/no/such/Pop.wav");
  QApplication::processEvents();
}

void ButtonsTest::windowWithEveryKind() {
  platform::Window w("WTest");
  w.SetTitle("Buttons");
  w.SetBounds(100, 100, 520, 300);
  auto& calcs = w.Add<OTButtonClass>("PopupCalculations");
  calcs.SetBounds(12, 12, 37, 22);
  calcs.HasMenu = true;
  calcs.ButtonStyle = 1;
  calcs.ButtonType = 4;
  std::vector<OTButtonClass*> arrows;
  for (int type : {2, 3, 5}) {
    auto& b = w.Add<OTButtonClass>("ButtonArrow", type);
    // Types 2, 3 and 5 land at x = 60, 90 and 150. The colour check at the end relies on type 3
    // standing at 90.
    b.SetBounds(60 + 30 * (type - 2), 12, type == 5 ? 22 : 21, 22);
    b.ButtonStyle = 1;
    b.ButtonType = type;
    arrows.push_back(&b);
  }
  auto& help = w.Add<OTButtonClass>("ButtonHelp");
  help.SetBounds(185, 12, 24, 23);
  help.ButtonStyle = 2;
  help.Open.Handle([&] {
    help.SetCaption("?");
    help.CaptionCentered = true;
    help.CaptionBold = true;
    help.CaptionTextSize = 14;
  });
  auto& helpOff = w.Add<OTButtonClass>("ButtonHelpOff");
  helpOff.SetBounds(215, 12, 24, 23);
  helpOff.ButtonStyle = 2;
  helpOff.Open.Handle([&] {
    helpOff.SetCaption("?");
    helpOff.CaptionCentered = true;
    helpOff.CaptionBold = true;
    helpOff.CaptionTextSize = 14;
  });
  auto& lockOn = w.Add<CFIconButton>("ButtonLock", 0);
  lockOn.SetBounds(250, 12, 24, 23);
  auto& lockOff = w.Add<CFIconButton>("ButtonLock", 1);
  lockOff.SetBounds(280, 12, 24, 23);
  std::vector<TBBevelButtonResult*> results;
  for (int i = 0; i < 3; ++i) {
    auto& r = w.Add<TBBevelButtonResult>("BevelButtonResult", i);
    // The rows start at y = 48, 75 and 102; the last ends at 127, above the progress bar at 140.
    r.SetBounds(12, 48 + 27 * i, 229, 25);
    r.SetTextFont({"SmallSystem", 0});
    results.push_back(&r);
  }
  auto& list = w.Add<DetailTable>("DetailField");
  list.SetBounds(252, 48, 256, 180);
  list.SetHasHeading(true);
  auto& bar = w.Add<OTProgressBar>("ProgressBarCalculating");
  bar.SetBounds(12, 140, 229, 12);

  qtui::WindowHost host(w);
  w.Show();
  for (auto* b : arrows) b->SetEnabled(true);
  // No release follows, so the button is still pressed when the window is grabbed.
  arrows[1]->HandleMouseDown(3, 3);  // the next button held down
  help.SetEnabled(true);
  helpOff.SetEnabled(false);
  lockOn.SetEnabled(true);
  lockOn.SetIcon(0);
  lockOff.SetEnabled(false);
  lockOff.SetIcon(1);
  results[0]->SetCaption("Payment");
  results[0]->SetResult("1,234.56");
  results[1]->SetCaption("         Nominal Rate");
  results[1]->SetResult("4.250000");
  results[1]->SetPrefix("i");
  results[1]->SetNotation("12");
  results[2]->SetCaption("Total Interest");
  results[0]->Refresh();
  results[1]->Refresh();
  list.SetColumns(4, "40, 70, 70, *");
  // Headings and alignments count columns from 0, while SetCell below counts rows and columns from
  // 1.
  for (int c = 0; c < 4; ++c) list.SetHeading(c, std::vector<std::string>{"No", "Payment", "Interest", "Balance"}[c]);
  for (int c = 1; c < 4; ++c) list.SetColumnAlignment(c, platform::Align::Right);
  list.AddRows(12);
  for (int r = 1; r <= 12; ++r) {
    list.SetCell(r, 1, std::to_string(r));
    list.SetCell(r, 2, "88.85");
    // The division is between integers: row 1 gives 35 - 1 = 34, row 2 gives 32 and row 12 gives
    // 17.
    list.SetCell(r, 3, std::to_string(35 - 3 * r / 2) + ".42");
    list.SetCell(r, 4, std::to_string(10000 - 53 * r) + ".58");
  }
  list.SetListIndex(2);
  bar.reset(100);
  bar.increment(60);
  // Lets pending updates reach the widgets before the picture is taken.
  QApplication::processEvents();

  const QPixmap shot = host.grab();
  QVERIFY(!shot.isNull());
  // The checks below use window coordinates as image pixels, which agree at a device pixel ratio
  // of 1.
  const QImage image = shot.toImage();
  // The held next button shows its blue pressed face, the lock its dark icon.
  const QColor next = image.pixelColor(90 + 3, 12 + 16);
  // The margin of 30 keeps a grey or barely tinted face from passing as pressed.
  QVERIFY2(next.blue() > next.red() + 30, qPrintable(next.name()));
  // The lock stands at (250, 12) and its icon 7 right and 4 down from there; (5, 11) inside the
  // icon is the body pixel that picturesAreCutWithTheirMasks also reads. Together that is (262,
  // 27).
  const QColor lockBody = image.pixelColor(250 + 7 + 5, 12 + 4 + 11);
  QVERIFY2(lockBody.lightness() < 100, qPrintable(lockBody.name()));
  const QByteArray file = qgetenv("CORVEX_SCREENSHOT");
  // The colour checks come first, so no picture is kept when one of them fails; a file that cannot
  // be written fails the test.
  if (!file.isEmpty()) QVERIFY(shot.save(QString::fromLocal8Bit(file)));
  w.Close();
}

QTEST_MAIN(ButtonsTest)
#include "tst_buttons.moc"
