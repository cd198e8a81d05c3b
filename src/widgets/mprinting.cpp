#include "widgets/mprinting.h"

#include <algorithm>

#include "base/convert.h"
#include "base/startvalues.h"
#include "texts/locprinting.h"
#include "widgets/malerts.h"

namespace MPrinting {

using platform::CInt32;

std::optional<PrinterSetup> gPrinterSetup;
std::int32_t gPrinterSetupLength = 0;

std::int32_t pScale = 0;
std::int32_t pPageWidth = 0;
std::int32_t pMarginLeft = 0;
std::int32_t pMarginRight = 0;
std::int32_t pMiddle = 0;
std::int32_t pMarginTop = 0;
std::int32_t pMarginBottom = 0;
std::int32_t pPenHeight = 0;
std::int32_t pTextHeight = 0;
std::int32_t pVerticalPosition = 0;
std::int32_t pHorizontalPosition = 0;
std::array<std::int32_t, 8> pPosColumn{};
std::int32_t pPageNumber = 0;
std::int32_t pTotalPages = 0;
bool pOnePagePrinted = false;

namespace {
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{
    gPrinterSetup, gPrinterSetupLength, pScale,         pPageWidth,  pMarginLeft,       pMarginRight,        pMiddle,
    pMarginTop,    pMarginBottom,       pPenHeight,     pTextHeight, pVerticalPosition, pHorizontalPosition, pPosColumn,
    pPageNumber,   pTotalPages,         pOnePagePrinted};
}  // namespace

namespace {

// With no printing system installed: both dialogs are cancelled, and a stored setup becomes a
// printable area of 8 by 10.5 inches at 72 dots per inch.
class NoPrinting : public PrintingSystem {
public:
  bool PageSetupDialog(PrinterSetup&) override { return false; }
  std::unique_ptr<Graphics> OpenPrinterDialog(const PrinterSetup&) override { return nullptr; }
  PrinterSetup SetupFromString(const std::string& setupString) override {
    return PrinterSetup{setupString, 72, 72, 576, 756};
  }
};

PrintingSystem*& Installed() {
  static PrintingSystem* system = nullptr;
  return system;
}

bool PageInRange(const Graphics& g) { return g.FirstPage <= pPageNumber && pPageNumber <= g.LastPage; }

// Every "% " becomes "%": values are composed with a blank before their unit, which the
// printout drops after a percent sign.
std::string JoinPercent(std::string text) {
  for (size_t at = text.find("% "); at != std::string::npos; at = text.find("% ", at + 1)) text.erase(at + 1, 1);
  return text;
}

void PlaceAndDraw(Graphics& g, const std::string& text, bool placed, std::int32_t points, bool rightAligned) {
  const std::string shown = JoinPercent(text);
  if (placed) pHorizontalPosition = CInt32(static_cast<double>(points) * pScale);
  if (rightAligned) pHorizontalPosition = CInt32(static_cast<double>(pHorizontalPosition) - g.StringWidth(shown));
  g.DrawString(shown, pHorizontalPosition, pVerticalPosition);
}

// Divides the text block among the weights: each position is the right edge of its column's
// share, measured from the truncated position before it. Weights summing to nothing leave every
// column at the left margin.
void SpreadColumns(const double* weights, int count, double sum) {
  const double f = sum > 0 ? kTextBlockWidth / sum : 0.0;
  pPosColumn[0] = pMarginLeft;
  for (int k = 1; k <= count; ++k)
    pPosColumn[static_cast<size_t>(k)] = CInt32(pPosColumn[static_cast<size_t>(k - 1)] + weights[k - 1] * f);
}

}  // namespace

void InstallPrintingSystem(PrintingSystem* system) { Installed() = system; }

PrintingSystem& ThePrintingSystem() {
  static NoPrinting none;
  return Installed() ? *Installed() : none;
}

PrinterSetup NewPrinterSetup(const std::string& setupString) {
  return ThePrintingSystem().SetupFromString(setupString);
}

bool DoPageSetup() {
  PrinterSetup setup;
  if (gPrinterSetup) setup = *gPrinterSetup;
  if (!ThePrintingSystem().PageSetupDialog(setup)) return false;
  gPrinterSetup = setup;
  return true;
}

void SetPageProperties() {
  if (!gPrinterSetup) return;
  const PrinterSetup& s = *gPrinterSetup;
  // A printer reporting less than 72 dots per inch would give a scale of 0 and a division by
  // zero below; such a page is laid out at one pixel per point instead.
  pScale = std::max<std::int32_t>(1, s.horizontalResolution / 72);
  pPageWidth = s.width / pScale;
  pMarginLeft = (pPageWidth - kTextBlockWidth) / 2;
  pMarginRight = pMarginLeft + kTextBlockWidth;
  pMiddle = (pMarginLeft + pMarginRight) / 2;
  pMarginTop = s.verticalResolution / 2;
  pMarginBottom = s.height - s.verticalResolution / 2;
  pPenHeight = s.verticalResolution / 72;
  pPageNumber = 1;
  pOnePagePrinted = false;
  pVerticalPosition = pMarginTop;
}

bool PageWideEnough() {
  if (pPageWidth >= kTextBlockWidth) return true;
  return MAlerts::AskPrintAlert(1, "") == 1;
}

void SetPrintTextProperties(Graphics& g, const std::string& fontName, std::int32_t size, bool bold) {
  g.SetTextFont(fontName);
  SetPrintTextProperties(g, size, bold);
}

void SetPrintTextProperties(Graphics& g, std::int32_t size, bool bold) {
  pTextHeight = CInt32(static_cast<double>(size) * pScale);
  g.SetTextSize(pTextHeight);
  g.SetBold(bold);
}

void PrintText(Graphics& g, const std::string& text, std::int32_t column, bool rightAligned, std::int32_t lines) {
  if (PageInRange(g)) {
    // Code 6 is the place of code 5 in the five-column layout; 7 and unknown codes keep the
    // place of the text last drawn.
    bool placed = true;
    std::int32_t points = 0;
    if (column == 0) points = pMarginLeft;
    else if (column >= 1 && column <= 5) points = pPosColumn[static_cast<size_t>(column)];
    else if (column == 6) points = pPosColumn[5];
    else if (column == 9) points = pMiddle;
    else if (column == 10) points = pMarginRight;
    else placed = false;
    PlaceAndDraw(g, text, placed, points, rightAligned);
  }
  MakeNewLine(lines);
}

void PrintText7(Graphics& g, const std::string& text, std::int32_t column, bool rightAligned, std::int32_t lines) {
  if (PageInRange(g)) {
    bool placed = true;
    std::int32_t points = 0;
    if (column == 0) points = pMarginLeft;
    else if (column >= 1 && column <= 7) points = pPosColumn[static_cast<size_t>(column)];
    else if (column == 9) points = pMiddle;
    else if (column == 10) points = pMarginRight;
    else placed = false;
    PlaceAndDraw(g, text, placed, points, rightAligned);
  }
  MakeNewLine(lines);
}

std::vector<std::string> WrapText(Graphics& g, const std::string& text, std::int32_t width) {
  std::vector<std::string> lines;
  auto fits = [&](const std::string& piece) { return g.StringWidth(piece) <= width; };
  std::string line;
  size_t start = 0;
  for (;;) {
    const size_t blank = text.find(' ', start);
    const std::string word = text.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
    const std::string joined = line.empty() ? word : line + " " + word;
    if (fits(joined) || (line.empty() && word.empty())) {
      line = joined;
    } else {
      if (!line.empty()) lines.push_back(line);
      line = word;
      // A word wider than the line is cut after its last character that fits, at least one.
      while (!fits(line)) {
        size_t cut = 0;
        for (size_t next = 0; next < line.size();) {
          size_t end = next + 1;
          while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
          if (cut > 0 && !fits(line.substr(0, end))) break;
          cut = end;
          next = end;
        }
        if (cut >= line.size()) break;
        lines.push_back(line.substr(0, cut));
        line.erase(0, cut);
      }
    }
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
  lines.push_back(line);
  return lines;
}

void PrintWrapped7(Graphics& g, const std::string& text, std::int32_t column, std::int32_t lines,
                   std::int32_t reserve) {
  std::int32_t left = pMarginLeft;
  if (column >= 1 && column <= 7) left = pPosColumn[static_cast<size_t>(column)];
  const std::vector<std::string> pieces = WrapText(g, text, (pMarginRight - left - reserve) * pScale);
  for (size_t k = 0; k < pieces.size(); ++k)
    PrintText7(g, pieces[k], column, false, k + 1 < pieces.size() ? 1 : lines);
}

void PrintLine(Graphics& g) {
  if (PageInRange(g)) {
    const std::int32_t y = pVerticalPosition - pTextHeight / 2;
    g.SetPenHeight(std::min<std::int32_t>(1, pPenHeight / 2));
    g.DrawLine(CInt32(static_cast<double>(pMarginLeft) * pScale), y, CInt32(static_cast<double>(pMarginRight) * pScale), y);
  }
  MakeNewLine(1);
}

void PrintNotation(Graphics& g, const std::string& value, const std::string& notation) {
  if (!PageInRange(g)) return;
  g.DrawString(value, CInt32(static_cast<double>(pMiddle) * pScale - g.StringWidth(value)), pVerticalPosition);
  g.SetTextSize(CInt32(pTextHeight * 0.75));
  g.DrawString(notation, CInt32(static_cast<double>(pMiddle + 1) * pScale), pVerticalPosition + 2 * pScale);
  g.SetTextSize(pTextHeight);
}

void PrintPageNumber(Graphics& g) {
  if (PageInRange(g)) {
    const std::string text =
        LocPrinting::Page() + std::to_string(pPageNumber) + LocPrinting::PageOf() + std::to_string(pTotalPages);
    pHorizontalPosition = CInt32(static_cast<double>(pMarginRight) * pScale - g.StringWidth(text));
    g.DrawString(text, pHorizontalPosition, pVerticalPosition);
  }
  MakeNewLine(1);
}

void SetPrintColumns(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e) {
  // A third weight asks for three equal first columns, whatever the first two say.
  double w[5] = {static_cast<double>(a), static_cast<double>(b), 0, 0, 0};
  if (c > 0) w[0] = w[1] = w[2] = 100;
  if (d > 0) w[3] = 100;
  if (e > 0) w[4] = 100;
  const double sum = w[0] + w[1] + w[2] + w[3] + w[4];
  SpreadColumns(w, 5, sum);
  pPosColumn[6] = 0;
  pPosColumn[7] = 0;
}

void SetPrintColumns(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e,
                     std::int32_t f, std::int32_t g) {
  const double w[7] = {double(a), double(b), double(c), double(d), double(e), double(f), double(g)};
  double sum = 0;
  for (double x : w) sum += x;
  SpreadColumns(w, 7, sum);
}

void SetPrintColumnsPeriods(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e) {
  // A period and a date column share three quarters of the first weight each.
  const double share = (3.0 * a) / 4.0;
  const double w[6] = {share, share, double(b), double(c), double(d), double(e)};
  double sum = 0;
  for (double x : w) sum += x;
  SpreadColumns(w, 6, CInt32(sum));
}

void MakeNewLine(std::int32_t lines) {
  pVerticalPosition = CInt32(pVerticalPosition + (static_cast<double>(lines) * pTextHeight) * 1.5);
}

void MakeNewPage(Graphics& g) {
  ++pPageNumber;
  pVerticalPosition = pMarginTop;
  if (g.FirstPage < pPageNumber) pOnePagePrinted = true;
  // The first page of the range goes on the sheet the job starts with.
  if (g.FirstPage < pPageNumber && pPageNumber <= g.LastPage && pOnePagePrinted) g.NextPage();
}

bool PageHeightOK() {
  if (!gPrinterSetup) return false;
  return CInt32(pVerticalPosition + 1.5 * pTextHeight) <= gPrinterSetup->height;
}

void CountNewPage() {
  ++pTotalPages;
  pVerticalPosition = pMarginTop;
}

void ResetTotalPages() { pTotalPages = 1; }

void ResetVerticalPosition() { pVerticalPosition = pMarginTop; }

}  // namespace MPrinting
