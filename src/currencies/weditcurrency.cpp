/*
 * Shows one entry of the working copy for editing and writes it back on OK. The constructor builds
 * the controls and their handlers, and Fill then loads the values of the owner's ActiveCurrency
 * and swaps some fields for fixed texts. ButtonOK_Action checks the rate, asks through
 * AskCurrenciesAlert when it is invalid, and only then stores anything. Fill and ButtonOK_Action
 * share shownRate_ and shownRateValid_, which tell a rate the user changed from one that was
 * merely displayed. Until OK the edits live in the controls alone, so Cancel has nothing to undo.
 */
#include "currencies/weditcurrency.h"

#include "currencies/currencystrings.h"
#include "currencies/mcurrencies.h"
#include "currencies/wcurrencies.h"
#include "currencies/workingcurrencies.h"
#include "dates/dateglobals.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "formatting/standardstrings.h"
#include "platform/services.h"
#include "texts/loadstrings.h"
#include "texts/locapp.h"
#include "texts/loccurrencies.h"
#include "texts/lochelp.h"
#include "texts/locmessage.h"
#include "widgets/loadpictures.h"
#include "widgets/mwindowstuff.h"

namespace {

namespace C = MCurrencies;

constexpr int kEditCurrencyWidth = 300;
constexpr int kEditCurrencyHeight = 260;
// The entry that stands for no currency: Convert leaves amounts in it unchanged, and Fill replaces
// its symbol field and check box with texts.
constexpr std::int32_t kNoCurrency = 1;
constexpr std::int32_t kEditCurrencyLastCurrency = 184;
// The limits in units per euro that Fill gives the rate field; they do not apply to the EMU-fixed
// currencies.
constexpr double kLowestRate = 0.01;
constexpr double kHighestRate = 10000000;
// The rate that "Use Default" stores.
constexpr double kDefaultRate = 1.0;
// The symbols offered by the hidden symbol pop-up.
const char* const kSymbols[] = {"", "$", "\u20AC", "\u00A3", "\u00A5"};
// The pop-up's row number is itself the value kept in working.rounding, so rows 0 to 4 stand for
// the values 0 to 4.
constexpr int kRoundingRows = 5;

const platform::Font kEditCurrencySmallSystem{"SmallSystem", 0, false, false};
const platform::Font kEditCurrencyButtonFont{"System", 13, false, false};

// Reads a column without running past it: for a column of 3 entries, indexes 0 to 2 give the
// entry, and -1 or 3 gives the fallback. Returning by value also lets it serve vector<bool>, whose
// elements cannot be bound to a bool reference.
template <class T>
T EditCurrencyAt(const std::vector<T>& column, std::int32_t i, T fallback) {
  return i >= 0 && static_cast<size_t>(i) < column.size() ? column[static_cast<size_t>(i)] : fallback;
}

std::string EditCurrencyRateText(double rate) {
  return MNumberFormatting::FormatDoubleWP(rate, MNumberFormatting::PrecisionValue(rate));
}

}  // namespace

