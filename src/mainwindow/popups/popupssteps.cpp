/*
 * Ties eight pop-up functions to the slots of the same names in WMainSteps. Binding runs none of
 * them. PopupDurationSetup and IndexForHolidayCountryKey get no slot here, so a caller reaches
 * those two by their functions in popups.
 */
#include "mainwindow/popups/popupssteps.h"

#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/popups/changepopups.h"
#include "mainwindow/popups/languagelayout.h"
#include "mainwindow/popups/lifetablepopups.h"
#include "mainwindow/popups/popupsetups.h"

void BindPopupsSteps(WMainSteps& steps) {
  steps.ChangePopups.Bind(popups::ChangePopups);
  steps.LanguageSpecific.Bind(popups::LanguageSpecific);
  steps.PopupMainTableSetup.Bind(popups::PopupMainTableSetup);
  steps.PopupMACRSSetup.Bind(popups::PopupMACRSSetup);
  steps.CheckLoanExtraPmtsPopup.Bind(popups::CheckLoanExtraPmtsPopup);
  steps.SetCountryAndYearPopups.Bind(popups::SetCountryAndYearPopups);
  steps.SetYearFromCountry.Bind(popups::SetYearFromCountry);
  steps.ReadLifeTable.Bind(popups::ReadLifeTable);
}
