#pragma once
// The main window with every input control holding a text of its own: labels "L0" to "L5",
// number fields "F0" to "F5", date fields "D0" and "D1", the fixed label "X3" and each option
// pop-up one selected row named after it ("Periods0", "Duration" ...), a currency suffix " EUR"
// and the record's percent suffix " % ". The input lines are read for any id and option codes.
#include <cstdint>
#include <string>
#include <vector>

#include "mainwindow/calcvalues.h"
#include "mainwindow/export/exportinputtext.h"
#include "mainwindow/export/inputline.h"
#include "mainwindow/mainwindowfixture.h"
#include "platform/kinds.h"
#include "prefs/cxdocvalues.h"
#include "texts/localizedstring.h"

struct ExportLinesFixture : MainWindowFixture {
  // The pop-ups with the names of their rows.
  struct NamedPopup {
    inputlines::Popup popup;
    const char* row;
  };
  static constexpr NamedPopup kPopups[] = {
      {inputlines::Popup::Periods0, "Periods0"},
      {inputlines::Popup::Periods1, "Periods1"},
      {inputlines::Popup::Duration, "Duration"},
      {inputlines::Popup::Annuity, "Annuity"},
      {inputlines::Popup::Gradient, "Gradient"},
      {inputlines::Popup::FindRatePayment, "FindRatePayment"},
      {inputlines::Popup::FindValue, "FindValue"},
      {inputlines::Popup::InvestmentOccurs, "InvestmentOccurs"},
      {inputlines::Popup::OptionCallPut, "OptionCallPut"},
      {inputlines::Popup::CreditCardPayment, "CreditCardPayment"},
      {inputlines::Popup::LoanExtraPmtPPY, "LoanExtraPmtPPY"},
      {inputlines::Popup::LifeAnnuityPPY, "LifeAnnuityPPY"},
      {inputlines::Popup::LifeTableCountry, "LifeTableCountry"},
      {inputlines::Popup::LifeTableYear, "LifeTableYear"},
      {inputlines::Popup::DepreciationType, "DepreciationType"},
      {inputlines::Popup::DepreciationMACRSLife, "MACRSLife"},
      {inputlines::Popup::DepreciationMACRSConvention, "MACRSConvention"},
      {inputlines::Popup::MACRSStart, "MACRSStart"},
      {inputlines::Popup::BondCouponFrequency, "CouponFrequency"},
      {inputlines::Popup::BondYieldQuote, "YieldQuote"},
      {inputlines::Popup::DateAdjustmentDateSeries, "DateAdjustment"},
      {inputlines::Popup::HolidayCountry, "HolidayCountry"},
      {inputlines::Popup::YearLength, "YearLength"},
      {inputlines::Popup::FixedVariableInterest, "FixedVariable"},
      {inputlines::Popup::MainTable, "MainTable"},
      {inputlines::Popup::DayCount, "DayCount"},
      {inputlines::Popup::FactorCompoundingType, "FactorCompounding"},
      {inputlines::Popup::FactorPaymentType, "FactorPayment"},
  };

  ExportLinesFixture() {
    Open();
    Fill();
  }
  ~ExportLinesFixture() { texts::SetCurrentLanguage("en"); }

  void Fill() {
    WMain& win = w();
    win.DoingUpdate = true;
    for (int k = 0; k < 6; ++k) {
      win.LabelInput(k).SetText("L" + std::to_string(k));
      win.FieldInput(k).SetText("F" + std::to_string(k));
    }
    for (int k = 0; k < 2; ++k) win.FieldDate(k).SetText("D" + std::to_string(k));
    win.LabelFixed(3).SetText("X3");
    for (const NamedPopup& p : kPopups) SelectRow(p.popup, p.row);
    win.DoingUpdate = false;
    win.cv->CurString = " EUR";
    win.cv->PctString = " % ";
  }
  // The option codes that the lines read, back at their first codes.
  void ResetOptions() {
    CXDocValues& v = *w().values;
    v.GradientType = v.FindRatePaymentType = v.FindValueType = v.AnnuityType = 0;
    v.CreditCardPaymentType = v.BondYieldQuote = v.OptionCallPut = v.FixedVariableInterest = 0;
    v.DurationType = v.DepreciationTypeClassic = v.DepreciationMACRSConvention = v.RoundInterestType = 0;
    v.DepreciationTypeMACRS = 10;
  }
  void SelectRow(inputlines::Popup popup, const std::string& row) {
    platform::PopupMenu& menu = inputlines::PopupOf(w(), popup);
    menu.DeleteAllRows();
    menu.AddRow(row);
    menu.SetListIndex(0);
  }

  // The saved input lines of the calculation, without their line ends; a line that does not end
  // in LF shows up as "<no line end>".
  std::vector<std::string> ExportLines(std::int32_t id) {
    w().values->Calculation = id;
    const std::string text = inputlines::ExportInputLines(w());
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t cr = text.find('\n', start);
      if (cr == std::string::npos) {
        lines.push_back(text.substr(start) + "<no line end>");
        break;
      }
      lines.push_back(text.substr(start, cr - start));
      start = cr + 1;
    }
    return lines;
  }
};
