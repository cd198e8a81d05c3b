#include "texts/catalogue.h"

#include "texts/classtexts.h"
#include "texts/locapp.h"
#include "texts/loccurrencies.h"
#include "texts/lochelp.h"
#include "texts/loclanguage.h"
#include "texts/locmenucalculation.h"
#include "texts/locmenus.h"
#include "texts/locmessage.h"
#include "texts/locpopups.h"
#include "texts/locprinting.h"
#include "texts/locsavedstate.h"
#include "texts/locsystemreasons.h"
#include "texts/locupdatecheck.h"
#include "texts/locwindowabout.h"
#include "texts/locwindowmain.h"
#include "texts/locwindowmaindetails.h"
#include "texts/locwindowpreferences.h"
#include "texts/locwindowtables.h"

namespace texts {

const std::vector<const TextModule*>& CatalogueModules() {
  static const std::vector<const TextModule*> modules{
      &LocApp::Module(),
      &LocWindowAbout::Module(),
      &LocWindowPreferences::Module(),
      &LocWindowMain::Module(),
      &LocWindowMainDetails::Module(),
      &LocWindowTables::Module(),
      &LocMenuCalculation::Module(),
      &LocMenuApple::Module(),
      &LocMenuFile::Module(),
      &LocMenuEdit::Module(),
      &LocMenuWindow::Module(),
      &LocLinks::Module(),
      &LocHelp::Module(),
      &LocMessage::Module(),
      &LocPrinting::Module(),
      &LocPopups::Module(),
      &LocLanguage::Module(),
      &LocMacPad::Module(),
      &LocMenuCurrency::Module(),
      &LocWindowEditCurrency::Module(),
      &LocWindowCurrencies::Module(),
      &OTBankHolidaysTexts::Module(),
      &MDaycountTexts::Module(),
      &LocSystemReasons::Module(),
      &LocSavedState::Module(),
  };
  return modules;
}

}  // namespace texts
