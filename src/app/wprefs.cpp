#include "app/wprefs.h"

#include <stdexcept>

#include "formatting/currencyrounding.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "platform/services.h"
#include "texts/loclanguage.h"
#include "texts/locwindowpreferences.h"
#include "widgets/desktop.h"
#include "widgets/platformrequests.h"

namespace G = MGlobalsAndConstants;
namespace C = MCurrencies;

namespace {

constexpr int kWidth = 480, kHeightAtCreation = 522;
// The window is as high as the shown pane's Save button is low, plus this margin.
constexpr int kBelowSave = 40;
// The tables-folder locations (tablesfolder.h).
constexpr std::int32_t kDocuments = 0, kApplicationData = 1, kBesideApplication = 2;
// The sample input the window opens with, and the one Revert and Defaults of the Precision
// pane choose.
constexpr int kOpeningTryoutInput = 4, kRevertTryoutInput = 2;

std::unique_ptr<WPrefs>& ThePrefsWindow() {
  static std::unique_ptr<WPrefs> window;
  return window;
}

bool IsPane(std::int32_t p) { return p >= 0 && p < MPrefsPanes::kPaneCount; }

// The live decimals of the current currency, as the sample rounding sets them.
void SetCurrencyRounding(std::int32_t decimals) {
  if (C::gCurrency >= 0 && C::gCurrency < static_cast<std::int32_t>(C::gCurrencyRounding.size()))
    C::gCurrencyRounding[static_cast<size_t>(C::gCurrency)] = decimals;
}

}  // namespace

template <class T>
T& WPrefs::Member(const std::string& name, int index) const {
  auto* c = dynamic_cast<T*>(Find(name, index));
  if (!c) throw std::logic_error("the preferences form has no control " + name);
  return *c;
}

template <class T, size_t N>
std::array<T*, N> WPrefs::Members(const std::string& name) const {
  std::array<T*, N> members{};
  for (size_t i = 0; i < N; ++i) members[i] = &Member<T>(name, static_cast<int>(i));
  return members;
}

