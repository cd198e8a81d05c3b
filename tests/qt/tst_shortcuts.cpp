// Every menu shortcut of every window does what its menu item does: the key, pressed where the
// user's focus is, and the item, chosen from the window's menubar, leave the same clipboard
// text, open the same windows and dialogs and change the same state. In the lists of the
// rate-table editor and of the life-table viewer Ctrl+C copies the selected row as Edit > Copy
// does (not the cell under the list's cursor), and opens nothing; Ctrl+T opens the table editor
// on the table that the calculation in front uses. The preferences, a modal window, keep their
// keys: no shortcut reaches the windows behind them.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "app/wprefs.h"
#include "currencies/wcurrencies.h"
#include "lifetables/wlifetable.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "menuactions.h"
#include "platform/services.h"
#include "platform/window.h"
#include "prefs/cxdocvalues.h"
#include "qt/program.h"
#include "qt/qtmenubar.h"
#include "qt/windowhost.h"
#include "tables/tableimage.h"
#include "tables/tablesprefs.h"
#include "tables/wvariableinterestedittable.h"
#include "temporaryhome.h"
#include "widgets/mprinting.h"

namespace {

// Save and print dialogs and alerts that count what was asked of them, and cancel.
class ShortcutCountingServices : public platform::FileDialogs,
                                 public MPrinting::PrintingSystem,
                                 public platform::AlertPresenter {
public:
  std::optional<std::filesystem::path> AskSaveFile(const platform::SaveFileRequest&) override {
    ++saves;
    return std::nullopt;
  }
  bool PageSetupDialog(MPrinting::PrinterSetup&) override {
    ++prints;
    return false;
  }
  std::unique_ptr<MPrinting::Graphics> OpenPrinterDialog(const MPrinting::PrinterSetup&) override {
    ++prints;
    return nullptr;
  }
  MPrinting::PrinterSetup SetupFromString(const std::string&) override { return {}; }
  int Show(const platform::AlertRequest& request) override {
    alerts << QString::fromStdString(request.message);
    return 2;
  }
  int saves = 0;
  int prints = 0;
  QStringList alerts;
};

// What a command left behind that a user sees.
struct ShortcutEffect {
  QString clipboard;
  QStringList windows;  // the visible windows, front first
  int saves = 0;
  int prints = 0;
  QStringList alerts;
  int calculation = 0;
  bool details = false;
  QString focusedText;  // the text of the focused field, or of the focused list's selection
  bool operator==(const ShortcutEffect&) const = default;
};

QString Describe(const ShortcutEffect& e) {
  return QString(
             "clipboard \"%1\", windows [%2], saves %3, prints %4, alerts [%5], calculation %6, details %7, "
             "focus \"%8\"")
      .arg(e.clipboard, e.windows.join(", "))
      .arg(e.saves)
      .arg(e.prints)
      .arg(e.alerts.join(" | "))
      .arg(e.calculation)
      .arg(e.details)
      .arg(e.focusedText);
}

// The key of a shortcut text of the model ("Cmd+Shift+D", "Cmd+Option+C", "Cmd+-").
struct ShortcutKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

std::optional<ShortcutKey> KeyOf(const std::string& shortcut) {
  Qt::KeyboardModifiers mods;
  std::string rest = shortcut;
  for (;;) {
    const auto plus = rest.find('+');
    if (plus == std::string::npos || plus + 1 >= rest.size()) break;
    const std::string word = rest.substr(0, plus);
    if (word == "Cmd")
      mods |= Qt::ControlModifier;
    else if (word == "Shift")
      mods |= Qt::ShiftModifier;
    else if (word == "Option")
      mods |= Qt::AltModifier;
    else
      break;
    rest = rest.substr(plus + 1);
  }
  if (rest.size() != 1) return std::nullopt;
  const char c = rest[0];
  // ">" and "<" are typed with Shift on most layouts; the key code is the symbol's.
  if (c == '>' || c == '<') mods |= Qt::ShiftModifier;
  if (c >= 'a' && c <= 'z') return ShortcutKey{static_cast<Qt::Key>(c - 'a' + 'A'), mods};
  return ShortcutKey{static_cast<Qt::Key>(c), mods};
}

// A key as the X11 keyboard delivers it: with Ctrl a letter's text is its control character
// (Ctrl+C gives 3, the character of Enter), which QTest's own clicks leave out.
void PressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  if ((modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
    const QString text(QChar(char16_t(key - Qt::Key_A + 1)));
    QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
    return;
  }
  QTest::keyClick(target, key, modifiers);
}

}  // namespace

class ShortcutsTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void init();
  void tabFollowsTheReadingOrderInAStartStraightIntoAnnuity();
  void aShortcutDoesWhatItsItemDoes_data();
  void aShortcutDoesWhatItsItemDoes();
  void copyInAListCopiesTheSelectedRowAndOpensNothing_data();
  void copyInAListCopiesTheSelectedRowAndOpensNothing();
  void ctrlTOpensTheEditorOnTheTableInUse();
  void noShortcutPassesThePreferences();

private:
  WMain& Main() { return MainWindowOf(*program_->Application().MainWindow()); }
  qtui::WindowHost* HostOf(const platform::Window& w) { return program_->Hosts().HostOf(w); }
  bool Activate(platform::Window& w);
  // Puts the window in the state the commands start from, in front with the keys.
  platform::Window* Prepare(const QString& window);
  // Closes every window but the main window.
  void CloseOthers();
  ShortcutEffect EffectNow();
  QWidget* KeyTarget(platform::Window& w);
  // Chooses the item from the menubar of the window in front, as a click does.
  bool ChooseFromMenu(platform::Window& w, const QString& item);

  QTemporaryDir home_;
  std::unique_ptr<qtui::Program> program_;
  ShortcutCountingServices counting_;
  platform::ServiceSet saved_;
};

void ShortcutsTest::initTestCase() {
  QVERIFY(home_.isValid());
  UseTemporaryHome(home_);
  // Two rate tables, so that the calculation's table differs from the editor's first one.
  const std::filesystem::path tables =
      std::filesystem::path(home_.path().toStdString()) / "Documents" / "Corvex Tables";
  std::filesystem::create_directories(tables);
  std::ofstream(tables / "Alpha", std::ios::binary) << tablestest::Image(tablestest::kDefault);
  std::ofstream(tables / "Beta", std::ios::binary) << tablestest::Image(tablestest::kDefault);
  program_ = std::make_unique<qtui::Program>([](WMainSteps& steps) { BindMainWindowSteps(steps); });
  // The last run ended in Annuity: the program starts straight into it.
  CXDocValues stored(nullptr, DocumentDefaults{});
  stored.Calculation = Calc::Annuity;
  stored.SaveValuesToPlist();
  QVERIFY(program_->Start());
  saved_ = platform::InstalledServices();
  platform::ServiceSet set = saved_;
  set.fileDialogs = &counting_;
  set.alerts = &counting_;
  platform::InstallServices(set);
  MPrinting::InstallPrintingSystem(&counting_);
}

void ShortcutsTest::cleanupTestCase() {
  MPrinting::InstallPrintingSystem(nullptr);
  platform::InstallServices(saved_);
  CloseOthers();
  program_.reset();
}

void ShortcutsTest::init() {
  CloseOthers();
  QVERIFY(Activate(Main()));
}

bool ShortcutsTest::Activate(platform::Window& w) {
  platform::Desktop::BringToFront(w);
  qtui::WindowHost* host = HostOf(w);
  if (!host) return false;
  host->activateWindow();
  return QTest::qWaitForWindowActive(host);
}

