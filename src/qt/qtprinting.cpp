#include "qt/qtprinting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTimer>

#include "qt/qttext.h"

#include <algorithm>

namespace qtui {

QtPrinterGraphics::QtPrinterGraphics(QPrinter& printer) { Begin(printer); }

QtPrinterGraphics::QtPrinterGraphics(std::unique_ptr<QPrinter> printer) : owned_(std::move(printer)) { Begin(*owned_); }

void QtPrinterGraphics::Begin(QPrinter& printer) {
  printer_ = &printer;
  painter_.begin(&printer);
  painter_.setRenderHint(QPainter::TextAntialiasing);
  font_ = painter_.font();
  font_.setPixelSize(12);
  painter_.setFont(font_);
}

QtPrinterGraphics::~QtPrinterGraphics() {
  if (painter_.isActive()) painter_.end();
}

void QtPrinterGraphics::SetTextFont(const std::string& name) {
  font_.setFamily(ToQ(name));
  painter_.setFont(font_);
}

void QtPrinterGraphics::SetTextSize(std::int32_t pixels) {
  font_.setPixelSize(std::max<std::int32_t>(1, pixels));
  painter_.setFont(font_);
}

void QtPrinterGraphics::SetBold(bool bold) {
  font_.setBold(bold);
  painter_.setFont(font_);
}

std::int32_t QtPrinterGraphics::StringWidth(const std::string& text) {
  return QFontMetrics(font_, printer_).horizontalAdvance(ToQ(text));
}

void QtPrinterGraphics::DrawString(const std::string& text, std::int32_t x, std::int32_t y) {
  painter_.drawText(QPoint(x, y), ToQ(text));
}

void QtPrinterGraphics::SetPenHeight(std::int32_t pixels) {
  QPen pen = painter_.pen();
  pen.setWidth(pixels);
  painter_.setPen(pen);
}

void QtPrinterGraphics::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  painter_.drawLine(x1, y1, x2, y2);
}

void QtPrinterGraphics::NextPage() { printer_->newPage(); }

namespace {

int gRunningJobs = 0;

QFont PrinterFont(const QPainter& painter) {
  QFont font = painter.font();
  font.setPixelSize(12);
  return font;
}

// The device a PDF printout is written to: every byte goes to the print file, whose failed
// writes are the device's.
class PrintFileDevice : public QIODevice {
public:
  explicit PrintFileDevice(MPrinting::PrintFile& file) : file_(file) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }

protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    return file_.Write(data, static_cast<std::size_t>(size)) ? size : -1;
  }

private:
  MPrinting::PrintFile& file_;
};

// A PDF writer on device with the printer's page, resolution and document: the file the printer
// would have written.
std::unique_ptr<QPdfWriter> PdfWriterLike(const QPrinter& printer, QIODevice& device) {
  auto pdf = std::make_unique<QPdfWriter>(&device);
  pdf->setPdfVersion(printer.pdfVersion());
  pdf->setTitle(printer.docName());
  pdf->setCreator(printer.creator());
  pdf->setResolution(printer.resolution());
  pdf->setPageLayout(printer.pageLayout());
  return pdf;
}

// Runs the steps of a job that one slice did not finish, a slice at a time from the event loop,
// with the progress dialog, and ends the job when the steps are done or the user cancels it;
// deletes itself then, or with the application. The steps own the job.
class PageStreamer : public QObject {
public:
  PageStreamer(QtPrintJob& job, std::function<bool(MPrinting::Graphics::Progress&)> step, PrintJobWords words,
               MPrinting::Graphics::Progress progress)
      : QObject(qApp), job_(job), step_(std::move(step)), words_(std::move(words)), progress_(progress) {
    ++gRunningJobs;
    ShowProgress();
    // A zero-interval timer runs when the event loop has nothing else to do: the window's
    // drawing and input go first. (A queued call would be posted anew at every slice, and under
    // X11 posted events come before the window system's: the window would not redraw.)
    connect(&slices_, &QTimer::timeout, this, [this] { Slice(); });
    slices_.start(0);
  }
  ~PageStreamer() override {
    // A job still under way when the program ends is stopped, not left half-sent.
    End(false);
    delete dialog_.data();
    --gRunningJobs;
  }

private:
  void Slice() {
    // A modal progress dialog handles events while it updates: the timer may come back then.
    if (ended_ || inSlice_) return;
    const QScopedValueRollback<bool> inSlice(inSlice_, true);
    QElapsedTimer slice;
    slice.start();
    bool more = true;
    while (more && slice.elapsed() < QtPrintJob::kSliceMs) more = step_(progress_);
    if (!more) {
      Stop(!progress_.failed);
      return;
    }
    ShowProgress();
  }

