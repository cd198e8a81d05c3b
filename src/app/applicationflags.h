#pragma once
// The application's state flags. The application object owns them and hands them to the windows
// that read or write them: the main window (through MainWindowApplication) and the preferences
// window.
namespace App {

struct ApplicationFlags {
  // The application is in front (its last event was an activation).
  bool active = false;
  // Start-up is under way: set as the main window is about to be created, cleared at the end of
  // the window's first set-up, so that the first switch brings back the inputs kept between runs.
  bool startingUp = false;
  // The main window applies the current currency again at its next activation (the preferences
  // window's Save sets it); it is also set while the main window changes the currency, so that
  // the steps that derive the term from the payments per year leave a filled term alone.
  bool currencyChangePending = false;
  // The application was deactivated since its last activation: the next activation compares the
  // system's separators with those recorded at the deactivation.
  bool deactivated = false;
  // The activation writes the saved inputs back after a change of the system's separators: the
  // main window's input memory keeps every value's typed decimals then.
  bool activating = false;
};

}  // namespace App
