// Printing a long schedule of the main window into a PDF file: the annuity of 100 years of daily
// payments (12.5 %, 100 a day, 36,501 rows, details open) on the page that the page-setup dialog
// gives when it is confirmed as it opens. Every printout runs in a fresh child process; two parts,
// each a number of pairs whose two sides take turns:
//
//   stalls: File > Print Results as the user prints, through the page-setup dialog (confirmed)
//     and the print dialog, where "Print to File (PDF)" and a file name are chosen and Print is
//     clicked. From that click until the file is in place, a 1 ms timer ticks on the window's
//     thread: the longest gap between two ticks, less the millisecond, is the longest the window
//     was stalled (the click's own stretch included). The other side of the pair is the same
//     annuity over one year (366 rows). Each child also gives the time from the click until the
//     file is in place and the growth of its peak memory (the peak, VmHWM, set back to the
//     resident size at the click). Targets for the 100 years: no stall over 50 ms, under 5 MB of
//     peak growth.
//
//   reference: the print of the 100 years as the print dialog's job does it (the dialog left out),
//     from the print command until the file is in place, against a plain Qt program that prints
//     the same texts in the same fonts and sizes at the same places on the same pages through a
//     QPdfWriter into a file, drawing straight from start to end: the texts and places are those
//     the printout lays out, recorded once before the pairs from Corvex's own layout (right-aligned
//     texts as their right edge, which the reference measures itself), and held by the reference
//     as QStrings before its clock starts. Wall time and process CPU time of each side, the ratio
//     pair by pair, the medians of the ratios. Target: at most 1.2. After the first pair the two
//     files are compared page by page (pdftotext): the reference must print the same pages.
//
//   xvfb-run -s "-screen 0 1280x1024x24" build/bin/bench_printschedule [--pairs=3] [--part=stalls|reference]
//   (or QT_QPA_PLATFORM=offscreen build/bin/bench_printschedule ...; --keep=DIR keeps the PDFs of
//   the first pair in DIR: stalls-100.pdf, stalls-1.pdf, corvex.pdf, reference.pdf)
//
// The instructions of the two prints, repeatable on a busy machine: the children alone, under
// callgrind, which then counts the timed span only:
//   build/bin/bench_printschedule --child=record /tmp/record
//   valgrind --tool=callgrind --collect-atstart=no build/bin/bench_printschedule --child=corvex
//   valgrind --tool=callgrind --collect-atstart=no build/bin/bench_printschedule --child=reference /tmp/record
//   /tmp/r.pdf
#include <malloc.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "busywatch.h"
#include "median.h"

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

// The CPU time of the whole process (every thread) in ms.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Under callgrind with --collect-atstart=no, between two calls: the instructions of the timed
// span alone are counted.
void ToggleCollect() {
#if __has_include(<valgrind/callgrind.h>)
  CALLGRIND_TOGGLE_COLLECT;
#endif
}

// Runs the event loop until done() holds or ms have passed; whether it holds.
bool RunUntil(const std::function<bool()>& done, int ms) {
  QEventLoop loop;
  QTimer poll;
  poll.setTimerType(Qt::PreciseTimer);
  QElapsedTimer clock;
  clock.start();
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done() || clock.elapsed() > ms) loop.quit();
  });
  poll.start(1);
  if (!done()) loop.exec();
  return done();
}

// The main window of a fresh program in a temporary home with the annuity of `years` years of
// daily payments and its details open, the schedule shown.
class AnnuityWindow {
public:
  explicit AnnuityWindow(int years) {
    UseTemporaryHome(home_);
    program_ = std::make_unique<qtui::Program>([this](WMainSteps& steps) {
      BindMainWindowSteps(steps);
      steps.PrintCountPages.Bind([this](WMain& w, MPrinting::PrintPage& page) {
        PrintCountPages(w, page);
        pages = page.totalPages;
      });
    });
    if (!program_->Start()) return;
    WMain& w = Main();
    w.ChangeCalculation(Calc::Annuity);
    w.DetailShow(true);
    w.PopupPeriods(0).SetValue(365);
    w.PopupPeriods(1).SetValue(365);
    // Rate, term in years, payment.
    const std::string inputs[] = {"12.5", "", "", std::to_string(years), "100", ""};
    for (int i = 0; i < 6; ++i)
      for (char c : inputs[i]) w.FieldInput(i).TypeKey(std::string(1, c));
    RunUntil([&] { return w.cv->ResultsCalculated && w.DetailField.ListCount() > 0; }, 120000);
    QApplication::processEvents();
  }
  ~AnnuityWindow() { MPrinting::InstallPrintingSystem(nullptr); }
  bool Ready() { return program_->Application().MainWindow() && Main().DetailField.ListCount() > 0; }
  WMain& Main() { return MainWindowOf(*program_->Application().MainWindow()); }
  int Rows() { return Main().DetailField.ListCount(); }
  QString FilePath(const QString& name) const { return home_.filePath(name); }
  // The pages the last print counted.
  int pages = 0;

private:
  QTemporaryDir home_;
  std::unique_ptr<qtui::Program> program_;
};

