#include "mainwindow/captions/changelabels.h"

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/captions/captiontable.h"
#include "widgets/malerts.h"

namespace captions {

namespace {
// The alert of an id outside the list.
constexpr std::int32_t kInvalidLabelsAlert = 2;
}  // namespace

void ChangeLabels(WMain& w) {
  // Rows 2 to 5 are the only labels a calculation moves; row 3's is the only one another step
  // hides (the payment frequency of the date series).
  const std::int32_t left = w.LabelInput(0).Left();
  for (std::int32_t i = 2; i <= 5; ++i) w.LabelInput(i).SetLeft(left);
  w.LabelInput(3).SetVisible(true);
  w.cv->CanShowPeriodsDates = false;
  w.LabelFixed(3).SetVisible(false);
  w.PlusRate.SetVisible(false);

  const std::int32_t id = w.values->Calculation;
  if (const CaptionRow* row = FindCaptionRow(id))
    ApplyCaptionRow(w, *row);
  else
    MAlerts::ShowMainAlert(kInvalidLabelsAlert, id);

  // Storing a caption does not redraw its button.
  for (std::int32_t i = 0; i < 4; ++i)
    if (w.BevelButtonResult(i).Visible()) w.BevelButtonResult(i).Refresh();
}

}  // namespace captions
