// Every text fits its place in the interface language: the program runs in one language per
// process (the language and country come from the environment, as a user's session gives them;
// ctest runs it in all five), opens every window, dialog and sheet and every calculation's form
// with every combination of the options that change what it shows, the details headings of
// every schedule and each failure the update window tells, and measures each caption, button,
// check box, pop-up row, tab, column heading and menu title in the font it is drawn with against
// its room (tests/qt/textfit.h). A first test shows that the measure catches each kind of fault
// on a window made to have them; a last one that Qt's own dialogs speak the language.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/calculationmenu.h"
#include "app/wabout.h"
#include "app/wcheckforupdates.h"
#include "app/wprefs.h"
#include "calculatorcases.h"
#include "calculatordriver.h"
#include "currencies/wcurrencies.h"
#include "fitlanguage.h"
#include "lifetables/wlifetable.h"
#include "mainwindow/behaviour/wdateoptions.h"
#include "mainwindow/details/detailcolumns.h"
#include "platform/kinds.h"
#include "platform/services.h"
#include "qt/qtmenubar.h"
#include "tables/tablesfolder.h"
#include "tables/wvariableinteresteditfilename.h"
#include "tables/wvariableinteresteditperiod.h"
#include "tables/wvariableinterestedittable.h"
#include "temporaryhome.h"
#include "textfit.h"
#include "texts/localizedstring.h"
#include "widgets/exportfile.h"

namespace {

using fitlanguage::Language;
using fitlanguage::TypedHere;

// The option pop-ups whose rows are data (tables, countries, years): their rows must fit, but
// choosing one changes no caption.
const std::set<std::string> kDataPopups = {"PopupMainTable", "PopupLifeTableCountry", "PopupLifeTableYear",
                                           "PopupHolidayCountry"};

// What a window shows: every visible control's place and text, and its pop-ups' rows.
QString Appearance(const qtui::WindowHost& host) {
  QString out;
  for (const auto& c : host.Model().Controls()) {
    const qtui::ControlView* view = host.ViewOf(*c);
    if (!view || !view->Widget() || !view->Widget()->isVisible()) continue;
    QWidget* w = view->Widget();
    const QRect r = w->geometry();
    out += QString("%1(%2)@%3,%4,%5,%6:")
               .arg(QString::fromStdString(c->Name()))
               .arg(c->Index())
               .arg(r.x())
               .arg(r.y())
               .arg(r.width())
               .arg(r.height());
    if (auto* label = qobject_cast<QLabel*>(w))
      out += label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
      out += button->text();
    else if (auto* combo = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < combo->count(); ++i) out += combo->itemText(i) + "|";
    out += '\n';
  }
  return out;
}

}  // namespace

class LanguageFitTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void theMeasureCatchesEachKindOfFault();
  void everyCalculationWithEveryOption();
  void theDetailsHeadingsOfEverySchedule();
  void theDateOptionsSheet();
  void thePreferencesWindow();
  void theCurrenciesWindowAndItsSheets();
  void theRateTableEditorAndItsDialogs();
  void theLifeTableViewer();
  void theAboutAndUpdateWindows();
  void qtsOwnDialogsSpeakTheLanguage();
  void theSaveDialogsNameTheirFileTypesInTheLanguage();

private:
  qtui::WindowHost* HostOf(const platform::Window& w) { return app_.Program().Hosts().HostOf(w); }
  // The faults of an open window, named as given; fails when the window is not on screen.
  QStringList Check(const platform::Window& w, const QString& name);
  // The main window's faults in the state it is in and in every state that its option
  // pop-ups, from `from` on in the form's order, lead to.
  void WalkOptions(WMain& w, const QString& name, std::set<std::string> chosen, QStringList& faults, int& states);

  // Fails with the faults, each on its own line.
  static void ExpectNone(QStringList faults);

  QTemporaryDir home_;
  calculator::Driver app_;
  QString language_;
};

void LanguageFitTest::ExpectNone(QStringList faults) {
  faults.removeDuplicates();
  for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
  QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 texts do not fit (listed above)").arg(faults.size())));
}

