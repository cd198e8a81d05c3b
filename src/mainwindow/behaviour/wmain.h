#pragma once
// The calculator's main window, the single instance of its class: the form of MainWindowForm
// with the window's state and its handlers.
//
// Constructing the window creates the controls, attaches their handlers, then opens the window
// while it is still hidden: every control's Open handler runs once, in the form's order, and
// then the window's own opening step (Event_Open), which creates the calculation record `cv`
// and the document values `values`. The application shows the window afterwards.
#include <array>
#include <cstdint>
#include <memory>

#include "mainwindow/calcvalues.h"
#include "mainwindow/form/mainwindowform.h"
#include "prefs/cxdocvalues.h"

class WMain : public MainWindowForm {
public:
  // What the window's opening step does: the program's window restores its stored calculation
  // (FirstSetUp); RecordsOnly only creates `cv` and `values`, so that tests drive the window's
  // steps one by one from a window that shows no calculation yet.
  enum class Opening { FirstSetUp, RecordsOnly };

  explicit WMain(Opening opening = Opening::FirstSetUp);
  ~WMain() override;

  // Minimum and current widths of the details list's columns.
  std::array<std::int32_t, 6> DetailsColumnWidthMin{};
  // The window rewrites its own controls: the handlers of its fields and pop-ups stand aside.
  bool DoingUpdate = false;
  // Another window is active: edits made through other windows leave the results alone.
  bool DeActivated = false;
  // Saved inputs are being written back into the fields.
  bool IsRestoring = false;
  // The date-options sheet is attached to the window.
  bool sheetshown = false;
  bool isInitializing = false;
  std::unique_ptr<CXDocValues> values;
  std::unique_ptr<CXCalcValues> cv;
  std::array<std::int32_t, 6> DetailsColumnWidth{};

  // Set-up of the controls at opening, one handler per control or control array, in the
  // form's order.
  void OTButtonCalcs_Open();
  void OTButtonLeft_Open();
  void OTButtonRight_Open();
  void OTButtonClear_Open();
  void OTButtonHelp_Open();
  void FieldInput_Open(OTEditNumberField& field);
  void FieldDate_Open(OTEditDateField& field);
  void PopupFixedVariableInterest_Open();
  void PopupAnnuity_Open();
  void PopupGradient_Open();
  void DetailString_Open();
  void ProgressBarCalculating_Open();
  void PopupCreditCardPayment_Open();
  void PopupFindRatePayment_Open();
  void PopupFindValue_Open();
  void PopupBondCouponFrequency_Open();
  void PopupBondYieldQuote_Open();
  void PopupDateAdjustmentDateSeries_Open();
  void PopupDayCount_Open();
  void PopupFactorCompoundingType_Open();
  void PopupFactorPaymentType_Open();
  void PopupLifeAnnuityPPY_Open();
  void PopupLoanExtraPmtPPY_Open();
  void PopupOptionCallPut_Open();
  void PopupLifeTableCountry_Open();
  void PopupYearLength_Open();

private:
  void AttachOpenHandlers();
  void Event_Open();

  Opening opening_;
};
