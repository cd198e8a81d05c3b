#pragma once
// The main window's form: the window's own properties and its 80 controls as the window creates
// them, before any of them opens. The creation order is the stacking order and the order in
// which the controls open; every control is registered under its name, array members under the
// array's name and their index, so Find("Prefix", 3) and Prefix(3) reach the same control.
//
// At creation many controls lie outside the visible area (a left of 440 or more, or above the
// top edge); the window's opening and its per-calculation steps place, fill, show and hide
// them. The form attaches no handler: the window's behaviour does (WMain).
//
// The model places every control directly on the window. Where the form of the original design
// nested a control inside another (a prefix inside its row's caption), the opening detached it
// at once, so nesting is left out here: hiding or moving a caption never moves its prefix.
#include "lifetables/popupcountrychoices.h"
#include "lifetables/popuplifetablechoices.h"
#include "mainwindow/form/controlarray.h"
#include "mainwindow/form/headercanvas.h"
#include "platform/kinds.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "widgets/detailtable.h"
#include "widgets/otbuttonclass.h"
#include "widgets/oteditdatefield.h"
#include "widgets/oteditnumberfield.h"
#include "widgets/otprogressbar.h"
#include "widgets/popupchoices.h"
#include "widgets/tbbevelbuttonresult.h"

class MainWindowForm : public platform::Window {
protected:
  MainWindowForm();

private:
  // Declared first, so that it runs first: creates the 80 controls in the form's order; the
  // members below then find them by name.
  bool created_;

public:
  // Header row, separator and focus label.
  platform::Label& CalculationTitleShadow;
  platform::Label& CalculationTitle;
  OTButtonClass& OTButtonCalcs;
  OTButtonClass& OTButtonLeft;
  OTButtonClass& OTButtonRight;
  OTButtonClass& OTButtonClear;
  OTButtonClass& OTButtonHelp;
  ControlArray<platform::Separator, 1> Separators;
  platform::Label& LabelFocus;

  // Input area: six rows of caption, number field and unit; date fields in rows 1 and 2.
  ControlArray<OTEditNumberField, 6> FieldInput;
  ControlArray<OTEditDateField, 2> FieldDate;
  ControlArray<platform::Label, 6> LabelInput;
  ControlArray<platform::Label, 6> Prefix;  // members 0, 3, 4, 5
  platform::Label& PlusRate;
  ControlArray<platform::Label, 6> Notation;  // members 0, 3, 4, 5
  ControlArray<platform::Label, 6> inputISO;
  ControlArray<PopupChoices, 2> PopupPeriods;
  ControlArray<platform::Label, 4> LabelFixed;  // member 3

  // Option pop-ups.
  PopupChoices& PopupFixedVariableInterest;
  PopupChoices& PopupDuration;
  PopupChoices& PopupAnnuity;
  PopupChoices& PopupGradient;
  platform::PopupMenu& PopupMainTable;
  PopupChoices& PopupCreditCardPayment;
  PopupChoices& PopupFindRatePayment;
  PopupChoices& PopupFindValue;
  PopupChoices& PopupBondCouponFrequency;
  PopupChoices& PopupBondYieldQuote;
  PopupChoices& PopupDateAdjustmentDateSeries;
  PopupChoices& PopupDayCount;
  PopupChoices& PopupInvestmentOccurs;
  PopupChoices& PopupFactorCompoundingType;
  PopupChoices& PopupFactorPaymentType;
  PopupChoices& PopupDepreciationType;
  PopupChoices& PopupDepreciationMACRSLife;
  PopupChoices& PopupDepreciationMACRSConvention;
  PopupChoices& PopupMACRSStart;
  PopupChoices& PopupLifeAnnuityPPY;
  PopupChoices& PopupLoanExtraPmtPPY;
  PopupChoices& PopupOptionCallPut;
  OTPopupCountryChoices& PopupLifeTableCountry;
  OTPopupLifeTableChoices& PopupLifeTableYear;
  PopupChoices& PopupYearLength;
  PopupChoices& PopupHolidayCountry;

  // Results and details.
  ControlArray<TBBevelButtonResult, 4> BevelButtonResult;
  platform::DisclosureTriangle& PopupArrowDetails;
  platform::Label& DetailString;
  OTProgressBar& ProgressBarCalculating;
  DetailTable& DetailField;
  DetailTable& DetailPeriodsDates;
  DetailHeaderCanvas& HeaderCanvas;
  platform::Timer& TimerWaitForMoreInput;
  platform::Timer& TimerShowArrowDetails;
  platform::Timer& WaitDetailCalculate;

private:
  bool CreateControls();
  void SetClassProperties();
  template <class T>
  T& Single(const char* name) const;
  template <class T, std::size_t N>
  ControlArray<T, N> Members(const char* name) const;
};