void ShortcutsTest::CloseOthers() {
  for (int round = 0; round < 4; ++round)
    for (platform::Window* w : platform::Desktop::Windows())
      if (w != &Main()) {
        // A sheet's Cancel, then the close box.
        if (!w->TypeKey("\x1B") && w->Visible()) w->Close();
      }
  QCoreApplication::processEvents();
}

QWidget* ShortcutsTest::KeyTarget(platform::Window& w) {
  qtui::WindowHost* host = HostOf(w);
  QWidget* focused = QApplication::focusWidget();
  return focused && focused->window() == host ? focused : host;
}

platform::Window* ShortcutsTest::Prepare(const QString& window) {
  CloseOthers();
  App::Application& app = program_->Application();
  WMain& main = Main();
  main.ChangeCalculation(Calc::EffectiveRates);
  if (main.values->DetailShown) main.PopupArrowDetails.SetValue(false);
  QGuiApplication::clipboard()->setText("7");
  counting_ = {};
  platform::Window* w = nullptr;
  platform::Control* focus = nullptr;
  if (window == "main") {
    w = &main;
    focus = &main.FieldInput(0);
  } else if (window == "editor") {
    app.TableEditor().ShowEditor();
    auto* editor = app.TableEditor().OpenEditor();
    w = editor;
    if (editor) {
      editor->EditTableList.SetListIndex(0);
      focus = &editor->EditTableList;
    }
  } else if (window == "viewer") {
    WLifeTable& viewer = WLifeTable::ShowWindow(app.LifeTables(), app.Output(), app.Prefs());
    w = &viewer;
    viewer.ListLifeTable.SetListIndex(1);
    focus = &viewer.ListLifeTable;
  } else if (window == "currencies") {
    app.Router().Choose("EditCurrencies");
    w = app.CurrenciesWindow().OpenWindow();
  }
  if (!w || !Activate(*w)) return nullptr;
  if (auto* list = dynamic_cast<platform::ListBox*>(focus)) {
    // The user clicks a cell of the row: the list's own cursor stands there too, where a list
    // would copy that one cell.
    auto* table = qobject_cast<QTableView*>(HostOf(*w)->ViewOf(*list)->Widget());
    if (!table) return nullptr;
    QCoreApplication::processEvents();
    const int row = list->ListIndex();
    const QRect cell = table->visualRect(table->model()->index(row, 2));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    if (list->ListIndex() != row || table->currentIndex().column() != 2) return nullptr;
  }
  if (focus) {
    focus->SetFocus();
    if (auto* field = dynamic_cast<platform::TextField*>(focus)) {
      field->SetText("5");
      field->SetSelection(0, field->Length());
    }
  }
  QCoreApplication::processEvents();
  return w;
}

ShortcutEffect ShortcutsTest::EffectNow() {
  QCoreApplication::processEvents();
  ShortcutEffect e;
  e.clipboard = QGuiApplication::clipboard()->text();
  for (platform::Window* w : platform::Desktop::Windows())
    if (w->Visible()) e.windows << QString::fromStdString(w->Name());
  e.saves = counting_.saves;
  e.prints = counting_.prints;
  e.alerts = counting_.alerts;
  e.calculation = Main().values->Calculation;
  e.details = Main().values->DetailShown;
  if (platform::Window* front = platform::Desktop::Front()) {
    if (auto* field = dynamic_cast<platform::TextField*>(front->Focus()))
      e.focusedText = QString::fromStdString(field->Text() + "|" + field->SelText());
    else if (auto* list = dynamic_cast<platform::ListBox*>(front->Focus()))
      e.focusedText = QString::number(list->ListIndex());
  }
  return e;
}

bool ShortcutsTest::ChooseFromMenu(platform::Window& w, const QString& item) {
  qtui::WindowHost* host = HostOf(w);
  QMenuBar* bar = host ? host->findChild<QMenuBar*>() : nullptr;
  if (!bar) return false;
  // Opening the menus runs the enabling pass, as a click on the menu's title does.
  program_->Menus().Refresh();
  for (QAction* top : bar->actions()) {
    QMenu* menu = top->menu();
    if (!menu) continue;
    if (QAction* a = ActionNamed(menu, item)) {
      if (a->isEnabled() && top->isEnabled()) a->trigger();
      return true;
    }
  }
  return false;
}

