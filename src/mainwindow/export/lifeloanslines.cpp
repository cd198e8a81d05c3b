// The input lines of the life, loans and leases calculations.
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/export/inputlinetables.h"
#include "prefs/cxdocvalues.h"

namespace inputlines {

namespace {

bool AmountPayments(WMain& w) { return w.values->CreditCardPaymentType == 1; }
bool PercentPayments(WMain& w) { return w.values->CreditCardPaymentType != 1; }

// The country and the year of the life table on two lines, after labels 0 and 1.
Lines LifeTableLines() { return {PopupLine(0, Popup::LifeTableCountry), PopupLine(1, Popup::LifeTableYear)}; }
// The temporary annuities name the life table on one line: country, a blank, year.
InputLine LifeTableLine() {
  return Line({Label(0)}, {Row(Popup::LifeTableCountry), Text(" "), Row(Popup::LifeTableYear)});
}
// The payments-per-year row joined to the caption of label k in the language's word order.
InputLine FrequencyLine(std::int32_t k, std::int32_t field, Suffix suffix) {
  return Line({LanguageOrdered(k, Popup::LifeAnnuityPPY)}, {Field(field)}, suffix);
}
// The life rates carry the record's " % ", so that their saved lines end in a blank.
InputLine LifeRateLine(std::int32_t k) { return NumberLine(k, Suffix::RecordPercent).With(Notation(k)).Blank(); }

}  // namespace

void AddLifeLoansLines(Table& t) {
  t[Calc::Probability] = Join(LifeTableLines(), {NumberLine(2), NumberLine(3), NumberLine(4).Blank()});
  const Lines endowment =
      Join(LifeTableLines(), {NumberLine(2), NumberLine(3), NumberLine(4, Suffix::Currency), LifeRateLine(5)});
  t[Calc::PureEndowmentPremium] = endowment;
  t[Calc::PureEndowmentPayment] = endowment;
  t[Calc::NYearTermInsurance] = endowment;
  t[Calc::NYearTermEndowment] = endowment;
  t[Calc::WholeLifeInsurancePremium] =
      Join(LifeTableLines(), {NumberLine(2), NumberLine(3, Suffix::Currency), LifeRateLine(4)});
  t[Calc::WholeLifeAnnuityPremium] = Join(LifeTableLines(), {
                                                                NumberLine(2),
                                                                NumberLine(3),
                                                                FrequencyLine(4, 4, Suffix::Currency),
                                                                LifeRateLine(5),
                                                            });
  t[Calc::WholeLifeAnnuityPayment] = Join(LifeTableLines(), {
                                                                NumberLine(2),
                                                                FrequencyLine(3, 3, Suffix::None),
                                                                NumberLine(4, Suffix::Currency),
                                                                LifeRateLine(5),
                                                            });
  // The rate is not last here: the duration follows it and takes the empty printed line.
  t[Calc::TemporaryLifeAnnuityPremium] = {
      LifeTableLine(),
      NumberLine(1),
      NumberLine(2),
      FrequencyLine(3, 3, Suffix::Currency),
      NumberLine(4, Suffix::RecordPercent).With(Notation(4)),
      NumberLine(5).Blank(),
  };
  t[Calc::TemporaryLifeAnnuityPayment] = {
      LifeTableLine(),
      NumberLine(1),
      FrequencyLine(2, 2, Suffix::None),
      NumberLine(3, Suffix::Currency),
      NumberLine(4, Suffix::RecordPercent).With(Notation(4)),
      NumberLine(5).Blank(),
  };

  t[Calc::Amortization] = Blank(BasicPaymentLines());
  t[Calc::RuleOf78] = Blank(BasicPaymentLines());
  t[Calc::InterestOnlyLoan] = Blank(BasicPaymentLines());
  t[Calc::FixedPrincipalLoan] = Blank(BasicPaymentLines());
  t[Calc::PrepaidInterestLoan] = Blank(BasicPaymentLines());
  t[Calc::Balloon] = Join(BasicPaymentLines(), {NumberLine(5, Suffix::Currency).Blank()});
  // The frequency row comes first in every language here.
  t[Calc::ExtraPrincipalPaymentsLoan] =
      Join(BasicPaymentLines(),
           {Line({Row(Popup::LoanExtraPmtPPY), Text(" "), Label(5)}, {Field(5)}, Suffix::Currency).Blank()});
  // Field 3 holds the term and stands on the line of label 4; field 4 is not written.
  t[Calc::SinkingFundLoan] = {
      NumberLine(0, Suffix::Percent).With(Notation(0)),
      NumberLine(1, Suffix::Percent),
      PopupLine(2, Popup::Periods0),
      PopupLine(3, Popup::Periods1),
      Line({Label(4), Text(" "), Row(Popup::Duration)}, {Field(3)}),
      NumberLine(5, Suffix::Currency).Blank(),
  };
  // Payments as an amount end with the payment; as a percentage the minimum payment follows.
  t[Calc::CreditCards] = {
      NumberLine(0, Suffix::Percent).With(Notation(0)),
      PopupLine(1, Popup::Periods0),
      PopupLine(2, Popup::Periods1),
      NumberLine(3, Suffix::Currency),
      Line({Label(4), Text(" "), Row(Popup::CreditCardPayment)}, {Field(4)}, Suffix::Currency)
          .If(AmountPayments)
          .Blank(),
      Line({Label(4), Text(" "), Row(Popup::CreditCardPayment)}, {Field(4)}, Suffix::Percent).If(PercentPayments),
      NumberLine(5, Suffix::Currency).If(PercentPayments).Blank(),
  };
  // The points of field 2 are saved without a suffix and printed with " %".
  t[Calc::EquipmentLease] = {
      NumberLine(0, Suffix::Percent).With(Notation(0)),
      NumberLine(1, Suffix::Currency),
      NumberLine(2, Suffix::Percent),
      NumberLine(3, Suffix::Currency),
      NumberLine(4),
      NumberLine(5).Blank(),
  };
}

}  // namespace inputlines