  void Stop(bool complete) {
    End(complete);
    deleteLater();
  }

  void End(bool complete) {
    if (ended_) return;
    ended_ = true;
    slices_.stop();
    // The progress goes before the alert that a file which cannot be saved shows.
    if (dialog_) dialog_->hide();
    job_.Finish(complete);
    // The job goes with its steps.
    std::function<bool(MPrinting::Graphics::Progress&)> steps;
    steps.swap(step_);
  }

  void ShowProgress() {
    if (!dialog_) {
      dialog_ = new QProgressDialog(QApplication::activeWindow());
      dialog_->setWindowTitle("Corvex");
      // The window that prints takes no input until its pages are done: they read it.
      dialog_->setWindowModality(Qt::WindowModal);
      dialog_->setAutoReset(false);
      dialog_->setAutoClose(false);
      dialog_->setMinimumDuration(0);
      dialog_->setRange(0, 0);
      if (words_.cancel) dialog_->setCancelButtonText(words_.cancel());
      connect(dialog_, &QProgressDialog::canceled, this, [this] { Stop(false); });
      dialog_->show();
    }
    const int pages = progress_.pages;
    if (pages <= 0) return;
    const int page = std::min(progress_.page + 1, pages);
    dialog_->setLabelText(words_.pageOf ? words_.pageOf(page, pages) : QString("%1 / %2").arg(page).arg(pages));
    if (dialog_->maximum() != pages) dialog_->setRange(0, pages);
    dialog_->setValue(std::min(progress_.page, pages));
  }

  QtPrintJob& job_;
  std::function<bool(MPrinting::Graphics::Progress&)> step_;
  PrintJobWords words_;
  MPrinting::Graphics::Progress progress_;
  QPointer<QProgressDialog> dialog_;
  QTimer slices_;
  bool ended_ = false;
  bool inSlice_ = false;
};

}  // namespace

QtPrintJob::QtPrintJob(std::unique_ptr<QPrinter> printer, PrintJobWords words)
    : printer_(std::move(printer)), words_(std::move(words)) {
  if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty() && words_.openFile) {
    file_ = words_.openFile(QFile::encodeName(printer_->outputFileName()).toStdString());
    // A folder that takes no new file takes no printout either (the print file said why).
    if (!file_ || !file_->IsOpen()) return;
    device_ = std::make_unique<PrintFileDevice>(*file_);
    pdf_ = PdfWriterLike(*printer_, *device_);
  }
  painter_.begin(&Paper());
  painter_.setRenderHint(QPainter::TextAntialiasing);
  font_ = PrinterFont(painter_);
  painter_.setFont(font_);
}

QtPrintJob::~QtPrintJob() { Finish(true); }

QPagedPaintDevice& QtPrintJob::Paper() {
  if (pdf_) return *pdf_;
  return *printer_;
}

bool QtPrintJob::IsActive() const { return painter_.isActive(); }

int QtPrintJob::Running() { return gRunningJobs; }

bool QtPrintJob::Finish(bool complete) {
  if (finished_) return false;
  finished_ = true;
  const bool began = painter_.isActive();
  if (began && !complete && !pdf_) printer_->abort();
  const bool ended = began && painter_.end();
  // The file's trailer is written now: the print file judges the whole.
  if (file_) return file_->Finish(complete);
  return complete && ended && printer_->printerState() != QPrinter::Error;
}

void QtPrintJob::RunSteps(std::function<bool(Progress&)> step) {
  Progress progress;
  QElapsedTimer slice;
  slice.start();
  bool more = true;
  while (more && slice.elapsed() < kSliceMs) more = step(progress);
  if (!more) {
    Finish(!progress.failed);
    return;
  }
  new PageStreamer(*this, std::move(step), words_, progress);
}

void QtPrintJob::SetTextFont(const std::string& name) {
  font_.setFamily(ToQ(name));
  painter_.setFont(font_);
}

void QtPrintJob::SetTextSize(std::int32_t pixels) {
  font_.setPixelSize(std::max<std::int32_t>(1, pixels));
  painter_.setFont(font_);
}

void QtPrintJob::SetBold(bool bold) {
  font_.setBold(bold);
  painter_.setFont(font_);
}

std::int32_t QtPrintJob::StringWidth(const std::string& text) {
  return QFontMetrics(font_, &Paper()).horizontalAdvance(ToQ(text));
}

void QtPrintJob::DrawString(const std::string& text, std::int32_t x, std::int32_t y) {
  painter_.drawText(QPoint(x, y), ToQ(text));
}

