// The captions of the Assets, Dates and Interest groups.
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/captions/captiontable.h"
#include "texts/locpopups.h"
#include "texts/locwindowmain.h"

namespace captions {

namespace {

using namespace LocWindowMain;

// Classic depreciation: row 4 asks for what the method needs (codes in the order they are
// tested); only the fixed percentage has a result of its own on button 0.
constexpr SubRow kMethodInput[] = {
    {0, {kUnset, kUnset, kUnset, kUnset, kEmpty, kUnset}},
    {4, {kUnset, kUnset, kUnset, kUnset, T(DecliningBalanceFactor), kUnset}},
    {1, {kUnset, kUnset, kUnset, kUnset, T(FixedDepreciationPercentage), kUnset}},
    {3, {kUnset, kUnset, kUnset, kUnset, T(NominalAnnualRate), kUnset}},
    {5, {kUnset, kUnset, kUnset, kUnset, T(DecliningBalanceFactor), kUnset}},
    {2, {kUnset, kUnset, kUnset, kUnset, kEmpty, kUnset}},
};
// AtEnd() only fills the required place: effects of a sub-row run as soon as its texts are
// written, without a look at their place.
constexpr Effect kShowFirstResult[] = {ShowButton(AtEnd(), 0)};
// Used for the methods without a result of their own, so that a button shown for code 1 does not
// stay visible after a change of method.
constexpr Effect kHideFirstResult[] = {HideButton(AtEnd(), 0)};
// Lists code 1 alone; the codes 0, 2, 3, 4 and 5 find no sub-row here and fall to kNoMethodResult.
constexpr SubRow kMethodResult[] = {
    {1, kNoLabels, {T(SolvedDepreciationPercentage), kUnset, kUnset, kUnset}, kShowFirstResult},
};
constexpr SubRow kNoMethodResult{0, kNoLabels, kNoCaptions, kHideFirstResult};
// Both places depend on the row's own texts. The input option runs before label 4, which the row
// leaves unset, so the text chosen here survives; kEmpty there would erase it. The result option
// must wait until caption 0 has been written empty. With code 1, label 4 asks for the fixed
// percentage, then button 0 gets the solved percentage and is shown. With code 3, label 4 asks for
// the nominal annual rate and button 0 is hidden.
constexpr Effect kDepreciationClassic[] = {
    Option(AfterLabel(3), &CXDocValues::DepreciationTypeClassic, kMethodInput),
    Option(AfterCaption(0), &CXDocValues::DepreciationTypeClassic, kMethodResult, &kNoMethodResult),
};

// MACRS: the mid-month convention of real property shows as a fixed text on row 3, which the
// MACRS pop-up step shows when the method needs it.
void MidMonthConvention(WMain& w) { w.LabelFixed(3).SetText(LocPopups::DepreciationConventionMidMonth()); }
// The button is hidden after the last caption, and so after the ResultsSetup call of the row,
// which therefore cannot undo it.
constexpr Effect kDepreciationMACRS[] = {Call(AfterLabel(3), MidMonthConvention), HideButton(AfterCaption(3), 0)};

// The holiday list is on button 1; button 0 has an empty caption and is hidden once the layout and
// captions are done.
constexpr Effect kBankHolidays[] = {HideButton(AfterCaption(3), 0)};

// Interest between dates: the two dates take rows 2 and 3 from the periods and term pop-ups.
constexpr PopupOf kPaymentPeriods = [](WMain& w) -> PopupChoices& { return w.PopupPeriods(1); };
// A lambda without captures converts to a plain function pointer, which lets the constant tables
// name a pop-up before any window exists. The pop-up is fetched from the window passed in when the
// effect runs.
constexpr PopupOf kDurationPopup = [](WMain& w) -> PopupChoices& { return w.PopupDuration; };
constexpr PopupOf kFixedVariable = [](WMain& w) -> PopupChoices& { return w.PopupFixedVariableInterest; };
// Shared by simple and actuarial interest, whose labels 2 and 3 are both date captions. A
// calculation that needs these pop-ups has to show them again, as nothing here restores them.
constexpr Effect kInterestDates[] = {
    HidePopup(AfterLabel(2), kPaymentPeriods),
    HidePopup(AfterLabel(3), kDurationPopup),
};
// The row writes label 0 empty because the fixed-or-variable pop-up names the rate in its place.
// The two hidden pop-ups are the same as for the other interest calculations.
constexpr Effect kCompoundInterestDates[] = {
    ShowPopup(AfterLabel(0), kFixedVariable),
    HidePopup(AfterLabel(2), kPaymentPeriods),
    HidePopup(AfterLabel(3), kDurationPopup),
};

// Compound interest factors: the rate is periodic under discrete compounding; the result rows
// follow the factor kind.
constexpr SubRow kDiscreteRate[] = {{0, {T(EffectivePeriodicRate), kUnset, kUnset, kUnset, kUnset, kUnset}}};
// Serves as the fallback, so every compounding code other than 0 asks for the nominal annual rate.
constexpr SubRow kNominalRate{0, {T(NominalAnnualRate), kUnset, kUnset, kUnset, kUnset, kUnset}};
// Hands both stored choices to the window. It runs after label 5 and the row sets no captions, so
// no later text of the row can overwrite what this step writes.
void FactorResults(WMain& w) {
  w.ChangeLabelsFactors(w.values->FactorCompoundingType, w.values->FactorPaymentTypeValue);
}
// The rate label is chosen before the label loop, and the row leaves label 0 unset so that the
// loop keeps it: code 0 gives the effective periodic rate, code 1 the nominal annual rate.
constexpr Effect kFactors[] = {
    Option(BeforeLabels(), &CXDocValues::FactorCompoundingType, kDiscreteRate, &kNominalRate),
    Call(AfterLabel(5), FactorResults),
};

// Used on row 1 of Date Series and row 3 of Factors. The two texts are joined with a blank when
// the row is applied, so they follow the current language.
constexpr Entry kNumberOfPeriods = Joined(Duration, LocPopups::DurationPeriods);

// The initialisers are positional: id, details, dates column, currency menu, layout, labels,
// captions, effects. For the two optional members {} means not set, which differs from a value:
// Factors stores false for the dates column but makes no layout call. Date entries may stand only
// on rows 0 to 3, since EntryText yields nothing for a higher row.
constexpr CaptionRow kRows[] = {
    // Assets.
    {Calc::CapitalizedCost,
     false,
     {},
     true,
     11,
     {T(NominalAnnualRate), T(CapCost), T(CapCostLife), T(CapCostSalvage), T(CapCostMaintenance), T(CapCostUnits)},
     {T(CapCostResult), T(CapCostResultUnits), kEmpty, kEmpty}},
    {Calc::DepreciationClassic,
     true,
     {},
     true,
     11,
     {T(DepreciationMethod), T(CapCost), T(CapCostLife), T(CapCostSalvage), kUnset, kEmpty},
     {kEmpty, T(DepreciationSchedule), kEmpty, kEmpty},
     kDepreciationClassic},
    {Calc::DepreciationMACRS,
     true,
     {},
     true,
     11,
     {T(DepreciationMethod), T(CapCost), T(DepreciationPropertyClass), T(DepreciationConvention), kEmpty, kEmpty},
     {kEmpty, T(DepreciationSchedule), kEmpty, kEmpty},
     kDepreciationMACRS},
    // Dates.
    {Calc::Time,
     false,
     {},
     false,
     11,
     {kDate, kDate, kEmpty, kEmpty, kEmpty, kEmpty},
     {T(ExactTimeDays), T(ApproximateTimeDays), kEmpty, kEmpty}},
    {Calc::TermDate,
     false,
     {},
     false,
     11,
     {kDate, T(AddSubtractDays), kEmpty, kEmpty, kEmpty, kEmpty},
     {T(TermDateShort), T(TermDateLong), kEmpty, kEmpty}},
    {Calc::DateSeries,
     true,
     true,
     true,
     3,
     {T(InterestPeriods), kNumberOfPeriods, kDate, T(DateAdjustment), kEmpty, kEmpty},
     {ChopColon(EndDate), kEmpty, T(ApproximateTimeDays), T(ExactTimeDays)}},
    {Calc::YearFraction,
     true,
     {},
     false,
     11,
     {kDate, kDate, kEmpty, kEmpty, kEmpty, kEmpty},
     {T(NumberOfLeapDays), T(NumberOfLeapYears), kEmpty, kEmpty}},
    {Calc::PeriodsDays,
     true,
     {},
     false,
     11,
     {kDate, kDate, T(InterestPeriods), kEmpty, kEmpty, kEmpty},
     {T(NumberOfFullPeriods), T(NumberOfStubDays), kEmpty, kEmpty}},
    {Calc::BankHolidays,
     true,
     {},
     false,
     11,
     {Colon(HolidayCountry), Colon(HolidayYear), kEmpty, kEmpty, kEmpty, kEmpty},
     {kEmpty, T(HolidayList), kEmpty, kEmpty},
     kBankHolidays},
    // Interest.
    {Calc::SimpleInterestDates,
     true,
     {},
     true,
     22,
     {T(NominalAnnualRate), T(InterestPeriods), kDate, kDate, T(StartValue), T(YearLength)},
     {T(EndValue), T(TotalInterest), T(NumberOfFullPeriods), T(NumberOfStubDays)},
     kInterestDates},
    {Calc::ActuarialInterestDates,
     true,
     {},
     true,
     22,
     {T(NominalAnnualRate), T(CompoundingPeriodsPerYear), kDate, kDate, T(StartValue), T(YearLength)},
     {T(EndValue), T(TotalInterest), T(NumberOfFullPeriods), T(NumberOfStubDays)},
     kInterestDates},
    {Calc::CompoundInterestDates,
     true,
     {},
     true,
     22,
     {kEmpty, T(CompoundingPeriodsPerYear), kDate, kDate, T(StartValue), T(DayCount)},
     {T(EndValue), T(TotalInterest), T(TotalInterestDays), T(NumberOfLeapDays)},
     kCompoundInterestDates},
    {Calc::Factors,
     true,
     false,
     false,
     {},
     {kUnset, T(FactorCompoundingType), T(FactorsInterestFactors), kNumberOfPeriods, kEmpty, kEmpty},
     kNoCaptions,
     kFactors},
};

}  // namespace

// The span views an array of static storage duration, so it and pointers to its rows stay valid
// after the call.
std::span<const CaptionRow> AssetsDatesInterestCaptions() { return kRows; }

}  // namespace captions
