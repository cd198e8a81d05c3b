#pragma once
// The preferences window: a movable modal dialog that edits the preferences in four panes
// (General, Copy, Rounding, Precision), each with its own row of Defaults, Revert, Cancel and
// Save buttons. A new window is built at every opening.
//
// The window edits the live preferences it is given (the application's) directly: every handler
// writes its live value at once, and the samples read the live values as every other user of
// the preferences does. The window keeps the values at opening as its working copy
// (prefspanes.h), which Revert restores and against which each pane's Revert button is enabled;
// Defaults sets the pane from the defaults. Save keeps every change of every pane and writes the preferences file;
// Cancel puts back every value the window changed, the current currency's decimals included (the sample rounding of the
// Precision pane changes them live).
//
// The window's set-up, Revert and Defaults only set controls: the controls raise their events
// when code sets their value (a check box's Action, a pop-up's and the tab panel's Change, each
// only for a value that differs), and the handlers carry each value into the live preferences.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/applicationflags.h"
#include "platform/kinds.h"
#include "platform/window.h"
#include "prefs/mpreferences.h"
#include "prefs/prefspanes.h"

class WPrefs : public platform::Window {
public:
  // The window edits the live values of `store`, which must outlive it.
  explicit WPrefs(MPreferences::PreferencesStore& store);

  // The application's Preferences command: a new window is built on the application's
  // preferences and opened hidden (the Open handlers of its controls run), the preferences file
  // is written, the pending currency change of the application's flags is cleared, the window
  // takes its values and shows itself in front; its Save sets that flag again. Any earlier
  // preferences window goes.
  static WPrefs& EditPrefs(MPreferences::PreferencesStore& store, App::ApplicationFlags& flags);
  // The window of the last EditPrefs while it is open (shown or hidden by Cancel), or nullptr.
  static WPrefs* Current();
  // Drops the window of the last EditPrefs, so that no window outlives a test.
  static void ResetForTests();
  // What a quit does first with the window, whichever way it was asked for: a shown window is
  // cancelled as its Cancel buttons cancel it, so that the changes nobody saved are not written
  // with the preferences; a hidden or closed one is left as it is.
  void CancelAtQuit();

  // The form (wprefsform.cpp). Arrays are indexed as the form indexes their members; the button
  // rows by pane value.
  platform::TabPanel& PrefsPane;
  // General pane.
  platform::Label& GroupSaveValues;
  platform::Separator& Separator1;
  platform::CheckBox& CheckSaveValues;
  platform::CheckBox& CheckCopyValues;
  platform::Label& GroupCorvexTablesLocation;
  platform::Separator& Separator2;
  platform::Label& labelStoreCorvexFolder;
  platform::PopupMenu& PopupCorvexTablesFolder;
  // Copy pane.
  platform::Label& GroupClipboard;
  platform::Separator& Separator3;
  platform::Label& FormatCopiedAs;
  platform::PopupMenu& PopupCopyResults;
  platform::Label& FormatSampleAmount;
  platform::Rectangle& Rectangle1;
  platform::Label& FormatSamplePercentage;
  platform::Rectangle& Rectangle2;
  std::array<platform::Label*, 2> ExampleFormat;
  // Rounding pane.
  platform::Label& GroupCurrencyDecimals;
  platform::Separator& Separator4;
  platform::Label& CurrenciesNote;
  platform::Label& GroupPercentageDecimals;
  platform::Separator& Separator5;
  platform::Label& PctLabel;
  platform::PopupMenu& PopupPDecimals;
  platform::Label& ExamplePLabel;
  platform::Rectangle& Rectangle3;
  platform::Label& ExamplePercentage;
  platform::Label& GroupRoundingNote;
  platform::Separator& Separator6;
  platform::Label& RoundingNote;
  // Precision pane.
  platform::Label& GroupResultsPrecision;
  platform::Separator& Separator7;
  std::array<platform::CheckBox*, 4> CheckPrecision;
  std::array<platform::Label*, 4> LabelPrecision;
  platform::PopupMenu& PopupPrecisionDigits;
  platform::Label& GroupPrecisionNote;
  platform::Separator& Separator8;
  platform::Label& PrecisionNote;
  platform::PopupMenu& PopupTryoutDecimals;
  platform::PopupMenu& PopupTryoutInput;
  platform::Rectangle& RectangleTryout;
  platform::Separator& SeparatorTryout;
  // Members 0 and 1 caption the try-out pop-ups, 2 to 5 head the grid's columns.
  std::array<platform::Label*, 6> AdjustPrecisionTryoutLabel;
  std::array<platform::Label*, 3> ArrowLabel;
  std::array<platform::Label*, 5> AdjustPrecisionResultValue;
  std::array<platform::Label*, 5> AdjustPrecisionResultRounded;
  std::array<platform::Label*, 5> AdjustPrecisionResultDigits;
  std::array<platform::Label*, 5> AdjustPrecisionResultOverride;
  // The button rows.
  std::array<platform::PushButton*, 4> Defaults;
  std::array<platform::PushButton*, 4> Revert;
  std::array<platform::PushButton*, 4> Cancel;
  std::array<platform::PushButton*, 4> Save;

  // The live preferences the window edits.
  Preferences& Prefs() { return store_.values; }
  // The pane the window shows.
  std::int32_t ShownPane = 0;

