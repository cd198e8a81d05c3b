#include "mainwindow/printing/inputlines.h"

#include "controls/custom/mprinting.h"
#include "mainwindow/behaviour/wmain.h"

void PrintInputLine(WMain& w, MPrinting::Graphics& g, const PrintedInputLine& line) {
  using namespace MPrinting;
  if (!line.hasRight) {
    PrintText(g, line.left, 0, false, line.linesAfter);
    return;
  }
  PrintText(g, line.left, 0, false, 0);
  if (line.middle == PrintedInputLine::Middle::Notation)
    PrintNotation(g, w.Prefix(line.notationIndex).Text(), w.Notation(line.notationIndex).Text());
  else if (line.middle == PrintedInputLine::Middle::PrefixAlone)
    PrintNotation(g, w.Prefix(line.notationIndex).Text(), "");
  PrintText(g, line.right, 10, true, line.linesAfter);
}

void PrintInputLines(WMain&, MPrinting::Graphics&) {}
