/*
 * Lays out printouts as rows of text at column places and draws them on a printer's graphics.
 * PrintPage derives its geometry from a page setup, SetPrintColumns divides the text block, and
 * the print methods turn a column code into a place in points, which is scaled to pixels only when
 * drawing. Text properties must be set before printing, since textHeight drives both line advances
 * and fitting. Pages outside the chosen range are not drawn, yet their lines still advance the
 * position, so page breaks fall in the same places whatever range is printed. Dialogs and stored
 * setups go through one installed printing system, with a fallback when there is none.
 */
#include "widgets/mprinting.h"

#include <algorithm>

#include "base/convert.h"
#include "texts/locprinting.h"
#include "widgets/malerts.h"

namespace MPrinting {

using platform::CInt32;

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

// Returns a reference to the pointer so that InstallPrintingSystem can assign through it. The
// pointer does not own the system, which must outlive its use here.
PrintingSystem*& Installed() {
  static PrintingSystem* system = nullptr;
  return system;
}

// Every "% " becomes "%": values are composed with a blank before their unit, which the
// printout drops after a percent sign.
std::string JoinPercent(std::string text) {
  // The search resumes just after the percent sign and one blank is removed per sign, so "5%  x"
  // with two blanks keeps one of them.
  for (size_t at = text.find("% "); at != std::string::npos; at = text.find("% ", at + 1)) text.erase(at + 1, 1);
  return text;
}

// The width of the widest word of the text in the current font.
std::int32_t WidestWord(Graphics& g, const std::string& text) {
  // Has the same signature as the other measure given to FittingSize, which lets headings shrink
  // by their widest word instead of their whole text.
  std::int32_t widest = 0;
  size_t start = 0;
  for (;;) {
    const size_t blank = text.find(' ', start);
    widest = std::max(
        widest, g.StringWidth(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start)));
    if (blank == std::string::npos) return widest;
    start = blank + 1;
  }
}

}  // namespace

// Passing nullptr brings back the fallback system.
void InstallPrintingSystem(PrintingSystem* system) { Installed() = system; }

PrintingSystem& ThePrintingSystem() {
  static NoPrinting none;
  return Installed() ? *Installed() : none;
}

PrinterSetup NewPrinterSetup(const std::string& setupString) {
  return ThePrintingSystem().SetupFromString(setupString);
}

bool DoPageSetup(std::optional<PrinterSetup>& setup) {
  // The dialog works on a copy, so a cancelled one leaves setup untouched, even if it is still
  // empty.
  PrinterSetup chosen;
  if (setup) chosen = *setup;
  if (!ThePrintingSystem().PageSetupDialog(chosen)) return false;
  setup = chosen;
  return true;
}

PrintPage::PrintPage(const PrinterSetup& setup) : setup_(setup) { SetPageProperties(); }

void PrintPage::SetPageProperties() {
  if (!setup_) return;
  const PrinterSetup& s = *setup_;
  // A printer reporting less than 72 dots per inch would give a scale of 0 and a division by
  // zero below; such a page is laid out at one pixel per point instead.
  scale = std::max<std::int32_t>(1, s.horizontalResolution / 72);
  // At 600 dots per inch and 4800 pixels of width, scale is 600 / 72 = 8, pageWidth 600, the
  // margins 50 and 550 and the middle 300.
  pageWidth = s.width / scale;
  // Negative on a page narrower than the block: a pageWidth of 400 gives -50. That is the case
  // PageWideEnough asks the user about.
  marginLeft = (pageWidth - kTextBlockWidth) / 2;
  marginRight = marginLeft + kTextBlockWidth;
  middle = (marginLeft + marginRight) / 2;
  marginTop = s.verticalResolution / 2;
  marginBottom = s.height - s.verticalResolution / 2;
  penHeight = s.verticalResolution / 72;
  pageNumber = 1;
  onePagePrinted = false;
  verticalPosition = marginTop;
}