// The comma expressions create the numbered labels in between the named controls, in the order of
// the member declarations. LabelEditCurrency has to stay declared before those members: its own
// initializer would otherwise run after them and reset the stored pointers to null.
WEditCurrency::WEditCurrency(MCurrencies::WorkingCurrencies& workingCopy)
    : CurrencySheet("WEditCurrency"),
      LabelTitle(Add<platform::Label>("LabelTitle")),
      CanvasFlag(Add<BackdropCanvas>("CanvasFlag")),
      LabelCurrency(Add<platform::Label>("LabelCurrency")),
      Separator1((LabelEditCurrency[1] = &Add<platform::Label>("LabelEditCurrency", 1),
                  Add<platform::Separator>("Separator1"))),
      LabelISO(Add<platform::Label>("LabelISO")),
      EditSymbolField(
          (LabelEditCurrency[6] = &Add<platform::Label>("LabelEditCurrency", 6), Add<OTEditSymbol>("EditSymbolField"))),
      PopupCurr(Add<platform::PopupMenu>("PopupCurr")),
      NotApplicable(Add<platform::Label>("NotApplicable")),
      EditRate(
          (LabelEditCurrency[2] = &Add<platform::Label>("LabelEditCurrency", 2), Add<OTEditNumberField>("EditRate"))),
      FixedRate(Add<platform::Label>("FixedRate")),
      PopupCurrencyRounding((LabelEditCurrency[3] = &Add<platform::Label>("LabelEditCurrency", 3),
                             Add<platform::PopupMenu>("PopupCurrencyRounding"))),
      CheckShow(
          (LabelEditCurrency[0] = &Add<platform::Label>("LabelEditCurrency", 0), Add<platform::CheckBox>("CheckShow"))),
      AlwaysShown(Add<platform::Label>("AlwaysShown")),
      ButtonCancel(Add<platform::PushButton>("ButtonCancel")),
      ButtonOK(Add<platform::PushButton>("ButtonOK")),
      working(workingCopy) {
  SetTitle("Edit Currency");
  // Equal lower and upper limits keep the sheet at 300 by 260.
  SetLimits(kEditCurrencyWidth, kEditCurrencyHeight, kEditCurrencyWidth, kEditCurrencyHeight);
  SetBounds(Left(), Top(), kEditCurrencyWidth, kEditCurrencyHeight);

  LabelTitle.SetBounds(20, 10, 280, 19);
  LabelTitle.SetTextFont({"System", 0, true, false});
  CanvasFlag.SetBounds(20, 36, 17, 13);
  LabelCurrency.SetBounds(45, 34, 205, 18);
  Separator1.SetBounds(0, 56, 300, 4);
  Separator1.SetLocks(true, true, true, false);
  struct Place {
    platform::Control* control;
    int left, top, width, height;
  };
  // Several places overlap on purpose: NotApplicable lies over the symbol field, FixedRate over
  // EditRate and AlwaysShown over CheckShow, and Fill decides which of them shows. PopupCurr ends
  // at -42 + 18 = -24, above the top edge, so making it visible in Fill does not bring it into
  // view.
  const Place places[] = {
      {LabelEditCurrency[1], 20, 66, 100, 18},
      {&LabelISO, 203, 66, 80, 18},
      {LabelEditCurrency[6], 20, 94, 100, 18},
      {&EditSymbolField, 200, 93, 30, 18},
      {&PopupCurr, 244, -42, 40, 18},
      {&NotApplicable, 203, 94, 81, 18},
      {LabelEditCurrency[2], 20, 122, 136, 18},
      {&EditRate, 200, 122, 75, 18},
      {&FixedRate, 203, 122, 86, 18},
      {LabelEditCurrency[3], 20, 150, 100, 18},
      {&PopupCurrencyRounding, 198, 150, 81, 18},
      {LabelEditCurrency[0], 21, 178, 100, 18},
      {&CheckShow, 200, 179, 75, 18},
      {&AlwaysShown, 203, 178, 80, 18},
  };
  for (const Place& p : places) {
    p.control->SetBounds(p.left, p.top, p.width, p.height);
    p.control->SetTextFont(kEditCurrencySmallSystem);
  }
  LabelCurrency.SetTextFont(kEditCurrencySmallSystem);
  // These fonts must be set after the loop above, which gives every control in the table the small
  // font.
  NotApplicable.SetTextFont({"System", 10, false, false});
  NotApplicable.SetVisible(false);
  CheckShow.SetTextFont({"System", 10, false, false});
  AlwaysShown.SetVisible(false);
  EditSymbolField.SetLimitText(3);
  for (const char* symbol : kSymbols) PopupCurr.AddRow(symbol);
  ButtonCancel.SetBounds(102, 220, 80, 20);
  ButtonCancel.SetTextFont(kEditCurrencyButtonFont);
  // Escape cancels the sheet, as in every dialog of this desktop.
  ButtonCancel.SetCancel(true);
  ButtonOK.SetBounds(194, 220, 81, 20);
  ButtonOK.SetTextFont(kEditCurrencyButtonFont);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetDefault(true);

  // Keyboard focus order; labels and the flag never take it.
  platform::Control* order[] = {
      &EditRate, &PopupCurrencyRounding, &EditSymbolField, &ButtonOK, &ButtonCancel, &CheckShow, &PopupCurr};
  for (int i = 0; i < 7; ++i) order[i]->SetTabIndex(i);

  // What the controls do as they open, done as the dialog is created, before ShowMe fills it.
  LabelTitle.SetText(LocWindowEditCurrency::Title());
  SetTitle(LocWindowEditCurrency::Title());
  EditSymbolField.SetHelpTag(LoadStrings::SetHelpTag(LocHelp::EnterCurrencySymbol()));
  EditSymbolField.SetupAdmitted();
  for (int r = 0; r < kRoundingRows; ++r)
    PopupCurrencyRounding.AddRow(MGlobalsAndConstants::gDecimalsChoices[static_cast<size_t>(r)]);
  CheckShow.SetHelpTag(LoadStrings::SetHelpTag(LocHelp::CheckShowInCurrencyMenu()));
  ButtonCancel.SetCaption(LocApp::Cancel());

  // The HasFocus flags tell the Edit menu code below which of the two fields to act on.
  EditRate.GotFocus.Handle([this] { EditRate.HasFocus = true; });
  EditRate.LostFocus.Handle([this] { EditRate.HasFocus = false; });
  // The text is built at each entry of the mouse because the limits it quotes are set later than
  // this, in Fill.
  EditRate.MouseEnter.Handle([this] {
    EditRate.SetHelpTag(LoadStrings::SetHelpTag(LocHelp::EnterValueFrom() + EditRate.MinimumString() +
                                                LocHelp::ToSpaces() + EditRate.MaximumString()));
  });
  EditSymbolField.GotFocus.Handle([this] { EditSymbolField.HasFocus = true; });
  EditSymbolField.LostFocus.Handle([this] { EditSymbolField.HasFocus = false; });
  // Two help tags of this dialog are fixed English texts.
  EditSymbolField.MouseEnter.Handle(
      [this] { EditSymbolField.SetHelpTag("Enter the currency symbol that you would like to use"); });
  PopupCurrencyRounding.MouseEnter.Handle(
      [this] { PopupCurrencyRounding.SetHelpTag("Select the desired rounding for this currency"); });
  // Picking a symbol replaces the field's whole text and puts the caret behind it.
  PopupCurr.Change.Handle([this] {
    EditSymbolField.SetText(PopupCurr.Text());
    EditSymbolField.SetSelStart(EditSymbolField.Length());
  });
  ButtonOK.Action.Handle([this] { ButtonOK_Action(); });
  ButtonCancel.Action.Handle([this] { ButtonCancel_Action(); });
  EnableMenuItems.Handle([this](platform::MenuBar& bar) { EnableEditMenu(bar); });
  SetMenuHandler("EditSelectAll", [this](platform::MenuItem&) {
    if (EditSymbolField.HasFocus)
      EditSymbolField.SetSelection(0, EditSymbolField.Length());
    else if (EditRate.HasFocus)
      EditRate.SetSelection(0, EditRate.Length());
    return false;
  });
}

