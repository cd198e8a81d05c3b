#pragma once
// What one calculation leaves for the next: the inputs that a later calculation, or a later
// change of a pop-up, takes over rather than reading a field of its own. The main window keeps
// one for its whole life; nothing clears it when the user switches calculations.
#include <cstdint>

struct CarriedInputs {
  // Compounding type code (1 simple, 2 discrete, 3 continuous) the periods pop-up set when its
  // choice last changed or was restored; the zero-coupon bond and the interest over the
  // variable-rate table take it.
  std::int32_t CompoundingType = 2;
  // The term as last entered (years or periods, as its years-or-periods choice says); the
  // perpetuity, the savings goal and the periodic withdrawals, which have no term field, take it.
  std::int32_t InputYearsPeriods = 0;
  // Most payment periods for the payments a year of the last calculation that worked it out
  // (Credit Cards, Savings Goal, Periodic Withdrawals); kept for payments a year without a figure.
  std::int32_t MaxTerm = 0;
  // Payments per year before the latest change of the payment pop-up, used to convert the term
  // between years and periods; 0 is taken as 1.
  std::int32_t LastPaymentPeriodsPerYear = 0;
  // Payments per year the life-annuity frequency pop-up showed at its last change: the payment
  // typed is rescaled from it when the frequency changes.
  std::int32_t LastLifeAnnuityPPY = 0;
};
