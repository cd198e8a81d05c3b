// Switching the calculation. Every way of choosing a calculation ends here: the window's first
// set-up, the Calculation menu, the calculation button bar and previous/next.
#include <algorithm>
#include <array>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/mainwindowglobals.h"
#include "prefs/prefsglobals.h"

namespace G = MGlobalsAndConstants;

namespace {
// Flags of gState that a switch reads or writes.
constexpr size_t kHasSchedule = 2;    // the current calculation has a details schedule
constexpr size_t kReopenDetails = 4;  // a switch closed the details area; reopen it at the next schedule
constexpr size_t kStartingUp = 8;     // the application's start-up is under way

// Modes of InputRestoreSaved.
constexpr std::int32_t kRestoreIfSavedOnQuit = 1;
constexpr std::int32_t kRestoreIfCopiedOnSwitch = 2;

constexpr std::int32_t kBankHolidays = 47;
constexpr std::int32_t kExtraPrincipalPaymentsLoan = 49;

// The 55 calculations by group, in the order of the Calculation menu.
constexpr std::array<std::int32_t, 55> kCalculations = {
    22, 28, 33,                              // Assets
    25, 53, 20, 23, 26, 27,                  // Bonds
    9, 24, 29, 30, 46, 47,                   // Dates
    12, 11, 10, 32,                          // Interest
    34, 35, 38, 36, 39, 37, 40, 50, 51, 52,  // Life
    7, 31, 16, 42, 43, 44, 41, 49, 13, 21,   // Loans and Leases
    48, 56,                                  // Options
    3, 4,                                    // Payments
    1, 2, 15, 19, 14,                        // Rates
    5, 6, 17, 8, 45, 18, 57,                 // Miscellaneous
};
constexpr std::array<std::int32_t, 10> kLifeCalculations = {34, 35, 36, 37, 38, 39, 40, 50, 51, 52};

template <size_t N>
bool In(const std::array<std::int32_t, N>& ids, std::int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

bool WMain::UnknownCalculation(std::int32_t id) { return !In(kCalculations, id); }

bool WMain::IsALifeCalc(std::int32_t id) { return In(kLifeCalculations, id); }

bool WMain::IsYearLengthBasedCalc(std::int32_t id) { return id == 11 || id == 12; }

// The steps run in this order; the callers pass ids of the 55 calculations. The flags are set
// at step 4 and cleared at step 23 as they stand then: steps in between may clear DoingUpdate
// (the periods and MACRS set-ups do), and the later steps see it as those left it.
void WMain::ChangeCalculation(std::int32_t id) {
  values->Calculation = id;
  if (id == G::gLastCalc) return;
  // The first set-up switches with IsRestoring already set, so the still empty fields never
  // overwrite the stored inputs.
  if (!IsRestoring) InputSave();
  DoingUpdate = true;
  IsRestoring = true;
  InputClear();
  MenuChange("Calculation");
  ButtonCalcsSelectCurrentCalc(id);
  G::gLastCalc = id;
  ChangeLabels();
  ChangePopups();
  ChangeFieldProperties();
  ChangeISOCodes();
  ChangeNotation();
  OutputReset();
  Application().EnableMenuItems();
  // The bar hides and the arrow's timer shows or hides the triangle 100 ms later.
  ProgressBarCalculating.done();

  // The details area: the bank holidays always show in it; a calculation without a schedule
  // closes it and remembers to reopen it at the next calculation that has one. The triangle's
  // Action opens and closes the area.
  if (id == kBankHolidays) PopupArrowDetails.SetValue(true);
  if (values->DetailShown) {
    DetailChange();
    if (!G::gState[kHasSchedule]) {
      G::gState[kReopenDetails] = true;
      PopupArrowDetails.SetValue(false);
    }
  } else if (G::gState[kReopenDetails] && G::gState[kHasSchedule]) {
    PopupArrowDetails.SetValue(true);
    G::gState[kReopenDetails] = false;
  }
  PopupArrowDetails.SetVisible(G::gState[kHasSchedule]);

  ChangeFieldProperties();
  InputRestoreSaved(G::gState[kStartingUp] ? kRestoreIfSavedOnQuit : kRestoreIfCopiedOnSwitch);
  UpdateNotation();
  // The extra-payment frequency of 49 may not exceed its payment frequency. The check runs
  // here, once the restore has selected 49's own payment frequency; run while the option
  // pop-ups were set up, it compared with the frequency of the calculation being left (none at
  // start-up) and lowered the stored extra-payment frequency for nothing.
  if (id == kExtraPrincipalPaymentsLoan) CheckLoanExtraPmtsPopup();
  IsRestoring = false;
  DoingUpdate = false;
  InputRestoreFocusField();
  UpdateNow();
  if (InputFilled()) Calculate();
}
