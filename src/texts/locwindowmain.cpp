#include "texts/locwindowmain.h"

namespace LocWindowMain {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocWindowMain.NominalAnnualRate", "Nominal annual rate:"},
    {"LocWindowMain.CompoundingPeriodsPerYear", "Interest is compounded:"},
    {"LocWindowMain.PaymentPeriodsPerYear", "Payments are made:"},
    {"LocWindowMain.FutureValue", "Future value:"},
    {"LocWindowMain.SinglePayment", "Single payment:"},
    {"LocWindowMain.PeriodicPayment", "Periodic payment:"},
    {"LocWindowMain.PresentValue", "Present value:"},
    {"LocWindowMain.EffectiveAnnualRate", "Effective annual rate:"},
    {"LocWindowMain.EffectivePeriodicRate", "Effective periodic rate:"},
    {"LocWindowMain.TotalInterest", "Total interest:"},
    {"LocWindowMain.FirstPayment", "First payment:"},
    {"LocWindowMain.GivenRate", "Given nominal annual rate:"},
    {"LocWindowMain.GivenRatePeriods", "Compounding frequency for given rate:"},
    {"LocWindowMain.EquivalentRatePeriods", "Compounding frequency for equivalent rate:"},
    {"LocWindowMain.EquivalentPeriodicRate", "Equivalent periodic rate:"},
    {"LocWindowMain.InterestPeriods", "Periods are:"},
    {"LocWindowMain.TotalInterestDays", "Total interest days:"},
    {"LocWindowMain.StartValue", "Start value:"},
    {"LocWindowMain.EndValue", "End value:"},
    {"LocWindowMain.PeriodicChange", "Periodic change:"},
    {"LocWindowMain.Duration", "Number of"},
    {"LocWindowMain.TotalPaid", "Total paid:"},
    {"LocWindowMain.DeferredPeriods", "Number of periods before first payment:"},
    {"LocWindowMain.EqNominalAnnualRate", "Equivalent nominal annual rate:"},
    {"LocWindowMain.AnnualInflationRate", "Annual inflation rate:"},
    {"LocWindowMain.MarginalTaxRate", "Marginal tax rate:"},
    {"LocWindowMain.RealAnualRate", "Real annual rate of return after inflation and taxes:"},
    {"LocWindowMain.RealAnualAfterTaxRate", "Real annual after-tax rate of return:"},
    {"LocWindowMain.PaymentType", "Payment type:"},
    {"LocWindowMain.LeaseAmount", "Equipment cost:"},
    {"LocWindowMain.ResidualAmount", "Residual value:"},
    {"LocWindowMain.PaidOff", "Paid off over time:"},
    {"LocWindowMain.InitialDebt", "Initial debt:"},
    {"LocWindowMain.PaymentsAre", "Payments are a"},
    {"LocWindowMain.MinimumPayment", "Absolute minimum payment:"},
    {"LocWindowMain.NumberOfPayments", "Number of payments:"},
    {"LocWindowMain.CurrentBalance", "Current balance:"},
    {"LocWindowMain.PeriodicDeposit", "Periodic deposit:"},
    {"LocWindowMain.SavingsGoal", "Savings goal:"},
    {"LocWindowMain.NumberOfDeposits", "Number of periods:"},
    {"LocWindowMain.PeriodicWithdrawal", "Periodic withdrawal:"},
    {"LocWindowMain.NumberOfWithdrawals", "Number of withdrawals:"},
    {"LocWindowMain.TotalWithdrawn", "Total withdrawn:"},
    {"LocWindowMain.RealAnualAfterInflationRate", "Real annual rate of return after inflation:"},
    {"LocWindowMain.NumberMonthlyPayments", "Number of monthly payments:"},
    {"LocWindowMain.NumberAdvancePayments", "Number of advance payments:"},
    {"LocWindowMain.BalloonPayment", "Balloon payment:"},
    {"LocWindowMain.Points", "Points:"},
    {"LocWindowMain.LoanAmount", "Loan amount:"},
    {"LocWindowMain.RoundInterest", "Rounding:"},
    {"LocWindowMain.DayCount", "Day count:"},
    {"LocWindowMain.FactorCompoundingType", "Compounding type:"},
    {"LocWindowMain.FactorsInterestFactors", "Interest factors:"},
    {"LocWindowMain.FixedPrincipalPayment", "Fixed principal payment:"},
    {"LocWindowMain.MaximumPayment", "Maximum payment:"},
    {"LocWindowMain.NARForLoan", "Nominal annual rate for loan:"},
    {"LocWindowMain.NARForSinkingFund", "Nominal annual rate for sinking fund:"},
    {"LocWindowMain.IOSFFractions", "IO/SF fractions:"},
    {"LocWindowMain.SuccessivePayments", "Successive payments:"},
    {"LocWindowMain.TotalInvested", "Total invested:"},
    {"LocWindowMain.PeriodicInvestment", "Periodic investment at"},
    {"LocWindowMain.InitialInvestmentBalance", "Initial investment balance:"},
    {"LocWindowMain.InvestmentPeriodsPerYear", "Investments are made:"},
    {"LocWindowMain.OriginalLoanTerm", "Original loan term in"},
    {"LocWindowMain.ExtraPrincipalPayment", "extra principal payment:"},
    {"LocWindowMain.RequiredNumPmts", "Required number of payments:"},
    {"LocWindowMain.WithdrawalsAre", "Withdrawals are made:"},
    {"LocWindowMain.YearLength", "Year length:"},
    {"LocWindowMain.YearLength365Days", "365 days"},
    {"LocWindowMain.YearLength364Days", "364 days"},
    {"LocWindowMain.YearLength360Days", "360 days"},
    {"LocWindowMain.ApproximateTimeDays", "Approximate time in days:"},
    {"LocWindowMain.ExactTimeDays", "Exact time in days:"},
    {"LocWindowMain.StartDate", "Start date "},
    {"LocWindowMain.EndDate", "End date "},
    {"LocWindowMain.RequiredYield", "Required yield:"},
    {"LocWindowMain.SettlementDate", "Settlement date "},
    {"LocWindowMain.RedemptionDate", "Redemption date "},
    {"LocWindowMain.CouponRate", "coupon rate:"},
    {"LocWindowMain.FaceValue", "Face value:"},
    {"LocWindowMain.RedemptionValue", "Redemption value:"},
    {"LocWindowMain.InitialBookValue", "Initial book value:"},
    {"LocWindowMain.PremiumDiscount", "Premium/Discount:"},
    {"LocWindowMain.Premium", "Premium:"},
    {"LocWindowMain.Discount", "Discount:"},
    {"LocWindowMain.InitialMarketQuote", "Initial market quote:"},
    {"LocWindowMain.NumberCouponPayments", "Number of coupon payments:"},
    {"LocWindowMain.MarketQuote", "Market quote:"},
    {"LocWindowMain.YieldMaturity", "Yield to maturity:"},
    {"LocWindowMain.MarketPrice", "Market price:"},
    {"LocWindowMain.AccruedInterest", "Accrued interest:"},
    {"LocWindowMain.PurchasePrice", "Purchase price:"},
    {"LocWindowMain.CurrentYield", "Current yield:"},
    {"LocWindowMain.AverageYield", "Average yield:"},
    {"LocWindowMain.TargetDate", "Given date: "},
    {"LocWindowMain.AddSubtractDays", "Add or subtract days:"},
    {"LocWindowMain.TermDateShort", "Term date [short]:"},
    {"LocWindowMain.TermDateLong", "Term date [long]:"},
    {"LocWindowMain.CapCostSalvage", "Salvage value:"},
    {"LocWindowMain.CapCostLife", "Useful life in years:"},
    {"LocWindowMain.CapCostMaintenance", "Annual maintenance cost:"},
    {"LocWindowMain.CapCostUnits", "Units produced per year:"},
    {"LocWindowMain.CapCostResult", "Capitalized cost:"},
    {"LocWindowMain.CapCostResultUnits", "Capitalized cost per unit:"},
    {"LocWindowMain.NotApplicable", "not applicable"},
    {"LocWindowMain.CapCost", "Asset cost:"},
    {"LocWindowMain.NumberOfLeapDays", "Number of leap days:"},
    {"LocWindowMain.NumberOfLeapYears", "Number of full leap years:"},
    {"LocWindowMain.DateAdjustment", "Date adjustment:"},
    {"LocWindowMain.DepreciationMethod", "Depreciation method:"},
    {"LocWindowMain.SeeDetails", "see details"},
    {"LocWindowMain.DecliningBalanceFactor", "Declining balance factor:"},
    {"LocWindowMain.FixedDepreciationPercentage", "Fixed depreciation percentage:"},
    {"LocWindowMain.SolvedDepreciationPercentage", "Solved depreciation percentage:"},
    {"LocWindowMain.DepreciationSchedule", "Depreciation schedule:"},
    {"LocWindowMain.DepreciationPropertyClass", "Property class:"},
    {"LocWindowMain.DepreciationConvention", "Convention:"},
    {"LocWindowMain.PlacedInUseIn", "Placed in use in:"},
    {"LocWindowMain.LifeTable", "Life table:"},
    {"LocWindowMain.CurrentAge", "Current age:"},
    {"LocWindowMain.TargetAgeX", "Target age x:"},
    {"LocWindowMain.TargetAgeY", "Target age y:"},
    {"LocWindowMain.SurvivalX", "Survival to age x:"},
    {"LocWindowMain.SurvivalY", "Survival to age y:"},
    {"LocWindowMain.DeathBeforeX", "Death before age x:"},
    {"LocWindowMain.DeathBetweenXY", "Death between x and y:"},
    {"LocWindowMain.ExpectedPayment", "Future payment:"},
    {"LocWindowMain.PureEndowmentFactor", "Pure endowment factor:"},
    {"LocWindowMain.NetSinglePremium", "Net single premium:"},
    {"LocWindowMain.PaymentsStartAtAge", "Payments start at age:"},
    {"LocWindowMain.TempLifeAnnuityFactor", "Temporary life annuity factor:"},
    {"LocWindowMain.PaidAtAge", "Payment at age:"},
    {"LocWindowMain.NumberOfYears", "Duration in years:"},
    {"LocWindowMain.LifePayments", "payments:"},
    {"LocWindowMain.PaymentsStartAtAgeNonCapitalized", "payments start at age:"},
    {"LocWindowMain.OptionRiskFreeRate", "Risk free rate:"},
    {"LocWindowMain.DurationYears", "Term in years:"},
    {"LocWindowMain.OptionUnderlyingStockPrice", "Underlying stock price:"},
    {"LocWindowMain.OptionStrikePrice", "Option strike price:"},
    {"LocWindowMain.OptionVolatility", "Volatility:"},
    {"LocWindowMain.CallOptionValue", "Call option price:"},
    {"LocWindowMain.PutOptionValue", "Put option price:"},
    {"LocWindowMain.LifeAnnuityFactor", "Life annuity factor:"},
    {"LocWindowMain.PolicyFaceValue", "Policy face value:"},
    {"LocWindowMain.WholeLifeInsuranceFactor", "Whole life insurance factor:"},
    {"LocWindowMain.NYearTermInsuranceFactor", "N-year term insurance factor:"},
    {"LocWindowMain.NYearTermEndowmentFactor", "N-year term endowment factor:"},
    {"LocWindowMain.OptionAnnualDividend", "Annual dividend yield:"},
    {"LocWindowMain.BondMacaulayDuration", "Macaulay duration:"},
    {"LocWindowMain.BondModifiedDuration", "Modified duration:"},
    {"LocWindowMain.OptionImpliedVolatility", "Implied volatility:"},
    {"LocWindowMain.Country", "Country:"},
    {"LocWindowMain.CountryLifeTable", "Country - life table:"},
    {"LocWindowMain.NumberOfFullPeriods", "Number of full periods:"},
    {"LocWindowMain.NumberOfStubDays", "Number of stub days:"},
    {"LocWindowMain.HolidayYear", "Year"},
    {"LocWindowMain.HolidayCountry", "Country"},
    {"LocWindowMain.HolidayList", "Holiday list:"},
};
constexpr texts::TextModule kModule{"LocWindowMain", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string NominalAnnualRate(std::string_view lang) { return kModule.Text(kModule.Row("NominalAnnualRate"), lang); }
std::string CompoundingPeriodsPerYear(std::string_view lang) {
  return kModule.Text(kModule.Row("CompoundingPeriodsPerYear"), lang);
}
std::string PaymentPeriodsPerYear(std::string_view lang) {
  return kModule.Text(kModule.Row("PaymentPeriodsPerYear"), lang);
}
std::string FutureValue(std::string_view lang) { return kModule.Text(kModule.Row("FutureValue"), lang); }
std::string SinglePayment(std::string_view lang) { return kModule.Text(kModule.Row("SinglePayment"), lang); }
std::string PeriodicPayment(std::string_view lang) { return kModule.Text(kModule.Row("PeriodicPayment"), lang); }
std::string PresentValue(std::string_view lang) { return kModule.Text(kModule.Row("PresentValue"), lang); }
std::string EffectiveAnnualRate(std::string_view lang) {
  return kModule.Text(kModule.Row("EffectiveAnnualRate"), lang);
}
std::string EffectivePeriodicRate(std::string_view lang) {
  return kModule.Text(kModule.Row("EffectivePeriodicRate"), lang);
}
std::string TotalInterest(std::string_view lang) { return kModule.Text(kModule.Row("TotalInterest"), lang); }
std::string FirstPayment(std::string_view lang) { return kModule.Text(kModule.Row("FirstPayment"), lang); }
std::string GivenRate(std::string_view lang) { return kModule.Text(kModule.Row("GivenRate"), lang); }
std::string GivenRatePeriods(std::string_view lang) { return kModule.Text(kModule.Row("GivenRatePeriods"), lang); }
std::string EquivalentRatePeriods(std::string_view lang) {
  return kModule.Text(kModule.Row("EquivalentRatePeriods"), lang);
}
std::string EquivalentPeriodicRate(std::string_view lang) {
  return kModule.Text(kModule.Row("EquivalentPeriodicRate"), lang);
}
std::string InterestPeriods(std::string_view lang) { return kModule.Text(kModule.Row("InterestPeriods"), lang); }
std::string TotalInterestDays(std::string_view lang) { return kModule.Text(kModule.Row("TotalInterestDays"), lang); }
std::string StartValue(std::string_view lang) { return kModule.Text(kModule.Row("StartValue"), lang); }
std::string EndValue(std::string_view lang) { return kModule.Text(kModule.Row("EndValue"), lang); }
std::string PeriodicChange(std::string_view lang) { return kModule.Text(kModule.Row("PeriodicChange"), lang); }
std::string Duration(std::string_view lang) { return kModule.Text(kModule.Row("Duration"), lang); }
std::string TotalPaid(std::string_view lang) { return kModule.Text(kModule.Row("TotalPaid"), lang); }
std::string DeferredPeriods(std::string_view lang) { return kModule.Text(kModule.Row("DeferredPeriods"), lang); }
std::string EqNominalAnnualRate(std::string_view lang) {
  return kModule.Text(kModule.Row("EqNominalAnnualRate"), lang);
}
std::string AnnualInflationRate(std::string_view lang) {
  return kModule.Text(kModule.Row("AnnualInflationRate"), lang);
}
std::string MarginalTaxRate(std::string_view lang) { return kModule.Text(kModule.Row("MarginalTaxRate"), lang); }
std::string RealAnualRate(std::string_view lang) { return kModule.Text(kModule.Row("RealAnualRate"), lang); }
std::string RealAnualAfterTaxRate(std::string_view lang) {
  return kModule.Text(kModule.Row("RealAnualAfterTaxRate"), lang);
}
std::string PaymentType(std::string_view lang) { return kModule.Text(kModule.Row("PaymentType"), lang); }
std::string LeaseAmount(std::string_view lang) { return kModule.Text(kModule.Row("LeaseAmount"), lang); }
std::string ResidualAmount(std::string_view lang) { return kModule.Text(kModule.Row("ResidualAmount"), lang); }
std::string PaidOff(std::string_view lang) { return kModule.Text(kModule.Row("PaidOff"), lang); }
std::string InitialDebt(std::string_view lang) { return kModule.Text(kModule.Row("InitialDebt"), lang); }
std::string PaymentsAre(std::string_view lang) { return kModule.Text(kModule.Row("PaymentsAre"), lang); }
std::string MinimumPayment(std::string_view lang) { return kModule.Text(kModule.Row("MinimumPayment"), lang); }
std::string NumberOfPayments(std::string_view lang) { return kModule.Text(kModule.Row("NumberOfPayments"), lang); }
std::string CurrentBalance(std::string_view lang) { return kModule.Text(kModule.Row("CurrentBalance"), lang); }
std::string PeriodicDeposit(std::string_view lang) { return kModule.Text(kModule.Row("PeriodicDeposit"), lang); }
std::string SavingsGoal(std::string_view lang) { return kModule.Text(kModule.Row("SavingsGoal"), lang); }
std::string NumberOfDeposits(std::string_view lang) { return kModule.Text(kModule.Row("NumberOfDeposits"), lang); }
std::string PeriodicWithdrawal(std::string_view lang) { return kModule.Text(kModule.Row("PeriodicWithdrawal"), lang); }
std::string NumberOfWithdrawals(std::string_view lang) {
  return kModule.Text(kModule.Row("NumberOfWithdrawals"), lang);
}
std::string TotalWithdrawn(std::string_view lang) { return kModule.Text(kModule.Row("TotalWithdrawn"), lang); }
std::string RealAnualAfterInflationRate(std::string_view lang) {
  return kModule.Text(kModule.Row("RealAnualAfterInflationRate"), lang);
}
std::string NumberMonthlyPayments(std::string_view lang) {
  return kModule.Text(kModule.Row("NumberMonthlyPayments"), lang);
}
std::string NumberAdvancePayments(std::string_view lang) {
  return kModule.Text(kModule.Row("NumberAdvancePayments"), lang);
}
std::string BalloonPayment(std::string_view lang) { return kModule.Text(kModule.Row("BalloonPayment"), lang); }
std::string Points(std::string_view lang) { return kModule.Text(kModule.Row("Points"), lang); }
std::string LoanAmount(std::string_view lang) { return kModule.Text(kModule.Row("LoanAmount"), lang); }
std::string RoundInterest(std::string_view lang) { return kModule.Text(kModule.Row("RoundInterest"), lang); }
std::string DayCount(std::string_view lang) { return kModule.Text(kModule.Row("DayCount"), lang); }
std::string FactorCompoundingType(std::string_view lang) {
  return kModule.Text(kModule.Row("FactorCompoundingType"), lang);
}
std::string FactorsInterestFactors(std::string_view lang) {
  return kModule.Text(kModule.Row("FactorsInterestFactors"), lang);
}
std::string FixedPrincipalPayment(std::string_view lang) {
  return kModule.Text(kModule.Row("FixedPrincipalPayment"), lang);
}
std::string MaximumPayment(std::string_view lang) { return kModule.Text(kModule.Row("MaximumPayment"), lang); }
std::string NARForLoan(std::string_view lang) { return kModule.Text(kModule.Row("NARForLoan"), lang); }
std::string NARForSinkingFund(std::string_view lang) { return kModule.Text(kModule.Row("NARForSinkingFund"), lang); }
std::string IOSFFractions(std::string_view lang) { return kModule.Text(kModule.Row("IOSFFractions"), lang); }
std::string SuccessivePayments(std::string_view lang) { return kModule.Text(kModule.Row("SuccessivePayments"), lang); }
std::string TotalInvested(std::string_view lang) { return kModule.Text(kModule.Row("TotalInvested"), lang); }
std::string PeriodicInvestment(std::string_view lang) { return kModule.Text(kModule.Row("PeriodicInvestment"), lang); }
std::string InitialInvestmentBalance(std::string_view lang) {
  return kModule.Text(kModule.Row("InitialInvestmentBalance"), lang);
}
std::string InvestmentPeriodsPerYear(std::string_view lang) {
  return kModule.Text(kModule.Row("InvestmentPeriodsPerYear"), lang);
}
std::string OriginalLoanTerm(std::string_view lang) { return kModule.Text(kModule.Row("OriginalLoanTerm"), lang); }
std::string ExtraPrincipalPayment(std::string_view lang) {
  return kModule.Text(kModule.Row("ExtraPrincipalPayment"), lang);
}
std::string RequiredNumPmts(std::string_view lang) { return kModule.Text(kModule.Row("RequiredNumPmts"), lang); }
std::string WithdrawalsAre(std::string_view lang) { return kModule.Text(kModule.Row("WithdrawalsAre"), lang); }
std::string YearLength(std::string_view lang) { return kModule.Text(kModule.Row("YearLength"), lang); }
std::string YearLength365Days(std::string_view lang) { return kModule.Text(kModule.Row("YearLength365Days"), lang); }
std::string YearLength364Days(std::string_view lang) { return kModule.Text(kModule.Row("YearLength364Days"), lang); }
std::string YearLength360Days(std::string_view lang) { return kModule.Text(kModule.Row("YearLength360Days"), lang); }
std::string ApproximateTimeDays(std::string_view lang) {
  return kModule.Text(kModule.Row("ApproximateTimeDays"), lang);
}
std::string ExactTimeDays(std::string_view lang) { return kModule.Text(kModule.Row("ExactTimeDays"), lang); }
std::string StartDate(std::string_view lang) { return kModule.Text(kModule.Row("StartDate"), lang); }
std::string EndDate(std::string_view lang) { return kModule.Text(kModule.Row("EndDate"), lang); }
std::string RequiredYield(std::string_view lang) { return kModule.Text(kModule.Row("RequiredYield"), lang); }
std::string SettlementDate(std::string_view lang) { return kModule.Text(kModule.Row("SettlementDate"), lang); }
std::string RedemptionDate(std::string_view lang) { return kModule.Text(kModule.Row("RedemptionDate"), lang); }
std::string CouponRate(std::string_view lang) { return kModule.Text(kModule.Row("CouponRate"), lang); }
std::string FaceValue(std::string_view lang) { return kModule.Text(kModule.Row("FaceValue"), lang); }
std::string RedemptionValue(std::string_view lang) { return kModule.Text(kModule.Row("RedemptionValue"), lang); }
std::string InitialBookValue(std::string_view lang) { return kModule.Text(kModule.Row("InitialBookValue"), lang); }
std::string PremiumDiscount(std::string_view lang) { return kModule.Text(kModule.Row("PremiumDiscount"), lang); }
std::string Premium(std::string_view lang) { return kModule.Text(kModule.Row("Premium"), lang); }
std::string Discount(std::string_view lang) { return kModule.Text(kModule.Row("Discount"), lang); }
std::string InitialMarketQuote(std::string_view lang) { return kModule.Text(kModule.Row("InitialMarketQuote"), lang); }
std::string NumberCouponPayments(std::string_view lang) {
  return kModule.Text(kModule.Row("NumberCouponPayments"), lang);
}
std::string MarketQuote(std::string_view lang) { return kModule.Text(kModule.Row("MarketQuote"), lang); }
std::string YieldMaturity(std::string_view lang) { return kModule.Text(kModule.Row("YieldMaturity"), lang); }
std::string MarketPrice(std::string_view lang) { return kModule.Text(kModule.Row("MarketPrice"), lang); }
std::string AccruedInterest(std::string_view lang) { return kModule.Text(kModule.Row("AccruedInterest"), lang); }
std::string PurchasePrice(std::string_view lang) { return kModule.Text(kModule.Row("PurchasePrice"), lang); }
std::string CurrentYield(std::string_view lang) { return kModule.Text(kModule.Row("CurrentYield"), lang); }
std::string AverageYield(std::string_view lang) { return kModule.Text(kModule.Row("AverageYield"), lang); }
std::string TargetDate(std::string_view lang) { return kModule.Text(kModule.Row("TargetDate"), lang); }
std::string AddSubtractDays(std::string_view lang) { return kModule.Text(kModule.Row("AddSubtractDays"), lang); }
std::string TermDateShort(std::string_view lang) { return kModule.Text(kModule.Row("TermDateShort"), lang); }
std::string TermDateLong(std::string_view lang) { return kModule.Text(kModule.Row("TermDateLong"), lang); }
std::string CapCostSalvage(std::string_view lang) { return kModule.Text(kModule.Row("CapCostSalvage"), lang); }
std::string CapCostLife(std::string_view lang) { return kModule.Text(kModule.Row("CapCostLife"), lang); }
std::string CapCostMaintenance(std::string_view lang) { return kModule.Text(kModule.Row("CapCostMaintenance"), lang); }
std::string CapCostUnits(std::string_view lang) { return kModule.Text(kModule.Row("CapCostUnits"), lang); }
std::string CapCostResult(std::string_view lang) { return kModule.Text(kModule.Row("CapCostResult"), lang); }
std::string CapCostResultUnits(std::string_view lang) { return kModule.Text(kModule.Row("CapCostResultUnits"), lang); }
std::string NotApplicable(std::string_view lang) { return kModule.Text(kModule.Row("NotApplicable"), lang); }
std::string CapCost(std::string_view lang) { return kModule.Text(kModule.Row("CapCost"), lang); }
std::string NumberOfLeapDays(std::string_view lang) { return kModule.Text(kModule.Row("NumberOfLeapDays"), lang); }
std::string NumberOfLeapYears(std::string_view lang) { return kModule.Text(kModule.Row("NumberOfLeapYears"), lang); }
std::string DateAdjustment(std::string_view lang) { return kModule.Text(kModule.Row("DateAdjustment"), lang); }
std::string DepreciationMethod(std::string_view lang) { return kModule.Text(kModule.Row("DepreciationMethod"), lang); }
std::string SeeDetails(std::string_view lang) { return kModule.Text(kModule.Row("SeeDetails"), lang); }
std::string DecliningBalanceFactor(std::string_view lang) {
  return kModule.Text(kModule.Row("DecliningBalanceFactor"), lang);
}
std::string FixedDepreciationPercentage(std::string_view lang) {
  return kModule.Text(kModule.Row("FixedDepreciationPercentage"), lang);
}
std::string SolvedDepreciationPercentage(std::string_view lang) {
  return kModule.Text(kModule.Row("SolvedDepreciationPercentage"), lang);
}
std::string DepreciationSchedule(std::string_view lang) {
  return kModule.Text(kModule.Row("DepreciationSchedule"), lang);
}
std::string DepreciationPropertyClass(std::string_view lang) {
  return kModule.Text(kModule.Row("DepreciationPropertyClass"), lang);
}
std::string DepreciationConvention(std::string_view lang) {
  return kModule.Text(kModule.Row("DepreciationConvention"), lang);
}
std::string PlacedInUseIn(std::string_view lang) { return kModule.Text(kModule.Row("PlacedInUseIn"), lang); }
std::string LifeTable(std::string_view lang) { return kModule.Text(kModule.Row("LifeTable"), lang); }
std::string CurrentAge(std::string_view lang) { return kModule.Text(kModule.Row("CurrentAge"), lang); }
std::string TargetAgeX(std::string_view lang) { return kModule.Text(kModule.Row("TargetAgeX"), lang); }
std::string TargetAgeY(std::string_view lang) { return kModule.Text(kModule.Row("TargetAgeY"), lang); }
std::string SurvivalX(std::string_view lang) { return kModule.Text(kModule.Row("SurvivalX"), lang); }
std::string SurvivalY(std::string_view lang) { return kModule.Text(kModule.Row("SurvivalY"), lang); }
std::string DeathBeforeX(std::string_view lang) { return kModule.Text(kModule.Row("DeathBeforeX"), lang); }
std::string DeathBetweenXY(std::string_view lang) { return kModule.Text(kModule.Row("DeathBetweenXY"), lang); }
std::string ExpectedPayment(std::string_view lang) { return kModule.Text(kModule.Row("ExpectedPayment"), lang); }
std::string PureEndowmentFactor(std::string_view lang) {
  return kModule.Text(kModule.Row("PureEndowmentFactor"), lang);
}
std::string NetSinglePremium(std::string_view lang) { return kModule.Text(kModule.Row("NetSinglePremium"), lang); }
std::string PaymentsStartAtAge(std::string_view lang) { return kModule.Text(kModule.Row("PaymentsStartAtAge"), lang); }
std::string TempLifeAnnuityFactor(std::string_view lang) {
  return kModule.Text(kModule.Row("TempLifeAnnuityFactor"), lang);
}
std::string PaidAtAge(std::string_view lang) { return kModule.Text(kModule.Row("PaidAtAge"), lang); }
std::string NumberOfYears(std::string_view lang) { return kModule.Text(kModule.Row("NumberOfYears"), lang); }
std::string LifePayments(std::string_view lang) { return kModule.Text(kModule.Row("LifePayments"), lang); }
std::string PaymentsStartAtAgeNonCapitalized(std::string_view lang) {
  return kModule.Text(kModule.Row("PaymentsStartAtAgeNonCapitalized"), lang);
}
std::string OptionRiskFreeRate(std::string_view lang) { return kModule.Text(kModule.Row("OptionRiskFreeRate"), lang); }
std::string DurationYears(std::string_view lang) { return kModule.Text(kModule.Row("DurationYears"), lang); }
std::string OptionUnderlyingStockPrice(std::string_view lang) {
  return kModule.Text(kModule.Row("OptionUnderlyingStockPrice"), lang);
}
std::string OptionStrikePrice(std::string_view lang) { return kModule.Text(kModule.Row("OptionStrikePrice"), lang); }
std::string OptionVolatility(std::string_view lang) { return kModule.Text(kModule.Row("OptionVolatility"), lang); }
std::string CallOptionValue(std::string_view lang) { return kModule.Text(kModule.Row("CallOptionValue"), lang); }
std::string PutOptionValue(std::string_view lang) { return kModule.Text(kModule.Row("PutOptionValue"), lang); }
std::string LifeAnnuityFactor(std::string_view lang) { return kModule.Text(kModule.Row("LifeAnnuityFactor"), lang); }
std::string PolicyFaceValue(std::string_view lang) { return kModule.Text(kModule.Row("PolicyFaceValue"), lang); }
std::string WholeLifeInsuranceFactor(std::string_view lang) {
  return kModule.Text(kModule.Row("WholeLifeInsuranceFactor"), lang);
}
std::string NYearTermInsuranceFactor(std::string_view lang) {
  return kModule.Text(kModule.Row("NYearTermInsuranceFactor"), lang);
}
std::string NYearTermEndowmentFactor(std::string_view lang) {
  return kModule.Text(kModule.Row("NYearTermEndowmentFactor"), lang);
}
std::string OptionAnnualDividend(std::string_view lang) {
  return kModule.Text(kModule.Row("OptionAnnualDividend"), lang);
}
std::string BondMacaulayDuration(std::string_view lang) {
  return kModule.Text(kModule.Row("BondMacaulayDuration"), lang);
}
std::string BondModifiedDuration(std::string_view lang) {
  return kModule.Text(kModule.Row("BondModifiedDuration"), lang);
}
std::string OptionImpliedVolatility(std::string_view lang) {
  return kModule.Text(kModule.Row("OptionImpliedVolatility"), lang);
}
std::string Country(std::string_view lang) { return kModule.Text(kModule.Row("Country"), lang); }
std::string CountryLifeTable(std::string_view lang) { return kModule.Text(kModule.Row("CountryLifeTable"), lang); }
std::string NumberOfFullPeriods(std::string_view lang) {
  return kModule.Text(kModule.Row("NumberOfFullPeriods"), lang);
}
std::string NumberOfStubDays(std::string_view lang) { return kModule.Text(kModule.Row("NumberOfStubDays"), lang); }
std::string HolidayYear(std::string_view lang) { return kModule.Text(kModule.Row("HolidayYear"), lang); }
std::string HolidayCountry(std::string_view lang) { return kModule.Text(kModule.Row("HolidayCountry"), lang); }
std::string HolidayList(std::string_view lang) { return kModule.Text(kModule.Row("HolidayList"), lang); }

}  // namespace LocWindowMain
