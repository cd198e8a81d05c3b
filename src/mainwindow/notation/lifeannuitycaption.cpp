#include "mainwindow/notation/lifeannuitycaption.h"

#include <string>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/windowlanguage.h"
#include "texts/locwindowmain.h"

namespace notation {

void ChangeLifeAnnuityResultLabel(WMain& w) {
  const std::string frequency = w.PopupLifeAnnuityPPY.Text();
  const std::string payments = LocWindowMain::LifePayments();
  if (WindowLanguage::IsAnyOf({"English", "Dutch", "German"}))
    w.BevelButtonResult(0).SetCaption(frequency + " " + payments);
  else if (WindowLanguage::IsAnyOf({"Italian", "French"}))
    w.BevelButtonResult(0).SetCaption(payments + " " + frequency);
  // A change of the frequency alone calculates nothing while inputs are missing: the button
  // draws its new caption at once all the same.
  w.BevelButtonResult(0).Refresh();
}

}  // namespace notation
