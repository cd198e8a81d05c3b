#include "qt/qtprinting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QProgressDialog>
#include <QStringList>
#include <QTimer>

#include "qt/keysback.h"
#include "qt/nativepath.h"
#include "qt/qttext.h"

#include <algorithm>

namespace qtui {

void PaintedPages::BeginPainting(QPagedPaintDevice& paper) {
  paper_ = &paper;
  painter_.begin(&paper);
  painter_.setRenderHint(QPainter::TextAntialiasing);
  font_ = painter_.font();
  font_.setPixelSize(12);
  painter_.setFont(font_);
}

void PaintedPages::SetTextFont(const std::string& name) {
  metrics_.reset();
  font_.setFamily(ToQ(name));
  painter_.setFont(font_);
}

void PaintedPages::SetTextSize(std::int32_t pixels) {
  metrics_.reset();
  font_.setPixelSize(std::max<std::int32_t>(1, pixels));
  painter_.setFont(font_);
}

void PaintedPages::SetBold(bool bold) {
  metrics_.reset();
  font_.setBold(bold);
  painter_.setFont(font_);
}

std::int32_t PaintedPages::StringWidth(const std::string& text) {
  if (!metrics_) metrics_.emplace(font_, paper_);
  measuredText_ = text;
  measured_ = ToQ(text);
  return metrics_->horizontalAdvance(measured_);
}

void PaintedPages::DrawString(const std::string& text, std::int32_t x, std::int32_t y) {
  // A right-aligned text is drawn right after its width was asked.
  painter_.drawText(QPoint(x, y), text == measuredText_ ? measured_ : ToQ(text));
}

void PaintedPages::SetPenHeight(std::int32_t pixels) {
  QPen pen = painter_.pen();
  pen.setWidth(pixels);
  painter_.setPen(pen);
}

void PaintedPages::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  painter_.drawLine(x1, y1, x2, y2);
}

void PaintedPages::NextPage() { paper_->newPage(); }

QtPrinterGraphics::QtPrinterGraphics(QPrinter& printer) { BeginPainting(printer); }

QtPrinterGraphics::QtPrinterGraphics(std::unique_ptr<QPrinter> printer) : owned_(std::move(printer)) {
  BeginPainting(*owned_);
}

QtPrinterGraphics::~QtPrinterGraphics() {
  if (painter_.isActive()) painter_.end();
}