// The page of a page-setup dialog confirmed as it opens.
MPrinting::PrinterSetup DialogDefaultSetup() { return qtui::QtPrintingSystem().SetupFromString(""); }

// The printer of a job from the print dialog for that page, printing into file.
std::unique_ptr<QPrinter> PdfPrinterFor(const MPrinting::PrinterSetup& setup, const QString& file) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  qtui::QtPrintingSystem::ApplySetupString(setup.setupString, *printer);
  printer->setResolution(qtui::QtPrintingSystem::kResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(file);
  return printer;
}

// The print dialog confirmed at once: the job of the print dialog into a PDF file.
class PdfJobs : public MPrinting::PrintingSystem {
public:
  QString file;
  bool PageSetupDialog(MPrinting::PrinterSetup&) override { return false; }
  std::unique_ptr<MPrinting::Graphics> OpenPrinterDialog(const MPrinting::PrinterSetup& setup) override {
    auto job = std::make_unique<qtui::QtPrintJob>(PdfPrinterFor(setup, file), qtui::CataloguePrintJobWords());
    if (!job->IsActive()) return nullptr;
    return job;
  }
  MPrinting::PrinterSetup SetupFromString(const std::string&) override { return {}; }
};

// The stalls child: prints the annuity of `years` years through both dialogs, into keep when
// given. One line: rows, pages, ms from the click to the file, peak growth in MB, longest stall.
int StallsChild(int years, const QString& keep) {
  AnnuityWindow window(years);
  if (!window.Ready()) return 2;
  WMain& w = window.Main();
  qtui::QtPrintingSystem printing(qtui::CataloguePrintJobWords());
  MPrinting::InstallPrintingSystem(&printing);
  App::Application::Current()->Output().pageSetup.reset();
  const QString file = keep.isEmpty() ? window.FilePath("schedule.pdf") : keep;
  QFile::remove(file);

  BusyWatch stalls;
  QElapsedTimer sinceClick;
  long before = 0;
  bool setupConfirmed = false, chosen = false, clicked = false, returned = false;
  // Answers the dialogs as the user does.
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* setup = qobject_cast<QPageSetupDialog*>(modal); setup && !setupConfirmed) {
      auto* buttons = setup->findChild<QDialogButtonBox*>();
      if (!buttons || !buttons->button(QDialogButtonBox::Ok)) return;
      setupConfirmed = true;
      buttons->button(QDialogButtonBox::Ok)->click();
    } else if (auto* dialog = qobject_cast<QPrintDialog*>(modal); dialog && !clicked) {
      auto* printers = dialog->findChild<QComboBox*>("printers");
      auto* fileName = dialog->findChild<QLineEdit*>("filename");
      auto* buttons = dialog->findChild<QDialogButtonBox*>();
      if (!printers || !fileName || !buttons || !buttons->button(QDialogButtonBox::Ok)) return;
      if (!chosen) {
        printers->setCurrentIndex(printers->count() - 1);  // Print to File (PDF)
        fileName->setText(file);
        chosen = true;
        return;
      }
      // The click, a moment after the choice, as the user's.
      clicked = true;
      ResetPeak();
      before = StatusKb("VmRSS:");
      stalls.Mark();
      sinceClick.start();
      buttons->button(QDialogButtonBox::Ok)->click();
    }
  });
  user.start(20);
  QTimer::singleShot(0, [&] {
    w.PrintResults();
    returned = true;
  });
  if (!RunUntil([&] { return returned && qtui::QtPrintJob::Running() == 0 && clicked; }, 900000)) return 3;
  const long ms = sinceClick.elapsed();
  const long peak = StatusKb("VmHWM:");
  std::printf("%d %d %ld %.1f %.1f\n", window.Rows(), window.pages, ms, std::max(0L, peak - before) / 1024.0,
              stalls.LongestBusyMs());
  return QFile::exists(file) ? 0 : 4;
}

