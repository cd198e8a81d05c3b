// The menubar shown with QMenuBar: the menus and where the application-menu items go on this
// platform, shortcut texts, marks, and shortcuts that honour the enabling steps.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "app/currencymenu.h"
#include "app/helpmenu.h"
#include "app/menubar.h"
#include "menuactions.h"
#include "platform/fakes.h"
#include "platform/menu.h"
#include "qt/qtmenubar.h"
#include "widgets/loadpictures.h"

namespace {

// The texts of a menu's actions as the user sees them, separators as "-"; QMenu hides separators
// at either end and folds repeated ones, so those are left out here too.
QStringList Texts(QMenu* menu) {
  QStringList texts;
  for (QAction* a : menu->actions()) {
    // Hidden actions are skipped before separators are looked at, so two separators with only a
    // hidden item between them count as repeated.
    if (!a->isVisible()) continue;
    if (a->isSeparator()) {
      // A separator goes in only after some text and not after another "-": the sequence -, A, -,
      // -, B, - comes to A, -, B, - here, and the step after the loop drops the last one.
      if (!texts.isEmpty() && texts.last() != "-") texts << "-";
      continue;
    }
    texts << a->text();
  }
  if (!texts.isEmpty() && texts.last() == "-") texts.removeLast();
  return texts;
}

}  // namespace

// The tests that need a menubar build the whole chain as locals: fakes, bar, responder, router,
// renderer. The order matters: the router is made from the bar and the responder, the renderer
// from the router, and destruction runs the other way round, with windows made after the renderer
// going before it.
class MenubarTest : public QObject {
  Q_OBJECT
private slots:
  void menusAndApplicationItemsInTheirPlaces();
  // QtTest pairs the two slots by name: the one ending in _data fills the table, then the other
  // runs once for each row. Rename both together.
  void shortcutTextsOfKeys_data();
  void shortcutTextsOfKeys();
  void openingRunsTheEnablingPass();
  void disabledShortcutHasNoEffect();
  void enabledShortcutWithoutHandlerLeavesTheKeyToTheField();
  void shortcutsFollowTheEnablingPass();
  void actionOfARebuiltMenuReachesTheNewItem();
  void currencyRowsShowTheirFlags();
};

void MenubarTest::menusAndApplicationItemsInTheirPlaces() {
  platform::FakeServices fakes;
  Menu bar;
  App::SetupHelpMenu(bar);
  platform::MenuResponder app;
  platform::CommandRouter router(bar, app);
  qtui::MenuBarRenderer renderer(router);
  QWidget window;
  QMenuBar* menubar = renderer.CreateMenuBar(&window);
  QStringList titles;
  for (QAction* a : menubar->actions()) titles << a->text();
  QCOMPARE(titles, QStringList({"File", "Edit", "Calculation", "Currency", "Window", "Help"}));
  // A second window's menubar shows the same menus.
  QWidget other;
  QMenuBar* second = renderer.CreateMenuBar(&other);
  // The pointers are compared, so the two bars must share one QMenu and not hold equal copies.
  QCOMPARE(second->actions().at(0)->menu(), menubar->actions().at(0)->menu());

  QMenu* file = renderer.MenuOf("FileMenu");
  QVERIFY(file);
  const QStringList fileTexts = Texts(file);
  // The tab splits the label from the shortcut, which QMenu draws in a column of its own. It is
  // part of the text only and binds no key.
  QCOMPARE(fileTexts.last(), QString("Quit Corvex\tCtrl+Q"));
  QCOMPARE(fileTexts.at(fileTexts.size() - 2), QString("-"));
  QCOMPARE(fileTexts.at(fileTexts.size() - 3), QString("Print Results...\tCtrl+P"));
  QVERIFY(!fileTexts.contains("About Corvex..."));
  const QStringList editTexts = Texts(renderer.MenuOf("EditMenu"));
  QCOMPARE(editTexts.mid(editTexts.size() - 3), QStringList({"Show Dates", "-", "Preferences..."}));
  QVERIFY(editTexts.contains("Start Date...\tCtrl+Shift+D"));
  QVERIFY(editTexts.contains("Today\tCtrl+-"));
  const QStringList helpTexts = Texts(renderer.MenuOf("HelpMenu"));
  QCOMPARE(helpTexts.first(), QString("Getting Started"));
  // The last seven entries are five items and two separators, so the About and update items have
  // to follow a separator at the very end of Help.
  QCOMPARE(helpTexts.mid(helpTexts.size() - 7),
           QStringList({"Frequently Asked Questions", "-", "Email Support", "Orvantek Web Site", "-", "About Corvex...",
                        "Check for Updates..."}));
  QCOMPARE(helpTexts.last(), QString("Check for Updates..."));
  // No currencies are set up in this test, so the menu holds a single "Currency" row above the
  // separator. currencyRowsShowTheirFlags covers the filled menu.
  QCOMPARE(Texts(renderer.MenuOf("CurrencyMenu")), QStringList({"Currency", "-", "Edit Currencies...\tCtrl+Alt+C"}));
  QMenu* calc = renderer.MenuOf("CalculationMenu");
  QAction* life = ActionNamed(calc, "CalculationSubLife");
  QVERIFY(life && life->menu());
  QCOMPARE(Texts(life->menu()).first(), QString("Probability"));
  // The position counts separators too, because Texts keeps them as entries; an item or separator
  // added higher up shifts both this index and the next.
  QCOMPARE(Texts(calc).at(11), QString("Show Details\tCtrl+D"));
  QCOMPARE(Texts(calc).at(12), QString("Next Calculation\tCtrl+>"));

  // Choosing About from its place in Help reaches the application's handler.
  int about = 0;
  // The comma expression counts the call and then returns true as the handler's result.
  app.SetMenuHandler("AppleMenuAbout", [&](platform::MenuItem&) { return ++about, true; });
  ActionNamed(renderer.MenuOf("HelpMenu"), "AppleMenuAbout")->trigger();
  QCOMPARE(about, 1);
}

