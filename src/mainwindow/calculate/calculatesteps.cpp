// The calculation step on the window: the guard, the start, the case of the current calculation
// (calculate.h), handed the window as its CalculationWindow, and the tail that enables the result
// buttons and starts the details schedule. The one file of calculate/ that names the window.
#include "mainwindow/calculate/calculatesteps.h"

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/calculate/calculate.h"
#include "mainwindow/schedule/schedulework.h"

// The loops of the cases and the engine's searches run to their end without yielding to the
// event loop: every one is bounded (at most 36,500 passes) and ends within milliseconds, and a
// yield would let a keystroke start another calculation while the results are half written.

namespace calculate {

namespace {

// Empties the four results as the output reset does, so that no half-written result stands as
// a complete one.
void EmptyResults(WMain& w) {
  for (TBBevelButtonResult& button : w.BevelButtonResult) {
    button.SetResult("");
    button.Refresh();
  }
}

void StartDetails(WMain& w) {
  const std::int32_t id = w.values->Calculation;
  // A later calculation of the first set-up decides alone.
  w.DetailsAfterOpening = false;
  if (!w.values->DetailShown || w.cv->ErrorNegativePayment) return;
  // The waits are for more input: the schedule of the start, when nothing was typed, is shown as
  // soon as the worker has it.
  if (!schedulework::ScheduleWaits(id, w.scheduleJob)) {
    w.CalculateDetails();
  } else if (w.CalculatingAtStart) {
    // The first activation's repeat of the set-up's calculation keeps the set-up's schedule.
    if (w.RepeatsStart) return;
    w.ProgressBarCalculating.start();
    if (w.OpeningWindow)
      w.DetailsAfterOpening = true;
    else
      w.CalculateDetails();
  } else {
    w.WaitDetailCalculate.SetMode(platform::Timer::ModeSingle);
    w.ProgressBarCalculating.start();
    w.ComputeAhead();
  }
}

void Tail(WMain& w) {
  for (TBBevelButtonResult& button : w.BevelButtonResult)
    if (!button.Result().empty()) button.SetButtonEnabled(true);
  w.CheckTooBig();
  StartDetails(w);
  if (w.cv->ErrorNegativePayment) w.DetailField.SetVisible(true);
  w.UpdateNow();
  w.DetailString.SetEnabled(true);
  w.cv->ResultsCalculated = true;
}

// Runs when the required inputs are filled and the window is neither updating its own fields
// nor restoring saved inputs: saves the inputs, runs the case of values.Calculation (an id
// without one writes nothing), enables the buttons that hold a result, shows a too-big result
// alone, starts the details schedule (at once for one period, for 1 and for 10, otherwise, and
// always for 6, after the 500 ms wait with the progress bar) and marks the results calculated.
// Every run first clears the negative-payment error and ends by redrawing the fields.
void Calculate(WMain& w) {
  w.cv->ErrorNegativePayment = false;
  if (w.InputFilled() && !w.DoingUpdate && !w.IsRestoring) {
    // A schedule started ahead holds the job this calculation replaces.
    if (w.scheduleWork.Busy() && !w.scheduleWork.Released()) w.scheduleWork.Cancel();
    w.InputSave();
    w.SetUpDay = 0;
    bool completed = true;
    if (const Case run = CaseOf(w.values->Calculation)) {
      // No case throws by design; should one (out of memory), the window's handler must not see
      // it: the results are emptied, the tail is skipped and the fields are still redrawn, where
      // letting the exception pass would also skip the redraw and leave half-written results.
      try {
        run(w);
      } catch (...) {
        EmptyResults(w);
        completed = false;
      }
    }
    if (completed) Tail(w);
  }
  w.RefreshFields();
  w.UpdateNow();
}

}  // namespace

}  // namespace calculate

void BindCalculateSteps(WMainSteps& steps) { steps.Calculate.Bind(calculate::Calculate); }
