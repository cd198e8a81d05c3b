#pragma once
// The quantity slots of the saved inputs (CXDocValues::SavedInput, SavedInputValid and
// SavedInputPrecision, 61 each): one slot is one quantity in every calculation, so that a value
// typed in one calculation reappears in every other that asks for it. Values are kept as the
// field shows them: percentages in percent, amounts in the current currency, whole numbers as
// typed, dates as day numbers, the periods pop-ups' codes. The valid flag alone says whether a
// slot holds a value; clearing it leaves the value and the typed decimals in place.
//
// Which fields save into which slot (field k is FieldInput(k), date k FieldDate(k), pop-up k
// PopupPeriods(k); numbers are calculation ids; "amount" marks the slots that a change of
// currency converts):
//
//  slot kind         saved from
//  0   percent       field 0 of 1-8, 10 (fixed rate), 11-13, 16-22 (20 when a yield is given), 25,
//                    26, 31, 32, 41-45, 48, 49, 53, 56, 57; field 4 of 28 (method 3), 37, 40, 50;
//                    field 5 of 35, 36, 38, 39, 51, 52
//  1   code          pop-up 0 of 1-8, 10-18, 26, 27, 31, 41-46, 49, 57
//  2   code          pop-up 1 of 2-8, 13-18, 29, 31, 41-45, 49, 57
//  3   amount        field 4 of 3, 4, 5 (payment given), 6, 13 (fixed amount), 17, 18, 45;
//                    field 5 of 14 (periodic payments)
//  4   periods       field 3 of 3, 4, 5, 7, 8, 14, 16, 31, 41-45, 49, 57 with the term in periods;
//                    field 3 of 32; field 4 of 21; field 1 of 29 (paired with 9)
//  5   percent       field 5 of 4, 6, 18 with a change by percentage
//  6   whole number  field 5 of 5; field 3 of 6
//  7   date          date 0 of 9-12, 20, 23-27, 29, 30, 46, 53
//  8   amount        field 5 of 4, 6, 18 with a change by amount
//  9   years         field 3 of 3, 4, 5, 7, 8, 14, 16, 31, 41-45, 49, 57 with the term in years
//                    (paired with 4)
//  10  date          date 1 of 9-12, 20, 23, 25-27, 30, 46, 53
//  11  amount        field 4 of 5 (future value given), 8, 14 (periodic, future value given);
//                    field 5 of 14 (single payment), 17
//  12  amount        field 4 of 5 (present value given), 7, 10, 11, 12, 14 (single payment, or
//                    periodic with the present value given), 16, 31, 41-43, 49, 57; field 3 of
//                    13; field 5 of 44
//  13  amount        field 5 of 13 (payments by percentage)
//  14  amount        field 5 of 16; field 3 of 21, 22, 28
//  15  percent       field 4 of 13 (payments by percentage)
//  16  percent       field 0 of 15
//  17  percent       field 2 of 19
//  18  percent       field 1 of 19
//  19  amount        field 3 of 17, 18; field 5 of 45
//  20  percent       field 3 of 20, 23, 25, 53
//  21  amount        field 4 of 20, 23, 25, 53
//  22  amount        field 5 of 20, 23, 25, 53; field 4 of 26, 27
//  23  whole number  field 5 of 21
//  24  signed whole  field 1 of 24
//  25  percent       field 0 of 20 (quote given), 23, 27
//  27  percent       field 2 of 21
//  28  amount        field 1 of 21, 22, 28, 33
//  29  years         field 2 of 22, 28
//  30  amount        field 4 of 22
//  31  whole number  field 5 of 22
//  34  date          none
//  35  date          the date-options sheet
//  36  percent       field 4 of 28 (methods 4 and 5)
//  37  percent       field 4 of 28 (method 1)
//  38  whole number  field 2 of 34-36, 38, 39, 50-52; field 1 of 37, 40
//  39  whole number  field 3 of 34-36, 38, 39; field 2 of 37, 40
//  40  whole number  field 4 of 34
//  41  amount        field 4 of 35
//  42  amount        field 4 of 38
//  43  amount        field 4 of 36; field 3 of 37
//  44  amount        field 4 of 39; field 3 of 40
//  45  whole number  field 5 of 37, 40
//  46  percent       field 1 of 44
//  47  amount        field 2 of 48, 56
//  48  amount        field 4 of 48, 56
//  49  percent       field 5 of 48
//  50  years         field 1 of 48, 56
//  51  amount        field 5 of 49
//  52  amount        field 3 of 50; field 4 of 51, 52
//  53  whole number  field 3 of 51, 52
//  54  percent       field 3 of 48, 56
//  55  amount        field 5 of 56 (call)
//  56  amount        field 5 of 56 (put)
//  57  percent       field 0 of 10 (variable rate)
//  58  whole number  field 1 of 47
// Slots 26, 32, 33, 59 and 60 hold no quantity; they are kept, loaded and written like the others.
#include <cstdint>