bool PrintPage::PageWideEnough() {
  if (pageWidth >= kTextBlockWidth) return true;
  return MAlerts::AskPrintAlert(1, "") == 1;
}

// Both ends of the range are included. pageNumber has to be advanced through the skipped pages
// too, or the range would never be reached.
bool PrintPage::PageInRange(const Graphics& g) const { return g.FirstPage <= pageNumber && pageNumber <= g.LastPage; }

void PrintPage::PlaceAndDraw(Graphics& g, const std::string& text, bool placed, std::int32_t points,
                             bool rightAligned) {
  // Most texts hold no percent sign: they are drawn as they are, without a copy.
  std::string joined;
  const bool percent = text.find("% ") != std::string::npos;
  if (percent) joined = JoinPercent(text);
  const std::string& shown = percent ? joined : text;
  // When no place is given, the position left by the previous text is used again.
  if (placed) horizontalPosition = CInt32(static_cast<double>(points) * scale);
  // The width is taken from the text as drawn, after the blanks are dropped; otherwise the right
  // edge would miss its column. The left edge is stored, so a following text without a place
  // starts from there.
  if (rightAligned) horizontalPosition = CInt32(static_cast<double>(horizontalPosition) - g.StringWidth(shown));
  g.DrawString(shown, horizontalPosition, verticalPosition);
}

// Divides the text block among the weights: each position is the right edge of its column's
// share, measured from the truncated position before it. Weights summing to nothing leave every
// column at the left margin.
void PrintPage::SpreadColumns(const double* weights, int count, double sum) {
  // Points per unit of weight. Weights 3 and 1 give 125, so from a left margin of 50 the places
  // are 425 and 550; later columns of weight 0 also land on 550.
  const double f = sum > 0 ? kTextBlockWidth / sum : 0.0;
  posColumn[0] = marginLeft;
  for (int k = 1; k <= count; ++k)
    posColumn[static_cast<size_t>(k)] = CInt32(posColumn[static_cast<size_t>(k - 1)] + weights[k - 1] * f);
}

void PrintPage::SetPrintTextProperties(Graphics& g, const std::string& fontName, std::int32_t size, bool bold) {
  g.SetTextFont(fontName);
  SetPrintTextProperties(g, size, bold);
}

void PrintPage::SetPrintTextProperties(Graphics& g, std::int32_t size, bool bold) {
  // Ten points at scale 8 make 80 pixels. This height stays the reference for line advances even
  // while a fitted text is drawn smaller.
  textHeight = CInt32(static_cast<double>(size) * scale);
  g.SetTextSize(textHeight);
  g.SetBold(bold);
}

void PrintPage::PrintText(Graphics& g, const std::string& text, std::int32_t column, bool rightAligned,
                          std::int32_t lines) {
  if (PageInRange(g)) {
    // Code 6 is the place of code 5 in the five-column layout; 7 and unknown codes keep the
    // place of the text last drawn.
    bool placed = true;
    std::int32_t points = 0;
    if (column == 0)
      points = marginLeft;
    else if (column >= 1 && column <= 5)
      points = posColumn[static_cast<size_t>(column)];
    else if (column == 6)
      points = posColumn[5];
    else if (column == 9)
      points = middle;
    else if (column == 10)
      points = marginRight;
    else
      placed = false;
    PlaceAndDraw(g, text, placed, points, rightAligned);
  }
  MakeNewLine(lines);
}

// Differs from PrintText in codes 6 and 7, which have places of their own here; 8 and unknown
// codes keep the place of the last text.
void PrintPage::PrintText7(Graphics& g, const std::string& text, std::int32_t column, bool rightAligned,
                           std::int32_t lines) {
  if (PageInRange(g)) {
    bool placed = true;
    std::int32_t points = 0;
    if (column == 0)
      points = marginLeft;
    else if (column >= 1 && column <= 7)
      points = posColumn[static_cast<size_t>(column)];
    else if (column == 9)
      points = middle;
    else if (column == 10)
      points = marginRight;
    else
      placed = false;
    PlaceAndDraw(g, text, placed, points, rightAligned);
  }
  MakeNewLine(lines);
}

