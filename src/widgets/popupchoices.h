#pragma once
// The pop-up menu through which the user sets every option of a calculation. Each row carries a
// fixed integer code beside its caption in the current language; the code, never the row or the
// caption, is what the owner stores and the calculations read, so a stored choice survives a
// change of language and one list may offer only some codes of a vocabulary. Separator rows
// carry the code 99, which no list uses for a real choice.
//
// Events: the owner handles this class's Open and Change (they hide those of the pop-up menu).
// Change is raised for every change of the selected row, by the user or by code (SetValue,
// SetDefaultIndex, SetListIndex), except while the control opens; ValueSet then holds the code
// of the selected row. Building a list selects nothing and raises nothing.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/choicepopup.h"

class PopupChoices : public ChoicePopup {
public:
  static constexpr std::int32_t kSeparatorCode = 99;

  // One row of a list: its caption, a text of the catalogue (or none) followed by a fixed
  // suffix, and its code; a row coded kSeparatorCode is a separator.
  struct Row {
    std::string (*caption)(std::string_view lang);
    std::string_view suffix;
    std::int32_t code;
  };

  explicit PopupChoices(std::string name, int index = -1);

  // The code of every row, separators included.
  std::vector<std::int32_t> Values{0};
  // The code of the row last selected (outside the control's opening).
  std::int32_t ValueSet = 0;
  // The row (not a code) that SetDefaultIndex selects and SetValue falls back to.
  std::int32_t DefaultIndex = 0;
  // A marker kept for the owning window; the class never reads or writes it.
  bool Restore = false;

  // Selects the row of the code (the last such row when several carry it), or the default row
  // when none does.
  void SetValue(std::int32_t code);
  void SetDefaultIndex();

  // Periods per year (codes 1 to 365, 0 never, 999 continuously).
  void SetupPeriodsNormal();
  void SetupPeriodsNoneNormal();
  void SetupPaymentFrequency();
  void SetupPeriodsNormalContinuous();
  void SetupPeriodsNoneNormalContinuous();
  void SetupActuarialInterestCompoundingFrequency();
  void SetupPeriodsLoanExtraPmtPPYPayments();
  void SetupPeriods();
  void SetupPeriodsLoanExtraPmtPPYExtraPayment();
  void SetupPeriodsLifeAnnuityPPY();
  void SetupBondCouponFrequency();
  // Date adjustment (0 none, 1 end of month, 2/4 preceding, 3/5 following).
  void SetupPeriodsAdjustDateSimple();
  void SetupPeriodsAdjustDateExtended();
  // Day-count conventions (codes 0-12, 21-23).
  void SetupPeriodsDaycount();
  // Two- and three-way choices.
  void SetupPeriodsRoundInterest();
  void SetupPeriodsFactorCompounding();
  void SetupPeriodsFactorType();
  void SetupPeriodsInvestmentStart();
  void SetupPeriodsAnnuity();
  void SetupPeriodsOptionCallPut();
  void SetupPeriodsYearLength();
  void SetupPeriodsGradientType();
  void SetupPeriodsFixedVariableInterest();
  void SetupPeriodsCreditCardPayment();
  void SetupPeriodsFindRatePayment();
  void SetupBondYieldQuote();
  void SetupPeriodsFindValue();
  // Term in years (code 0) or in the units of kind: 1 periods, 2 payments, 3 withdrawals (code
  // 1); any other kind leaves the list empty.
  void SetupPeriodsDuration(std::int32_t kind);
  // One row per name, coded by its 0-based index.
  void SetupHolidayCountry(const std::vector<std::string>& names);
  // One row per year from first to last, coded by the year.
  void SetupHolidayYear(std::int32_t first, std::int32_t last);
  // Depreciation methods and conventions (classic 0-5, MACRS 10-13, conventions 0-2).
  void SetupPeriodsDepreciationClassic();
  void SetupPeriodsDepreciationMACRS();
  void SetupPeriodsDepreciationMACRSConvention_MY_MQ();
  void SetupPeriodsDepreciationMACRSConvention_MQ_MM();
  // Start quarter (1-4) or month (1-12), captioned with the quarter and month names of the
  // current language (MGlobalsAndConstants::gPopupQuarter, gPopupMonth); rows only for the
  // names the bundle provides.
  void SetupPeriodsDepreciationMACRSStartQuarter();
  void SetupPeriodsDepreciationMACRSStartMonth();
  // MACRS recovery periods, coded as years times 10 (275 is 27.5 years).
  void SetupPeriodsDepreciationMACRS_DB200();
  void SetupPeriodsDepreciationMACRS_DB150();
  void SetupPeriodsDepreciationMACRS_SLM();
  void SetupPeriodsDepreciationMACRS_ADR();

protected:
  void StoreSelection(int row) override;

private:
  // Empties the list, shows the control and resets the default row.
  void Initialize();
  // Initializes, adds the rows of each part in order and sets the default row.
  void Fill(std::initializer_list<std::span<const Row>> parts, std::int32_t defaultIndex);
  void AddValue(const std::string& text, std::int32_t code);
  void AddSeparatorLine();
  // Rows 1 to last of a list used from index 1, each coded by its index.
  void AddNamedRows(const std::vector<std::string>& names, std::int32_t last);
  // Rows of years times 10, each captioned with the period and " year property".
  void AddRecoveryPeriods(const std::vector<std::int32_t>& codes);
};