WPrefs::WPrefs(MPreferences::PreferencesStore& store)
    : Window("WPrefs"),
      PrefsPane(BuildForm(*this)),
      GroupSaveValues(Member<platform::Label>("GroupSaveValues")),
      Separator1(Member<platform::Separator>("Separator1")),
      CheckSaveValues(Member<platform::CheckBox>("CheckSaveValues")),
      CheckCopyValues(Member<platform::CheckBox>("CheckCopyValues")),
      GroupCorvexTablesLocation(Member<platform::Label>("GroupCorvexTablesLocation")),
      Separator2(Member<platform::Separator>("Separator2")),
      labelStoreCorvexFolder(Member<platform::Label>("labelStoreCorvexFolder")),
      PopupCorvexTablesFolder(Member<platform::PopupMenu>("PopupCorvexTablesFolder")),
      GroupClipboard(Member<platform::Label>("GroupClipboard")),
      Separator3(Member<platform::Separator>("Separator3")),
      FormatCopiedAs(Member<platform::Label>("FormatCopiedAs")),
      PopupCopyResults(Member<platform::PopupMenu>("PopupCopyResults")),
      FormatSampleAmount(Member<platform::Label>("FormatSampleAmount")),
      Rectangle1(Member<platform::Rectangle>("Rectangle1")),
      FormatSamplePercentage(Member<platform::Label>("FormatSamplePercentage")),
      Rectangle2(Member<platform::Rectangle>("Rectangle2")),
      ExampleFormat(Members<platform::Label, 2>("ExampleFormat")),
      GroupCurrencyDecimals(Member<platform::Label>("GroupCurrencyDecimals")),
      Separator4(Member<platform::Separator>("Separator4")),
      CurrenciesNote(Member<platform::Label>("CurrenciesNote")),
      GroupPercentageDecimals(Member<platform::Label>("GroupPercentageDecimals")),
      Separator5(Member<platform::Separator>("Separator5")),
      PctLabel(Member<platform::Label>("PctLabel")),
      PopupPDecimals(Member<platform::PopupMenu>("PopupPDecimals")),
      ExamplePLabel(Member<platform::Label>("ExamplePLabel")),
      Rectangle3(Member<platform::Rectangle>("Rectangle3")),
      ExamplePercentage(Member<platform::Label>("ExamplePercentage")),
      GroupRoundingNote(Member<platform::Label>("GroupRoundingNote")),
      Separator6(Member<platform::Separator>("Separator6")),
      RoundingNote(Member<platform::Label>("RoundingNote")),
      GroupResultsPrecision(Member<platform::Label>("GroupResultsPrecision")),
      Separator7(Member<platform::Separator>("Separator7")),
      CheckPrecision(Members<platform::CheckBox, 4>("CheckPrecision")),
      LabelPrecision(Members<platform::Label, 4>("LabelPrecision")),
      PopupPrecisionDigits(Member<platform::PopupMenu>("PopupPrecisionDigits")),
      GroupPrecisionNote(Member<platform::Label>("GroupPrecisionNote")),
      Separator8(Member<platform::Separator>("Separator8")),
      PrecisionNote(Member<platform::Label>("PrecisionNote")),
      PopupTryoutDecimals(Member<platform::PopupMenu>("PopupTryoutDecimals")),
      PopupTryoutInput(Member<platform::PopupMenu>("PopupTryoutInput")),
      RectangleTryout(Member<platform::Rectangle>("RectangleTryout")),
      SeparatorTryout(Member<platform::Separator>("SeparatorTryout")),
      AdjustPrecisionTryoutLabel(Members<platform::Label, 6>("AdjustPrecisionTryoutLabel")),
      ArrowLabel(Members<platform::Label, 3>("ArrowLabel")),
      AdjustPrecisionResultValue(Members<platform::Label, 5>("AdjustPrecisionResultValue")),
      AdjustPrecisionResultRounded(Members<platform::Label, 5>("AdjustPrecisionResultRounded")),
      AdjustPrecisionResultDigits(Members<platform::Label, 5>("AdjustPrecisionResultDigits")),
      AdjustPrecisionResultOverride(Members<platform::Label, 5>("AdjustPrecisionResultOverride")),
      Defaults(Members<platform::PushButton, 4>("Defaults")),
      Revert(Members<platform::PushButton, 4>("Revert")),
      Cancel(Members<platform::PushButton, 4>("Cancel")),
      Save(Members<platform::PushButton, 4>("Save")),
      WritePreferences([&store] { store.WritePreferences(); }),
      store_(store) {
  SetTitle(LocWindowPreferences::Title());
  SetFrame(platform::WindowFrame::Modal);
  // Centred on the main screen.
  const auto screens = platform::TheScreens().Screens();
  int left = 100, top = 100;
  if (!screens.empty()) {
    left = screens[0].Left + (screens[0].Width - kWidth) / 2;
    top = screens[0].Top + (screens[0].Height - kHeightAtCreation) / 2;
  }
  SetLimits(460, 64, 32000, 32000);
  SetBounds(left, top, kWidth, kHeightAtCreation);
  BindHandlers();
}

WPrefs& WPrefs::EditPrefs(MPreferences::PreferencesStore& store, App::ApplicationFlags& flags) {
  auto& window = ThePrefsWindow();
  window = std::make_unique<WPrefs>(store);
  WPrefs& w = *window;
  w.OpenHidden();
  MCarbonDeclares::CDSetWindowCloseWidget(w, false);
  w.WritePreferences();
  w.appFlags_ = &flags;
  flags.currencyChangePending = false;
  w.opening_ = w.LiveValues();
  w.SetWindowValues();
  w.ShowMe();
  return w;
}

WPrefs* WPrefs::Current() {
  auto& window = ThePrefsWindow();
  return window && !window->IsClosed() ? window.get() : nullptr;
}

void WPrefs::ResetForTests() { ThePrefsWindow().reset(); }

