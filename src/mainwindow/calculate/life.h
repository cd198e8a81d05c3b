#pragma once
// The Life group: probabilities, net single premiums and payments from the main window's life
// table, ages in whole years and a nominal annual rate. Each premium calculation has a payment
// calculation that reverses it: the premium multiplies the amount by the factor, the payment
// divides the amount by it. The annuities are paid in advance, m times a year, as the
// payments-per-year pop-up says.
//
// With no life table (none loaded, or a file that was refused), every calculation shows the
// undefined result ("?" with the unit) where its values would stand, reads nothing from the table
// and stores no factor.
#include <cstdint>

class CalculationWindow;

namespace calculate {

// The number fields of each life calculation.
struct ProbabilityFields {
  static constexpr std::int32_t currentAge = 2, ageX = 3, ageY = 4;
};
struct PureEndowmentFields {
  static constexpr std::int32_t currentAge = 2, paymentAge = 3, amount = 4, rate = 5;
};
struct WholeLifeAnnuityFields {
  static constexpr std::int32_t currentAge = 2, firstPaymentAge = 3, amount = 4, rate = 5;
};
struct TemporaryLifeAnnuityFields {
  static constexpr std::int32_t currentAge = 1, firstPaymentAge = 2, amount = 3, rate = 4, years = 5;
};
struct WholeLifeInsuranceFields {
  static constexpr std::int32_t currentAge = 2, faceValue = 3, rate = 4;
};
// The term insurance and the term endowment.
struct TermInsuranceFields {
  static constexpr std::int32_t currentAge = 2, term = 3, faceValue = 4, rate = 5;
};

// Current age x and two target ages X and Y: the chances of surviving to X and to Y, of dying
// before X and of dying between X and Y, in percent.
void Probability(CalculationWindow& w);
// Current age x, payment age X, the payment due at X if alive (the premium for the payment
// calculation), rate: the net single premium (the payment) and the pure endowment factor.
void PureEndowmentPremium(CalculationWindow& w);
void PureEndowmentPayment(CalculationWindow& w);
// Current age x, age X of the first payment, the payment per period (the premium), rate: the net
// single premium (the payment per period) of a life annuity from X, and its factor.
void WholeLifeAnnuityPremium(CalculationWindow& w);
void WholeLifeAnnuityPayment(CalculationWindow& w);
// The same for an annuity of a given number of years; a duration past the table's end is
// shortened by the table, which says so.
void TemporaryLifeAnnuityPremium(CalculationWindow& w);
void TemporaryLifeAnnuityPayment(CalculationWindow& w);
// Current age, face value and rate: the net single premium of an insurance paid at the end of the
// year of death, and the insurance factor.
void WholeLifeInsurancePremium(CalculationWindow& w);
// The same for death within a term of years.
void NYearTermInsurance(CalculationWindow& w);
// The same for death within the term or survival to its end.
void NYearTermEndowment(CalculationWindow& w);

}  // namespace calculate