void MenubarTest::shortcutTextsOfKeys_data() {
  // QtTest wants the streamed values to have exactly the column's type, hence the int casts on
  // keys and modifiers in the rows and the explicit QStringList.
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("mods");
  QTest::addColumn<QStringList>("texts");
  QTest::newRow("Ctrl+D") << int(Qt::Key_D) << int(Qt::ControlModifier) << QStringList{"Cmd+D"};
  QTest::newRow("Ctrl+Shift+D") << int(Qt::Key_D) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                << QStringList{"Cmd+Shift+D"};
  QTest::newRow("Ctrl+Alt+C") << int(Qt::Key_C) << int(Qt::ControlModifier | Qt::AltModifier)
                              << QStringList{"Cmd+Option+C"};
  QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << int(Qt::ControlModifier) << QStringList{"Cmd+-"};
  // Typing > needs Shift on many keyboards, so the key yields two texts, the one with Shift first.
  // The second is what finds an item such as Next Calculation, shown as Ctrl+>.
  QTest::newRow("Ctrl+Shift+>") << int(Qt::Key_Greater) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                << QStringList{"Cmd+Shift+>", "Cmd+>"};
  QTest::newRow("Ctrl+<") << int(Qt::Key_Less) << int(Qt::ControlModifier) << QStringList{"Cmd+<"};
  // From here on the rows expect no text at all: a key without Ctrl gives none, and neither does a
  // function key with it.
  QTest::newRow("D alone") << int(Qt::Key_D) << int(Qt::NoModifier) << QStringList{};
  QTest::newRow("Alt+C alone") << int(Qt::Key_C) << int(Qt::AltModifier) << QStringList{};
  QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << int(Qt::ControlModifier) << QStringList{};
}

void MenubarTest::shortcutTextsOfKeys() {
  QFETCH(int, key);
  QFETCH(int, mods);
  QFETCH(QStringList, texts);
  QKeyEvent e(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods));
  QStringList actual;
  for (const std::string& s : qtui::ShortcutTextsOf(e)) actual << QString::fromStdString(s);
  QCOMPARE(actual, texts);
  // replace changes a string in place, so it works on a copy of t: "Cmd+Option+C" must display as
  // "Ctrl+Alt+C". Rows with an empty list check nothing here.
  for (const QString& t : texts)
    QCOMPARE(qtui::DisplayShortcut(t.toStdString()), QString(t).replace("Cmd", "Ctrl").replace("Option", "Alt"));
}

