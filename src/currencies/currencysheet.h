#pragma once
// What the three sheets of the currencies window (edit, default and find currency) share. Each
// is created anew for every opening. ShowMe attaches it to the currencies window: the window's
// sheetshown is set and its close box removed, so that it refuses to close and the application
// refuses to quit, until the sheet closes (whichever way), which clears both. The sheet's File >
// Quit beeps and leaves the quit to the application; the sheet never refuses to close.
#include <string>

#include "platform/window.h"

class WCurrencies;

class CurrencySheet : public platform::Window {
public:
  explicit CurrencySheet(std::string name);

  // Attaches the sheet to the owner, fills it and shows it.
  void ShowMe(WCurrencies& owner);
  WCurrencies* Owner() const { return owner; }

protected:
  // The dialog's own opening steps, after it is attached and before it is sized and shown.
  virtual void Fill() {}
  // Sizes and places the buttons.
  virtual void SetOptimumSizes() = 0;
  // Clears the owner's sheetshown.
  void Detach();

  WCurrencies* owner = nullptr;
};
