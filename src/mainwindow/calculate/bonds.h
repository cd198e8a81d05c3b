#pragma once
// The Bonds group: the coupon bond's price, yield, book value and duration between a settlement
// and a redemption date, and the zero-coupon bond's price and yield on 30-day months. Each coupon
// bond run prices a bond of its own, made for the run and gone when it ends.
#include "mainwindow/calculate/resultformats.h"

class CalculationWindow;

namespace calculate {

// Required yield (Choice::BondYieldQuote 0): the clean price, the accrued interest, the quote in
// eighths and the purchase price. Market quote (1): the market price, the accrued interest, the
// yield to maturity ("?" when no yield from 0 to 100 % a year gives the quote) and the purchase
// price.
void BondPrice(CalculationWindow& w);
// Market quote: the market price, the current yield, the average yield and the yield to maturity
// ("?" for both yields when no yield from 0 to 100 % a year gives the quote).
void BondYield(CalculationWindow& w);
// Required yield: the book value on the coupon day on or before settlement, the premium or
// discount against the redemption value (the caption of button 1 says which), the quote in
// eighths and the number of coupons left.
void BondBookValue(CalculationWindow& w);
// Required yield: the Macaulay and the modified duration in years, with one decimal more than
// the amounts. Buttons 2 and 3 are left as they are.
void BondDuration(CalculationWindow& w);
// Required yield compounded m times a year: the price of the redemption value and its quote.
void ZeroBondPrice(CalculationWindow& w);
// Market quote: the price and the nominal yield, m times a year, that grows it to the
// redemption value; "?" when the dates lie no day apart on 30-day months.
void ZeroBondYield(CalculationWindow& w);

// A bond yield v (a fraction a year) with `decimals` decimals and the percent suffix: below 0 it
// shows 0, or "< 0" when `boundBelowZero`; above 1 it shows "> 100"; otherwise v itself, its
// decimals (kept in `decimals` for the next yield) fitted to it by the output rule.
ResultText YieldText(const std::string& percent, double v, bool boundBelowZero, std::int32_t& decimals);

}  // namespace calculate