void WPrefs::BindHandlers() {
  // Save and Cancel are the only ways out: a close the window system asks for (the window shows
  // no close box, but a window manager may still offer one) would leave the edited values live
  // and unsaved. Quitting the application may close it.
  CancelClose.Handle([this](bool appQuitting) { return !saving_ && !appQuitting; });
  PrefsPane.Open.Handle([this] { PrefsPane_Open(); });
  PrefsPane.Change.Handle([this] { PrefsPane_Change(); });
  PopupCorvexTablesFolder.Open.Handle([this] { PopupCorvexTablesFolder_Open(); });
  PopupCorvexTablesFolder.Change.Handle([this] { PopupCorvexTablesFolder_Change(); });
  PopupCopyResults.Open.Handle([this] { PopupCopyResults_Open(); });
  PopupCopyResults.Change.Handle([this] { PopupCopyResults_Change(); });
  PopupPDecimals.Open.Handle([this] { PopupPDecimals_Open(); });
  PopupPDecimals.Change.Handle([this] { PopupPDecimals_Change(); });
  PopupPrecisionDigits.Change.Handle([this] { PopupPrecisionDigits_Change(); });
  PopupTryoutDecimals.Open.Handle([this] { PopupTryoutDecimals_Open(); });
  PopupTryoutDecimals.Change.Handle([this] { PopupTryoutDecimals_Change(); });
  PopupTryoutInput.Open.Handle([this] { PopupTryoutInput_Open(); });
  PopupTryoutInput.Change.Handle([this] { PopupTryoutInput_Change(); });
  CheckSaveValues.Action.Handle([this] { CheckSaveValues_Action(); });
  CheckCopyValues.Action.Handle([this] { CheckCopyValues_Action(); });
  for (platform::CheckBox* member : CheckPrecision) {
    member->Open.Handle([this, member] { CheckPrecision_Open(*member); });
    member->Action.Handle([this, member] { CheckPrecision_Action(*member); });
  }
  for (int i = 0; i < MPrefsPanes::kPaneCount; ++i) {
    platform::PushButton* defaults = Defaults[static_cast<size_t>(i)];
    platform::PushButton* revert = Revert[static_cast<size_t>(i)];
    platform::PushButton* cancel = Cancel[static_cast<size_t>(i)];
    platform::PushButton* save = Save[static_cast<size_t>(i)];
    defaults->Action.Handle([this, defaults] { Defaults_Action(*defaults); });
    revert->Action.Handle([this, revert] { Revert_Action(*revert); });
    cancel->Action.Handle([this, cancel] { Cancel_Action(*cancel); });
    save->Open.Handle([this, save] { Save_Open(*save); });
    save->Action.Handle([this, save] { Save_Action(*save); });
  }
}

void WPrefs::SetWindowValues() {
  previous_ = MPrefsPanes::Live(Prefs());
  CheckSaveValues.SetValue(Prefs().saveValuesOnQuit);
  CheckCopyValues.SetValue(Prefs().copyValuesOnSwitch);
  SetTablesFolderRow(Prefs().tablesLocation);

  PopupPDecimals.SetListIndex(G::gPercentageRounding);
  ShowExamplePercentage();

  pPrecisionRounding = MNumberFormatting::PrecisionCur();

  for (size_t i = 0; i < CheckPrecision.size(); ++i) CheckPrecision[i]->SetValue(G::gPrecision[i]);
  // The check box raises nothing when it already shows the flag, so the digits pop-up follows
  // the flag here too.
  PopupPrecisionDigits.SetEnabled(G::gPrecision[0]);
  PopupPrecisionDigits.SetListIndex(G::gPrecisionDigits - 1);
  PopupTryoutDecimals.SetListIndex(MNumberFormatting::PrecisionCur());
  PopupTryoutInput.SetListIndex(kOpeningTryoutInput);

  PopupCopyResults.SetListIndex(Prefs().copyFormat);

  ShownPane = Prefs().lastPrefsPane;
  // The tab panel raises nothing when it shows the pane already, so the pane's height and
  // buttons are applied here then.
  if (PrefsPane.Value() == ShownPane)
    ApplyPane(ShownPane);
  else
    PrefsPane.SetValue(ShownPane);
}

