#include "mainwindow/details/detailarea.h"

#include "app/menubar.h"
#include "mainwindow/behaviour/wmain.h"
#include "texts/locmenucalculation.h"
#include "widgets/desktop.h"
#include "widgets/mwindowstuff.h"

namespace details {

namespace {
// The window's height with the details hidden: its upper part down to the progress bar.
constexpr std::int32_t kHiddenHeight = 293;
// The part of the window's height that is not the details: height = details height + 327.
constexpr std::int32_t kUpperPart = 327;
// A remembered details height up to this opens the smallest details window, 327 + 175.
constexpr std::int32_t kSmallestDetails = 175;
constexpr std::int32_t kShownMinimum = kUpperPart + kSmallestDetails;
// A shown window higher than the usable screen height less this is put back on its screen.
constexpr std::int32_t kScreenMargin = 44;

// The usable height of the screen that shows most of the window: its available height less its
// available top, as the platform reports them.
std::int32_t UsableHeight(const platform::Window& w) {
  const auto screens = platform::TheScreens().Screens();
  const auto index = static_cast<size_t>(MWindowStuff::WindowPositionFindScreen(w));
  if (index >= screens.size()) return 0;
  return screens[index].AvailableHeight - screens[index].AvailableTop;
}

void SetDetailMenuText(Menu& bar, const std::string& text) {
  if (platform::MenuItem* item = bar.Find("CalculationDetail")) item->SetText(text);
}

void SetHeight(WMain& w, std::int32_t height) { w.SetBounds(w.Left(), w.Top(), w.Width(), height); }
}  // namespace

void DetailShow(WMain& w, bool show) {
  const std::int32_t usable = UsableHeight(w);
  CXDocValues& values = *w.values;
  if (show) {
    w.SetMinHeight(kShownMinimum);
    w.SetMaxHeight(usable);
    SetHeight(w, values.LastDetailHeight > kSmallestDetails ? values.LastDetailHeight + kUpperPart : kShownMinimum);
    if (usable - kScreenMargin < w.Height()) {
      w.WindowPositionSave();
      w.WindowPositionCheck();
    }
    w.DetailChange();
    values.DetailShown = true;
    SetDetailMenuText(w.Application().MenuBar(), LocMenuCalculation::HideDetails());
    if (w.InputFilled()) w.Calculate();
    w.DetailField.SetVisible(true);
    // The column layout above ran while the details still counted as hidden, and the change of
    // height may have been reported before they were marked shown: the widths and alignment
    // are applied now.
    w.DetailResized();
  } else {
    values.LastDetailHeight = w.Height() - kUpperPart;
    // The window keeps its height within its limits: the shown minimum goes first.
    w.SetMinHeight(kHiddenHeight);
    SetHeight(w, kHiddenHeight);
    values.WindowHeight(w.Height());
    w.SetMaxHeight(kHiddenHeight);
    values.DetailShown = false;
    w.DetailField.SetVisible(false);
    SetDetailMenuText(w.Application().MenuBar(), LocMenuCalculation::ShowDetails());
  }
}

void DetailSetup(WMain& w, std::int32_t rows) {
  w.DetailField.RemoveAllRows();
  w.DetailPeriodsDates.RemoveAllRows();
  w.DetailField.AddRows(rows);
  w.DetailPeriodsDates.AddRows(rows);
}

}  // namespace details