// ---- the record of a printout's texts and lines, and the plain Qt program that prints it

struct Font {
  QString family;
  int pixels = 0;
  bool bold = false;
  bool operator==(const Font&) const = default;
};

struct Op {
  enum Kind : qint8 { Text, Line, Page };
  qint8 kind = Text;
  qint8 right = 0;  // a text given by its right edge
  qint32 font = 0;  // a text's font, a line's pen width
  qint32 x = 0, y = 0, x2 = 0, y2 = 0;
  QByteArray text;
};

struct Record {
  QPageLayout layout;
  int resolution = 0;
  std::vector<Font> fonts;
  std::vector<Op> ops;
};

QDataStream& operator<<(QDataStream& s, const Record& r) {
  const QMarginsF m = r.layout.margins(QPageLayout::Point);
  s << qint32(r.layout.pageSize().id()) << r.layout.pageSize().size(QPageSize::Point) << qint32(r.layout.orientation())
    << m.left() << m.top() << m.right() << m.bottom() << qint32(r.resolution);
  s << qint32(r.fonts.size());
  for (const Font& f : r.fonts) s << f.family << qint32(f.pixels) << f.bold;
  s << qint64(r.ops.size());
  for (const Op& o : r.ops) s << o.kind << o.right << o.font << o.x << o.y << o.x2 << o.y2 << o.text;
  return s;
}

QDataStream& operator>>(QDataStream& s, Record& r) {
  qint32 id = 0, orientation = 0, resolution = 0, fonts = 0;
  QSizeF size;
  qreal l = 0, t = 0, rt = 0, b = 0;
  s >> id >> size >> orientation >> l >> t >> rt >> b >> resolution;
  const QPageSize page = id != QPageSize::Custom ? QPageSize(QPageSize::PageSizeId(id))
                                                 : QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch);
  r.layout = QPageLayout(page, QPageLayout::Orientation(orientation), QMarginsF(l, t, rt, b), QPageLayout::Point);
  r.resolution = resolution;
  s >> fonts;
  r.fonts.resize(fonts);
  for (Font& f : r.fonts) {
    qint32 pixels = 0;
    s >> f.family >> pixels >> f.bold;
    f.pixels = pixels;
  }
  qint64 ops = 0;
  s >> ops;
  r.ops.resize(ops);
  for (Op& o : r.ops) s >> o.kind >> o.right >> o.font >> o.x >> o.y >> o.x2 >> o.y2 >> o.text;
  return s;
}

// Records what a printout draws, measuring on a printer at the job's resolution. A text drawn
// right after its own width was asked is right-aligned: it is recorded by its right edge.
class RecordingGraphics : public MPrinting::Graphics {
public:
  RecordingGraphics(std::unique_ptr<QPrinter> printer, Record& record)
      : measure_(std::move(printer)), record_(record) {}
  void SetTextFont(const std::string& name) override {
    font_.family = QString::fromStdString(name);
    measure_.SetTextFont(name);
  }
  void SetTextSize(std::int32_t pixels) override {
    font_.pixels = std::max<std::int32_t>(1, pixels);
    measure_.SetTextSize(pixels);
  }
  void SetBold(bool bold) override {
    font_.bold = bold;
    measure_.SetBold(bold);
  }
  std::int32_t StringWidth(const std::string& text) override {
    measured_ = text;
    width_ = measure_.StringWidth(text);
    return width_;
  }
  void DrawString(const std::string& text, std::int32_t x, std::int32_t y) override {
    Op op;
    op.kind = Op::Text;
    op.right = measured_ && *measured_ == text;
    op.font = FontIndex();
    op.x = op.right ? x + width_ : x;
    op.y = y;
    op.text = QByteArray::fromStdString(text);
    record_.ops.push_back(std::move(op));
    measured_.reset();
  }
  void SetPenHeight(std::int32_t pixels) override { pen_ = pixels; }
  void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    record_.ops.push_back({Op::Line, 0, pen_, x1, y1, x2, y2, {}});
    measured_.reset();
  }
  void NextPage() override {
    record_.ops.push_back({Op::Page, 0, 0, 0, 0, 0, 0, {}});
    measured_.reset();
  }