void LanguageFitTest::initTestCase() {
  QVERIFY(home_.isValid());
  UseTemporaryHome(home_);
  language_ = Language().name;
  // The fonts measured are the ones drawn on this platform: the window font is DejaVu Sans
  // (fonts-dejavu-core), the face fontconfig gives for the system's sans serif.
  const QFontInfo font(QApplication::font());
  QVERIFY2(font.family() == "DejaVu Sans", qPrintable("the window font is " + font.family() + ", not DejaVu Sans"));
  QVERIFY(app_.Start());
  QCOMPARE(QString::fromStdString(texts::CurrentLanguage()), QString(Language().code));
}

void LanguageFitTest::cleanupTestCase() { app_.Quit(); }

QStringList LanguageFitTest::Check(const platform::Window& w, const QString& name) {
  QCoreApplication::processEvents();
  qtui::WindowHost* host = HostOf(w);
  if (!host || !host->isVisible()) return {language_ + ", " + name + ": not on screen"};
  // CORVEX_FIT_SHOTS names a folder for pictures of the windows as measured, to look at them:
  // every window but the main one, and the main window in three calculations.
  const QString shots = qEnvironmentVariable("CORVEX_FIT_SHOTS");
  const bool mainShown = name.startsWith("main window") && !name.contains('"') &&
                         (name.endsWith("CalculationAnnuity") || name.endsWith("CalculationCreditCards") ||
                          name.endsWith("CalculationInvestments"));
  if (!shots.isEmpty() && (mainShown || !name.startsWith("main window"))) {
    QString file = language_ + " " + name;
    file.replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
    host->window()->grab().save(shots + "/" + file + ".png");
  }
  // The main window's unit symbols and their subscripts. In the preferences, the update window
  // and the table-name dialog no caption is drawn smaller than its font to fit.
  const bool wholeFont = name.startsWith("preferences") || name.startsWith("check for updates") ||
                         name.startsWith("rate tables, table-name dialog");
  return textfit::Faults(*host, name, language_, {{"Prefix", "Notation"}}, wholeFont);
}

