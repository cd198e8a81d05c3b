/*
 * Prints the current calculation's input lines from the line tables in inputlines. Each table
 * entry that applies to paper is turned into a PrintedInputLine, its texts built from the window
 * at that moment, and drawn at once, so the order of the table is the order on the page.
 */
#include "mainwindow/printing/inputlines.h"

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/export/inputline.h"
#include "prefs/cxdocvalues.h"
#include "widgets/mprinting.h"

void PrintInputLine(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g, const PrintedInputLine& line) {
  // Without a right text the notation is left out too, whatever middle says.
  if (!line.hasRight) {
    page.PrintText(g, line.left, 0, false, line.linesAfter);
    return;
  }
  // Advances no line, so the notation and the right text land beside the left one; the last
  // PrintText alone moves down.
  page.PrintText(g, line.left, 0, false, 0);
  if (line.middle == PrintedInputLine::Middle::Notation)
    page.PrintNotation(g, w.Prefix(line.notationIndex).Text(), w.Notation(line.notationIndex).Text());
  else if (line.middle == PrintedInputLine::Middle::PrefixAlone)
    page.PrintNotation(g, w.Prefix(line.notationIndex).Text(), "");
  page.PrintText(g, line.right, 10, true, line.linesAfter);
}

namespace {

PrintedInputLine::Middle MiddleOf(const inputlines::Mark& mark) {
  switch (mark.kind) {
    case inputlines::Mark::Kind::None: return PrintedInputLine::Middle::None;
    case inputlines::Mark::Kind::Notation: return PrintedInputLine::Middle::Notation;
    case inputlines::Mark::Kind::PrefixAlone: return PrintedInputLine::Middle::PrefixAlone;
  }
  return PrintedInputLine::Middle::None;
}

}  // namespace

void PrintInputLines(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g) {
  using namespace inputlines;
  const Lines* lines = LinesOf(w.values->Calculation);
  if (lines == nullptr) return;
  for (const InputLine& line : *lines) {
    // Tested before anything is drawn, so a skipped entry leaves no gap on the page.
    if (!Writes(w, line, Medium::Print)) continue;
    PrintedInputLine printed;
    printed.left = PartText(w, line.caption);
    printed.middle = MiddleOf(line.mark);
    printed.notationIndex = line.mark.index;
    printed.hasRight = line.hasValue;
    if (line.hasValue) printed.right = PartText(w, line.value) + SuffixText(w, line.suffix);
    printed.linesAfter = line.linesAfter;
    PrintInputLine(w, page, g, printed);
  }
}
