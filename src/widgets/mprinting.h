#pragma once
// The printing helpers shared by every printout (results and schedule, rate tables, life tables).
// A printout is laid out in a 500-point text block centred on the page: horizontal places are in
// layout points of PrintPage::scale device pixels each, vertical places in device pixels. The
// printing windows drive these helpers twice over one PrintPage: a counting pass that only counts
// pages, then the printing pass, which draws only the pages of the range that the user chose in
// the print dialog.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MPrinting {

// A page setup: the platform's text form of the user's choices (paper, orientation, printer),
// and what follows from it for the layout.
struct PrinterSetup {
  std::string setupString;
  std::int32_t horizontalResolution = 72;  // dots per inch
  std::int32_t verticalResolution = 72;
  std::int32_t width = 0;  // printable area in device pixels
  std::int32_t height = 0;
};

// The printer graphics of one print job: the page range and copies chosen in the print dialog,
// text and lines in device pixels, and new sheets.
class Graphics {
public:
  virtual ~Graphics() = default;
  std::int32_t FirstPage = 1;
  std::int32_t LastPage = 9999;
  std::int32_t Copies = 1;
  virtual void SetTextFont(const std::string& name) = 0;
  virtual void SetTextSize(std::int32_t pixels) = 0;
  virtual void SetBold(bool bold) = 0;
  virtual std::int32_t StringWidth(const std::string& text) = 0;
  // Draws one unwrapped line of text whose baseline is at y.
  virtual void DrawString(const std::string& text, std::int32_t x, std::int32_t y) = 0;
  virtual void SetPenHeight(std::int32_t pixels) = 0;
  virtual void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
  // Ends the current sheet and starts a new one.
  virtual void NextPage() = 0;

  // Where a job that prints a page at a time has got to: page `page` of the `pages` of a copy
  // (0 of 0 while the pages are not counted yet).
  struct Progress {
    std::int32_t page = 0;
    std::int32_t pages = 0;
    // The job stopped because what it prints changed under it: what it drew is no printout.
    bool failed = false;
  };
  // Prints a job a step at a time: each call of step draws at most a page (or does a bounded
  // part of the work before the first) and says whether more follows. The graphics run every
  // step before they return, unless they paint from the event loop: a printer's job then runs
  // the steps in slices between which the windows draw and answer, shows the progress, lets the
  // user stop the job, and ends it after its last step. step may own the graphics; they keep it
  // until the job ends.
  virtual void RunSteps(std::function<bool(Progress&)> step) {
    Progress progress;
    while (step(progress)) {
    }
  }
};

// The platform's printing: its page-setup and print dialogs and its text form of a page setup.
class PrintingSystem {
public:
  virtual ~PrintingSystem() = default;
  // Shows the page-setup dialog opened on setup's choices; when the user confirms, setup holds
  // the new choices and the result is true.
  virtual bool PageSetupDialog(PrinterSetup& setup) = 0;
  // Shows the print dialog for the setup; the job's graphics, or nullptr when cancelled.
  virtual std::unique_ptr<Graphics> OpenPrinterDialog(const PrinterSetup& setup) = 0;
  // A page setup made from a stored text form; the resolutions and printable size are the
  // platform's for those choices.
  virtual PrinterSetup SetupFromString(const std::string& setupString) = 0;
  // Stops every printout that still prints (Graphics::RunSteps) as its Cancel would: no page
  // more, and a printout into a file leaves the file as it was and no temporary file. What the
  // quit does before the windows close.
  virtual void StopJobs() {}
};

// The installed printing system; with none installed, the dialogs are cancelled at once.
void InstallPrintingSystem(PrintingSystem* system);
PrintingSystem& ThePrintingSystem();

// Width of the text block in points.
constexpr std::int32_t kTextBlockWidth = 500;

// A page setup made from its stored text form (the preferences keep it between runs).
PrinterSetup NewPrinterSetup(const std::string& setupString);

// Shows the page-setup dialog opened on setup's choices; when the user confirms, setup becomes
// the new choices and the result is true, else setup stays as it was.
bool DoPageSetup(std::optional<PrinterSetup>& setup);

// A column heading and its place in a row of headings (PrintPage::PrintHeadings): drawn at its
// column code as PrintText draws it, and kept between the places `from` and `to` (column codes:
// 0 the left margin, 1 to 7 the print columns, 9 the middle, 10 the right margin), a gap of
// kHeadingGap points clear of the neighbour's side: left of a right-aligned heading, right of a
// left-aligned one. A heading that fits its place is drawn on the row's line. One wider than its
// place breaks at its blanks into lines that fit, each aligned as the heading is, a line advance
// apart, ending on the row's last line: the headings of a row end on one line, the row grows by
// the lines its tallest heading adds, and a row of headings that all fit is one line. A word
// wider than the place is never cut: its heading is drawn at the largest smaller text size at
// which its widest word fits, at least kLeastTextScale of the size, on the row's lines.
struct Heading {
  std::string text;
  std::int32_t column;
  bool rightAligned;
  std::int32_t from, to;
};
// Points a heading (or a fitted text, PrintPage::PrintFitted) keeps clear of its neighbour's side
// of its place.
constexpr std::int32_t kHeadingGap = 2;
// The smallest a heading or a fitted text is drawn to fit its place, as a part of the text size.
constexpr double kLeastTextScale = 0.6;