// Tab pressed on the rendered window, from the first field once round: the focus goes row by
// row from the top, each row from the left, and closes the cycle once.
void ShortcutsTest::tabFollowsTheReadingOrderInAStartStraightIntoAnnuity() {
  WMain& main = Main();
  QCOMPARE(main.values->Calculation, Calc::Annuity);
  main.FieldInput(0).SetFocus();
  QCoreApplication::processEvents();
  std::vector<const platform::Control*> cycle{main.Focus()};
  for (int i = 0; i < 40; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const platform::Control* now = main.Focus();
    QVERIFY(now);
    // The widget with the keys is the view of the control the model focused.
    QCOMPARE(QApplication::focusWidget(), HostOf(main)->ViewOf(*now)->Widget());
    if (now == cycle.front()) break;
    cycle.push_back(now);
  }
  auto readsBefore = [](const platform::Control* b, const platform::Control* a) {
    const int overlap = std::min(a->Top() + a->Height(), b->Top() + b->Height()) - std::max(a->Top(), b->Top());
    if (overlap * 2 >= std::min(a->Height(), b->Height())) return b->Left() < a->Left();
    return b->Top() < a->Top();
  };
  int backs = 0;
  QString names;
  for (std::size_t i = 0; i < cycle.size(); ++i) {
    if (readsBefore(cycle[(i + 1) % cycle.size()], cycle[i])) ++backs;
    names += QString("%1%2(%3,%4) ")
                 .arg(QString::fromStdString(cycle[i]->Name()))
                 .arg(cycle[i]->Index() < 0 ? QString() : QString::number(cycle[i]->Index()))
                 .arg(cycle[i]->Left())
                 .arg(cycle[i]->Top());
  }
  QVERIFY2(backs == 1, qPrintable(names));
}

void ShortcutsTest::aShortcutDoesWhatItsItemDoes_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("shortcut");
  std::vector<std::pair<std::string, std::string>> items;
  program_->Application().Router().Bar().ForEach([&](platform::MenuItem& m) {
    // Quitting ends the program under test.
    if (!m.Shortcut().empty() && m.Count() == 0 && m.Name() != "FileQuit") items.emplace_back(m.Name(), m.Shortcut());
  });
  for (const char* window : {"main", "editor", "viewer", "currencies"})
    for (const auto& [name, shortcut] : items)
      QTest::addRow("%s %s %s", window, name.c_str(), shortcut.c_str())
          << window << QString::fromStdString(name) << QString::fromStdString(shortcut);
}

void ShortcutsTest::aShortcutDoesWhatItsItemDoes() {
  QFETCH(QString, window);
  QFETCH(QString, item);
  QFETCH(QString, shortcut);
  const auto key = KeyOf(shortcut.toStdString());
  QVERIFY2(key, qPrintable(shortcut));

  platform::Window* w = Prepare(window);
  QVERIFY(w);
  const ShortcutEffect before = EffectNow();
  PressKey(KeyTarget(*w), key->key, key->modifiers);
  const ShortcutEffect byKey = EffectNow();

  w = Prepare(window);
  QVERIFY(w);
  QCOMPARE(Describe(EffectNow()), Describe(before));
  QVERIFY2(ChooseFromMenu(*w, item), qPrintable(item));
  const ShortcutEffect byMenu = EffectNow();
  QVERIFY2(byKey == byMenu, qPrintable("by key:  " + Describe(byKey) + "\nby menu: " + Describe(byMenu)));
}

