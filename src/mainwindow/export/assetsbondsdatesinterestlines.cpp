// The input lines of the assets, bonds, dates and interest calculations.
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/export/inputlinetables.h"
#include "prefs/cxdocvalues.h"

namespace inputlines {

namespace {

bool Label4Shown(WMain& w) { return !w.LabelInput(4).Text().empty(); }
bool Label3Visible(WMain& w) { return w.LabelInput(3).Visible(); }
bool Label3Hidden(WMain& w) { return !w.LabelInput(3).Visible(); }
// The classic methods with a fifth input: fixed percentage (1), declining balance (4) and
// declining balance switching to straight line (5); sinking fund (3) prints it with a notation.
bool ClassicRate(WMain& w) {
  const std::int32_t method = w.values->DepreciationTypeClassic;
  return method == 1 || method == 4 || method == 5;
}
bool ClassicSinkingFund(WMain& w) { return w.values->DepreciationTypeClassic == 3; }
bool ClassicWithoutRate(WMain& w) { return !ClassicRate(w) && !ClassicSinkingFund(w); }
// Real property (MACRS method 13) shows the fixed mid-month convention and always a start month.
bool RealProperty(WMain& w) { return w.values->DepreciationTypeMACRS == 13; }
bool OtherProperty(WMain& w) { return !RealProperty(w); }
bool OtherMidYear(WMain& w) { return OtherProperty(w) && w.values->DepreciationMACRSConvention == 0; }
bool OtherNotMidYear(WMain& w) { return OtherProperty(w) && w.values->DepreciationMACRSConvention != 0; }
bool OtherMidQuarter(WMain& w) { return OtherProperty(w) && w.values->DepreciationMACRSConvention == 1; }
bool RequiredYield(WMain& w) { return w.values->BondYieldQuote == 0; }
bool MarketQuote(WMain& w) { return w.values->BondYieldQuote != 0; }
bool FixedRate(WMain& w) { return w.values->FixedVariableInterest == 0; }
bool VariableRate(WMain& w) { return w.values->FixedVariableInterest != 0; }

// The coupon rate with the coupon frequency, joined in the language's word order.
InputLine CouponLine() {
  return Line({LanguageOrdered(3, Popup::BondCouponFrequency)}, {Field(3)}, Suffix::Percent).With(Notation(3));
}

// Lines 2 to 6 of the coupon bonds: the two dates, the coupon, the face and redemption values.
Lines CouponBondLines() {
  return {
      DateLine(1, 0),
      DateLine(2, 1),
      CouponLine(),
      NumberLine(4, Suffix::Currency),
      NumberLine(5, Suffix::Currency).Blank(),
  };
}

// Lines 2 to 5 of the zero-coupon bonds.
Lines ZeroBondLines() {
  return {
      PopupLine(1, Popup::Periods0),
      DateLine(2, 0),
      DateLine(3, 1),
      NumberLine(4, Suffix::Currency).Blank(),
  };
}

InputLine RoundingLine() { return Line({RoundingCaption()}, {RoundingText()}).Blank(); }

// Lines 2 to 5 of the interest between dates.
Lines InterestDatesLines() {
  return {
      PopupLine(1, Popup::Periods0),
      DateLine(2, 0),
      DateLine(3, 1),
      NumberLine(4, Suffix::Currency),
  };
}

}  // namespace

void AddAssetsBondsDatesInterestLines(Table& t) {
  t[Calc::CapitalizedCost] = {
      NumberLine(0, Suffix::Percent).With(Notation(0)),
      NumberLine(1, Suffix::Currency),
      NumberLine(2),
      NumberLine(3, Suffix::Currency),
      NumberLine(4, Suffix::Currency),
      NumberLine(5).Blank(),
  };
  // The saved text writes the fifth input while its caption shows; the printout follows the
  // method, and for a method without one still ends with an empty line.
  t[Calc::DepreciationClassic] = {
      PopupLine(0, Popup::DepreciationType),
      NumberLine(1, Suffix::Currency),
      NumberLine(2),
      NumberLine(3, Suffix::Currency),
      NumberLine(4, Suffix::RecordPercent).If(Label4Shown).Only(Medium::Export),
      NumberLine(4, Suffix::RecordPercent).If(ClassicRate).Only(Medium::Print).Blank(),
      NumberLine(4, Suffix::RecordPercent).With(Notation(4)).If(ClassicSinkingFund).Only(Medium::Print).Blank(),
      Line({}, {}).If(ClassicWithoutRate).Only(Medium::Print),
  };
  // The saved text writes the start line of the other methods under the mid-quarter convention;
  // the printout under any convention but mid-year.
  t[Calc::DepreciationMACRS] = {
      PopupLine(0, Popup::DepreciationType),
      NumberLine(1, Suffix::Currency),
      PopupLine(2, Popup::DepreciationMACRSLife),
      Line({Label(3)}, {Fixed(3)}).If(RealProperty),
      PopupLine(4, Popup::MACRSStart).If(RealProperty).Blank(),
      PopupLine(3, Popup::DepreciationMACRSConvention).If(OtherProperty).Only(Medium::Export),
      PopupLine(3, Popup::DepreciationMACRSConvention).If(OtherMidYear).Only(Medium::Print).Blank(),
      PopupLine(3, Popup::DepreciationMACRSConvention).If(OtherNotMidYear).Only(Medium::Print),
      PopupLine(4, Popup::MACRSStart).If(OtherMidQuarter).Only(Medium::Export),
      PopupLine(4, Popup::MACRSStart).If(OtherNotMidYear).Only(Medium::Print).Blank(),
  };

  const Lines bookValue = Join({NumberLine(0, Suffix::Percent).With(Notation(0))}, CouponBondLines());
  t[Calc::BondBookValue] = bookValue;
  t[Calc::BondDuration] = bookValue;
  // The yield-quote row stands in place of the caption; a market quote has no unit.
  t[Calc::BondPrice] = Join(
      {
          Line({Row(Popup::BondYieldQuote)}, {Field(0)}, Suffix::Percent).With(Notation(0)).If(RequiredYield),
          Line({Row(Popup::BondYieldQuote)}, {Field(0)}).If(MarketQuote),
      },
      CouponBondLines());
  t[Calc::BondYield] = Join({NumberLine(0)}, CouponBondLines());
  t[Calc::ZeroBondPrice] = Join({NumberLine(0, Suffix::Percent).With(Notation(0))}, ZeroBondLines());
  t[Calc::ZeroBondYield] = Join({NumberLine(0)}, ZeroBondLines());

  t[Calc::Time] = {DateLine(0, 0), DateLine(1, 1).Blank()};
  t[Calc::YearFraction] = {DateLine(0, 0), DateLine(1, 1).Blank()};
  t[Calc::TermDate] = {DateLine(0, 0), NumberLine(1).Blank()};
  // The printout shows the date adjustment only while its caption shows, and otherwise still
  // leaves the empty line.
  t[Calc::DateSeries] = {
      PopupLine(0, Popup::Periods1),
      NumberLine(1),
      DateLine(2, 0),
      PopupLine(3, Popup::DateAdjustmentDateSeries).Only(Medium::Export),
      PopupLine(3, Popup::DateAdjustmentDateSeries).If(Label3Visible).Only(Medium::Print).Blank(),
      CaptionOnly({}).If(Label3Hidden).Only(Medium::Print),
  };
  t[Calc::PeriodsDays] = {DateLine(0, 0), DateLine(1, 1), PopupLine(2, Popup::Periods0).Blank()};
  // The saved list names the country chosen and the year typed, so that it tells whose holidays
  // of which year it holds; the printout has no input lines.
  t[Calc::BankHolidays] = {
      PopupLine(0, Popup::HolidayCountry).Only(Medium::Export),
      Line({Label(1)}, {Year(1)}).Only(Medium::Export),
  };

  const Lines actuarial = Join(Join({NumberLine(0, Suffix::Percent).With(Notation(0))}, InterestDatesLines()),
                               {PopupLine(5, Popup::YearLength), RoundingLine()});
  t[Calc::ActuarialInterestDates] = actuarial;
  t[Calc::SimpleInterestDates] = actuarial;
  // A variable rate is the table's name and the rate added to it: joined by a blank in the saved
  // text, by " + " in the printout, which shows no notation for it.
  t[Calc::CompoundInterestDates] = Join(
      Join(
          {
              Line({Row(Popup::FixedVariableInterest)}, {Field(0)}, Suffix::Percent).With(Notation(0)).If(FixedRate),
              Line({Row(Popup::FixedVariableInterest)}, {Row(Popup::MainTable), Text(" "), Field(0)}, Suffix::Percent)
                  .If(VariableRate)
                  .Only(Medium::Export),
              Line({Row(Popup::FixedVariableInterest)}, {Row(Popup::MainTable), Text(" + "), Field(0)}, Suffix::Percent)
                  .If(VariableRate)
                  .Only(Medium::Print),
          },
          InterestDatesLines()),
      {PopupLine(5, Popup::DayCount), RoundingLine()});
  t[Calc::Factors] = {
      NumberLine(0, Suffix::Percent).With(PrefixAlone(0)),
      PopupLine(1, Popup::FactorCompoundingType),
      PopupLine(2, Popup::FactorPaymentType),
      NumberLine(3).With(PrefixAlone(3)).Blank(),
  };
}

}  // namespace inputlines
