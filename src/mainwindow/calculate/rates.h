#pragma once
// The Rates group: conversions between nominal, effective, periodic and real rates, and the rate
// that links a present value, a future value and payments.
class WMain;

namespace calculate {

// A nominal rate and its compounding: the effective annual rate and the effective periodic rate
// ("?" under continuous compounding, which has no period).
void EffectiveRates(WMain& w);
// A nominal rate under one compounding frequency: the nominal and periodic rates of the same
// yield under another.
void EquivalentRates(WMain& w);
// A periodic rate: the nominal annual rate and the effective annual rate (too big from a nominal
// rate of 5,000 %).
void PeriodicToAnnualRates(WMain& w);
// A rate, a tax rate and an inflation rate: the after-tax rate, the real rate before tax and the
// real rate after tax, all with the decimals of the real rate before tax.
void Inflation(WMain& w);
// A single payment or equal payments over a term: the nominal and effective annual rates that
// link them to the value given, "?" where no rate of 0 or more does.
void FindRate(WMain& w);

}  // namespace calculate