private:
  int FontIndex() {
    const auto at = std::find(record_.fonts.begin(), record_.fonts.end(), font_);
    if (at != record_.fonts.end()) return int(at - record_.fonts.begin());
    record_.fonts.push_back(font_);
    return int(record_.fonts.size()) - 1;
  }
  qtui::QtPrinterGraphics measure_;
  Record& record_;
  Font font_{QString(), 12, false};
  int pen_ = 1;
  std::optional<std::string> measured_;
  std::int32_t width_ = 0;
};

class RecordingSystem : public MPrinting::PrintingSystem {
public:
  QString scratch;
  Record record;
  bool PageSetupDialog(MPrinting::PrinterSetup&) override { return false; }
  std::unique_ptr<MPrinting::Graphics> OpenPrinterDialog(const MPrinting::PrinterSetup& setup) override {
    auto printer = PdfPrinterFor(setup, scratch);
    record.layout = printer->pageLayout();
    record.resolution = printer->resolution();
    return std::make_unique<RecordingGraphics>(std::move(printer), record);
  }
  MPrinting::PrinterSetup SetupFromString(const std::string&) override { return {}; }
};

// The record child: the texts and lines of the printout of the 100 years into `out`.
int RecordChild(const QString& out) {
  AnnuityWindow window(100);
  if (!window.Ready()) return 2;
  RecordingSystem printing;
  printing.scratch = window.FilePath("scratch.pdf");
  MPrinting::InstallPrintingSystem(&printing);
  App::Application::Current()->Output().pageSetup = DialogDefaultSetup();
  window.Main().PrintResults();
  QFile file(out);
  if (printing.record.ops.empty() || !file.open(QIODevice::WriteOnly)) return 3;
  QDataStream stream(&file);
  stream << printing.record;
  return 0;
}

// The Corvex side: prints the 100 years as the print dialog's job does. One line: pages, wall
// ms, CPU ms.
int CorvexChild(const QString& keep) {
  AnnuityWindow window(100);
  if (!window.Ready()) return 2;
  PdfJobs printing;
  printing.file = keep.isEmpty() ? window.FilePath("schedule.pdf") : keep;
  QFile::remove(printing.file);
  MPrinting::InstallPrintingSystem(&printing);
  App::Application::Current()->Output().pageSetup = DialogDefaultSetup();
  QElapsedTimer clock;
  const double cpu = ProcessCpuMs();
  clock.start();
  ToggleCollect();
  window.Main().PrintResults();
  if (!RunUntil([] { return qtui::QtPrintJob::Running() == 0; }, 900000)) return 3;
  ToggleCollect();
  const double wall = clock.nsecsElapsed() / 1e6, used = ProcessCpuMs() - cpu;
  std::printf("%d %.1f %.1f\n", window.pages, wall, used);
  return QFile::exists(printing.file) ? 0 : 4;
}

// The reference's print: the texts and lines of the record into out, a PDF file; its pages, -1
// when the file cannot be made.
int PrintRecord(const Record& record, const std::vector<QString>& texts, const QString& out) {
  int pages = 1;
  {
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly)) return -1;
    QPdfWriter pdf(&file);
    pdf.setCreator(QString());
    pdf.setResolution(record.resolution);
    pdf.setPageLayout(record.layout);
    QPainter painter(&pdf);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont base = painter.font();
    std::vector<std::optional<QFont>> fonts(record.fonts.size());
    std::vector<std::optional<QFontMetrics>> metrics(record.fonts.size());
    int font = -1, pen = -1;
    for (size_t k = 0; k < record.ops.size(); ++k) {
      const Op& op = record.ops[k];
      switch (op.kind) {
        case Op::Page:
          pdf.newPage();
          ++pages;
          break;
        case Op::Line:
          if (op.font != pen) {
            QPen p = painter.pen();
            p.setWidth(op.font);
            painter.setPen(p);
            pen = op.font;
          }
          painter.drawLine(op.x, op.y, op.x2, op.y2);
          break;
        case Op::Text: {
          if (op.font != font) {
            font = op.font;
            if (!fonts[font]) {
              const Font& f = record.fonts[font];
              QFont q = base;
              q.setFamily(f.family);
              q.setPixelSize(f.pixels);
              q.setBold(f.bold);
              fonts[font] = q;
              metrics[font].emplace(q, &pdf);
            }
            painter.setFont(*fonts[font]);
          }
          const int x = op.right ? op.x - metrics[font]->horizontalAdvance(texts[k]) : op.x;
          painter.drawText(QPoint(x, op.y), texts[k]);
          break;
        }
      }
    }
  }
  return pages;
}

