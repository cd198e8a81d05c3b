/*
 * Rewrites the captions of inputs 0 to 3 that have a date label, leaving the text of the others
 * alone.
 */
#include "mainwindow/notation/datecaptions.h"

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/captions/datelabels.h"

namespace notation {

void ChangeLabelsDates(WMain& w) {
  const auto& labels = captions::DateLabelsOf(w.values->Calculation);
  for (int i = 0; i < 4; ++i)
    if (labels[i]) w.LabelInput(i).SetText(captions::DateLabel(labels[i]));
}

}  // namespace notation