// Needs an attached owner, whose ActiveCurrency picks the entry. The general values are loaded
// first and the special cases for currency 1, the last currency and the default come after them,
// because they overwrite some of those texts and visibilities.
void WEditCurrency::Fill() {
  const std::int32_t c = owner->ActiveCurrency;
  LabelEditCurrency[0]->SetText(LocWindowEditCurrency::InMenu());
  LabelEditCurrency[1]->SetText(LocWindowEditCurrency::ISOCode());
  LabelEditCurrency[3]->SetText(LocWindowEditCurrency::Rounding());
  LabelEditCurrency[6]->SetText(LocWindowEditCurrency::Symbol());

  if (C::IsEMUfixed(c)) {
    LabelEditCurrency[2]->SetText(LocWindowEditCurrency::EuroConversion());
    EditRate.Properties(false);
    // The fixed rate comes from the live table, as Save never writes a fixed rate back. shownRate_
    // is not taken here, since ButtonOK_Action skips the rate of these currencies.
    FixedRate.SetText(EditCurrencyRateText(EditCurrencyAt(working.live.conversion, c, 0.0)));
  } else {
    LabelEditCurrency[2]->SetText(LocWindowEditCurrency::EuroExchange());
    EditRate.Properties(true, false, kLowestRate, kHighestRate, 0);
    EditRate.SetText(EditCurrencyRateText(EditCurrencyAt(working.conversion, c, 0.0)));
    EditRate.SetSelStart(EditRate.Length());
    FixedRate.SetVisible(false);
    // What the field shows may be the working rate cut to fewer digits: OK compares with this.
    shownRateValid_ = EditRate.IsValid;
    shownRate_ = EditRate.Value;
  }

  // A working rounding outside the pop-up's rows selects none, and OK then keeps it.
  const std::int32_t rounding = EditCurrencyAt(working.rounding, c, -1);
  if (rounding >= 0 && rounding < kRoundingRows) PopupCurrencyRounding.SetListIndex(rounding);

  EditSymbolField.SetText(EditCurrencyAt(working.symbol, c, std::string()));
  EditSymbolField.SetSelStart(EditSymbolField.Length());
  // The symbol field gets the focus although the rate field is first in the tab order.
  EditSymbolField.SetFocus();

  CanvasFlag.SetBackdrop(LoadPictures::GetCountryFlag(EditCurrencyAt(working.live.icon, c, 0)));
  LabelCurrency.SetText(EditCurrencyAt(working.live.name, c, std::string()));
  LabelISO.SetText(EditCurrencyAt(working.live.iso, c, std::string()));

  CheckShow.SetValue(EditCurrencyAt(working.show, c, false));
  CheckShow.SetCaption(LocWindowEditCurrency::Show());

  if (c == kNoCurrency) {
    LabelISO.SetText(LocWindowEditCurrency::None());
    CheckShow.SetVisible(false);
    PopupCurr.SetVisible(false);
    EditSymbolField.SetVisible(false);
    EditRate.SetEnabled(false);
    AlwaysShown.SetText(LocWindowEditCurrency::Always());
    AlwaysShown.SetVisible(true);
    NotApplicable.SetText(LocWindowEditCurrency::NA());
    NotApplicable.SetVisible(true);
  } else {
    PopupCurr.SetVisible(true);
  }
  // Has to follow the general SetText of LabelISO above, which would otherwise put the table's
  // code back.
  if (c == kEditCurrencyLastCurrency) LabelISO.SetText(LocWindowEditCurrency::None());

  // Makes the pop-up agree with the loaded symbol; a symbol that is not among its rows leaves the
  // selection alone.
  for (int r = 0; r < PopupCurr.ListCount(); ++r)
    if (EditSymbolField.Text() == PopupCurr.List(r)) PopupCurr.SetListIndex(r);

  // Runs after the branch for currency 1, so when that is the default too, this text replaces the
  // "always" one. Hiding the check box keeps the user from switching off the default's flag: Save
  // falls back to currency 1 when the selected currency is not shown.
  if (c == working.currency) {
    CheckShow.SetVisible(false);
    AlwaysShown.SetText(kIsDefault);
    AlwaysShown.SetVisible(true);
  }
}

