// File > Save as Excel Document on screen: after an installment loan is calculated, the menu
// item is enabled, its command asks the (fake) save dialog and writes the export to the chosen
// file.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "controls/fakes.h"
#include "controls/services.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowapp.h"
#include "mainwindow/mainwindowsteps.h"
#include "qt/program.h"
#include "qt/qtmenubar.h"
#include "temporaryhome.h"

class ExportSaveTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void saveAsExcelDocumentWritesTheCalculatedLoan();

private:
  WMain& Main() { return MainWindowOf(*program_->Application().MainWindow()); }

  QTemporaryDir home_;
  std::unique_ptr<qtui::Program> program_;
  platform::FakeFileDialogs dialogs_;
};

void ExportSaveTest::initTestCase() {
  QVERIFY(home_.isValid());
  UseTemporaryHome(home_);
  program_ = std::make_unique<qtui::Program>([](WMainSteps& steps) {
    BindMainWindowSteps(steps);
    steps.ChangePopups.Bind([](WMain& w) { w.PopupMainTable.SetVisible(false); });
  });
  QVERIFY(program_->Start());
  platform::ServiceSet services = platform::InstalledServices();
  services.fileDialogs = &dialogs_;
  platform::InstallServices(services);
}

void ExportSaveTest::cleanupTestCase() { program_.reset(); }

void ExportSaveTest::saveAsExcelDocumentWritesTheCalculatedLoan() {
  WMain& w = Main();
  w.ChangeCalculation(Calc::Amortization);
  w.FieldInput(0).SetText("6");
  w.FieldInput(3).SetText("2");
  w.FieldInput(4).SetText("10,000");
  w.Calculate();
  QVERIFY(w.cv->ResultsCalculated);

  QMenu* file = program_->Menus().MenuOf("FileMenu");
  QVERIFY(file);
  emit file->aboutToShow();
  QAction* excel = nullptr;
  for (QAction* a : file->findChildren<QAction*>())
    if (a->objectName() == "FileSaveAsExcelDocument") excel = a;
  QVERIFY(excel);
  QVERIFY(excel->isEnabled());

  const std::filesystem::path chosen = std::filesystem::path(home_.path().toStdString()) / "loan.xls";
  dialogs_.answers = {chosen};
  excel->trigger();
  QCoreApplication::processEvents();
  QCOMPARE(dialogs_.asked.size(), size_t{1});
  QCOMPARE(QString::fromStdString(dialogs_.asked[0].proposedName), QString("Corvex Results.xls"));
  QVERIFY(std::filesystem::exists(chosen));
  std::ifstream in(chosen, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  QVERIFY2(text.rfind("Corvex\r" + w.CalculationTitle.Text() + "\r\r", 0) == 0, text.c_str());
  QVERIFY2(text.find(w.BevelButtonResult(0).Caption() + "\t" + w.BevelButtonResult(0).Result() + "\r") !=
               std::string::npos,
           text.c_str());
}

QTEST_MAIN(ExportSaveTest)
#include "tst_exportsave.moc"