void ShortcutsTest::copyInAListCopiesTheSelectedRowAndOpensNothing_data() {
  QTest::addColumn<QString>("window");
  QTest::newRow("rate-table editor") << "editor";
  QTest::newRow("life-table viewer") << "viewer";
}

void ShortcutsTest::copyInAListCopiesTheSelectedRowAndOpensNothing() {
  QFETCH(QString, window);
  platform::Window* w = Prepare(window);
  QVERIFY(w);
  auto* list = dynamic_cast<platform::ListBox*>(w->Focus());
  QVERIFY(list);
  const int row = list->ListIndex();
  QVERIFY(row >= 0);
  // The list's own cursor on a cell of the second column, where a list would copy that cell.
  QString expected;
  for (int c = 0; c < list->ColumnCount(); ++c) expected += QString::fromStdString(list->Cell(row, c)) + '\t';
  const ShortcutEffect before = EffectNow();
  PressKey(KeyTarget(*w), Qt::Key_C, Qt::ControlModifier);
  const ShortcutEffect after = EffectNow();
  QVERIFY2(after.clipboard.startsWith(expected), qPrintable(after.clipboard));
  QCOMPARE(after.windows, before.windows);
  QCOMPARE(after.alerts, QStringList());
}

void ShortcutsTest::ctrlTOpensTheEditorOnTheTableInUse() {
  WMain& main = Main();
  main.ChangeCalculation(Calc::CompoundInterestDates);
  main.PopupFixedVariableInterest.SetValue(1);
  QVERIFY(main.PopupMainTable.Visible());
  // The table in use is the second of the folder, and the editor last showed the first.
  MTables::CurrentEditTableName(program_->Application().RateTables()) = "Alpha";
  const int beta = [&] {
    for (int r = 0; r < main.PopupMainTable.ListCount(); ++r)
      if (main.PopupMainTable.List(r) == "Beta") return r;
    return -1;
  }();
  QVERIFY(beta >= 0);
  main.PopupMainTable.SetListIndex(beta);
  QVERIFY(Activate(main));
  PressKey(KeyTarget(main), Qt::Key_T, Qt::ControlModifier);
  auto* editor = program_->Application().TableEditor().OpenEditor();
  QVERIFY(editor);
  QCOMPARE(QString::fromStdString(editor->EditTableMenu.Text()), QString("Beta"));
  // Open behind the main window, the editor switches to the table as it comes to the front.
  main.PopupMainTable.SetListIndex(beta == 0 ? 1 : 0);
  QVERIFY(Activate(main));
  PressKey(KeyTarget(main), Qt::Key_T, Qt::ControlModifier);
  QCOMPARE(editor->EditTableMenu.Text(), main.PopupMainTable.Text());
  main.PopupFixedVariableInterest.SetValue(0);
}

void ShortcutsTest::noShortcutPassesThePreferences() {
  WPrefs& prefs = WPrefs::EditPrefs(program_->Application().PreferencesFile(), program_->Application().Flags());
  qtui::WindowHost* host = HostOf(prefs);
  QVERIFY(host);
  QTRY_VERIFY(host->isActiveWindow());
  counting_ = {};
  const ShortcutEffect before = EffectNow();
  program_->Application().Router().Bar().ForEach([&](platform::MenuItem& m) {
    const auto key = KeyOf(m.Shortcut());
    if (!key || m.Count() > 0) return;
    PressKey(KeyTarget(prefs), key->key, key->modifiers);
  });
  ShortcutEffect after = EffectNow();
  // The preferences' own fields take the editing keys.
  after.focusedText = before.focusedText;
  QCOMPARE(Describe(after), Describe(before));
  QVERIFY(WPrefs::Current() == &prefs && host->isVisible());
  QTest::keyClick(KeyTarget(prefs), Qt::Key_Escape);
  QTRY_VERIFY(!WPrefs::Current() || !WPrefs::Current()->Visible());
}

QTEST_MAIN(ShortcutsTest)
#include "tst_shortcuts.moc"