// Fills lines greedily: each word joins the current line while the result still fits, else it
// starts a new one.
std::vector<std::string> WrapText(Graphics& g, const std::string& text, std::int32_t width, LongWords longWords) {
  std::vector<std::string> lines;
  auto fits = [&](const std::string& piece) { return g.StringWidth(piece) <= width; };
  std::string line;
  size_t start = 0;
  for (;;) {
    const size_t blank = text.find(' ', start);
    const std::string word = text.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
    const std::string joined = line.empty() ? word : line + " " + word;
    // An empty word on an empty line is taken even if it does not fit, so leading blanks vanish
    // without producing empty lines.
    if (fits(joined) || (line.empty() && word.empty())) {
      line = joined;
    } else {
      if (!line.empty()) lines.push_back(line);
      line = word;
      // A word wider than the line is cut after its last character that fits, at least one.
      while (longWords == LongWords::Cut && !fits(line)) {
        size_t cut = 0;
        for (size_t next = 0; next < line.size();) {
          // Bytes of the form 10xxxxxx continue a UTF-8 character, so a cut never falls inside
          // one.
          size_t end = next + 1;
          while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
          // The first character is accepted unmeasured, which guarantees progress on a line
          // narrower than one character. At 20 pixels a character and a width of 50, "abcde"
          // becomes "ab", "cd" and "e".
          if (cut > 0 && !fits(line.substr(0, end))) break;
          cut = end;
          next = end;
        }
        // What is left is a single character that is too wide; it stays as the current line.
        if (cut >= line.size()) break;
        lines.push_back(line.substr(0, cut));
        line.erase(0, cut);
      }
    }
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
  // Pushed even when empty, so the result has at least one line and PrintWrapped7 makes its final
  // advance for an empty text as well.
  lines.push_back(line);
  return lines;
}

void PrintPage::PrintWrapped7(Graphics& g, const std::string& text, std::int32_t column, std::int32_t lines,
                              std::int32_t reserve) {
  std::int32_t left = marginLeft;
  if (column >= 1 && column <= 7) left = posColumn[static_cast<size_t>(column)];
  // Wrapped on pages outside the range too, because the number of pieces decides how far the
  // position moves. The width is converted from points to the pixels that WrapText measures in.
  const std::vector<std::string> pieces = WrapText(g, text, (marginRight - left - reserve) * scale);
  for (size_t k = 0; k < pieces.size(); ++k) PrintText7(g, pieces[k], column, false, k + 1 < pieces.size() ? 1 : lines);
}

// Leaves textHeight alone and only changes the size on g, so a caller that gets another size back
// must set textHeight on g again after drawing.
std::int32_t PrintPage::FittingSize(Graphics& g, const std::string& text, std::int32_t room,
                                    std::int32_t (*measure)(Graphics&, const std::string&)) const {
  std::int32_t size = textHeight;
  const std::int32_t wide = measure(g, text);
  // The second test keeps a zero width out of the division below when room is negative.
  if (wide <= room || wide <= 0) return size;
  const std::int32_t least = CInt32(textHeight * kLeastTextScale);
  // A first guess by proportion: at height 80, a text 400 wide in a room of 300 gets 60, above the
  // least of 48. At the least size the text may still be too wide.
  size = std::max(least, CInt32(static_cast<double>(textHeight) * room / wide));
  g.SetTextSize(size);
  // Widths do not shrink quite in proportion with the size.
  while (size > least && measure(g, text) > room) g.SetTextSize(--size);
  return size;
}

void PrintPage::PrintFitted(Graphics& g, const std::string& text, std::int32_t column, std::int32_t lines,
                            std::int32_t to) {
  // Off the range nothing needs measuring, since fitting never changes the line advance.
  if (PageInRange(g)) {
    const std::string shown = JoinPercent(text);
    const std::int32_t room =
        CInt32(static_cast<double>(ColumnPoints(to) - ColumnPoints(column) - kHeadingGap) * scale);
    const std::int32_t size =
        FittingSize(g, shown, room, [](Graphics& on, const std::string& t) { return on.StringWidth(t); });
    if (size != textHeight) {
      // g still carries the smaller size here, while PrintText advances by the unchanged
      // textHeight.
      PrintText(g, shown, column, false, lines);
      g.SetTextSize(textHeight);
      return;
    }
  }
  PrintText(g, text, column, false, lines);
}

std::int32_t PrintPage::ColumnPoints(std::int32_t column) const {
  if (column >= 1 && column <= 7) return posColumn[static_cast<size_t>(column)];
  if (column == 9) return middle;
  if (column == 10) return marginRight;
  return marginLeft;
}

// Works in two passes: every heading is measured and broken first, as the tallest one sets the
// number of rows, and only then is the row drawn line by line. Measuring does not depend on the
// page range, because the rows decide the advance.
void PrintPage::PrintHeadings(Graphics& g, const std::vector<Heading>& headings, bool seven) {
  // Each heading's lines and the text size they are drawn at.
  struct Laid {
    std::vector<std::string> lines;
    std::int32_t size;
  };
  std::vector<Laid> laid;
  size_t rows = 1;
  bool asOneLine = true;
  for (const Heading& h : headings) {
    const std::string shown = JoinPercent(h.text);
    const std::int32_t room =
        CInt32(static_cast<double>(ColumnPoints(h.to) - ColumnPoints(h.from) - kHeadingGap) * scale);
    Laid l{{shown}, textHeight};
    if (!shown.empty() && g.StringWidth(shown) > room) {
      asOneLine = false;
      l.size = FittingSize(g, shown, room, WidestWord);
      // Must run while the size chosen by FittingSize is still set on g, so that lines break at
      // the widths they will be drawn with; the normal size is restored afterwards for the next
      // heading.
      l.lines = WrapText(g, shown, room, LongWords::Whole);
      if (l.size != textHeight) g.SetTextSize(textHeight);
    }
    rows = std::max(rows, l.lines.size());
    laid.push_back(std::move(l));
  }
  auto draw = [&](const std::string& text, const Heading& h, std::int32_t lines) {
    if (seven)
      PrintText7(g, text, h.column, h.rightAligned, lines);
    else
      PrintText(g, text, h.column, h.rightAligned, lines);
  };
  if (asOneLine) {
    // The last heading makes the line advance for the whole row, so an empty row needs its own
    // below.
    for (size_t k = 0; k < headings.size(); ++k) draw(headings[k].text, headings[k], k + 1 == headings.size() ? 1 : 0);
    if (headings.empty()) MakeNewLine(1);
    return;
  }
  for (size_t line = 0; line < rows; ++line) {
    for (size_t k = 0; k < headings.size(); ++k) {
      const Laid& l = laid[k];
      // Aligns headings at the bottom: in a row of 3 lines, a heading of 1 line has first = 2 and
      // appears on the third.
      const size_t first = rows - l.lines.size();
      if (line < first) continue;
      if (l.size != textHeight) g.SetTextSize(l.size);
      draw(l.lines[line - first], headings[k], 0);
      if (l.size != textHeight) g.SetTextSize(textHeight);
    }
    MakeNewLine(1);
  }
}

void PrintPage::PrintLine(Graphics& g) {
  if (PageInRange(g)) {
    // Half a text height above the baseline, so the rule runs through the line instead of under
    // it.
    const std::int32_t y = verticalPosition - textHeight / 2;
    g.SetPenHeight(std::min<std::int32_t>(1, penHeight / 2));
    g.DrawLine(CInt32(static_cast<double>(marginLeft) * scale), y, CInt32(static_cast<double>(marginRight) * scale), y);
  }
  MakeNewLine(1);
}

// The value ends at the middle, and the notation follows one point to its right, at three quarters
// of the size and two points lower. It makes no line advance; the caller does that.
void PrintPage::PrintNotation(Graphics& g, const std::string& value, const std::string& notation) {
  if (!PageInRange(g)) return;
  g.DrawString(value, CInt32(static_cast<double>(middle) * scale - g.StringWidth(value)), verticalPosition);
  g.SetTextSize(CInt32(textHeight * 0.75));
  g.DrawString(notation, CInt32(static_cast<double>(middle + 1) * scale), verticalPosition + 2 * scale);
  g.SetTextSize(textHeight);
}

void PrintPage::PrintPageNumber(Graphics& g) {
  if (PageInRange(g)) {
    // totalPages must already be complete here, so the counting pass has to come first.
    const std::string text =
        LocPrinting::Page() + std::to_string(pageNumber) + LocPrinting::PageOf() + std::to_string(totalPages);
    horizontalPosition = CInt32(static_cast<double>(marginRight) * scale - g.StringWidth(text));
    g.DrawString(text, horizontalPosition, verticalPosition);
  }
  MakeNewLine(1);
}

void PrintPage::SetPrintColumns(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e) {
  // A third weight asks for three equal first columns, whatever the first two say.
  double w[5] = {static_cast<double>(a), static_cast<double>(b), 0, 0, 0};
  if (c > 0) w[0] = w[1] = w[2] = 100;
  // The fourth and fifth arguments act as switches: any positive value weighs 100. With four
  // columns on, each gets 500 * 100 / 400 = 125 points.
  if (d > 0) w[3] = 100;
  if (e > 0) w[4] = 100;
  const double sum = w[0] + w[1] + w[2] + w[3] + w[4];
  SpreadColumns(w, 5, sum);
  // Clears places that an earlier seven-column layout may have left.
  posColumn[6] = 0;
  posColumn[7] = 0;
}

void PrintPage::SetPrintColumns(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e,
                                std::int32_t f, std::int32_t g) {
  const double w[7] = {double(a), double(b), double(c), double(d), double(e), double(f), double(g)};
  double sum = 0;
  for (double x : w) sum += x;
  SpreadColumns(w, 7, sum);
}

void PrintPage::SetPrintColumnsPeriods(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e) {
  // A period and a date column share three quarters of the first weight each.
  const double share = (3.0 * a) / 4.0;
  // With a = 80 and the others 20, the weights are 60, 60 and four times 20, summing to 200: 150
  // points for each of the first two columns and 50 for each other one.
  const double w[6] = {share, share, double(b), double(c), double(d), double(e)};
  double sum = 0;
  for (double x : w) sum += x;
  SpreadColumns(w, 6, CInt32(sum));
}

void PrintPage::MakeNewLine(std::int32_t lines) {
  // One line is one and a half text heights: 120 pixels at a height of 80.
  verticalPosition = CInt32(verticalPosition + (static_cast<double>(lines) * textHeight) * 1.5);
}

// For the range 2 to 3, moving to page 2 starts no sheet, moving to page 3 does, and moving to
// page 4 does not, since it is past the range.
void PrintPage::MakeNewPage(Graphics& g) {
  ++pageNumber;
  verticalPosition = marginTop;
  if (g.FirstPage < pageNumber) onePagePrinted = true;
  // The first page of the range goes on the sheet the job starts with.
  if (g.FirstPage < pageNumber && pageNumber <= g.LastPage && onePagePrinted) g.NextPage();
}

bool PrintPage::PageHeightOK() const {
  if (!setup_) return false;
  // Looks one line advance ahead at the current text height, so the style of the coming line
  // should be set before asking.
  return CInt32(verticalPosition + 1.5 * textHeight) <= setup_->height;
}

// The counting pass's counterpart of MakeNewPage: it needs no graphics and leaves pageNumber
// alone.
void PrintPage::CountNewPage() {
  ++totalPages;
  verticalPosition = marginTop;
}

// Starts at 1 because only page breaks are counted: three pages make two calls of CountNewPage.
void PrintPage::ResetTotalPages() { totalPages = 1; }

void PrintPage::ResetVerticalPosition() { verticalPosition = marginTop; }

}  // namespace MPrinting
