/*
 * Turns the input lines of a calculation into text read from the main window. One table, built
 * once, maps a calculation id to its lines. LinesOf looks the lines up, Writes tells whether a
 * line applies to a medium at that moment, and PartText and SuffixText give its strings. The table
 * holds indexes, conditions and literals but no window texts, so each call sees what the window
 * shows then.
 */
#include "mainwindow/export/inputline.h"

#include <algorithm>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/export/inputlinetables.h"
#include "prefs/cxdocvalues.h"
#include "texts/loclanguage.h"
#include "texts/locwindowmain.h"

namespace inputlines {

platform::PopupMenu& PopupOf(WMain& w, Popup p) {
  switch (p) {
    case Popup::Periods0: return w.PopupPeriods(0);
    case Popup::Periods1: return w.PopupPeriods(1);
    case Popup::Duration: return w.PopupDuration;
    case Popup::Annuity: return w.PopupAnnuity;
    case Popup::Gradient: return w.PopupGradient;
    case Popup::FindRatePayment: return w.PopupFindRatePayment;
    case Popup::FindValue: return w.PopupFindValue;
    case Popup::InvestmentOccurs: return w.PopupInvestmentOccurs;
    case Popup::OptionCallPut: return w.PopupOptionCallPut;
    case Popup::CreditCardPayment: return w.PopupCreditCardPayment;
    case Popup::LoanExtraPmtPPY: return w.PopupLoanExtraPmtPPY;
    case Popup::LifeAnnuityPPY: return w.PopupLifeAnnuityPPY;
    case Popup::LifeTableCountry: return w.PopupLifeTableCountry;
    case Popup::LifeTableYear: return w.PopupLifeTableYear;
    case Popup::DepreciationType: return w.PopupDepreciationType;
    case Popup::DepreciationMACRSLife: return w.PopupDepreciationMACRSLife;
    case Popup::DepreciationMACRSConvention: return w.PopupDepreciationMACRSConvention;
    case Popup::MACRSStart: return w.PopupMACRSStart;
    case Popup::BondCouponFrequency: return w.PopupBondCouponFrequency;
    case Popup::BondYieldQuote: return w.PopupBondYieldQuote;
    case Popup::DateAdjustmentDateSeries: return w.PopupDateAdjustmentDateSeries;
    case Popup::HolidayCountry: return w.PopupHolidayCountry;
    case Popup::YearLength: return w.PopupYearLength;
    case Popup::FixedVariableInterest: return w.PopupFixedVariableInterest;
    case Popup::MainTable: return w.PopupMainTable;
    case Popup::DayCount: return w.PopupDayCount;
    case Popup::FactorCompoundingType: return w.PopupFactorCompoundingType;
    case Popup::FactorPaymentType: return w.PopupFactorPaymentType;
  }
  // Reached only with a value outside the enumeration, since every enumerator returns above; a
  // reference result needs some object.
  return w.PopupPeriods(0);
}

namespace {

// Italian and French put the caption before the pop-up's row; the other languages put the row
// first.
bool CaptionFirst() {
  const std::string language = LocLanguage::Language();
  return language == "Italian" || language == "French";
}

std::string PieceText(WMain& w, const Piece& p) {
  switch (p.kind) {
    case Piece::Kind::Label: return w.LabelInput(p.index).Text();
    case Piece::Kind::Field:
    case Piece::Kind::Year: return w.FieldInput(p.index).Text();
    case Piece::Kind::Date: return w.FieldDate(p.index).Text();
    case Piece::Kind::Fixed: return w.LabelFixed(p.index).Text();
    case Piece::Kind::Row: return PopupOf(w, p.popup).Text();
    case Piece::Kind::Text: return p.text;
    case Piece::Kind::RoundingCaption: return LocWindowMain::RoundInterest();
    case Piece::Kind::RoundingText: return w.RoundingMenuString(w.values->RoundInterestType);
    case Piece::Kind::LanguageOrdered: {
      const std::string caption = w.LabelInput(p.index).Text();
      const std::string row = PopupOf(w, p.popup).Text();
      // The blank is added even when no row is selected, so the caption then keeps a blank on one
      // side.
      return CaptionFirst() ? caption + " " + row : row + " " + caption;
    }
  }
  return {};
}

// The life and options groups assign by id, so an id repeated in the last group would replace the
// lines set before it.
Table BuildTable() {
  Table t;
  AddAssetsBondsDatesInterestLines(t);
  AddLifeLoansLines(t);
  AddOptionsPaymentsRatesMiscLines(t);
  return t;
}

}  // namespace

Lines BasicPaymentLines(std::size_t count) {
  Lines lines = {
      NumberLine(0, Suffix::Percent).With(Notation(0)),
      PopupLine(1, Popup::Periods0),
      PopupLine(2, Popup::Periods1),
      Line({Label(3), Text(" "), Row(Popup::Duration)}, {Field(3)}),
      NumberLine(4, Suffix::Currency),
  };
  // The clamp keeps a count above five from adding default-built lines. A count of 3 leaves the
  // rate and the two pop-up rows, and 4 adds the term.
  lines.resize(std::min(count, lines.size()));
  return lines;
}

const Lines* LinesOf(std::int32_t calculation) {
  // Built on the first call and kept until the program ends, so the pointers handed out stay valid
  // and callers must not free them.
  static const Table table = BuildTable();
  const auto found = table.find(calculation);
  return found == table.end() ? nullptr : &found->second;
}

// Joins the pieces in order without a separator, so a blank between two texts has to be a piece of
// its own, as in Label(3), Text(" "), Row(Popup::Duration).
std::string PartText(WMain& w, const std::vector<Piece>& pieces) {
  std::string text;
  for (const Piece& p : pieces) text += PieceText(w, p);
  return text;
}

std::string SuffixText(WMain& w, Suffix suffix) {
  switch (suffix) {
    case Suffix::None: return {};
    case Suffix::Percent: return " %";
    case Suffix::RecordPercent: return w.cv->PctString;
    case Suffix::Currency: return w.cv->CurString;
  }
  return {};
}

// The medium is tested first, so the condition of a line for the other medium is not run. Pass
// Export or Print: with Both, a line limited to one medium is refused.
bool Writes(WMain& w, const InputLine& line, Medium medium) {
  if (line.medium != Medium::Both && line.medium != medium) return false;
  return line.when == nullptr || line.when(w);
}

}  // namespace inputlines