// The plain Qt program: prints the recorded texts and lines into out. One line: pages, wall ms,
// CPU ms.
int ReferenceChild(const QString& recordFile, const QString& out) {
  // The reference keeps the memory it frees for its next pages, as a program whose heap is in use
  // does. Left to the allocator's defaults, this small program gives each page's compression
  // buffers back to the system and takes them again for the next page: some 47,000 page faults,
  // up to twice the time on the development machine, which would flatter the ratio.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  Record record;
  {
    QFile file(recordFile);
    if (!file.open(QIODevice::ReadOnly)) return 2;
    QDataStream in(&file);
    in >> record;
  }
  // Its texts as a Qt program holds them.
  std::vector<QString> texts(record.ops.size());
  for (size_t k = 0; k < record.ops.size(); ++k) texts[k] = QString::fromUtf8(record.ops[k].text);
  // The font database is read, as in a program whose window is up.
  (void)QFontMetrics(QApplication::font()).height();

  QElapsedTimer clock;
  const double cpu = ProcessCpuMs();
  clock.start();
  ToggleCollect();
  const int pages = PrintRecord(record, texts, out);
  ToggleCollect();
  if (pages < 0) return 3;
  const double wall = clock.nsecsElapsed() / 1e6, used = ProcessCpuMs() - cpu;
  std::printf("%d %.1f %.1f\n", pages, wall, used);
  return 0;
}

// ---- the parent

// The figures a child printed on its line, or nothing when it failed.
std::optional<QList<double>> RunChild(const QStringList& arguments) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), arguments);
  if (!child.waitForFinished(900000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
    std::printf("failed: %s (exit %d)\n", qPrintable(arguments.join(' ')), child.exitCode());
    return std::nullopt;
  }
  QList<double> figures;
  for (const QString& v : QString::fromUtf8(child.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts))
    figures << v.toDouble();
  return figures;
}

QString Range(const std::vector<double>& v, const char* format) {
  const auto [low, high] = std::minmax_element(v.begin(), v.end());
  return QString::asprintf(format, *low) + " to " + QString::asprintf(format, *high);
}

QString Kept(const QString& keep, int pair, const QString& name) {
  return keep.isEmpty() || pair > 0 ? QString() : QDir(keep).filePath(name);
}

bool Stalls(int pairs, const QString& keep) {
  std::printf("stalls: from the Print click until the file is in place\n");
  std::vector<double> longStall, shortStall, longMs, shortMs;
  for (int k = 0; k < pairs; ++k) {
    for (int years : {100, 1}) {
      QStringList args{"--child=stalls", QString::number(years)};
      if (const QString file = Kept(keep, k, QString("stalls-%1.pdf").arg(years)); !file.isEmpty()) args << file;
      const auto f = RunChild(args);
      if (!f || f->size() != 5) return false;
      std::printf("%3d year%s %6.0f rows %4.0f pages  click to file %7.0f ms  peak +%5.1f MB  longest stall %5.1f ms\n",
                  years, years > 1 ? "s" : " ", (*f)[0], (*f)[1], (*f)[2], (*f)[3], (*f)[4]);
      (years > 1 ? longStall : shortStall).push_back((*f)[4]);
      (years > 1 ? longMs : shortMs).push_back((*f)[2]);
    }
  }
  std::printf(
      "median    100 years: longest stall %.1f ms (%s), click to file %.0f ms; 1 year: longest stall %.1f ms, "
      "click to file %.0f ms\n",
      Median(longStall), qPrintable(Range(longStall, "%.1f")), Median(longMs), Median(shortStall), Median(shortMs));
  return true;
}