  // The try-out's sample results, rows 0 to 4.
  std::array<double, 5> pTryoutPrecisionResult{};
  // Decimals of the chosen sample input, 0 to 6.
  std::int32_t pTryoutInput = 0;
  // Decimals of the current currency when the values were set and each time the Precision pane
  // is entered: what the Rounding pane, Revert and Defaults give the sample rounding back.
  std::int32_t pPrecisionRounding = 0;

  // What Save calls, in its order: the tables-folder check (only when the location changed; the
  // application hands over its folder's) and the writer of the preferences file. Tests count the
  // calls through them.
  std::function<void()> CheckTablesFolder;
  std::function<void()> WritePreferences;

  // Takes the values at opening and sets every control from the live values; selects the
  // remembered pane.
  void SetWindowValues();
  // SetWindowValues, the per-language places, then the window shows in front.
  void ShowMe();
  // Set the controls of pane p from the values at opening or from the defaults; nothing for a
  // pane outside 0-3.
  void PaneRevert(std::int32_t p);
  void PaneDefaults(std::int32_t p);
  // Enable pane p's Revert button when its live values differ from those at opening, and its
  // Defaults button when they differ from the defaults; nothing for a pane outside 0-3.
  void PaneRevertEnabled(std::int32_t p);
  void PaneDefaultsEnabled(std::int32_t p);
  // The room the captions and paragraphs of a language need, after LanguageSpecific's places
  // (wider captions, pop-ups moved after them, texts wrapped to another line).
  void FitLanguage(const std::string& language);
  // Makes the label wrap and lines taller, moving what stands below it on its pane.
  void GrowByLines(platform::Label& label, int lines);
  // The window's height for pane p: down to its buttons.
  void FitHeightToPane(std::int32_t p);
  // French moves the significant-digits pop-up; English, Dutch and German raise the try-out
  // pop-ups to the top of their captions; Italian moves nothing. Then FitLanguage.
  void LanguageSpecific();
  // The samples (wprefssamples.cpp): the whole try-out grid, the percentage sample, and the two
  // copy-format samples of the chosen format.
  void CalculatePrecisionTryout();
  void ShowExamplePercentage();
  void ShowCopyFormatSamples();

private:
  // Builds the form's controls in their order of creation (wprefsform.cpp) and returns the tab
  // panel, the first of them.
  static platform::TabPanel& BuildForm(WPrefs& w);
  // A control of the built form, by name and array index.
  template <class T>
  T& Member(const std::string& name, int index = -1) const;
  template <class T, size_t N>
  std::array<T*, N> Members(const std::string& name) const;
  void BindHandlers();

  void PrefsPane_Open();
  void PrefsPane_Change();
  void PopupCorvexTablesFolder_Open();
  void PopupCorvexTablesFolder_Change();
  void PopupCopyResults_Open();
  void PopupCopyResults_Change();
  void PopupPDecimals_Open();
  void PopupPDecimals_Change();
  void PopupPrecisionDigits_Change();
  void PopupTryoutDecimals_Open();
  void PopupTryoutDecimals_Change();
  void PopupTryoutInput_Open();
  void PopupTryoutInput_Change();
  void CheckSaveValues_Action();
  void CheckCopyValues_Action();
  void CheckPrecision_Open(platform::CheckBox& member);
  void CheckPrecision_Action(platform::CheckBox& member);
  void Defaults_Action(platform::PushButton& member);
  void Revert_Action(platform::PushButton& member);
  void Cancel_Action(platform::PushButton& member);
  void Save_Open(platform::PushButton& member);
  void Save_Action(platform::PushButton& member);

  // Selects the tables-folder row that carries the location code; the Documents row when the
  // location is not offered (its folder cannot be written).
  void SetTablesFolderRow(std::int32_t location);
  // The pane's height and buttons, and the sample rounding kept or restored as the pane asks.
  void ApplyPane(std::int32_t p);

  // The values the window edits: those of the four panes and the current currency's decimals,
  // which the sample rounding changes live.
  struct EditedValues {
    MPrefsPanes::PaneValues panes;
    std::int32_t currency = 0;
    std::int32_t currencyRounding = 0;
  };
  EditedValues LiveValues() const;
  void RestoreLiveValues(const EditedValues& v);
  // What the Cancel buttons do: every changed value back, and the window hidden.
  void CancelChanges();
  // Sets the controls of pane p from the values; the handlers carry them into the live values.
  void SetPaneControls(std::int32_t p, const MPrefsPanes::PaneValues& v);
  // Enables pane p's button when the live values of the pane differ from v.
  void EnableWhenDiffering(std::int32_t p, const std::array<platform::PushButton*, 4>& buttons,
                           const MPrefsPanes::PaneValues& v);

  MPreferences::PreferencesStore& store_;
  // The defaults of the panes, and the live values as they were when the window took its values
  // (what Revert restores).
  const MPrefsPanes::PaneValues defaults_ = MPrefsPanes::Defaults();
  MPrefsPanes::PaneValues previous_;
  // The live values before the window set its controls: what Cancel puts back.
  EditedValues opening_;
  // Save is closing the window.
  bool saving_ = false;
  // The application's flags, from EditPrefs.
  App::ApplicationFlags* appFlags_ = nullptr;
};