// A window with one fault of each kind, and one control of each kind that fits.
void LanguageFitTest::theMeasureCatchesEachKindOfFault() {
  platform::Window w("W");
  w.SetBounds(40, 40, 300, 200);
  auto add = [&w](auto* kind, const char* name, int left, int top, int width, int height) -> auto& {
    using Kind = std::remove_pointer_t<decltype(kind)>;
    auto& c = w.Add<Kind>(name);
    c.SetBounds(left, top, width, height);
    return c;
  };
  auto& cut = add(static_cast<platform::Label*>(nullptr), "CutLabel", 10, 10, 30, 16);
  cut.SetText("Hinzufügen:");
  auto& into = add(static_cast<platform::Label*>(nullptr), "IntoLabel", 10, 30, 80, 16);
  into.SetText("Perioden:");
  add(static_cast<platform::PushButton*>(nullptr), "NextButton", 70, 28, 60, 20).SetCaption("OK");
  add(static_cast<platform::PushButton*>(nullptr), "NarrowButton", 10, 60, 40, 20).SetCaption("Bearbeiten");
  add(static_cast<platform::CheckBox*>(nullptr), "NarrowBox", 10, 90, 50, 20).SetCaption("Automatisch");
  auto& popup = add(static_cast<platform::PopupMenu*>(nullptr), "NarrowPopup", 10, 120, 60, 22);
  popup.AddRow("ja");
  popup.AddRow("Driemaandelijkse");
  auto& edge = add(static_cast<platform::Label*>(nullptr), "EdgeLabel", 250, 150, 120, 16);
  edge.SetText("Beschreibung");
  add(static_cast<platform::Label*>(nullptr), "Fits", 150, 10, 100, 16).SetText("Rate:");
  // A paragraph whose closing line break has no room left under its text.
  auto& paragraph = add(static_cast<platform::Label*>(nullptr), "Paragraph", 150, 90, 100, 16);
  paragraph.SetMultiline(true);
  paragraph.SetText("Erste Zeile.\r");
  add(static_cast<platform::PushButton*>(nullptr), "Wide", 150, 60, 100, 20).SetCaption("Cancel");
  qtui::WindowHost host(w);
  w.Show();
  QVERIFY(QTest::qWaitForWindowExposed(&host));
  const QStringList faults = textfit::Faults(host, "Test", "German", {}, true);
  const QString all = faults.join('\n');
  for (const char* expected :
       {"German, Test: CutLabel \"Hinzufügen:\" is cut: needs", "IntoLabel \"Perioden:\" runs into NextButton",
        "NarrowButton \"Bearbeiten\" is cut", "NarrowBox \"Automatisch\" is cut",
        "NarrowPopup \"Driemaandelijkse\" does not fit the pop-up",
        "EdgeLabel \"Beschreibung\" runs past the window's right edge",
        "CutLabel \"Hinzufügen:\" is drawn smaller to fit", "Paragraph \"Erste Zeile. / \" is cut at its bottom"})
    QVERIFY2(all.contains(expected), qPrintable(QString("missing: %1 in\n%2").arg(expected, all)));
  QVERIFY2(!all.contains("Fits") && !all.contains("Wide") && !all.contains("\"ja\""), qPrintable(all));
  QCOMPARE(faults.size(), 8);

  // Headings, tabs and menu titles, on Qt's own widgets as the views make them.
  QWidget plain;
  plain.resize(200, 120);
  QTableView table(&plain);
  QStandardItemModel model(1, 2);
  model.setHorizontalHeaderLabels({"Anzeigen", "x"});
  table.setModel(&model);
  table.setGeometry(0, 0, 200, 60);
  table.horizontalHeader()->resizeSection(0, 30);
  QTabWidget tabs(&plain);
  tabs.setGeometry(0, 60, 80, 60);
  tabs.addTab(new QWidget, "Allgemein");
  tabs.addTab(new QWidget, "Wechselkurse");
  plain.show();
  QVERIFY(QTest::qWaitForWindowExposed(&plain));
  QCOMPARE(textfit::HeadingFaults(table).size(), 1);
  QVERIFY(textfit::HeadingFaults(table).first().contains("Anzeigen"));
  QVERIFY(!textfit::TabFaults(tabs).isEmpty());
  QMenuBar bar;
  for (const char* title : {"Ablage", "Bearbeiten", "Berechnung", "Währung", "Fenster", "Hilfe"}) bar.addMenu(title);
  bar.resize(120, 24);
  bar.show();
  QVERIFY(QTest::qWaitForWindowExposed(&bar));
  QVERIFY(!textfit::MenuBarFaults(bar).isEmpty());
  bar.resize(800, 24);
  QCoreApplication::processEvents();
  QVERIFY2(textfit::MenuBarFaults(bar).isEmpty(), qPrintable(textfit::MenuBarFaults(bar).join('\n')));
}

void LanguageFitTest::WalkOptions(WMain& w, const QString& name, std::set<std::string> chosen, QStringList& faults,
                                  int& states) {
  ++states;
  // A fault is told once, with the first state that shows it.
  const QString prefix = language_ + ", " + name + ": ";
  for (const QString& fault : Check(w, name)) {
    const QString what = fault.mid(prefix.size());
    if (std::none_of(faults.begin(), faults.end(), [&](const QString& f) { return f.endsWith(": " + what); }))
      faults << fault;
  }
  qtui::WindowHost* host = HostOf(w);
  // The first option pop-up on screen that this path has not chosen in yet.
  platform::PopupMenu* popup = nullptr;
  for (const auto& c : w.Controls()) {
    auto* p = dynamic_cast<platform::PopupMenu*>(c.get());
    if (!p || chosen.count(p->Name()) || kDataPopups.count(p->Name())) continue;
    if (!host->ViewOf(*p) || !host->ViewOf(*p)->Widget()->isVisible() || p->ListCount() < 2) continue;
    popup = p;
    break;
  }
  if (!popup) return;
  chosen.insert(popup->Name());
  const int first = popup->ListIndex();
  // Rows that show the same window lead to the same states: each appearance is walked once.
  std::set<QString> seen;
  for (int r = 0; r < popup->ListCount(); ++r) {
    if (popup->List(r) == "-") continue;
    popup->SetListIndex(r);
    QCoreApplication::processEvents();
    if (!seen.insert(Appearance(*host)).second) continue;
    WalkOptions(
        w, name + ", " + QString::fromStdString(popup->Name()) + " \"" + QString::fromStdString(popup->List(r)) + "\"",
        chosen, faults, states);
  }
  if (first >= 0 && first < popup->ListCount()) popup->SetListIndex(first);
  QCoreApplication::processEvents();
}

