/*
 * Looks up the largest number of periods for a payment frequency in a fixed table, and replaces
 * result texts that contain the too-big message with the bare message.
 */
#include "mainwindow/rules/calculationhelpers.h"

#include <string>

#include "mainwindow/behaviour/wmain.h"
#include "texts/locmessage.h"

namespace rules {

namespace {
struct MaxTermRow {
  std::int32_t paymentsPerYear;
  std::int32_t maxTerm;
};
constexpr MaxTermRow kMaxTerms[] = {
    {1, 100}, {2, 200}, {4, 400}, {6, 600}, {12, 1200}, {24, 2400}, {26, 2600}, {52, 2600}, {360, 3600}, {365, 3650},
};
}  // namespace

std::int32_t MaxTermFor(std::int32_t paymentsPerYear, std::int32_t previous) {
  for (const MaxTermRow& row : kMaxTerms)
    if (row.paymentsPerYear == paymentsPerYear) return row.maxTerm;
  // Code 999 matches no row, so the caller's `previous` comes back, while 12 gives 1200.
  return previous;
}

void CheckTooBig(WMain& w) {
  const std::string tooBig = LocMessage::TooBig();
  // An empty text would be found in every result.
  if (tooBig.empty()) return;
  for (TBBevelButtonResult& button : w.BevelButtonResult)
    if (button.Result().find(tooBig) != std::string::npos) button.SetResult(tooBig);
}

}  // namespace rules
