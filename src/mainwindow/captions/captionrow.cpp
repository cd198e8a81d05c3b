/*
 * Finds the caption row of a calculation and carries it out on the window. ApplyCaptionRow walks
 * the row in its fixed order, turning entries into texts through EntryText and running the effects
 * of each place through RunAt. An Option effect selects a sub-row by a stored document value and
 * applies its texts and effects at once, in the middle of the walk. When several steps write the
 * same label or caption, the last one wins.
 */
#include <algorithm>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/captions/captiontable.h"
#include "mainwindow/captions/datelabels.h"
#include "mainwindow/windowlanguage.h"

namespace captions {

namespace {

// The gap between an option pop-up and the label placed to its right.
constexpr std::int32_t kGapAfterPopup = 6;

bool SamePlace(Place a, Place b) { return a.where == b.where && a.index == b.index; }

// Tests whether there is a text, not whether it is empty: Unset makes no call and keeps the old
// label, while Empty writes "" and clears it.
void SetLabel(WMain& w, const Entry& entry, std::int32_t calculation, std::int32_t row) {
  if (auto text = EntryText(entry, calculation, row)) w.LabelInput(row).SetText(*text);
}

void SetCaption(WMain& w, const Entry& entry, std::int32_t calculation, std::int32_t button) {
  if (auto text = EntryText(entry, calculation, button)) w.BevelButtonResult(button).SetCaption(*text);
}

// Declared ahead because Run and ApplySubRow call each other: a sub-row's effect may itself be an
// Option. A sub-row must not lead back to itself, or the calls would never end.
void Run(WMain& w, const Effect& effect, std::int32_t calculation);

// Effects that share a place run in the order the row lists them.
void RunAt(WMain& w, std::span<const Effect> effects, Place at, std::int32_t calculation) {
  for (const Effect& effect : effects)
    if (SamePlace(effect.at, at)) Run(w, effect, calculation);
}

// The texts of a sub-row in index order, then its effects (which carry no place of their own).
void ApplySubRow(WMain& w, const SubRow& sub, std::int32_t calculation) {
  for (std::int32_t i = 0; i < 6; ++i) SetLabel(w, sub.labels[i], calculation, i);
  for (std::int32_t i = 0; i < 4; ++i) SetCaption(w, sub.captions[i], calculation, i);
  for (const Effect& effect : sub.effects) Run(w, effect, calculation);
}

void Run(WMain& w, const Effect& effect, std::int32_t calculation) {
  using K = Effect::Kind;
  switch (effect.kind) {
    case K::RateField: w.FieldInput(effect.index).Properties(true, false, 0.01, 100, 0); break;
    case K::ShowField: w.FieldInput(effect.index).Properties(true); break;
    case K::HideField: w.FieldInput(effect.index).Properties(false); break;
    case K::PlaceAfterPopup:
      // In a language not listed the label keeps its position. Otherwise a pop-up at 20 with width
      // 100 puts the label at 126.
      if (std::ranges::any_of(effect.languages, WindowLanguage::Is)) {
        const PopupChoices& popup = effect.popup(w);
        w.LabelInput(effect.index).SetLeft(popup.Left() + popup.Width() + kGapAfterPopup);
      }
      break;
    case K::ShowDateField:
      w.FieldDate(effect.index).SetVisible(true);
      // The top is read from the label when the effect runs, so the field follows the label's
      // position at that moment.
      w.FieldDate(effect.index).SetTop(w.LabelInput(effect.row).Top());
      break;
    case K::ShowButton: w.BevelButtonResult(effect.index).SetVisible(true); break;
    case K::HideButton: w.BevelButtonResult(effect.index).SetVisible(false); break;
    case K::ShowPopup: effect.popup(w).SetVisible(true); break;
    case K::HidePopup: effect.popup(w).SetVisible(false); break;
    case K::StoreChoice: w.values.get()->*effect.choice = effect.code; break;
    case K::Option: {
      const std::int32_t code = w.values.get()->*effect.choice;
      // The first sub-row with the code is used. Without a match or a fallback, the texts and
      // controls stay as they are.
      const auto sub = std::ranges::find(effect.subRows, code, &SubRow::code);
      if (sub != effect.subRows.end())
        ApplySubRow(w, *sub, calculation);
      else if (effect.otherwise)
        ApplySubRow(w, *effect.otherwise, calculation);
      break;
    }
    case K::Call: effect.call(w); break;
  }
}

}  // namespace

std::optional<std::string> EntryText(const Entry& entry, std::int32_t calculation, std::int32_t row) {
  using K = Entry::Kind;
  switch (entry.kind) {
    case K::Unset: return std::nullopt;
    case K::Empty: return std::string();
    case K::Text: return entry.first("");
    case K::Joined: return entry.first("") + " " + entry.second("");
    case K::Colon: return entry.first("") + ":";
    // Replaces the final character by a plain colon. A full-width colon is the bytes EF BC 9A: the
    // loop drops 9A and BC, and the next step drops EF. An empty text gives just ":".
    case K::ChopColon: {
      std::string text = entry.first("");
      // The last character, with every byte of its UTF-8 sequence.
      while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
      if (!text.empty()) text.pop_back();
      return text + ":";
    }
    case K::Date: {
      // The range is checked before the table is indexed. Captions pass their button number as the
      // row, so a Date entry there would read the same table.
      const captions::DateText name = row >= 0 && row < 4 ? DateLabelsOf(calculation)[row] : nullptr;
      if (!name) return std::nullopt;
      return DateLabel(name);
    }
  }
  return std::nullopt;
}

// Searches the group tables one after another and returns the first match.
const CaptionRow* FindCaptionRow(std::int32_t calculation) {
  for (std::span<const CaptionRow> table : {AssetsDatesInterestCaptions(), BondsOptionsCaptions(), LifeCaptions(),
                                            LoansCaptions(), RatesPaymentsMiscellaneousCaptions()}) {
    const auto row = std::ranges::find(table, calculation, &CaptionRow::calculation);
    // Points into the table itself; only the span is local to the loop.
    if (row != table.end()) return &*row;
  }
  return nullptr;
}

void ApplyCaptionRow(WMain& w, const CaptionRow& row) {
  const std::int32_t id = row.calculation;
  w.HasSchedule = row.details;
  // A StoreChoice placed here is done before an Option at any later place reads the value.
  RunAt(w, row.effects, AfterDetails(), id);
  if (row.datesColumn) w.cv->CanShowPeriodsDates = *row.datesColumn;
  if (row.currencyMenu) w.MenuChange("Currency");
  if (row.layout) w.ResultsSetup(*row.layout);
  RunAt(w, row.effects, BeforeLabels(), id);
  // Effects of label i run before label i + 1 is written, so a sub-row's text for a later label
  // lasts only if the row leaves that label unset.
  for (std::int32_t i = 0; i < 6; ++i) {
    SetLabel(w, row.labels[i], id, i);
    RunAt(w, row.effects, AfterLabel(i), id);
  }
  for (std::int32_t i = 0; i < 4; ++i) {
    SetCaption(w, row.captions[i], id, i);
    RunAt(w, row.effects, AfterCaption(i), id);
  }
  RunAt(w, row.effects, AtEnd(), id);
}

}  // namespace captions