void WEditCurrency::SetOptimumSizes() { MWindowStuff::PlaceDialogButtons(*this, ButtonOK, ButtonCancel); }

void WEditCurrency::ButtonOK_Action() {
  // A sheet that was never attached edits no currency.
  const std::int32_t c = owner ? owner->ActiveCurrency : 0;
  double x = EditRate.Value;
  const auto k = static_cast<size_t>(c);
  const bool hasCopy = c >= 1 && k < working.conversion.size() && k < working.date.size() &&
                       k < working.rounding.size() && k < working.symbol.size() && k < working.show.size();
  // All five columns are indexed below, so each must reach the entry. Index 0, used without an
  // owner, and a cleared working copy both end here, with nothing written and the sheet still
  // open.
  if (!hasCopy) return;
  if (!C::IsEMUfixed(c)) {
    // Suppose the working rate 1.23456 is shown as 1.2346. Left untouched, x equals shownRate_ and
    // the working rate keeps its digits; comparing x with the working rate alone would take the
    // cut value for an edit. When the field opened with an invalid rate there is nothing to
    // compare with, so it counts as changed.
    bool changed = shownRateValid_ ? x != shownRate_ : true;
    if (!EditRate.IsValid) {
      // Any answer but Use Default returns before the first write, so the sheet stays open with
      // the entry untouched.
      if (AskCurrenciesAlert(2, 0, *this) != 1) return;
      x = kDefaultRate;
      changed = true;
    }
    // Only a rate the user changed is written and dated today: an untouched field may show the
    // working rate cut to fewer digits, and that rate stays as it was.
    if (changed && x != working.conversion[k]) {
      working.conversion[k] = x;
      working.date[k] = MGlobalsAndConstants::gToday;
    }
  }
  if (PopupCurrencyRounding.ListIndex() >= 0) working.rounding[k] = PopupCurrencyRounding.ListIndex();
  working.symbol[k] = EditSymbolField.Text();
  working.show[k] = CheckShow.Value();
  // Called after all the writes, so that the owner finds the new values in the working copy.
  if (owner) owner->UpdateCurrencyInList(c);
  Detach();
  Close();
}

