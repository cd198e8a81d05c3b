/*
 * Each pop-up passes the Open and Change events of its base class on as its own, but drops a
 * Change raised while its Open handlers run. A selected row's code is stored before Change goes
 * out, so handlers already read the new one; a row without a code leaves the stored one as it was.
 */
#include "mainwindow/form/lifetablepopups.h"

OTPopupCountryChoices::OTPopupCountryChoices(std::string name, int index) : PopupMenu(std::move(name), index) {
  Control::Open.Handle([this] {
    IsOpening = true;
    Open();
    IsOpening = false;
  });
  PopupMenu::Change.Handle([this] { HandleChange(); });
}

void OTPopupCountryChoices::HandleChange() {
  if (IsOpening) return;
  const int row = ListIndex();
  if (row >= 0 && static_cast<size_t>(row) < CountryIDs.size()) CountryIDSet = CountryIDs[static_cast<size_t>(row)];
  Change();
}

void OTPopupCountryChoices::SetupCountries() {
  DeleteAllRows();
  // The codes go with the rows, because HandleChange matches them by position.
  CountryIDs.clear();
}

OTPopupLifeTableChoices::OTPopupLifeTableChoices(std::string name, int index) : PopupMenu(std::move(name), index) {
  Control::Open.Handle([this] {
    isOpening = true;
    Open();
    isOpening = false;
  });
  PopupMenu::Change.Handle([this] { HandleChange(); });
}

void OTPopupLifeTableChoices::HandleChange() {
  if (isOpening) return;
  const int row = ListIndex();
  if (row >= 0 && static_cast<size_t>(row) < TableFileNames.size()) TableSet = TableFileNames[static_cast<size_t>(row)];
  Change();
}

void OTPopupLifeTableChoices::SetupCountry(const std::string&) {
  DeleteAllRows();
  TableFileNames.clear();
}
