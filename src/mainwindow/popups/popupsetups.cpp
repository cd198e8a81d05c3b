#include "mainwindow/popups/popupsetups.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dates/bankholidays.h"
#include "formatting/globalsandconstants.h"
#include "formatting/textconverters.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/macrscodes.h"
#include "platform/services.h"
#include "tables/maintable.h"
#include "tables/tablerows.h"
#include "tables/tablesfolder.h"
#include "texts/locwindowmain.h"

namespace G = MGlobalsAndConstants;

namespace popups {

// The selection runs the pop-up's change handler before the step stores the name and reads the
// table itself.
void PopupMainTableSetup(WMain& w) {
  MTables::RateTableFolder& tables = w.RateTables();
  tables.CheckTablesFolder();
  platform::PopupMenu& popup = w.PopupMainTable;
  std::vector<std::string> names = MTables::ScannedNames(tables.mainTables);
  if (G::gConvertFilenameToText)
    for (std::string& name : names) name = G::gConvertFilenameToText->Convert(name);
  w.mainTableRows.Fill(popup, std::move(names));
  if (popup.ListCount() == 0) return;
  // The stored table, or the first when it has gone.
  const int chosen = std::max(w.mainTableRows.Row(w.values->MainWindowInterestTablename), 0);
  popup.SetListIndex(chosen);
  w.values->MainWindowInterestTablename = w.mainTableRows.Name(chosen);
  w.mainTable.ReadMainTable(w.values->MainWindowInterestTablename, tables);
}

void PopupDurationSetup(WMain& w, std::int32_t kind) {
  w.PopupDuration.SetupPeriodsDuration(kind);
  w.PopupDuration.SetValue(w.values->DurationType);
  w.YearsPeriodsChangeFromYearsPeriodsInputLabel();
}

// Each method remembers its own recovery period. Real property is depreciated from its month of
// placing in service, mid-month, so it has no convention pop-up.
void PopupMACRSSetup(WMain& w) {
  CXDocValues& v = *w.values;
  w.PopupDepreciationMACRSConvention.SetVisible(true);
  w.LabelFixed(3).SetVisible(false);
  w.DoingUpdate = true;
  PopupChoices& life = w.PopupDepreciationMACRSLife;
  PopupChoices& convention = w.PopupDepreciationMACRSConvention;
  switch (v.DepreciationTypeMACRS) {
    case MACRS::kDB200:
      life.SetupPeriodsDepreciationMACRS_DB200();
      life.SetValue(v.DepreciationMACRSLife200);
      break;
    case MACRS::kDB150:
      life.SetupPeriodsDepreciationMACRS_ADR();
      life.SetValue(v.DepreciationMACRSLife150);
      break;
    case MACRS::kStraightLine:
      life.SetupPeriodsDepreciationMACRS_ADR();
      life.SetValue(v.DepreciationMACRSLifeADS);
      break;
    case MACRS::kRealProperty:
      life.SetupPeriodsDepreciationMACRS_SLM();
      life.SetValue(v.DepreciationMACRSLifeGDS);
      convention.SetVisible(false);
      w.LabelFixed(3).SetVisible(true);
      w.LabelInput(4).SetText(LocWindowMain::PlacedInUseIn());
      w.PopupMACRSStart.SetupPeriodsDepreciationMACRSStartMonth();
      w.PopupMACRSStart.SetValue(v.DepreciationMACRSStartMonth);
      break;
    default: break;
  }
  if (v.DepreciationTypeMACRS >= MACRS::kDB200 && v.DepreciationTypeMACRS <= MACRS::kStraightLine) {
    convention.SetupPeriodsDepreciationMACRSConvention_MY_MQ();
    convention.SetValue(v.DepreciationMACRSConvention);
  }
  if (v.DepreciationTypeMACRS != MACRS::kRealProperty) {
    if (v.DepreciationMACRSConvention == MACRS::kMidYear) {
      w.LabelInput(4).SetText("");
      w.PopupMACRSStart.SetVisible(false);
    } else if (v.DepreciationMACRSConvention == MACRS::kMidQuarter) {
      w.LabelInput(4).SetText(LocWindowMain::PlacedInUseIn());
      w.PopupMACRSStart.SetupPeriodsDepreciationMACRSStartQuarter();
      w.PopupMACRSStart.SetValue(v.DepreciationMACRSStartQuarter);
    }
  }
  w.DoingUpdate = false;
}

// The extra-payment pop-up's handler stores the lowered frequency and, with DoingUpdate set,
// does not calculate. Every payment frequency below an extra-payment frequency is one of its
// rows.
void CheckLoanExtraPmtsPopup(WMain& w) {
  if (w.cv->InputPaymentPeriods >= w.values->LoanExtraPmtPPY) return;
  platform::Beep();
  const bool wasUpdating = w.DoingUpdate;
  w.DoingUpdate = true;
  w.PopupLoanExtraPmtPPY.SetValue(w.cv->InputPaymentPeriods);
  w.DoingUpdate = wasUpdating;
}

std::int32_t IndexForHolidayCountryKey(WMain& w) {
  if (!w.cv->BankHolidays) return 0;
  const auto& keys = w.cv->BankHolidays->CountryKeys;
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == w.Prefs().holidayCountryKey) return static_cast<std::int32_t>(i);
  return 0;
}

}  // namespace popups
