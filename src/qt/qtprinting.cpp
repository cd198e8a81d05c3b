#include "qt/qtprinting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QStringList>

#include "qt/qttext.h"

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

// Paints the recorded pages of a job in slices from the event loop and ends the job; deletes
// itself when done or cancelled, or with the application.
class PagePainter : public QObject {
public:
  PagePainter(std::unique_ptr<QPrinter> printer, std::unique_ptr<QPainter> painter,
              std::vector<std::vector<QtPrintJob::Step>> pages, PrintJobWords words)
      : QObject(qApp),
        printer_(std::move(printer)),
        painter_(std::move(painter)),
        pages_(std::move(pages)),
        words_(std::move(words)) {
    ++gRunningJobs;
    font_ = PrinterFont(*painter_);
    painter_->setFont(font_);
    clock_.start();
    QTimer::singleShot(0, this, [this] { Slice(); });
  }
  ~PagePainter() override {
    // A job still under way when the program ends is not left half-sent.
    if (painter_->isActive()) {
      printer_->abort();
      painter_->end();
    }
    delete progress_.data();
    --gRunningJobs;
  }

private:
  void Slice() {
    if (progress_ && progress_->wasCanceled()) {
      deleteLater();
      return;
    }
    QElapsedTimer slice;
    slice.start();
    while (next_ < pages_.size() && (slice.elapsed() < QtPrintJob::kSliceMs || next_ == 0)) {
      if (next_ > 0) printer_->newPage();
      Paint(pages_[next_]);
      // Painted: the steps are no longer needed.
      std::vector<QtPrintJob::Step>().swap(pages_[next_]);
      ++next_;
    }
    if (next_ >= pages_.size()) {
      painter_->end();
      deleteLater();
      return;
    }
    ShowProgress();
    QTimer::singleShot(0, this, [this] { Slice(); });
  }

  void ShowProgress() {
    const int total = static_cast<int>(pages_.size());
    if (!progress_ && clock_.elapsed() >= QtPrintJob::kProgressAfterMs) {
      progress_ = new QProgressDialog(QApplication::activeWindow());
      progress_->setWindowTitle("Corvex");
      progress_->setWindowModality(Qt::WindowModal);
      progress_->setAutoReset(false);
      progress_->setAutoClose(false);
      progress_->setMinimumDuration(0);
      progress_->setRange(0, total);
      if (words_.cancel) progress_->setCancelButtonText(words_.cancel());
      connect(progress_, &QProgressDialog::canceled, this, [this] { deleteLater(); });
      progress_->show();
    }
    if (progress_) {
      const int page = static_cast<int>(next_) + 1;
      progress_->setLabelText(words_.pageOf ? words_.pageOf(page, total) : QString("%1 / %2").arg(page).arg(total));
      progress_->setValue(static_cast<int>(next_));
    }
  }

  void Paint(const std::vector<QtPrintJob::Step>& page) {
    using Kind = QtPrintJob::Step::Kind;
    for (const QtPrintJob::Step& step : page) {
      switch (step.kind) {
        case Kind::Font: font_.setFamily(step.text); painter_->setFont(font_); break;
        case Kind::Size: font_.setPixelSize(step.a); painter_->setFont(font_); break;
        case Kind::Bold: font_.setBold(step.a != 0); painter_->setFont(font_); break;
        case Kind::Text: painter_->drawText(QPoint(step.a, step.b), step.text); break;
        case Kind::Pen: {
          QPen pen = painter_->pen();
          pen.setWidth(step.a);
          painter_->setPen(pen);
          break;
        }
        case Kind::Line: painter_->drawLine(step.a, step.b, step.c, step.d); break;
      }
    }
  }

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  std::vector<std::vector<QtPrintJob::Step>> pages_;
  size_t next_ = 0;
  QFont font_;
  QElapsedTimer clock_;
  QPointer<QProgressDialog> progress_;
  PrintJobWords words_;
};

}  // namespace

QtPrintJob::QtPrintJob(std::unique_ptr<QPrinter> printer, PrintJobWords words)
    : printer_(std::move(printer)), painter_(std::make_unique<QPainter>()), pages_(1), words_(std::move(words)) {
  painter_->begin(printer_.get());
  painter_->setRenderHint(QPainter::TextAntialiasing);
  font_ = PrinterFont(*painter_);
  painter_->setFont(font_);
}

QtPrintJob::~QtPrintJob() {
  if (painter_->isActive())
    new PagePainter(std::move(printer_), std::move(painter_), std::move(pages_), std::move(words_));
}

bool QtPrintJob::IsActive() const { return painter_->isActive(); }

int QtPrintJob::Running() { return gRunningJobs; }

void QtPrintJob::SetTextFont(const std::string& name) {
  font_.setFamily(ToQ(name));
  pages_.back().push_back({Step::Kind::Font, font_.family()});
}

void QtPrintJob::SetTextSize(std::int32_t pixels) {
  font_.setPixelSize(std::max<std::int32_t>(1, pixels));
  pages_.back().push_back({Step::Kind::Size, {}, font_.pixelSize()});
}

void QtPrintJob::SetBold(bool bold) {
  font_.setBold(bold);
  pages_.back().push_back({Step::Kind::Bold, {}, bold ? 1 : 0});
}

std::int32_t QtPrintJob::StringWidth(const std::string& text) {
  return QFontMetrics(font_, printer_.get()).horizontalAdvance(ToQ(text));
}

void QtPrintJob::DrawString(const std::string& text, std::int32_t x, std::int32_t y) {
  pages_.back().push_back({Step::Kind::Text, ToQ(text), x, y});
}

void QtPrintJob::SetPenHeight(std::int32_t pixels) { pages_.back().push_back({Step::Kind::Pen, {}, pixels}); }

void QtPrintJob::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  pages_.back().push_back({Step::Kind::Line, {}, x1, y1, x2, y2});
}

void QtPrintJob::NextPage() { pages_.emplace_back(); }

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
