// Printing a long schedule from the main window into a PDF file, as a job from the print dialog:
// an annuity of 100 years of daily payments (12.5 %, 100 a day, 36,501 rows) against the same
// annuity over one year (366 rows), the reference. Each printout runs in a fresh child process,
// long and reference taking turns; a child reports
//   - the growth of its peak memory while printing: the peak (VmHWM) is set back to the resident
//     size just before the print command, and read again when the file is in place;
//   - the longest stretch the window's thread is busy while printing: the print command itself,
//     and the longest gap between the ticks of a 1 ms timer less its millisecond.
// Targets for the long schedule: under 5 MB of peak growth, no stretch over 50 ms.
//
//   xvfb-run -s "-screen 0 1280x1024x24" build/bin/bench_printschedule [pairs]
//   (or QT_QPA_PLATFORM=offscreen build/bin/bench_printschedule [pairs])
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "mainwindow/printing/printjob.h"
#include "qt/pdfprinting.h"
#include "qt/program.h"
#include "qt/qtdesktop.h"
#include "qt/qtprinting.h"
#include "qt/temporaryhome.h"
#include "qt/windowhost.h"
#include "widgets/mprinting.h"

namespace {

// A field of /proc/self/status in kB.
long StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(line.find(':') + 1));
  return -1;
}

// Sets the peak resident size back to the resident size.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

class PdfJobs : public MPrinting::PrintingSystem {
public:
  QString file;
  bool PageSetupDialog(MPrinting::PrinterSetup&) override { return false; }
  std::unique_ptr<MPrinting::Graphics> OpenPrinterDialog(const MPrinting::PrinterSetup&) override {
    auto job =
        std::make_unique<qtui::QtPrintJob>(pdfprinting::PdfPrinting::Printer(file), qtui::CataloguePrintJobWords());
    if (!job->IsActive()) return nullptr;
    return job;
  }
  MPrinting::PrinterSetup SetupFromString(const std::string&) override { return {}; }
};

void Wait(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
    // Outside an event loop the objects that delete themselves later wait for this.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The child: prints the annuity of `years` years, one line of figures on standard output.
int Child(const char* years) {
  QTemporaryDir home;
  UseTemporaryHome(home);
  int pages = 0;
  qtui::Program program([&pages](WMainSteps& steps) {
    BindMainWindowSteps(steps);
    steps.PrintCountPages.Bind([&pages](WMain& w, MPrinting::PrintPage& page) {
      PrintCountPages(w, page);
      pages = page.totalPages;
    });
  });
  if (!program.Start()) return 2;
  WMain& w = MainWindowOf(*program.Application().MainWindow());
  PdfJobs printing;
  printing.file = home.filePath("schedule.pdf");
  MPrinting::InstallPrintingSystem(&printing);
  App::Application::Current()->Output().pageSetup =
      qtui::QtPrintingSystem::SetupOf(*pdfprinting::PdfPrinting::Printer(home.filePath("setup.pdf")));

  w.ChangeCalculation(Calc::Annuity);
  w.DetailShow(true);
  w.PopupPeriods(0).SetValue(365);
  w.PopupPeriods(1).SetValue(365);
  // Rate, term in years, payment.
  const std::string inputs[] = {"12.5", "", "", years, "100", ""};
  for (int i = 0; i < 6; ++i)
    for (char c : inputs[i]) w.FieldInput(i).TypeKey(std::string(1, c));
  Wait([&] { return w.cv->ResultsCalculated && w.DetailField.ListCount() > 0; }, 120000);
  const int rows = w.DetailField.ListCount();
  QApplication::processEvents();

  long longestGap = 0;
  QElapsedTimer sinceTick;
  QTimer ticks;
  ticks.setTimerType(Qt::PreciseTimer);
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    longestGap = std::max<long>(longestGap, sinceTick.elapsed() - 1);
    sinceTick.restart();
  });

  ResetPeak();
  const long before = StatusKb("VmRSS:");
  QElapsedTimer clock;
  clock.start();
  w.PrintResults();
  const long command = clock.elapsed();
  sinceTick.start();
  ticks.start(1);
  Wait([] { return qtui::QtPrintJob::Running() == 0; }, 600000);
  ticks.stop();
  const long total = clock.elapsed();
  const long peak = StatusKb("VmHWM:");
  std::printf("%d %d %ld %.1f %ld %ld\n", rows, pages, total, (peak - before) / 1024.0, command,
              std::max(command, longestGap));
  MPrinting::InstallPrintingSystem(nullptr);
  return QFile::exists(printing.file) ? 0 : 3;
}

struct Figures {
  int rows = 0, pages = 0;
  long ms = 0;
  double peakMb = 0;
  long commandMs = 0, longestMs = 0;
};

bool RunChild(const QString& program, const char* years, Figures& f) {
  QProcess child;
  child.start(program, {"--child", years});
  if (!child.waitForFinished(900000) || child.exitCode() != 0) return false;
  const QStringList v = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(' ');
  if (v.size() != 6) return false;
  f = {v[0].toInt(), v[1].toInt(), v[2].toLong(), v[3].toDouble(), v[4].toLong(), v[5].toLong()};
  return true;
}

void Print(const char* what, const Figures& f) {
  std::printf("%-9s %6d rows %4d pages %7ld ms  peak +%6.1f MB  command %4ld ms  longest stretch %4ld ms\n", what,
              f.rows, f.pages, f.ms, f.peakMb, f.commandMs, f.longestMs);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--child") {
    QApplication application(argc, argv);
    return Child(argv[2]);
  }
  QCoreApplication application(argc, argv);
  const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  std::vector<Figures> longs, references;
  for (int k = 0; k < pairs; ++k) {
    Figures f;
    if (!RunChild(application.applicationFilePath(), "100", f)) return std::printf("the long printout failed\n"), 1;
    Print("100 years", f);
    longs.push_back(f);
    if (!RunChild(application.applicationFilePath(), "1", f)) return std::printf("the reference failed\n"), 1;
    Print("1 year", f);
    references.push_back(f);
  }
  auto median = [](std::vector<Figures> v, auto field) {
    std::sort(v.begin(), v.end(), [&](const Figures& a, const Figures& b) { return a.*field < b.*field; });
    return v[v.size() / 2].*field;
  };
  std::printf(
      "median    100 years: peak +%.1f MB, longest stretch %ld ms; 1 year: peak +%.1f MB, longest stretch %ld ms\n",
      median(longs, &Figures::peakMb), median(longs, &Figures::longestMs), median(references, &Figures::peakMb),
      median(references, &Figures::longestMs));
  return 0;
}