// The page state of one printout: the page geometry that follows from the page setup and the
// place of the next line, the page under way and the page total. Each print run makes one and
// hands it to the layout of the window that prints, which draws through it; it serves that run
// alone. Horizontal places are in points, vertical ones in device pixels.
class PrintPage {
public:
  // A page without a setup: no geometry, and no line fits (tests set what they need).
  PrintPage() = default;
  // The page of setup, at the top of page 1 (SetPageProperties).
  explicit PrintPage(const PrinterSetup& setup);

  const std::optional<PrinterSetup>& Setup() const { return setup_; }

  // The geometry from the setup; page number 1, not one page printed, the position at the top.
  void SetPageProperties();
  // True when the text block fits the page, or the user chose to print anyway.
  bool PageWideEnough();
  void SetPrintTextProperties(Graphics& g, const std::string& fontName, std::int32_t size, bool bold);
  void SetPrintTextProperties(Graphics& g, std::int32_t size, bool bold);
  // Column codes: 0 left margin, 1 to 5 the columns, 6 the same place as 5, 9 middle, 10 right
  // margin; any other code keeps the place of the text last drawn.
  void PrintText(Graphics& g, const std::string& text, std::int32_t column, bool rightAligned, std::int32_t lines);
  // The same with seven columns: 6 and 7 are columns 6 and 7.
  void PrintText7(Graphics& g, const std::string& text, std::int32_t column, bool rightAligned, std::int32_t lines);
  // PrintText7 of a left-aligned text that may not fit between its column and the right margin,
  // less reserve points: its lines one under the other, one line advance between them, `lines`
  // advances after the last.
  void PrintWrapped7(Graphics& g, const std::string& text, std::int32_t column, std::int32_t lines,
                     std::int32_t reserve = 0);
  // A row of column headings in the current style, then one line advance; see Heading.
  // seven: the column codes of PrintText7, else those of PrintText.
  void PrintHeadings(Graphics& g, const std::vector<Heading>& headings, bool seven = false);
  // PrintText of a left-aligned text that keeps to its place, from its column to the column code
  // `to` less kHeadingGap: a text wider than that is drawn at the largest smaller text size at
  // which it fits, down to kLeastTextScale of the size, on the same line.
  void PrintFitted(Graphics& g, const std::string& text, std::int32_t column, std::int32_t lines, std::int32_t to);
  void PrintLine(Graphics& g);
  void PrintNotation(Graphics& g, const std::string& value, const std::string& notation);
  void PrintPageNumber(Graphics& g);
  void SetPrintColumns(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e);
  void SetPrintColumns(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e, std::int32_t f,
                       std::int32_t g);
  void SetPrintColumnsPeriods(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e);
  void MakeNewLine(std::int32_t lines);
  void MakeNewPage(Graphics& g);
  // True while one more line fits above the bottom of the page; false on a page without a setup.
  bool PageHeightOK() const;
  void CountNewPage();
  void ResetTotalPages();
  void ResetVerticalPosition();

  std::int32_t scale = 0;                   // device pixels per point
  std::int32_t pageWidth = 0;               // points
  std::int32_t marginLeft = 0;              // points
  std::int32_t marginRight = 0;             // points
  std::int32_t middle = 0;                  // points
  std::int32_t marginTop = 0;               // device pixels
  std::int32_t marginBottom = 0;            // device pixels
  std::int32_t penHeight = 0;               // device pixels
  std::int32_t textHeight = 0;              // device pixels
  std::int32_t verticalPosition = 0;        // device pixels, baseline of the current line
  std::int32_t horizontalPosition = 0;      // device pixels
  std::array<std::int32_t, 8> posColumn{};  // points; element 0 is the left margin
  std::int32_t pageNumber = 0;
  std::int32_t totalPages = 0;
  bool onePagePrinted = false;
  // The printer of the job whose pages are being counted, on which the counting pass measures;
  // none outside the count of a job.
  Graphics* countingFor = nullptr;

private:
  bool PageInRange(const Graphics& g) const;
  // The place of a column code in points: 0 (and any unknown code) the left margin, 1 to 7 the
  // print columns, 9 the middle, 10 the right margin.
  std::int32_t ColumnPoints(std::int32_t column) const;
  // The text size, in device pixels, at which measure gives the text at most room pixels: the
  // current one when it fits, else the largest smaller one, down to kLeastTextScale of it. A size
  // other than the current one is left set on g.
  std::int32_t FittingSize(Graphics& g, const std::string& text, std::int32_t room,
                           std::int32_t (*measure)(Graphics&, const std::string&)) const;
  void PlaceAndDraw(Graphics& g, const std::string& text, bool placed, std::int32_t points, bool rightAligned);
  void SpreadColumns(const double* weights, int count, double sum);

  std::optional<PrinterSetup> setup_;
};

// The text cut into lines no wider than width device pixels in the current font: at blanks where
// it can, inside a word only where the word alone is wider, or, with whole words, never inside a
// word: such a word stands alone on its line. A text that fits is one line.
enum class LongWords { Cut, Whole };
std::vector<std::string> WrapText(Graphics& g, const std::string& text, std::int32_t width,
                                  LongWords longWords = LongWords::Cut);

}  // namespace MPrinting
