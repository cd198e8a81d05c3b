#pragma once
// The Rates group: conversions between nominal, effective, periodic and real rates, and the rate
// that links a present value, a future value and payments.
#include <cstdint>

class CalculationWindow;

namespace calculate {

// The number fields of each calculation. The conversions read the rate of field 0 with the
// compoundings of periods pop-up 0 (and the other frequency of pop-up 1); the rate finder reads
// the compoundings and payments a year of pop-ups 0 and 1.
struct RateConversionFields {
  static constexpr std::int32_t rate = 0;
};
struct InflationFields {
  static constexpr std::int32_t rate = 0, taxRate = 1, inflationRate = 2;
};
// Fields 4 and 5: the present and future values (single payment), the present value and the
// payment (payments, present value given), or the future value and the payment.
struct FindRateFields {
  static constexpr std::int32_t term = 3, firstAmount = 4, secondAmount = 5;
};

// A nominal rate and its compounding: the effective annual rate and the effective periodic rate
// ("?" under continuous compounding, which has no period).
void EffectiveRates(CalculationWindow& w);
// A nominal rate under one compounding frequency: the nominal and periodic rates of the same
// yield under another.
void EquivalentRates(CalculationWindow& w);
// A periodic rate: the nominal annual rate and the effective annual rate (too big from a nominal
// rate of 5,000 %).
void PeriodicToAnnualRates(CalculationWindow& w);
// A rate, a tax rate and an inflation rate: the after-tax rate, the real rate before tax and the
// real rate after tax, all with the decimals of the real rate before tax.
void Inflation(CalculationWindow& w);
// A single payment or equal payments over a term: the nominal and effective annual rates that
// link them to the value given, "?" where no rate of 0 or more does.
void FindRate(CalculationWindow& w);

}  // namespace calculate
