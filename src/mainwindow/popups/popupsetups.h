#pragma once
// The small steps that fill, select or correct one option pop-up of the main window: the
// variable-interest table, the unit of the term, the MACRS pop-ups, the extra-payment frequency
// and the row of the holiday country. Each selection goes through the pop-up, so its change
// handler runs inside the step.
#include <cstdint>

class WMain;

namespace popups {

// Refills the table pop-up from the tables folder, selects the document's table (the first one
// when it has gone), stores the selected name and reads that table for calculation. An empty
// folder leaves the pop-up without a selection and the document's name as it was.
void PopupMainTableSetup(WMain& w);
// Refills the term-unit pop-up for a kind of term (1 periods, 2 payments, 3 withdrawals; no rows
// for another kind), selects DurationType and converts the term to the unit shown.
void PopupDurationSetup(WMain& w, std::int32_t kind);
// Fills the recovery-period, convention and start pop-ups for the stored MACRS method, with
// DoingUpdate set while it works.
void PopupMACRSSetup(WMain& w);
// Extra payments are never more frequent than the payments: lowers the extra-payment frequency
// to the payment frequency, with a beep, when it is higher.
void CheckLoanExtraPmtsPopup(WMain& w);
// The row of the holiday pop-up that holds the calendar's current country, 0 when none does.
std::int32_t IndexForHolidayCountryKey(WMain& w);

}  // namespace popups