namespace {

class PageStreamer;
// The jobs printing from the event loop, or waiting for their file to be in place.
std::vector<PageStreamer*>& Streamers() {
  static std::vector<PageStreamer*> streamers;
  return streamers;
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

// Runs the steps of a job from the event loop, with the progress dialog, and ends the job when the
// steps are done or the user cancels it; deletes itself once the job's file is in place, or with
// the application. The steps own the job. Nothing of the job is done on the way back from the
// print dialog but the showing of the progress: each turn of the event loop runs a slice of steps
// (at most kSliceMs) or the job's end (the painting's last bytes; the file waits for the disk on
// the worker), so that the windows draw and answer, and the application's timers run, between
// any two of them.
class PageStreamer : public QObject {
public:
  PageStreamer(QtPrintJob& job, std::function<bool(MPrinting::Graphics::Progress&)> step, PrintJobWords words)
      : QObject(qApp), job_(job), step_(std::move(step)), words_(std::move(words)) {
    Streamers().push_back(this);
    // A zero-interval timer runs when the event loop has nothing else to do: the window's
    // drawing and input go first. (A queued call would be posted anew at every turn, and under
    // X11 posted events come before the window system's: the window would not redraw.) It is
    // started again after each turn, so that the timers that fell due during a turn run before
    // the next one.
    turns_.setSingleShot(true);
    connect(&turns_, &QTimer::timeout, this, [this] { Turn(); });
    turns_.start(0);
    // The window takes no input from the click on: the job reads it.
    MakeProgress();
  }
  ~PageStreamer() override {
    // A job still under way when the program ends is stopped, not left half-sent.
    End(false, [] {});
    delete dialog_.data();
    std::erase(Streamers(), this);
  }

  // What the progress's Cancel does; a job whose pages are done keeps its file's later finish.
  void Cancel() { Stop(false); }

private:
  void Turn() {
    if (!more_) {
      Stop(!progress_.failed);
      return;
    }
    Slice();
    ShowProgress();
    if (!ended_) turns_.start(0);
  }

  // Steps while the next one, taking as long as the one before, ends within the slice.
  void Slice() {
    QElapsedTimer slice;
    slice.start();
    constexpr qint64 kSliceNs = qint64(QtPrintJob::kSliceMs) * 1000 * 1000;
    qint64 step = 0;
    do {
      const qint64 before = slice.nsecsElapsed();
      more_ = step_(progress_);
      step = slice.nsecsElapsed() - before;
    } while (more_ && slice.nsecsElapsed() + step <= kSliceNs);
  }

  // The job runs until its file is in place.
  void Stop(bool complete) {
    End(complete, [self = QPointer<PageStreamer>(this)] {
      if (self) self->deleteLater();
    });
  }

  void End(bool complete, std::function<void()> ended) {
    if (ended_) return;
    ended_ = true;
    turns_.stop();
    // The progress goes before the alert that a file which cannot be saved shows, and the window
    // that printed takes input and has the keyboard again.
    if (dialog_) dialog_->hide();
    hold_.reset();
    keys_.reset();
    job_.FinishLater(complete, std::move(ended));
    // The job goes with its steps.
    std::function<bool(MPrinting::Graphics::Progress&)> steps;
    steps.swap(step_);
  }

  void MakeProgress() {
    keys_ = std::make_unique<KeysComeBack>();
    dialog_ = new QProgressDialog(keys_->Window());
    dialog_->setWindowTitle("Corvex");
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->setMinimumDuration(0);
    // The bar is set directly: the dialog's own setValue runs the event loop while it is modal,
    // which would let the application's timers run inside a turn of the job and then wait a
    // whole further turn for their next tick.
    bar_ = new QProgressBar(dialog_);
    dialog_->setBar(bar_);
    dialog_->setRange(0, 0);
    if (words_.cancel) dialog_->setCancelButtonText(words_.cancel());
    connect(dialog_, &QProgressDialog::canceled, this, [this] { Stop(false); });
    // The window that prints takes no input until its pages are done, as they read it, but what
    // quits the program, whose quit stops the job.
    if (words_.hold) hold_ = words_.hold(keys_->Window(), dialog_);
    dialog_->show();
    // The keys go to the progress, whatever the window manager does with a new window, or without
    // one, where the keyboard stays with the window it is in: Escape there stops the job.
    dialog_->raise();
    dialog_->activateWindow();
  }

  // The page being printed, at most every kProgressMs.
  void ShowProgress() {
    const int pages = progress_.pages;
    if (!dialog_ || pages <= 0 || (shown_.isValid() && shown_.elapsed() < kProgressMs)) return;
    shown_.start();
    const int page = std::min(progress_.page + 1, pages);
    dialog_->setLabelText(words_.pageOf ? words_.pageOf(page, pages) : QString("%1 / %2").arg(page).arg(pages));
    if (bar_->maximum() != pages) bar_->setRange(0, pages);
    bar_->setValue(std::min(progress_.page, pages));
  }

  // The progress line changes ten times a second at most: each change paints the dialog again.
  static constexpr int kProgressMs = 100;
  QtPrintJob& job_;
  std::function<bool(MPrinting::Graphics::Progress&)> step_;
  PrintJobWords words_;
  MPrinting::Graphics::Progress progress_;
  std::unique_ptr<KeysComeBack> keys_;
  std::unique_ptr<QObject> hold_;
  QPointer<QProgressDialog> dialog_;
  QProgressBar* bar_ = nullptr;
  QElapsedTimer shown_;
  QTimer turns_;
  bool more_ = true;
  bool ended_ = false;
};

}  // namespace

QtPrintJob::QtPrintJob(std::unique_ptr<QPrinter> printer, PrintJobWords words)
    : printer_(std::move(printer)), words_(std::move(words)) {
  if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty() && words_.openFile) {
    file_ = words_.openFile(NativePath(printer_->outputFileName()));
    // A folder that takes no new file takes no printout either (the print file said why).
    if (!file_ || !file_->IsOpen()) return;
    device_ = std::make_unique<PrintFileDevice>(*file_);
    pdf_ = PdfWriterLike(*printer_, *device_);
  }
  BeginPainting(Paper());
}

QtPrintJob::~QtPrintJob() { Finish(true); }

QPagedPaintDevice& QtPrintJob::Paper() {
  if (pdf_) return *pdf_;
  return *printer_;
}

int QtPrintJob::Running() { return static_cast<int>(Streamers().size()); }

// The jobs go at once, with their progress: the program may be on its way out, and the windows
// and the application object with it.
void QtPrintJob::StopAll() {
  const std::vector<PageStreamer*> running = Streamers();
  for (PageStreamer* streamer : running) {
    streamer->Cancel();
    delete streamer;
  }
}

bool QtPrintJob::EndPainting(bool complete) {
  const bool began = painter_.isActive();
  if (began && !complete && !pdf_) printer_->abort();
  return began && painter_.end();
}

bool QtPrintJob::Finish(bool complete) {
  if (finished_) return false;
  finished_ = true;
  const bool ended = EndPainting(complete);
  // The file's trailer is written now: the print file judges the whole.
  if (file_) return file_->Finish(complete);
  return complete && ended && printer_->printerState() != QPrinter::Error;
}

void QtPrintJob::FinishLater(bool complete, std::function<void()> done) {
  if (finished_ || !file_) {
    Finish(complete);
    done();
    return;
  }
  finished_ = true;
  EndPainting(complete);
  // The print file lives on with the run that puts it in place; the job may go.
  file_->FinishLater(complete, [done = std::move(done)](bool) { done(); });
}

void QtPrintJob::RunSteps(std::function<bool(Progress&)> step) { new PageStreamer(*this, std::move(step), words_); }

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
  const KeysComeBack keys;
  QPageSetupDialog dialog(&printer, keys.Window());
  if (dialog.exec() != QDialog::Accepted) return false;
  printer.setResolution(kResolution);
  setup = SetupOf(printer);
  return true;
}

std::unique_ptr<MPrinting::Graphics> QtPrintingSystem::OpenPrinterDialog(const MPrinting::PrinterSetup& setup) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  ApplySetupString(setup.setupString, *printer);
  printer->setResolution(kResolution);
  const KeysComeBack keys;
  QPrintDialog dialog(printer.get(), keys.Window());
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