void LanguageFitTest::everyCalculationWithEveryOption() {
  WMain& w = app_.Main();
  QStringList faults;
  int states = 0;
  for (std::int32_t id : MCalculationMenu::CalculationOrder()) {
    app_.ChooseCalculation(id);
    const QString name = QString("main window, %1").arg(QString::fromStdString(MCalculationMenu::ItemNameOf(id)));
    WalkOptions(w, name, {}, faults, states);
    // The same with dates in place of periods where the calculation has them.
    const auto before = w.cv->ShowPeriodsDates;
    w.EditShowPeriodsDates();
    if (w.cv->ShowPeriodsDates != before) {
      WalkOptions(w, name + " (dates)", {}, faults, states);
      w.EditShowPeriodsDates();
    }
  }
  qInfo("%d states of the main window measured", states);
  ExpectNone(faults);
}

// The headings of every schedule against their columns, each schedule computed once: with the
// details shown, each calculation that has a schedule is chosen and its example's numbers are
// typed (the first column's heading follows what the schedule shows), then laid out again as a
// start straight into it does, and with dates in place of periods where it has them; the
// compound-interest factors in each of their groups.
void LanguageFitTest::theDetailsHeadingsOfEverySchedule() {
  WMain& w = app_.Main();
  app_.ShowDetails(true);
  auto* table = qobject_cast<QTableView*>(HostOf(w)->ViewOf(w.DetailField)->Widget());
  QVERIFY(table);
  QStringList faults;
  int schedules = 0;
  auto measure = [&](const QString& name) {
    QTRY_VERIFY_WITH_TIMEOUT(!HostOf(w)->ViewOf(w.ProgressBarCalculating)->Widget()->isVisible(), 5000);
    QCoreApplication::processEvents();
    for (const QString& f : textfit::HeadingFaults(*table))
      faults << QString("%1, %2: DetailField %3").arg(language_, name, f);
  };
  for (std::int32_t id : MCalculationMenu::CalculationOrder()) {
    app_.ChooseCalculation(id);
    if (!details::DetailLayout(w)) continue;
    ++schedules;
    const QString name = QString("details of %1").arg(QString::fromStdString(MCalculationMenu::ItemNameOf(id)));
    for (const calculator::Case& c : calculator::Cases()) {
      if (c.id != id) continue;
      for (const calculator::Input& input : c.inputs)
        if (input.field >= 0) app_.Give(calculator::Type(input.field, qPrintable(TypedHere(input.keys))));
      break;
    }
    measure(name);
    // As a start straight into the calculation lays the columns out: before any heading is
    // measured.
    w.Prefs().headerWidth.fill(0);
    w.DetailChange();
    measure(name + " (as at start-up)");
    if (id == Calc::Factors) {
      for (PopupChoices* popup : {&w.PopupFactorPaymentType, &w.PopupFactorCompoundingType}) {
        const int first = popup->ListIndex();
        for (int r = 0; r < popup->ListCount(); ++r) {
          if (popup->List(r) == "-") continue;
          popup->SetListIndex(r);
          measure(name + QString(", %1 \"%2\"")
                             .arg(QString::fromStdString(popup->Name()), QString::fromStdString(popup->List(r))));
        }
        popup->SetListIndex(first);
      }
    }
    const auto before = w.cv->ShowPeriodsDates;
    w.EditShowPeriodsDates();
    if (w.cv->ShowPeriodsDates != before) {
      measure(name + " (dates)");
      w.EditShowPeriodsDates();
    }
  }
  app_.ShowDetails(false);
  qInfo("the headings of %d schedules measured", schedules);
  QVERIFY(schedules >= 33);
  ExpectNone(faults);
}

