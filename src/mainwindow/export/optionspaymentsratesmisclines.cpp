// The input lines of the options, payments, rates and miscellaneous calculations.
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/export/inputlinetables.h"
#include "prefs/cxdocvalues.h"

namespace inputlines {

namespace {

bool SinglePayment(WMain& w) { return w.values->FindRatePaymentType == 0; }
bool PeriodicPayments(WMain& w) { return w.values->FindRatePaymentType != 0; }
bool NoChange(WMain& w) { return w.values->GradientType == 0; }
bool PercentChange(WMain& w) { return w.values->GradientType == 1; }
bool AmountChange(WMain& w) { return w.values->GradientType == 2; }

// The periodic change of the payments or withdrawals: when there is no change, the caption of
// label 5 and the row of the change pop-up, printed as one caption and saved as caption and value;
// the caption, the row and a colon with field 5 otherwise; no line at all for a change code
// outside 0 to 2.
Lines PeriodicChangeLines() {
  return {
      CaptionOnly({Label(5), Text(" "), Row(Popup::Gradient)}).If(NoChange).Only(Medium::Print).Blank(),
      Line({Label(5)}, {Row(Popup::Gradient)}).If(NoChange).Only(Medium::Export).Blank(),
      Line({Label(5), Text(" "), Row(Popup::Gradient), Text(":")}, {Field(5)}, Suffix::Percent)
          .If(PercentChange)
          .Blank(),
      Line({Label(5), Text(" "), Row(Popup::Gradient), Text(":")}, {Field(5)}, Suffix::Currency)
          .If(AmountChange)
          .Blank(),
  };
}

Lines OptionPricingLines() {
  return {
      NumberLine(0, Suffix::Percent),  NumberLine(1), NumberLine(2, Suffix::Currency), NumberLine(3, Suffix::Percent),
      NumberLine(4, Suffix::Currency),
  };
}

}  // namespace

void AddOptionsPaymentsRatesMiscLines(Table& t) {
  t[Calc::BSOptionPricing] = Join(OptionPricingLines(), {NumberLine(5, Suffix::Percent).Blank()});
  // The call/put row stands in place of the caption of label 5.
  t[Calc::BSImpliedVolatility] =
      Join(OptionPricingLines(), {Line({Row(Popup::OptionCallPut)}, {Field(5)}, Suffix::Currency).Blank()});

  t[Calc::SinglePayment] = Blank(BasicPaymentLines());
  t[Calc::PeriodicPayments] = Join(BasicPaymentLines(), PeriodicChangeLines());

  t[Calc::EffectiveRates] = {
      NumberLine(0, Suffix::Percent).With(Notation(0)),
      PopupLine(1, Popup::Periods0).Blank(),
  };
  t[Calc::PeriodicToAnnualRates] = {
      NumberLine(0, Suffix::Percent).With(PrefixAlone(0)),
      PopupLine(1, Popup::Periods0).Blank(),
  };
  t[Calc::EquivalentRates] = {
      NumberLine(0, Suffix::Percent).With(Notation(0)),
      PopupLine(1, Popup::Periods0),
      PopupLine(2, Popup::Periods1).Blank(),
  };
  t[Calc::Inflation] = {
      NumberLine(0, Suffix::Percent).With(Notation(0)),
      NumberLine(1, Suffix::Percent),
      NumberLine(2, Suffix::Percent).Blank(),
  };
  // No rate among the inputs: the first line names the payment kind. With periodic payments the
  // row of the find-value pop-up names the amount of field 4 in place of label 4.
  t[Calc::FindRate] = {
      PopupLine(0, Popup::FindRatePayment),
      PopupLine(1, Popup::Periods0),
      PopupLine(2, Popup::Periods1),
      Line({Label(3), Text(" "), Row(Popup::Duration)}, {Field(3)}),
      NumberLine(4, Suffix::Currency).If(SinglePayment),
      Line({Row(Popup::FindValue)}, {Field(4)}, Suffix::Currency).If(PeriodicPayments),
      NumberLine(5, Suffix::Currency).Blank(),
  };

  t[Calc::SinkingFund] = Blank(BasicPaymentLines());
  t[Calc::FractionalWithdrawals] = Blank(BasicPaymentLines());
  // The annuity row names the amount given, in place of label 4; field 5 holds deferred periods.
  t[Calc::Annuity] = Join(BasicPaymentLines(4), {
                                                    Line({Row(Popup::Annuity)}, {Field(4)}, Suffix::Currency),
                                                    NumberLine(5).Blank(),
                                                });
  t[Calc::Investments] = Join(
      BasicPaymentLines(4), {
                                Line({Label(4), Text(" "), Row(Popup::InvestmentOccurs)}, {Field(4)}, Suffix::Currency),
                                NumberLine(5, Suffix::Currency).Blank(),
                            });
  // Field 3 holds the deferred periods: no duration pop-up on its line.
  t[Calc::Perpetuity] =
      Join(Join(BasicPaymentLines(3), {NumberLine(3), NumberLine(4, Suffix::Currency)}), PeriodicChangeLines());
  t[Calc::SavingsGoal] = Join(BasicPaymentLines(3), {
                                                        NumberLine(3, Suffix::Currency),
                                                        NumberLine(4, Suffix::Currency),
                                                        NumberLine(5, Suffix::Currency).Blank(),
                                                    });
  // The printout sets the periodic change apart between two empty lines.
  t[Calc::PeriodicWithdrawals] =
      Join(Join(BasicPaymentLines(3), {NumberLine(3, Suffix::Currency), NumberLine(4, Suffix::Currency).Blank()}),
           PeriodicChangeLines());
}

}  // namespace inputlines