bool SamePages(const QString& a, const QString& b) {
  const QStringList x = pdfprinting::PdfPages(a), y = pdfprinting::PdfPages(b);
  if (x.size() != y.size()) {
    std::printf("the reference printed %lld pages, Corvex %lld\n", qlonglong(y.size()), qlonglong(x.size()));
    return false;
  }
  for (qsizetype k = 0; k < x.size(); ++k)
    if (x[k] != y[k]) {
      std::printf("the reference's page %lld differs from Corvex's\n", qlonglong(k + 1));
      return false;
    }
  std::printf("the reference's %lld pages read as Corvex's, text for text\n", qlonglong(x.size()));
  return true;
}

bool Reference(int pairs, const QString& keep) {
  QTemporaryDir scratch;
  const QString record = scratch.filePath("record"), out = scratch.filePath("reference.pdf");
  if (!RunChild({"--child=record", record})) return false;
  std::printf("reference: the print of the 100 years against a plain Qt program printing the same pages\n");
  std::vector<double> wall, cpu;
  for (int k = 0; k < pairs; ++k) {
    const QString corvexPdf =
        k == 0 ? (keep.isEmpty() ? scratch.filePath("corvex.pdf") : QDir(keep).filePath("corvex.pdf")) : QString();
    const QString referencePdf = k == 0 && !keep.isEmpty() ? QDir(keep).filePath("reference.pdf") : out;
    QStringList corvexArgs{"--child=corvex"};
    if (!corvexPdf.isEmpty()) corvexArgs << corvexPdf;
    const auto c = RunChild(corvexArgs);
    const auto r = RunChild({"--child=reference", record, referencePdf});
    if (!c || !r || c->size() != 3 || r->size() != 3) return false;
    std::printf(
        "Corvex    %4.0f pages %8.1f ms  CPU %8.1f ms | reference %4.0f pages %8.1f ms  CPU %8.1f ms | ratio "
        "%.2f, CPU %.2f\n",
        (*c)[0], (*c)[1], (*c)[2], (*r)[0], (*r)[1], (*r)[2], (*c)[1] / (*r)[1], (*c)[2] / (*r)[2]);
    wall.push_back((*c)[1] / (*r)[1]);
    cpu.push_back((*c)[2] / (*r)[2]);
    if (k == 0 && !SamePages(corvexPdf, referencePdf)) return false;
  }
  std::printf("median of %d pairs' ratios, Corvex / reference: time %.2f (%s), CPU %.2f (%s)\n", pairs, Median(wall),
              qPrintable(Range(wall, "%.2f")), Median(cpu), qPrintable(Range(cpu, "%.2f")));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string first = argc > 1 ? argv[1] : "";
  if (first.rfind("--child=", 0) == 0) {
    QApplication application(argc, argv);
    const QStringList a = application.arguments().mid(2);
    if (first == "--child=stalls" && !a.isEmpty()) return StallsChild(a[0].toInt(), a.value(1));
    if (first == "--child=record" && !a.isEmpty()) return RecordChild(a[0]);
    if (first == "--child=corvex") return CorvexChild(a.value(0));
    if (first == "--child=reference" && a.size() == 2) return ReferenceChild(a[0], a[1]);
    return 2;
  }
  QCoreApplication application(argc, argv);
  int pairs = 3;
  QString part, keep;
  for (const QString& a : application.arguments().mid(1)) {
    if (a.startsWith("--pairs="))
      pairs = std::max(1, a.mid(8).toInt());
    else if (a.startsWith("--part="))
      part = a.mid(7);
    else if (a.startsWith("--keep="))
      keep = a.mid(7);
    else if (a.toInt() > 0)
      pairs = a.toInt();
  }
  if (!keep.isEmpty()) QDir().mkpath(keep);
  if ((part.isEmpty() || part == "stalls") && !Stalls(pairs, keep)) return 1;
  if ((part.isEmpty() || part == "reference") && !Reference(pairs, keep)) return 1;
  return 0;
}