void LanguageFitTest::theDateOptionsSheet() {
  WMain& w = app_.Main();
  w.ShowDateOptions();
  WDateOptions* sheet = w.DateOptions();
  QVERIFY(sheet);
  QTRY_VERIFY(HostOf(*sheet) && HostOf(*sheet)->isVisible());
  const QStringList faults = Check(*sheet, "date options");
  sheet->Close();
  QCoreApplication::processEvents();
  ExpectNone(faults);
}

void LanguageFitTest::thePreferencesWindow() {
  WPrefs& w = WPrefs::EditPrefs(app_.Program().Application().PreferencesFile(), app_.Program().Application().Flags());
  QStringList faults;
  for (int pane = 0; pane < static_cast<int>(w.PrefsPane.Captions().size()); ++pane) {
    w.PrefsPane.SetValue(pane);
    faults << Check(w, QString("preferences, pane %1").arg(pane + 1));
  }
  w.PrefsPane.SetValue(0);
  w.Close();
  QCoreApplication::processEvents();
  ExpectNone(faults);
}

void LanguageFitTest::theCurrenciesWindowAndItsSheets() {
  WCurrencies& w = app_.Program().Application().CurrenciesWindow().Window();
  QTRY_VERIFY(HostOf(w) && HostOf(w)->isVisible());
  QStringList faults;
  const int panes = static_cast<int>(w.TabPanelCurrencies.Captions().size());
  for (int pane = 0; pane < panes; ++pane) {
    w.TabPanelCurrencies.SetValue(pane);
    faults << Check(w, QString("currencies, pane %1").arg(pane + 1));
  }
  // The edit sheet of a currency and the find sheet.
  w.TabPanelCurrencies.SetValue(1);
  w.ListBoxECB.SetListIndex(0);
  w.ListBoxECB.DoubleClick();
  if (platform::Window* sheet = w.Sheet()) {
    faults << Check(*sheet, "currencies, edit sheet");
    sheet->Close();
  } else {
    faults << "no edit sheet";
  }
  QCoreApplication::processEvents();
  w.ButtonFind[1]->Push();
  if (platform::Window* sheet = w.Sheet()) {
    faults << Check(*sheet, "currencies, find sheet");
    sheet->Close();
  } else {
    faults << "no find sheet";
  }
  QCoreApplication::processEvents();
  w.TabPanelCurrencies.SetValue(0);
  w.SetModified(false);
  w.Close();
  QCoreApplication::processEvents();
  ExpectNone(faults);
}