void WEditCurrency::ButtonCancel_Action() {
  Detach();
  Close();
}

// Both commands need a focused field that holds text; with an empty field there is nothing to
// select or clear.
void WEditCurrency::EnableEditMenu(platform::MenuBar& bar) {
  const bool on =
      (EditSymbolField.HasFocus && EditSymbolField.Length() > 0) || (EditRate.HasFocus && EditRate.Length() > 0);
  for (const char* name : {"EditSelectAll", "EditClear"})
    if (auto* item = bar.Find(name)) item->SetEnabled(on);
}

std::int32_t WEditCurrency::AskCurrenciesAlert(std::int32_t code, std::int32_t, platform::Window&) {
  platform::AlertRequest alert;
  alert.icon = platform::AlertRequest::Icon::Caution;
  if (code != 2) {
    alert.icon = platform::AlertRequest::Icon::Note;
    alert.message = "Currencies alert " + std::to_string(code) + " was not handled";
    platform::Alerts().Show(alert);
    return -1;
  }
  alert.message = LocMessage::InvalidRate();
  alert.explanation = LocMessage::InvalidRateEntered() + StandardStrings::sCR() + LocMessage::InvalidRateAskDefault();
  alert.actionCaption = LocMessage::InvalidRateUseDefault();
  alert.cancelCaption = LocMessage::InValidRateReview();
  // Use Default would replace the currency's rate by 1, which nobody at the screen confirmed.
  alert.unattended = platform::AlertRequest::Button::Cancel;
  const int answer = platform::Alerts().Show(alert);
  // Button numbers 1 to 3 pass through and anything else becomes 0, which ButtonOK_Action treats
  // like a refusal.
  return answer >= 1 && answer <= 3 ? answer : 0;
}
