#include "mainwindow/export/exportinputtext.h"

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/export/inputline.h"
#include "prefs/cxdocvalues.h"

namespace inputlines {

std::string ExportInputLines(WMain& w) {
  std::string text;
  const Lines* lines = LinesOf(w.values->Calculation);
  if (lines == nullptr) return text;
  for (const InputLine& line : *lines) {
    if (!Writes(w, line, Medium::Export)) continue;
    text += PartText(w, line.caption);
    if (line.hasValue) text += "\t" + PartText(w, line.value) + SuffixText(w, line.suffix);
    text += '\n';
  }
  return text;
}

}  // namespace inputlines