#include "prefs/preferences.h"

namespace Slot {

inline constexpr std::int32_t Count = DocumentDefaults::kSavedInputCount;

inline constexpr std::int32_t Rate = 0;
inline constexpr std::int32_t CompoundingCode = 1;
inline constexpr std::int32_t PaymentCode = 2;
inline constexpr std::int32_t Payment = 3;
inline constexpr std::int32_t Periods = 4;
inline constexpr std::int32_t ChangePercent = 5;
inline constexpr std::int32_t DeferredPeriods = 6;
inline constexpr std::int32_t FirstDate = 7;
inline constexpr std::int32_t ChangeAmount = 8;
inline constexpr std::int32_t Years = 9;
inline constexpr std::int32_t SecondDate = 10;
inline constexpr std::int32_t FutureValue = 11;
inline constexpr std::int32_t PresentValue = 12;
inline constexpr std::int32_t AbsoluteMinimumPayment = 13;
inline constexpr std::int32_t EndValue = 14;
inline constexpr std::int32_t PaymentPercent = 15;
inline constexpr std::int32_t EffectivePeriodicRate = 16;
inline constexpr std::int32_t InflationRate = 17;
inline constexpr std::int32_t TaxRate = 18;
inline constexpr std::int32_t CurrentBalance = 19;
inline constexpr std::int32_t CouponRate = 20;
inline constexpr std::int32_t FaceValue = 21;
inline constexpr std::int32_t RedemptionValue = 22;
inline constexpr std::int32_t AdvancePayments = 23;
inline constexpr std::int32_t AddSubtractDays = 24;
inline constexpr std::int32_t MarketQuote = 25;
inline constexpr std::int32_t Points = 27;
inline constexpr std::int32_t AssetCost = 28;
inline constexpr std::int32_t UsefulLife = 29;
inline constexpr std::int32_t MaintenanceCost = 30;
inline constexpr std::int32_t UnitsPerYear = 31;
inline constexpr std::int32_t SpareDate = 34;
inline constexpr std::int32_t ScheduleStartDate = 35;
inline constexpr std::int32_t DecliningBalanceFactor = 36;
inline constexpr std::int32_t FixedDepreciationPercent = 37;
inline constexpr std::int32_t CurrentAge = 38;
inline constexpr std::int32_t TargetAge = 39;
inline constexpr std::int32_t TargetAgeY = 40;
inline constexpr std::int32_t EndowmentPayment = 41;
inline constexpr std::int32_t EndowmentPremium = 42;
inline constexpr std::int32_t AnnuityPayment = 43;
inline constexpr std::int32_t AnnuityPremium = 44;
inline constexpr std::int32_t DurationYears = 45;
inline constexpr std::int32_t SinkingFundRate = 46;
inline constexpr std::int32_t StockPrice = 47;
inline constexpr std::int32_t StrikePrice = 48;
inline constexpr std::int32_t Volatility = 49;
inline constexpr std::int32_t OptionTerm = 50;
inline constexpr std::int32_t ExtraPayment = 51;
inline constexpr std::int32_t PolicyFaceValue = 52;
inline constexpr std::int32_t InsuranceTerm = 53;
inline constexpr std::int32_t DividendYield = 54;
inline constexpr std::int32_t CallPrice = 55;
inline constexpr std::int32_t PutPrice = 56;
inline constexpr std::int32_t VariableAddRate = 57;
inline constexpr std::int32_t HolidayYear = 58;

}  // namespace Slot