void MenubarTest::openingRunsTheEnablingPass() {
  platform::FakeServices fakes;
  Menu bar;
  platform::MenuResponder app;
  platform::CommandRouter router(bar, app);
  // The enabling step captures this by reference, so changing it later takes effect at the next
  // pass without a new handler.
  bool lifePossible = false;
  // The step changes the model's items only. The checks below read the QActions, so they hold only
  // if the renderer carries the new state over after the pass.
  app.EnableMenuItems.Handle([&](platform::MenuBar& b) {
    b.Find("CalculationSubLife")->SetEnabled(lifePossible);
    b.Find("CalculationSubRoundingUp")->SetChecked(true);
    b.Find("CalculationDetail")->SetText("Hide Details");
    b.Find("CalculationSubAssets")->SetIcon("diamond");
    b.Find("EditClear")->SetVisible(false);
  });
  qtui::MenuBarRenderer renderer(router);
  QMenu* calc = renderer.MenuOf("CalculationMenu");
  // The signal is emitted by hand, which stands for opening the menu without putting a pop-up on
  // the screen.
  emit calc->aboutToShow();
  QVERIFY(!ActionNamed(calc, "CalculationSubLife")->isEnabled());
  QVERIFY(ActionNamed(calc, "CalculationSubRoundingUp")->isChecked());
  // The neighbouring item guards against a state that spreads: only the item that was checked may
  // show a mark, and likewise only the one given an icon below.
  QVERIFY(!ActionNamed(calc, "CalculationSubRoundingDown")->isChecked());
  QCOMPARE(ActionNamed(calc, "CalculationDetail")->text(), QString("Hide Details\tCtrl+D"));
  QVERIFY(!ActionNamed(calc, "CalculationSubAssets")->icon().isNull());
  QVERIFY(ActionNamed(calc, "CalculationSubBonds")->icon().isNull());
  lifePossible = true;
  emit calc->aboutToShow();
  QVERIFY(ActionNamed(calc, "CalculationSubLife")->isEnabled());
  QMenu* edit = renderer.MenuOf("EditMenu");
  emit edit->aboutToShow();
  // Texts leaves out invisible actions, so the hidden item has to be missing from the list.
  QVERIFY(!Texts(edit).contains("Clear"));
}

// Show Details (Ctrl+D) runs while enabled; an enabling step that disables it makes the same key
// do nothing, although the item was enabled when the menu was last shown.
void MenubarTest::disabledShortcutHasNoEffect() {
  platform::FakeServices fakes;
  Menu bar;
  platform::MenuResponder app;
  platform::CommandRouter router(bar, app);
  int details = 0;
  app.SetMenuHandler("CalculationDetail", [&](platform::MenuItem&) { return ++details, true; });
  bool detailsAvailable = true;
  app.EnableMenuItems.Handle([&](platform::MenuBar& b) { b.Find("CalculationDetail")->SetEnabled(detailsAvailable); });
  qtui::MenuBarRenderer renderer(router);
  QWidget window;
  renderer.CreateMenuBar(&window);
  auto* field = new QLineEdit(&window);
  window.show();
  field->setFocus();
  // Shows the menu once while the item is enabled, so its action starts out enabled and a later
  // refusal can't come from a stale disabled state.
  emit renderer.MenuOf("CalculationMenu")->aboutToShow();

  QTest::keyClick(field, Qt::Key_D, Qt::ControlModifier);
  QCOMPARE(details, 1);
  detailsAvailable = false;
  // No menu is opened after the flag changes, so the count can stay at 1 only if the key press
  // itself runs the enabling step.
  QTest::keyClick(field, Qt::Key_D, Qt::ControlModifier);
  QCOMPARE(details, 1);
  QVERIFY(!bar.Find("CalculationDetail")->Enabled());

  // The field's own select-all does not run either while Select All is disabled.
  app.EnableMenuItems.Handle([&](platform::MenuBar& b) { b.Find("EditSelectAll")->SetEnabled(false); });
  field->setText("12.5");
  // Starts from an empty selection, so that any selection found after the key was made by that
  // key.
  field->deselect();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QVERIFY(!field->hasSelectedText());
}

void MenubarTest::enabledShortcutWithoutHandlerLeavesTheKeyToTheField() {
  platform::FakeServices fakes;
  Menu bar;
  platform::MenuResponder app;
  platform::CommandRouter router(bar, app);
  qtui::MenuBarRenderer renderer(router);
  QWidget window;
  auto* field = new QLineEdit(&window);
  window.show();
  field->setFocus();
  field->setText("12.5");
  field->deselect();
  // Select All is enabled but has no handler on the responder, so nothing takes the command and
  // the line edit's own Ctrl+A selects the text.
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(field->selectedText(), QString("12.5"));
  // A key without a shortcut types as usual.
  field->setText("");
  // The d is the letter of Ctrl+D, but without Ctrl it has no shortcut text and must arrive as a
  // character.
  QTest::keyClicks(field, "7d");
  QCOMPARE(field->text(), QString("7d"));
}