void WPrefs::ShowMe() {
  SetWindowValues();
  LanguageSpecific();
  Show();
  MCarbonDeclares::CDSelectWindow(*this);
}

void WPrefs::LanguageSpecific() {
  const std::string language = LocLanguage::Language();
  if (language == "French") {
    PopupPrecisionDigits.SetLeft(250);
  } else if (language != "Italian") {
    PopupTryoutDecimals.SetTop(AdjustPrecisionTryoutLabel[0]->Top() - 2);
    PopupTryoutInput.SetTop(PopupTryoutDecimals.Top());
  }
  FitLanguage(language);
}

// A label of the small system font that wraps to more lines than its room: it grows by that many
// lines, and everything below it on its pane (the pane's buttons, and so the window, too) moves
// down by as much.
void WPrefs::GrowByLines(platform::Label& label, int lines) {
  constexpr int kSmallSystemLine = 13;
  const int by = lines * kSmallSystemLine;
  const int bottom = label.Top() + label.Height();
  for (const auto& c : Controls())
    if (c.get() != &label && c->Panel() == label.Panel() && c->PanelIndex() == label.PanelIndex() && c->Top() >= bottom)
      c->SetTop(c->Top() + by);
  label.SetMultiline(true);
  label.SetHeight(label.Height() + by);
}

// The room that the longer captions of some languages need: the pop-ups after a caption start
// a few pixels after its end, a pop-up, button or heading holds its longest text in the window's
// font, and a paragraph keeps the empty line it ends with above the heading after it.
void WPrefs::FitLanguage(const std::string& language) {
  if (language == "Italian") {
    PopupPDecimals.SetLeft(119);
    PopupCopyResults.SetBounds(201, PopupCopyResults.Top(), 260, PopupCopyResults.Height());
    labelStoreCorvexFolder.SetWidth(223);
    GrowByLines(CurrenciesNote, 1);
    // The second precision setting takes two lines.
    GrowByLines(*LabelPrecision[1], 1);
  } else if (language == "German") {
    for (platform::PushButton* revert : Revert) revert->SetWidth(97);
    PopupCopyResults.SetBounds(171, PopupCopyResults.Top(), 290, PopupCopyResults.Height());
    GrowByLines(*LabelPrecision[1], 1);
  } else if (language == "French") {
    labelStoreCorvexFolder.SetWidth(223);
    // The significant-digits caption needs 222 pixels: its pop-up stands after it.
    LabelPrecision[0]->SetWidth(226);
    PopupPrecisionDigits.SetLeft(270);
  } else if (language == "Dutch") {
    // "Voorbeeldafronding:" ends 8 pixels before its pop-up, as the other captions of the pane do.
    AdjustPrecisionTryoutLabel[0]->SetWidth(113);
    PopupTryoutDecimals.SetLeft(142);
    AdjustPrecisionTryoutLabel[1]->SetWidth(105);
    GroupClipboard.SetWidth(440);
  }
  // The window may have opened on a pane whose buttons moved.
  if (IsPane(PrefsPane.Value())) FitHeightToPane(PrefsPane.Value());
  // The German heading over the sample results, one word, ends 2 pixels before the arrow after it.
  if (language == "German") AdjustPrecisionTryoutLabel[2]->SetWidth(96);
}

void WPrefs::PrefsPane_Open() {
  namespace L = LocWindowPreferences;
  PrefsPane.SetCaptions({L::PaneGeneral(), L::PaneCopy(), L::PaneRounding(), L::PanePrecision()});
}

void WPrefs::PrefsPane_Change() { ApplyPane(PrefsPane.Value()); }

void WPrefs::FitHeightToPane(std::int32_t p) {
  const int height = Save[static_cast<size_t>(p)]->Top() + kBelowSave;
  // Only the pane sizes the window: the user cannot resize it.
  SetLimits(Width(), height, Width(), height);
  SetBounds(Left(), Top(), Width(), height);
}

