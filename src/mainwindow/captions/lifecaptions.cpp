// The captions of the Life group.
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/captions/captiontable.h"
#include "texts/locwindowmain.h"

namespace captions {

namespace {

using namespace LocWindowMain;

// The caption of the frequency row completes the payment-frequency pop-up in front of it
// ("Monthly payments:") in the languages whose word order puts the frequency first.
constexpr std::string_view kLifeFrequencyFirst[] = {"English", "Dutch", "German"};
// The lambda captures nothing and gets the window as an argument, so the effects below can be
// compile-time constants; the pop-up itself is looked up in whichever window is passed in. It
// returns a reference because the pop-up belongs to the window.
constexpr PopupOf kFrequencyPopup = [](WMain& w) -> PopupChoices& { return w.PopupLifeAnnuityPPY; };
// For WholeLifeAnnuityPremium, where LifePayments is the label at index 4, counted from 0. Both
// numbers here follow from that index: if the labels of the row are reordered, they have to move
// with it.
constexpr Effect kFrequencyOnRow4[] = {PlaceAfterPopup(AfterLabel(4), 4, kFrequencyPopup, kLifeFrequencyFirst)};
// Shared by two calculations whose captions differ at index 3. TemporaryLifeAnnuityPremium has
// LifePayments there, one place earlier than the whole-life premium because CountryLifeTable takes
// one label where Country and LifeTable take two. WholeLifeAnnuityPayment has
// PaymentsStartAtAgeNonCapitalized there, since the payment is its result and no input row asks
// for it.
constexpr Effect kFrequencyOnRow3[] = {PlaceAfterPopup(AfterLabel(3), 3, kFrequencyPopup, kLifeFrequencyFirst)};
// For TemporaryLifeAnnuityPayment: the joined CountryLifeTable label moves
// PaymentsStartAtAgeNonCapitalized from index 3 to index 2.
constexpr Effect kFrequencyOnRow2[] = {PlaceAfterPopup(AfterLabel(2), 2, kFrequencyPopup, kLifeFrequencyFirst)};

// The first result of the payment annuities names the frequency: the life-annuity result label
// step writes it from the pop-up.
constexpr CaptionRow kLifeRows[] = {
    {Calc::Probability,
     false,
     {},
     false,
     22,
     {T(Country), T(LifeTable), T(CurrentAge), T(TargetAgeX), T(TargetAgeY), kEmpty},
     {T(SurvivalX), T(SurvivalY), T(DeathBeforeX), T(DeathBetweenXY)}},
    {Calc::PureEndowmentPremium,
     false,
     {},
     true,
     11,
     {T(Country), T(LifeTable), T(CurrentAge), T(PaidAtAge), T(ExpectedPayment), T(NominalAnnualRate)},
     {T(NetSinglePremium), T(PureEndowmentFactor), kEmpty, kEmpty}},
    {Calc::PureEndowmentPayment,
     false,
     {},
     true,
     11,
     {T(Country), T(LifeTable), T(CurrentAge), T(PaidAtAge), T(NetSinglePremium), T(NominalAnnualRate)},
     {T(ExpectedPayment), T(PureEndowmentFactor), kEmpty, kEmpty}},
    {Calc::WholeLifeAnnuityPremium,
     false,
     {},
     true,
     11,
     {T(Country), T(LifeTable), T(CurrentAge), T(PaymentsStartAtAge), T(LifePayments), T(NominalAnnualRate)},
     {T(NetSinglePremium), T(LifeAnnuityFactor), kEmpty, kEmpty},
     kFrequencyOnRow4},
    {Calc::WholeLifeAnnuityPayment,
     false,
     {},
     true,
     11,
     {T(Country), T(LifeTable), T(CurrentAge), T(PaymentsStartAtAgeNonCapitalized), T(NetSinglePremium),
      T(NominalAnnualRate)},
     {kUnset, T(LifeAnnuityFactor), kEmpty, kEmpty},
     kFrequencyOnRow3},
    {Calc::TemporaryLifeAnnuityPremium,
     false,
     {},
     true,
     11,
     {T(CountryLifeTable), T(CurrentAge), T(PaymentsStartAtAge), T(LifePayments), T(NominalAnnualRate),
      T(NumberOfYears)},
     {T(NetSinglePremium), T(TempLifeAnnuityFactor), kEmpty, kEmpty},
     kFrequencyOnRow3},
    {Calc::TemporaryLifeAnnuityPayment,
     false,
     {},
     true,
     11,
     {T(CountryLifeTable), T(CurrentAge), T(PaymentsStartAtAgeNonCapitalized), T(NetSinglePremium),
      T(NominalAnnualRate), T(NumberOfYears)},
     {kUnset, T(TempLifeAnnuityFactor), kEmpty, kEmpty},
     kFrequencyOnRow2},
    {Calc::WholeLifeInsurancePremium,
     false,
     {},
     true,
     11,
     {T(Country), T(LifeTable), T(CurrentAge), T(PolicyFaceValue), T(NominalAnnualRate), kEmpty},
     {T(NetSinglePremium), T(WholeLifeInsuranceFactor), kEmpty, kEmpty}},
    {Calc::NYearTermInsurance,
     false,
     {},
     true,
     11,
     {T(Country), T(LifeTable), T(CurrentAge), T(DurationYears), T(PolicyFaceValue), T(NominalAnnualRate)},
     {T(NetSinglePremium), T(NYearTermInsuranceFactor), kEmpty, kEmpty}},
    {Calc::NYearTermEndowment,
     false,
     {},
     true,
     11,
     {T(Country), T(LifeTable), T(CurrentAge), T(DurationYears), T(PolicyFaceValue), T(NominalAnnualRate)},
     {T(NetSinglePremium), T(NYearTermEndowmentFactor), kEmpty, kEmpty}},
};

}  // namespace

// The span points into the constant table, which lives as long as the program, so nothing is
// copied and the caller may keep it. Its length comes from the array, so an added row needs no
// count changed.
std::span<const CaptionRow> LifeCaptions() { return kLifeRows; }

}  // namespace captions