void LanguageFitTest::theRateTableEditorAndItsDialogs() {
  TableEditorSlot& slot = app_.Program().Application().TableEditor();
  slot.ShowEditor();
  WVariableInterestEditTable* editor = slot.OpenEditor();
  QVERIFY(editor);
  QTRY_VERIFY(HostOf(*editor) && HostOf(*editor)->isVisible());
  QStringList faults = Check(*editor, "rate tables");
  // The period dialog as each of its buttons opens it, and the table-name dialog.
  editor->EditTableList.SetListIndex(0);
  for (platform::PushButton* button :
       {&editor->AddPeriodButton, &editor->EditPeriodButton, &editor->SplitPeriodButton}) {
    button->Push();
    WVariableInterestEditPeriod* dialog = editor->PeriodDialog();
    if (!dialog || !dialog->Visible()) {
      faults << QString("no period dialog from %1").arg(QString::fromStdString(button->Name()));
      continue;
    }
    faults << Check(*dialog, "rate tables, period dialog from " + QString::fromStdString(button->Name()));
    dialog->Close();
    QCoreApplication::processEvents();
  }
  // The table-name dialog in each of its modes, as the File menu's commands open it with the
  // editor in front: the current table's caption and name stand side by side in two of them.
  QMenu* file = app_.Program().Menus().MenuOf("FileMenu");
  QVERIFY(file);
  // A second table, so that one can be deleted.
  MTables::RateTableFolder& tables = editor->Tables();
  tables.CheckTablesFolder();
  QVERIFY(tables.editTables.size() >= 2);
  const auto first = MTables::TableFilePath(tables, tables.editTables[1]);
  QVERIFY(first);
  std::filesystem::copy_file(*first, first->parent_path() / "Second table");
  editor->CreateEditTableMenu();
  for (const char* command : {"FileNewTable", "FileDuplicateTable", "FileRenameTable", "FileDeleteTable"}) {
    emit file->aboutToShow();
    QAction* action = app_.MenuAction(command);
    if (!action || !action->isEnabled()) {
      faults << QString("%1 is not enabled").arg(command);
      continue;
    }
    action->trigger();
    if (WVariableInterestEditFilename* dialog = editor->TableNameDialog(); dialog && dialog->Visible()) {
      faults << Check(*dialog, QString("rate tables, table-name dialog from %1").arg(command));
      dialog->Close();
    } else {
      faults << QString("no table-name dialog from %1").arg(command);
    }
    QCoreApplication::processEvents();
  }
  editor->Close();
  QCoreApplication::processEvents();
  ExpectNone(faults);
}

void LanguageFitTest::theLifeTableViewer() {
  WLifeTable& w = WLifeTable::ShowWindow(app_.Program().Application().LifeTables(),
                                         app_.Program().Application().Output(), app_.Program().Application().Prefs());
  QTRY_VERIFY(HostOf(w) && HostOf(w)->isVisible());
  const QStringList faults = Check(w, "life tables");
  w.Close();
  QCoreApplication::processEvents();
  ExpectNone(faults);
}

void LanguageFitTest::theAboutAndUpdateWindows() {
  WAbout& about = app_.Program().Application().About();
  about.Show();
  QTRY_VERIFY(HostOf(about) && HostOf(about)->isVisible());
  QStringList faults = Check(about, "about");
  about.Close();
  WCheckForUpdates& updates = app_.Program().Application().UpdateCheck();
  updates.Show();
  // No request leaves the machine: the window is measured in each of its layouts.
  updates.TimerCheck.SetMode(platform::Timer::ModeOff);
  QTRY_VERIFY(HostOf(updates) && HostOf(updates)->isVisible());
  for (int mode : {0, 1, 2}) {
    updates.SetOptimumSizes(mode);
    faults << Check(updates, QString("check for updates, layout %1").arg(mode));
  }
  // Every failure the window tells: the server out of reach, for each reason it names (the
  // numbers without words of their own name the status), and an answer that is no feed.
  for (int number = 100; number <= 113; ++number) {
    updates.VersionSocket.SocketError(number);
    faults << Check(updates, QString("check for updates, failed with %1").arg(number));
  }
  updates.VersionSocket.PageReceived(200, "no feed");
  faults << Check(updates, "check for updates, unreadable answer");
  updates.Close();
  QCoreApplication::processEvents();
  ExpectNone(faults);
}