void WPrefs::ApplyPane(std::int32_t p) {
  if (!IsPane(p)) return;
  FitHeightToPane(p);
  ShownPane = p;
  PaneRevertEnabled(p);
  PaneDefaultsEnabled(p);
  // Entering the Rounding pane undoes a sample rounding chosen in the Precision pane; entering
  // the Precision pane takes the decimals of the moment as the ones to return to.
  if (p == 2 && MNumberFormatting::PrecisionCur() != pPrecisionRounding) SetCurrencyRounding(pPrecisionRounding);
  if (p == 3) {
    pPrecisionRounding = MNumberFormatting::PrecisionCur();
    PopupTryoutDecimals.SetListIndex(pPrecisionRounding);
  }
}

void WPrefs::PopupCorvexTablesFolder_Open() {
  namespace L = LocWindowPreferences;
  // Writeability is asked once, as the window is built.
  PopupCorvexTablesFolder.AddRow(L::GeneralDocumentsFolder(), kDocuments);
  if (MPreferences::FolderWriteable(platform::TheFolders().ApplicationData()))
    PopupCorvexTablesFolder.AddRow(L::GeneralApplicationSupportFolder(), kApplicationData);
  if (MPreferences::FolderWriteable(OTCarbonReplacements::OTApplicationFolder()))
    PopupCorvexTablesFolder.AddRow(L::GeneralCorvexFolder(), kBesideApplication);
}

void WPrefs::SetTablesFolderRow(std::int32_t location) {
  int row = 0;
  for (int r = 0; r < PopupCorvexTablesFolder.ListCount(); ++r)
    if (PopupCorvexTablesFolder.RowTag(r) == location) row = r;
  PopupCorvexTablesFolder.SetListIndex(row);
}

void WPrefs::PopupCorvexTablesFolder_Change() {
  const int row = PopupCorvexTablesFolder.ListIndex();
  if (row < 0) return;
  // Nothing is created or scanned before Save.
  Prefs().tablesLocation = PopupCorvexTablesFolder.RowTag(row);
  PaneRevertEnabled(0);
  PaneDefaultsEnabled(0);
}

void WPrefs::PopupCopyResults_Change() {
  const int row = PopupCopyResults.ListIndex();
  if (row < 0) return;
  Prefs().copyFormat = row;
  PaneRevertEnabled(1);
  PaneDefaultsEnabled(1);
  ShowCopyFormatSamples();
}

void WPrefs::PopupPDecimals_Open() {
  for (const std::string& caption : G::gDecimalsChoices) PopupPDecimals.AddRow(caption);
}

void WPrefs::PopupPDecimals_Change() {
  const int row = PopupPDecimals.ListIndex();
  if (row < 0) return;
  G::gPercentageRounding = row;
  ShowExamplePercentage();
  PaneRevertEnabled(2);
  PaneDefaultsEnabled(2);
}

void WPrefs::PopupPrecisionDigits_Change() {
  const int row = PopupPrecisionDigits.ListIndex();
  if (row < 0) return;
  G::gPrecisionDigits = row + 1;
  PaneRevertEnabled(3);
  PaneDefaultsEnabled(3);
  CalculatePrecisionTryout();
}

void WPrefs::CheckSaveValues_Action() {
  Prefs().saveValuesOnQuit = CheckSaveValues.Value();
  PaneRevertEnabled(0);
  PaneDefaultsEnabled(0);
}

void WPrefs::CheckCopyValues_Action() {
  Prefs().copyValuesOnSwitch = CheckCopyValues.Value();
  PaneRevertEnabled(0);
  PaneDefaultsEnabled(0);
}

void WPrefs::CheckPrecision_Action(platform::CheckBox& member) {
  const int i = member.Index();
  if (i < 0 || i >= static_cast<int>(G::gPrecision.size())) return;
  G::gPrecision[static_cast<size_t>(i)] = member.Value();
  if (i == 0) PopupPrecisionDigits.SetEnabled(member.Value());
  PaneRevertEnabled(3);
  PaneDefaultsEnabled(3);
  CalculatePrecisionTryout();
}

