#pragma once
// The main window's two life-table pop-ups, the country and the year and gender of the life
// table in use, as far as the window needs them before their rows exist: choice pop-ups that
// keep the code of their selection and pass no Change on while they open. Their fill steps
// add no rows yet, so both stay empty.
#include <string>
#include <vector>

#include "controls/kinds.h"

class OTPopupCountryChoices : public platform::PopupMenu {
public:
  explicit OTPopupCountryChoices(std::string name, int index = -1);

  // Set while the pop-up raises its Open event.
  bool IsOpening = false;
  // The country ID of each row, and of the row selected last (outside the opening).
  std::vector<std::string> CountryIDs;
  std::string CountryIDSet;
  std::string DefaultCountry;

  platform::Event<void()> Open;
  platform::Event<void()> Change;

  void SetupCountries();

private:
  void HandleChange();
};

class OTPopupLifeTableChoices : public platform::PopupMenu {
public:
  explicit OTPopupLifeTableChoices(std::string name, int index = -1);

  // Set while the pop-up raises its Open event.
  bool isOpening = false;
  // The life-table file of each row, and of the row selected last (outside the opening).
  std::vector<std::string> TableFileNames;
  std::string TableSet;

  platform::Event<void()> Open;
  platform::Event<void()> Change;

  void SetupCountry(const std::string& countryID);

private:
  void HandleChange();
};
