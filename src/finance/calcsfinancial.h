#pragma once
// Time-value-of-money factors: the rate per payment period of a nominal annual rate, the
// compound-interest factors by compounding type, annuity and timing factors, payment series,
// perpetuity and prepaid-interest factors, the rule of 78, the capitalized cost of equipment and
// the nominal rate of a single payment.
//
// Rates are fractions (0.05 for 5 %). The factor functions take the rate per period i; `iper`
// and `rateSinglePayment` take a nominal annual rate r. Compounding types:
//   1 simple interest, 2 discrete compounding, 3 continuous compounding with payments at discrete
//   periods (the periodic rate e^(r/p) - 1 then compounds discretely), 4 continuous compounding
//   with a continuous payment flow.
// A type a function does not compute is reported to the invalid-type handler (each time, with the
// type) and gives -1.
// Timing code d: 0 payments at the start of each period (annuity due), 1 at the end (ordinary
// annuity), 2 or more deferred, the first payment at the end of period d.
// Nothing is validated beyond that: IEEE arithmetic gives infinities and NaN (every uniform-series
// factor at i = 0 is 0/0), and they are returned as they are.
#include <cstdint>

#include "dates/daycount.h"

namespace MCalcsFinancial {

// Told the compounding type each time a factor function is handed one it does not compute; the
// function then goes on with its special result. The windows install the handler that shows the
// invalid-compounding alert; with none installed (the start value) nothing is told.
using InvalidTypeHandler = void (*)(std::int32_t type);
void SetInvalidTypeHandler(InvalidTypeHandler handler);

// Rate per payment period of the nominal annual rate r compounded m times a year, for p payments
// a year (p = 1 gives the effective annual rate). Types 1 to 3 only.
double iper(double r, std::int32_t m, std::int32_t p, std::int32_t type);

// P/F, F/P (n may be fractional), F/A, A/F, P/A and A/P for n periods at the rate i per period.
double factorSinglePaymentPresentValue(double i, std::int32_t n, std::int32_t type);
double factorSinglePaymentFutureValue(double i, double n, std::int32_t type);
double factorFV(double i, double n, std::int32_t type);
double factorUniformSeriesFutureValue(double i, std::int32_t n, std::int32_t type);
double factorUniformSeriesSinkingFund(double i, std::int32_t n, std::int32_t type);
double factorUniformSeriesPresentValue(double i, std::int32_t n, std::int32_t type);
double factorUniformSeriesAmortization(double i, std::int32_t n, std::int32_t type);

// Present value of n payments, the first 1, each 1 + g times the one before. Discrete
// compounding (type 2) only; any other type gives 0 without an alert.
double factorGeometricGradientPresentValue(double i, double g, std::int32_t n, std::int32_t type);
// A/G, the uniform series equivalent to the payments 0, 1, ..., n - 1. Type 2 only.
double factorLinearGradientConversion(double i, std::int32_t n, std::int32_t type);
// (1 + i)^(1 - d): the factor that moves an ordinary annuity's value to timing d. Types 2 and 3;
// a negative d gives -1 without an alert.
double factorDueDeferred(double i, std::int32_t d, std::int32_t type);
// Present value of n unit payments with timing d. Type 2 only.
double factorAnnuityPresentValue(double i, std::int32_t n, std::int32_t d, std::int32_t type);
// Future value of n unit payments at the last payment: the timing code is accepted and does not
// change the result. Type 2 only.
double factorAnnuityFutureValue(double i, std::int32_t n, std::int32_t d, std::int32_t type);

// Payment series: a first payment, g the amount added per payment (linear) or the growth per
// payment (geometric).
double nthPaymentLinearGradient(double a, double g, std::int32_t k);
double nthPaymentGeometricProgression(double a, double g, std::int32_t k);
double sumFiniteLinearProgression(double a, double g, std::int32_t n);
double sumFiniteGeometricProgression(double a, double g, std::int32_t n);
// -1 when g > 0: the series has no sum.
double sumInfiniteGeometricProgression(double a, double g);
double factorPerpetuity(double i);

// Prepaid interest: the share of a payment's interest paid in advance, for the first payment of
// n and for a later one, a - b periods away.
double factorPrepaidFirstInterest(double i, std::int32_t n);
double factorPrepaidSuccessiveInterest(double i, std::int32_t a, std::int32_t b);

// Share of period k (1-based) of n under the rule of 78: (n - k + 1) / (1 + 2 + ... + n).
double fractionRuleOf78(std::int32_t k, std::int32_t n);

// Capitalized cost of equipment bought for cost, sold for salvage after n periods and replaced
// for ever, with annualCost running costs per period.
double equipmentCapitalizedCost(double i, double cost, double salvage, double annualCost, std::int32_t n);

// Nominal annual rate, compounded m times a year, that grows pv into fv in t years.
double rateSinglePayment(double pv, double fv, double m, double t);

// The amount grown, interest included, from the start day to the end day at the nominal annual
// rate r: simple interest for m = 0, otherwise compounded m times a year (999 included), over the
// year fraction of the day count.
double interestDatesFixedCompound(double amount, double r, std::int32_t m, std::int32_t start, std::int32_t end,
                                  MDaycount::DayCount dayCount);

}  // namespace MCalcsFinancial