// The enabling pass runs before the key is looked up: an item it shows gets its key, and the
// items of a menu it disables are out of reach (the key is taken and does nothing).
void MenubarTest::shortcutsFollowTheEnablingPass() {
  platform::FakeServices fakes;
  platform::MenuBar bar("MenuBar");
  auto& tools = bar.Append("ToolsMenu", "Tools");
  auto& hidden = tools.Append("ToolsHidden", "Hidden", "Cmd+J");
  // Hidden before any pass has run: Ctrl+J can find the item only after the enabling step has made
  // it visible.
  hidden.SetVisible(false);
  tools.Append("ToolsShown", "Shown", "Cmd+K");
  platform::MenuResponder app;
  platform::CommandRouter router(bar, app);
  std::vector<std::string> ran;
  app.SetMenuHandler("ToolsHidden", [&](platform::MenuItem&) { return ran.push_back("hidden"), true; });
  app.SetMenuHandler("ToolsShown", [&](platform::MenuItem&) { return ran.push_back("shown"), true; });
  bool menuEnabled = true;
  app.EnableMenuItems.Handle([&](platform::MenuBar& b) {
    b.Find("ToolsHidden")->SetVisible(true);
    // Only the parent menu is switched off; the item under Cmd+K keeps its own state, so the
    // refusal has to come from the menu above it.
    b.Find("ToolsMenu")->SetEnabled(menuEnabled);
  });
  // No menubar is put on the window in this test, so the shortcuts must work without a QMenuBar.
  qtui::MenuBarRenderer renderer(router);
  QWidget window;
  auto* field = new QLineEdit(&window);
  window.show();
  field->setFocus();
  QTest::keyClick(field, Qt::Key_J, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
  QCOMPARE(ran, (std::vector<std::string>{"hidden", "shown"}));
  menuEnabled = false;
  // Emptied first, so that text found after the key could only have come from it.
  field->setText("");
  QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
  QCOMPARE(ran.size(), size_t(2));
  QCOMPARE(field->text(), QString());
}

// An action made before its menu was rebuilt runs the command of the item that is there now.
void MenubarTest::actionOfARebuiltMenuReachesTheNewItem() {
  platform::FakeServices fakes;
  platform::MenuBar bar("MenuBar");
  auto& rows = bar.Append("RowsMenu", "Rows");
  // The rows share one name and differ by index, so a single handler serves them and tells them
  // apart by Index().
  auto build = [&rows](int count) {
    rows.RemoveAll();
    for (int i = 0; i < count; ++i) rows.Append("Row", "Row " + std::to_string(i), "", i);
  };
  build(3);
  platform::MenuResponder app;
  platform::CommandRouter router(bar, app);
  std::vector<int> chosen;
  app.SetMenuHandler("Row", [&](platform::MenuItem& item) { return chosen.push_back(item.Index()), true; });
  qtui::MenuBarRenderer renderer(router);
  QMenu* menu = renderer.MenuOf("RowsMenu");
  emit menu->aboutToShow();
  // Keeps pointers to the actions across the rebuild. The triggers below rely on the renderer
  // leaving these actions alive until then.
  const QList<QAction*> actions = menu->actions();
  QCOMPARE(actions.size(), 3);
  build(2);  // rebuilt behind the shown menu's back
  // After build(2) the rows have the indexes 0 and 1. The second action finds a new row with index
  // 1 and runs it; the third looks for 2, which no longer exists, so chosen ends as {1}.
  actions[1]->trigger();
  actions[2]->trigger();  // its row is gone: nothing runs
  QCOMPARE(chosen, std::vector<int>{1});
}

void MenubarTest::currencyRowsShowTheirFlags() {
  platform::FakeServices fakes;
  // The pictures have to be set up before the currency menu, whose second callback fetches the
  // flags from them.
  LoadPictures::SetupPictures();
  Menu bar;
  App::SetupCurrencyMenu(
      bar, 3, [](int i) { return "Currency " + std::to_string(i); },
      [](int i) { return LoadPictures::GetCountryFlag(i); });
  platform::MenuResponder app;
  platform::CommandRouter router(bar, app);
  qtui::MenuBarRenderer renderer(router);
  QMenu* currency = renderer.MenuOf("CurrencyMenu");
  emit currency->aboutToShow();
  QCOMPARE(Texts(currency),
           QStringList({"Currency 1", "Currency 2", "Currency 3", "-", "Edit Currencies...\tCtrl+Alt+C"}));
  const QList<QAction*> rows = currency->actions();
  for (int k = 0; k < 3; ++k) {
    // The action's data counts from 0 while the names come from callbacks counting from 1: the row
    // "Currency 1" carries 0.
    QCOMPARE(rows[k]->data().toInt(), k);
    const QIcon icon = rows[k]->icon();
    QVERIFY(!icon.isNull());
    // value(0) gives an invalid size if the icon has none, so the comparison fails instead of
    // reading past the list.
    QCOMPARE(icon.availableSizes().value(0), QSize(17, 13));
    // The flag's pixels, not an empty canvas.
    const QImage image = icon.pixmap(QSize(17, 13)).toImage();
    bool painted = false;
    // One pixel that isn't fully transparent is enough; both loops stop as soon as it is found.
    for (int y = 0; y < image.height() && !painted; ++y)
      for (int x = 0; x < image.width() && !painted; ++x) painted = qAlpha(image.pixel(x, y)) != 0;
    QVERIFY2(painted, qPrintable(QString("row %1").arg(k)));
  }
  LoadPictures::ResetForTesting();
}

// Makes the main function with its application object and runs the slots. The moc include after it
// is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(MenubarTest)
#include "tst_menubar.moc"
