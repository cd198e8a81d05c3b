#include "mainwindow/calculate/life.h"

#include <algorithm>
#include <cstdint>

#include "engine/globalsandconstants.h"
#include "engine/numberformatting.h"
#include "lifetables/lifetablereaders.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculate/resultformats.h"

namespace calculate {

namespace {
namespace N = MNumberFormatting;

// Factors show at least this many decimals, more when the rate was typed with more.
constexpr std::int32_t kLifeFactorDecimals = 6;
constexpr std::int32_t kLifePercentKind = 1;

enum class Operation : std::uint8_t { Premium, Payment };
enum class Cover : std::uint8_t { WholeLife, Term, Endowment };

const OTLifeTable& Table() { return MLifeTables::MainLifeTable; }

// A refused file leaves the main table empty; an empty table has no value to give.
bool HasTable() { return !Table().lx.empty(); }

// The premium is the amount times the factor; the payment the amount over the factor.
double Apply(Operation operation, double amount, double factor) {
  return operation == Operation::Premium ? amount * factor : amount / factor;
}

std::int32_t FactorDecimals(WMain& w, std::int32_t rateField, double factor) {
  return N::PrecisionFinal(factor, std::max(kLifeFactorDecimals, TypedDecimals(w, rateField)), kLifePercentKind);
}

void WriteAmountAndFactor(WMain& w, double amount, std::int32_t amountDecimals, double factor,
                          std::int32_t factorDecimals) {
  w.BevelButtonResult(0).SetResult(AmountResult(w, amount, amountDecimals));
  w.BevelButtonResult(1).SetResult(FactorResult(factor, factorDecimals));
}

void WriteUndefinedAmountAndFactor(WMain& w) {
  w.BevelButtonResult(0).SetResult(UndefinedResult(w.cv->CurString));
  w.BevelButtonResult(1).SetResult(UndefinedResult(""));
}

// Ids 35 and 38: current age, payment age, the amount and the rate in fields 2 to 5.
void PureEndowment(WMain& w, Operation operation) {
  constexpr std::int32_t kAmount = 4;
  constexpr std::int32_t kRate = 5;
  CXCalcValues& cv = *w.cv;
  cv.InputCurrentAge = CountInput(w, 2);
  cv.InputTargetAgeX = CountInput(w, 3);
  cv.InputPayment = NumberInput(w, kAmount);
  cv.InputNAR = PercentInput(w, kRate);
  if (!HasTable()) return WriteUndefinedAmountAndFactor(w);
  cv.PureEndowmentFactor = Table().nEx(cv.InputCurrentAge, cv.InputTargetAgeX, cv.InputNAR);
  cv.Precision = FactorDecimals(w, kRate, cv.PureEndowmentFactor);
  const double amount = Apply(operation, cv.InputPayment, cv.PureEndowmentFactor);
  cv.PrecisionAmt = AmountDecimals(w, {kAmount}, amount);
  WriteAmountAndFactor(w, amount, cv.PrecisionAmt, cv.PureEndowmentFactor, cv.Precision);
}

// Ids 36 and 39 (current age, start age, amount and rate in fields 2 to 5) and the temporary
// annuities 37 and 40 (fields 1 to 4, then the duration in years). The amount is kept as a
// yearly payment for the premium and as the premium per payment for the payment, so that one
// factor of 1 a year serves both.
void LifeAnnuity(WMain& w, Operation operation, bool temporary) {
  const std::int32_t first = temporary ? 1 : 2;
  const std::int32_t amountField = first + 2;
  const std::int32_t rateField = first + 3;
  CXCalcValues& cv = *w.cv;
  cv.InputCurrentAge = CountInput(w, first);
  cv.InputTargetAgeX = CountInput(w, first + 1);
  cv.InputPPY = w.PopupLifeAnnuityPPY.ValueSet;
  const double m = cv.InputPPY;
  const double amount = NumberInput(w, amountField);
  cv.InputPayment = operation == Operation::Premium ? amount * m : amount / m;
  cv.InputNAR = PercentInput(w, rateField);
  if (temporary) cv.InputYears = NumberInput(w, 5);
  if (!HasTable()) return WriteUndefinedAmountAndFactor(w);
  const std::int32_t x = cv.InputCurrentAge;
  const std::int32_t s = cv.InputTargetAgeX;
  cv.LifeAnnuityFactor = temporary ? Table().TLAxbis(x, s, cv.InputNAR, WholeNumber(cv.InputYears), cv.InputPPY)
                                   : Table().WLAx(x, s, cv.InputNAR, cv.InputPPY);
  cv.Precision = FactorDecimals(w, rateField, cv.LifeAnnuityFactor);
  WriteAmountAndFactor(w, Apply(operation, cv.InputPayment, cv.LifeAnnuityFactor), N::PrecisionCur(),
                       cv.LifeAnnuityFactor, cv.Precision);
}

// Ids 50 (current age, face value, rate in fields 2 to 4), 51 and 52 (current age, term, face
// value, rate in fields 2 to 5). The endowment adds the pure endowment at the term's end to the
// term insurance and shows the sum with the decimals of the insurance factor alone.
void Insurance(WMain& w, Cover cover) {
  const bool wholeLife = cover == Cover::WholeLife;
  const std::int32_t amountField = wholeLife ? 3 : 4;
  const std::int32_t rateField = amountField + 1;
  CXCalcValues& cv = *w.cv;
  cv.InputCurrentAge = CountInput(w, 2);
  if (!wholeLife) cv.InputTerm = NumberInput(w, 3);
  cv.InputPayment = NumberInput(w, amountField);
  cv.InputNAR = PercentInput(w, rateField);
  if (!HasTable()) return WriteUndefinedAmountAndFactor(w);
  const std::int32_t x = cv.InputCurrentAge;
  const double i = cv.InputNAR;
  cv.LifeInsuranceFactor = Table().WLIx(x, wholeLife ? -1 : WholeNumber(cv.InputTerm), i);
  double factor = cv.LifeInsuranceFactor;
  if (cover == Cover::Endowment) {
    cv.PureEndowmentFactor = Table().nEx(x, WholeNumber(x + cv.InputTerm), i);
    factor += cv.PureEndowmentFactor;
  }
  cv.Precision = FactorDecimals(w, rateField, cv.LifeInsuranceFactor);
  WriteAmountAndFactor(w, cv.InputPayment * factor, N::PrecisionCur(), factor, cv.Precision);
}
}  // namespace

void Probability(WMain& w) {
  CXCalcValues& cv = *w.cv;
  cv.InputCurrentAge = CountInput(w, 2);
  cv.InputTargetAgeX = CountInput(w, 3);
  cv.InputTargetAgeY = CountInput(w, 4);
  if (!HasTable()) {
    for (TBBevelButtonResult& button : w.BevelButtonResult) button.SetResult(UndefinedResult(cv.PctString));
    return;
  }
  const OTLifeTable& t = Table();
  const std::int32_t x = cv.InputCurrentAge;
  const std::int32_t X = cv.InputTargetAgeX;
  const std::int32_t Y = cv.InputTargetAgeY;
  const double chances[] = {t.nPx(x, X), t.nPx(x, Y), t.nQx(x, X), t.nPx(x, X) * t.nQx(X, Y)};
  for (std::int32_t k = 0; k < 4; ++k)
    w.BevelButtonResult(k).SetResult(PercentResult(w, chances[k], MGlobalsAndConstants::gPercentageRounding));
}

void PureEndowmentPremium(WMain& w) { PureEndowment(w, Operation::Premium); }
void PureEndowmentPayment(WMain& w) { PureEndowment(w, Operation::Payment); }
void WholeLifeAnnuityPremium(WMain& w) { LifeAnnuity(w, Operation::Premium, false); }
void WholeLifeAnnuityPayment(WMain& w) { LifeAnnuity(w, Operation::Payment, false); }
void TemporaryLifeAnnuityPremium(WMain& w) { LifeAnnuity(w, Operation::Premium, true); }
void TemporaryLifeAnnuityPayment(WMain& w) { LifeAnnuity(w, Operation::Payment, true); }
void WholeLifeInsurancePremium(WMain& w) { Insurance(w, Cover::WholeLife); }
void NYearTermInsurance(WMain& w) { Insurance(w, Cover::Term); }
void NYearTermEndowment(WMain& w) { Insurance(w, Cover::Endowment); }

}  // namespace calculate