void WPrefs::EnableWhenDiffering(std::int32_t p, const std::array<platform::PushButton*, 4>& buttons,
                                 const MPrefsPanes::PaneValues& v) {
  if (!IsPane(p)) return;
  buttons[static_cast<size_t>(p)]->SetEnabled(MPrefsPanes::PaneDiffers(p, MPrefsPanes::Live(Prefs()), v));
}

void WPrefs::PaneRevertEnabled(std::int32_t p) { EnableWhenDiffering(p, Revert, previous_); }

void WPrefs::PaneDefaultsEnabled(std::int32_t p) { EnableWhenDiffering(p, Defaults, defaults_); }

void WPrefs::PaneRevert(std::int32_t p) { SetPaneControls(p, previous_); }

void WPrefs::PaneDefaults(std::int32_t p) { SetPaneControls(p, defaults_); }

void WPrefs::SetPaneControls(std::int32_t p, const MPrefsPanes::PaneValues& v) {
  switch (p) {
    case 0:
      CheckSaveValues.SetValue(v.saveValuesOnQuit);
      CheckCopyValues.SetValue(v.copyValuesOnSwitch);
      SetTablesFolderRow(v.tablesLocation);
      break;
    case 1: PopupCopyResults.SetListIndex(v.copyFormat); break;
    case 2:
      PopupPDecimals.SetListIndex(v.percentageRounding);
      ShowExamplePercentage();
      break;
    case 3:
      for (size_t i = 0; i < CheckPrecision.size(); ++i) CheckPrecision[i]->SetValue(v.precision[i]);
      PopupPrecisionDigits.SetListIndex(v.precisionDigits - 1);
      // The sample rounding and the sample input are no preferences: Revert and Defaults give
      // both the same values.
      PopupTryoutDecimals.SetListIndex(pPrecisionRounding);
      PopupTryoutInput.SetListIndex(kRevertTryoutInput);
      break;
    default: break;
  }
}

void WPrefs::Revert_Action(platform::PushButton&) { PaneRevert(ShownPane); }

void WPrefs::Defaults_Action(platform::PushButton& member) { PaneDefaults(member.Index()); }

void WPrefs::Save_Open(platform::PushButton& member) {
  if (LocLanguage::Language() == "French") member.SetCaption("OK");
}

void WPrefs::Save_Action(platform::PushButton&) {
  Prefs().lastPrefsPane = ShownPane;
  // The main window re-applies the current currency at its next activation.
  if (appFlags_ != nullptr) appFlags_->currencyChangePending = true;
  // Table files at the old location stay where they are.
  if (previous_.tablesLocation != Prefs().tablesLocation && CheckTablesFolder) CheckTablesFolder();
  if (WritePreferences) WritePreferences();
  saving_ = true;
  Close();
}

WPrefs::EditedValues WPrefs::LiveValues() const {
  EditedValues v;
  v.panes = MPrefsPanes::Live(store_.values);
  v.currency = C::gCurrency;
  v.currencyRounding = MNumberFormatting::PrecisionCur();
  return v;
}

void WPrefs::RestoreLiveValues(const EditedValues& v) {
  MPrefsPanes::SetLive(Prefs(), v.panes);
  if (v.currency >= 0 && v.currency < static_cast<std::int32_t>(C::gCurrencyRounding.size()))
    C::gCurrencyRounding[static_cast<size_t>(v.currency)] = v.currencyRounding;
}

void WPrefs::Cancel_Action(platform::PushButton&) { CancelChanges(); }

void WPrefs::CancelChanges() {
  // The values at opening come back from memory, not from the file written at opening: that
  // write may have failed, and the file would then hold older values or none.
  RestoreLiveValues(opening_);
  Prefs().lastPrefsPane = ShownPane;
  Hide();
}

void WPrefs::CancelAtQuit() {
  if (IsOpen() && Visible()) CancelChanges();
}