// Qt's own dialogs speak the interface language: the save dialog the program opens (its "Look
// in:" and "File name:") and the standard buttons of a message box. The words are Qt's own
// translations, as the system's qt6-translations-l10n gives them.
void LanguageFitTest::qtsOwnDialogsSpeakTheLanguage() {
  struct Words {
    const char* code;
    const char* lookIn;
    const char* fileName;
    const char* save;
    const char* cancel;
  };
  const Words kWords[] = {
      {"en", "Look in:", "File &name:", "Save", "Cancel"},
      {"it", "Cerca in:", "&Nome del file:", "Salva", "Annulla"},
      {"fr", "Voir dans :", "&Nom de fichier :", "Enregistrer", "Annuler"},
      {"nl", "Zoeken in:", "Bestands&naam:", "Opslaan", "Annuleren"},
      {"de", "Suchen in:", "Datei&name:", "Speichern", "Abbrechen"},
  };
  const Words* words = nullptr;
  for (const Words& w : kWords)
    if (QByteArray(w.code) == Language().code) words = &w;
  QVERIFY(words);
  QCOMPARE(app_.Program().QtTexts().Installed(), QByteArray(Language().code) != "en");

  QMessageBox box;
  box.setStandardButtons(QMessageBox::Save | QMessageBox::Cancel);
  QCOMPARE(box.button(QMessageBox::Save)->text(), QString(words->save));
  QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString(words->cancel));

  // The dialog is read while it is open, and then cancelled.
  QString lookIn, fileName;
  bool seen = false;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    poll.stop();
    seen = true;
    if (auto* label = dialog->findChild<QLabel*>("lookInLabel")) lookIn = label->text();
    if (auto* label = dialog->findChild<QLabel*>("fileNameLabel")) fileName = label->text();
    dialog->reject();
  });
  poll.start();
  platform::SaveFileRequest request;
  request.proposedName = "Corvex.txt";
  request.title = "Save";
  request.folder = home_.path().toStdString();
  QVERIFY(!platform::TheFileDialogs().AskSaveFile(request));
  QVERIFY(seen);
  QCOMPARE(lookIn, QString(words->lookIn));
  QCOMPARE(fileName, QString(words->fileName));
}

// The save dialogs of the three export kinds name their file type in the language, each with its
// extension, and list only the files of that extension: a folder with a file of each kind shows
// the one of the kind saved.
void LanguageFitTest::theSaveDialogsNameTheirFileTypesInTheLanguage() {
  struct Names {
    const char* code;
    const char* types[3];
  };
  const Names kNames[] = {
      {"en", {"Text", "Excel Workbook", "Rich Text Format"}},
      {"it", {"File di testo", "Cartella di lavoro di Excel", "Formato RTF"}},
      {"fr", {"Fichier texte", "Classeur Excel", "Format RTF"}},
      {"nl", {"Tekstbestand", "Excel-werkmap", "RTF-document"}},
      {"de", {"Textdatei", "Excel-Arbeitsmappe", "RTF-Dokument"}},
  };
  const Names* names = nullptr;
  for (const Names& n : kNames)
    if (QByteArray(n.code) == Language().code) names = &n;
  QVERIFY(names);
  const QString folder = home_.path() + "/filetypes";
  QVERIFY(QDir().mkpath(folder));
  const char* const kExtensions[3] = {"txt", "xlsx", "rtf"};
  for (const char* extension : kExtensions) {
    QFile file(folder + "/kept." + extension);
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  for (int kind = 0; kind < 3; ++kind) {
    // The dialog is read once its list shows the folder's files (or after five seconds), then
    // cancelled.
    QString shownType;
    QStringList listed;
    bool seen = false;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      auto* list = dialog->findChild<QListView*>("listView");
      const int rows = list && list->model() ? list->model()->rowCount(list->rootIndex()) : 0;
      if (rows == 0 && waited.elapsed() < 5000) return;
      poll.stop();
      seen = true;
      if (auto* types = dialog->findChild<QComboBox*>("fileTypeCombo")) shownType = types->currentText();
      for (int r = 0; r < rows; ++r) listed << list->model()->index(r, 0, list->rootIndex()).data().toString();
      dialog->reject();
    });
    poll.start();
    ExportFile::LastFolders lastFolders;
    lastFolders[static_cast<size_t>(kind)] = folder.toStdString();
    QVERIFY(!ExportFile::AskFile(lastFolders, kind, "Corvex" + ExportFile::Extension(kind), "", "Save Results..."));
    QVERIFY(seen);
    const QString extension = kExtensions[kind];
    QCOMPARE(shownType, QString::fromUtf8(names->types[kind]) + " (*." + extension + ")");
    QCOMPARE(listed, QStringList{"kept." + extension});
  }
}

// The language and the country's formats go into the environment before the application reads
// them.
int main(int argc, char** argv) {
  fitlanguage::UseLanguage();
  QApplication application(argc, argv);
  LanguageFitTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_languagefit.moc"