void QtPrintJob::SetPenHeight(std::int32_t pixels) {
  QPen pen = painter_.pen();
  pen.setWidth(pixels);
  painter_.setPen(pen);
}

void QtPrintJob::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  painter_.drawLine(x1, y1, x2, y2);
}

void QtPrintJob::NextPage() { Paper().newPage(); }

namespace {
const char kFormName[] = "corvex-page 1";

QString OrientationName(QPageLayout::Orientation o) { return o == QPageLayout::Landscape ? "landscape" : "portrait"; }
}  // namespace

std::string QtPrintingSystem::SetupStringOf(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  const QMarginsF m = layout.margins(QPageLayout::Millimeter);
  QStringList parts{kFormName};
  parts << "size=" + layout.pageSize().key();
  const QSizeF mm = layout.pageSize().size(QPageSize::Millimeter);
  parts << QString("sizemm=%1x%2").arg(mm.width()).arg(mm.height());
  parts << "orientation=" + OrientationName(layout.orientation());
  parts << QString("margins=%1,%2,%3,%4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
  parts << "printer=" + printer.printerName();
  return FromQ(parts.join(';'));
}

// Entries that are missing or unreadable leave the printer's own choice; an unknown paper
// name is taken by its size.
void QtPrintingSystem::ApplySetupString(const std::string& setupString, QPrinter& printer) {
  const QStringList parts = ToQ(setupString).split(';');
  if (parts.isEmpty() || parts.front() != kFormName) return;
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Millimeter);  // the text form's margins are millimetres
  for (const QString& part : parts.mid(1)) {
    const auto eq = part.indexOf('=');
    if (eq < 0) continue;
    const QString key = part.left(eq), value = part.mid(eq + 1);
    // A printer that is gone leaves the default one.
    if (key == "printer" && !value.isEmpty() && QPrinterInfo::availablePrinterNames().contains(value)) {
      printer.setPrinterName(value);
      layout = printer.pageLayout();
      layout.setUnits(QPageLayout::Millimeter);
    } else if (key == "sizemm") {
      const QStringList wh = value.split('x');
      bool okW = false, okH = false;
      if (wh.size() == 2) {
        const double w = wh[0].toDouble(&okW), h = wh[1].toDouble(&okH);
        if (okW && okH && w > 0 && h > 0) layout.setPageSize(QPageSize(QSizeF(w, h), QPageSize::Millimeter));
      }
    } else if (key == "orientation") {
      layout.setOrientation(value == "landscape" ? QPageLayout::Landscape : QPageLayout::Portrait);
    } else if (key == "margins") {
      const QStringList v = value.split(',');
      if (v.size() == 4)
        layout.setMargins(QMarginsF(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble()));
    }
  }
  printer.setPageLayout(layout);
}

MPrinting::PrinterSetup QtPrintingSystem::SetupOf(const QPrinter& printer) {
  MPrinting::PrinterSetup s;
  s.setupString = SetupStringOf(printer);
  s.horizontalResolution = printer.resolution();
  s.verticalResolution = printer.resolution();
  const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
  s.width = area.width();
  s.height = area.height();
  return s;
}

bool QtPrintingSystem::PageSetupDialog(MPrinting::PrinterSetup& setup) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setResolution(kResolution);
  ApplySetupString(setup.setupString, printer);
  QPageSetupDialog dialog(&printer);
  if (dialog.exec() != QDialog::Accepted) return false;
  printer.setResolution(kResolution);
  setup = SetupOf(printer);
  return true;
}

std::unique_ptr<MPrinting::Graphics> QtPrintingSystem::OpenPrinterDialog(const MPrinting::PrinterSetup& setup) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  ApplySetupString(setup.setupString, *printer);
  printer->setResolution(kResolution);
  QPrintDialog dialog(printer.get());
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  printer->setResolution(kResolution);
  const int from = printer->fromPage(), to = printer->toPage();
  // The layout prints its copies itself, each starting again at page 1.
  const int copies = std::max(1, printer->copyCount());
  printer->setCopyCount(1);
  auto g = std::make_unique<QtPrintJob>(std::move(printer), words_);
  if (!g->IsActive()) return nullptr;
  if (from > 0) g->FirstPage = from;
  if (to > 0) g->LastPage = to;
  g->Copies = copies;
  return g;
}

MPrinting::PrinterSetup QtPrintingSystem::SetupFromString(const std::string& setupString) {
  QPrinter printer(QPrinter::HighResolution);
  ApplySetupString(setupString, printer);
  printer.setResolution(kResolution);
  MPrinting::PrinterSetup s = SetupOf(printer);
  s.setupString = setupString;
  return s;
}

}  // namespace qtui
