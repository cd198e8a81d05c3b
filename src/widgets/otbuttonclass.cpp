/*
 * Runs a picture button from opening to closing: pointer and key handlers set the state,
 * PRenderControl picks the matching face and asks for a redraw, and Paint returns that face with
 * the caption in the state's colours. Rows can be added only after Opening has made the menu
 * valid. A press on a menu button hands the rows to the installed presenter, whose answer becomes
 * a Change or an Action. Row numbers start at 1, so the row vector is indexed one lower, while the
 * tag vector has a spare element in front.
 */
#include "widgets/otbuttonclass.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "base/convert.h"
#include "base/startvalues.h"
#include "platform/kinds.h"
#include "platform/services.h"
#include "platform/window.h"

namespace {

PopupMenuPresenter* gPresenter = nullptr;
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{gPresenter};

// Ids of the menus that pop up now; a menu takes its id only while it pops up.
std::set<std::int32_t>& MenusShown() {
  static std::set<std::int32_t> ids;
  return ids;
}

// Rows added by AddRow and InsertRow carry this character in front of their text, which List
// removes again.
constexpr char kRowMark = '\x1C';

constexpr std::int32_t kFirstMenuID = 1000;

}  // namespace

void InstallPopupMenuPresenter(PopupMenuPresenter* presenter) { gPresenter = presenter; }
PopupMenuPresenter* InstalledPopupMenuPresenter() { return gPresenter; }

OTButtonClass::~OTButtonClass() = default;

void OTButtonClass::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Refresh();
}

// The menu

std::int32_t OTButtonClass::ListCount() const { return menuValid_ ? static_cast<std::int32_t>(rows_.size()) : 0; }

// Tests the upper bound alone, since the callers differ below 1: List and RemoveRow throw, while
// CheckRow, EnableRow and DisableRow ignore the row.
void OTButtonClass::CheckRowInRange(std::int32_t row) const {
  if (row > static_cast<std::int32_t>(rows_.size()))
    throw std::out_of_range("menu row " + std::to_string(row) + " of " + std::to_string(rows_.size()));
}

std::string OTButtonClass::List(std::int32_t row) const {
  if (!menuValid_) return "";
  CheckRowInRange(row);
  if (row < 1) throw std::out_of_range("menu row " + std::to_string(row));
  std::string text = rows_[static_cast<size_t>(row - 1)].text;
  std::erase(text, kRowMark);
  return text;
}

void OTButtonClass::AddRow(const std::string& text) { InsertRow(ListCount(), text); }
void OTButtonClass::AddRow(const std::string& text, const std::string& tag) { InsertRow(ListCount(), text, tag); }
void OTButtonClass::InsertRow(std::int32_t after, const std::string& text) { InsertRow(after, text, ""); }

void OTButtonClass::InsertRow(std::int32_t after, const std::string& text, const std::string& tag) {
  if (!menuValid_) {
    platform::Beep();
    return;
  }
  // The platform inserts after the last row when `after` passes it, and at the top below 1.
  after = std::clamp(after, 0, ListCount());
  // A placeholder goes in first and SetList then fills it. With three rows and `after` 2, the new
  // row is number 3, its tag goes to index 3 and the old third row becomes the fourth.
  rows_.insert(rows_.begin() + after, MenuRow{" "});
  SetList(after + 1, std::string(1, kRowMark) + text);
  lastIndex = after + 1;
  rowTag.insert(rowTag.begin() + std::min<std::ptrdiff_t>(after + 1, static_cast<std::ptrdiff_t>(rowTag.size())), tag);
}

void OTButtonClass::AddSeparator() {
  if (!menuValid_) {
    platform::Beep();
    return;
  }
  rows_.push_back(MenuRow{"-", true});
  rowTag.emplace_back();
}

void OTButtonClass::RemoveRow(std::int32_t row) {
  if (!menuValid_) return;
  CheckRowInRange(row);
  if (row < 1) throw std::out_of_range("menu row " + std::to_string(row));
  rows_.erase(rows_.begin() + (row - 1));
  // Row 2 is rows_[1] but rowTag[2], because tag element 0 belongs to no row.
  if (row < static_cast<std::int32_t>(rowTag.size())) rowTag.erase(rowTag.begin() + row);
}

void OTButtonClass::DeleteAllRows() {
  // Counts down, so that removals do not renumber the rows still to go.
  if (menuValid_)
    for (std::int32_t row = ListCount(); row >= 1; --row) RemoveRow(row);
  rowTag.resize(1);
}

void OTButtonClass::SetList(std::int32_t row, const std::string& text) {
  if (!menuValid_ || row < 1 || row > ListCount()) return;
  rows_[static_cast<size_t>(row - 1)].text = text;
}

void OTButtonClass::SetText(const std::string& text) { SetList(listIndex_, text); }

// The index is stored before the row is checked, so it changes even without a menu; with a menu, a
// row past the end throws before Change is raised.
void OTButtonClass::SetListIndex(std::int32_t row, bool raise) {
  listIndex_ = row;
  CheckRow(row, true);
  if (raise) Change();
}

void OTButtonClass::CheckRow(std::int32_t row, bool checked) {
  if (!menuValid_) return;
  CheckRowInRange(row);
  if (row >= 1) rows_[static_cast<size_t>(row - 1)].checked = checked;
}

void OTButtonClass::EnableRow(std::int32_t row) {
  if (!menuValid_) return;
  CheckRowInRange(row);
  if (row >= 1) rows_[static_cast<size_t>(row - 1)].enabled = true;
}

void OTButtonClass::DisableRow(std::int32_t row) {
  if (!menuValid_) return;
  CheckRowInRange(row);
  if (row >= 1) rows_[static_cast<size_t>(row - 1)].enabled = false;
}

std::int32_t OTButtonClass::GetMenuHeight() const {
  if (!menuValid_ || !gPresenter) return 0;
  return gPresenter->MenuHeight(*this);
}

// Takes the lowest gap: with 1000 and 1001 showing the result is 1002. Buttons opened while no
// menu shows all get 1000.
std::int32_t OTButtonClass::PGetUniqueMenuID() {
  std::int32_t id = kFirstMenuID;
  while (MenusShown().count(id)) ++id;
  return id;
}

// Look and pointer

void OTButtonClass::SetEnabled(bool enabled) {
  state_ = enabled ? StateNormal : StateDisabled;
  PRenderControl();
}

void OTButtonClass::Opening() {
  // The order matters: the pictures must exist before a face is picked, and the menu must be valid
  // before Open is raised, or rows added in its handler would only beep.
  if (!LoadPictures::ThePictures().GraphicsInitiated) LoadPictures::InitGraphics();
  MenuID = PGetUniqueMenuID();
  menuValid_ = true;
  Open();
  // The face shows from the start, after the open handler chose the style.
  PRenderControl();
}

void OTButtonClass::Closing() {
  // Raised while the rows still exist, so the handler can read them.
  Close();
  if (menuValid_) {
    rows_.clear();
    menuValid_ = false;
  }
}

bool OTButtonClass::IsActive() const { return Parent() != nullptr && platform::Desktop::Front() == Parent(); }

void OTButtonClass::HandleMouseEnter() {
  if (!IsActive()) return;
  MouseEnter();
  state_ = StateOver;
  PRenderControl();
}

void OTButtonClass::HandleMouseExit() {
  if (!IsActive()) return;
  MouseExit();
  state_ = StateNormal;
  PRenderControl();
}

bool OTButtonClass::HandleMouseDown(int, int) {
  state_ = StatePressed;
  PRenderControl();
  if (HasMenu) PDisplayMenu();
  return true;
}

void OTButtonClass::HandleMouseUp(int x, int y) {
  // Coordinates count from the button's own corner; at width 20, x from 0 to 19 is inside.
  const bool inside = x >= 0 && x <= Width() - 1 && y >= 0 && y <= Height() - 1;
  if (inside) {
    state_ = StateOver;
    // The state is set before Action and drawn after it, so a look the handler sets with
    // SetEnabled survives. A menu button has already popped its menu up on the press.
    if (!HasMenu) Action(0);
  } else {
    state_ = StateNormal;
  }
  PRenderControl();
}

bool OTButtonClass::OperateKey(const std::string& key) {
  if (key != " " || !TakesInput()) return false;
  HandleMouseDown(Width() / 2, Height() / 2);
  HandleMouseUp(Width() / 2, Height() / 2);
  // Another state here can mean that a handler changed the look, for example to disabled, and that
  // look stays.
  if (state_ != StateOver) return true;
  state_ = StateNormal;
  PRenderControl();
  return true;
}

std::optional<std::int32_t> OTButtonClass::MenuRowForKey(const std::string& key, std::int32_t current) const {
  if (key == "\x1E" || key == "\x1F") return std::nullopt;
  // The key search counts from 0: current 3 goes in as 2, none as -1, and a result of 4 comes back
  // as row 5.
  const std::optional<int> row = platform::RowChosenByKey(
      key, current - 1, static_cast<int>(rows_.size()),
      [this](int r) {
        const MenuRow& row = rows_[static_cast<size_t>(r)];
        return !row.separator && row.enabled;
      },
      [this](int r) {
        // The mark must go, or a typed letter would not match the first character of a marked row.
        std::string text = rows_[static_cast<size_t>(r)].text;
        std::erase(text, kRowMark);
        return text;
      });
  if (!row) return std::nullopt;
  return *row + 1;
}

void OTButtonClass::PRenderControl() {
  using LoadPictures::Picture;
  const LoadPictures::Pictures& p = LoadPictures::ThePictures();
  const bool pressed = state_ == StatePressed;
  const bool disabled = state_ == StateDisabled;
  // Pictures by look: normal (also under the pointer), pressed, disabled.
  auto pick = [&](const Picture& normal, const Picture& down, const Picture& off) -> const Picture& {
    return disabled ? off : pressed ? down : normal;
  };
  // Style 1 with an unlisted type, and styles other than 1 and 2, leave the backdrop as it was;
  // the redraw is asked for all the same, as the caption's colours follow the state.
  if (ButtonStyle == 2) {
    backdrop_ = pick(p.OTBRoundButton, p.OTBRoundButtonPressed, p.OTBRoundButtonDisabled);
  } else if (ButtonStyle == 1) {
    switch (ButtonType) {
      // The calculation menu button has no pressed face.
      case 4: backdrop_ = pick(p.OTBCalcs, p.OTBCalcs, p.OTBCalcsDisabled); break;
      case 2: backdrop_ = pick(p.OTBLeft, p.OTBLeftPressed, p.OTBLeftDisabled); break;
      case 3: backdrop_ = pick(p.OTBRight, p.OTBRightPressed, p.OTBRightDisabled); break;
      case 5: backdrop_ = pick(p.OTBClear, p.OTBClearPressed, p.OTBClearDisabled); break;
      default: break;
    }
  }
  Refresh();
}

// The pop-up

OTButtonClass::MenuPlace OTButtonClass::PopUpPlace() const {
  const std::int32_t windowLeft = Parent() ? Parent()->Left() : 0;
  const std::int32_t windowTop = Parent() ? Parent()->Top() : 0;
  MenuPlace place;
  // With window left 100, button left 20 and width 30, a menu on the right starts at 154.
  if (MenuOnRight) {
    place.top = windowTop + Top() + 1;
    place.left = windowLeft + Left() + Width() + 4;
    place.placedRow = MenuWithoutChecks ? 0 : listIndex_;
  } else if (!MenuWithoutChecks) {
    // Over the button, with the chosen row where the button is.
    place.top = windowTop + Top() + 1;
    place.left = windowLeft + Left() - 1;
    place.placedRow = listIndex_;
  } else {
    // Below the button's bottom edge.
    place.top = windowTop + Top() + Height() + 6;
    place.left = windowLeft + Left() - 1;
    place.placedRow = 0;
  }
  return place;
}

void OTButtonClass::PDisplayMenu() {
  if (!menuValid_) return;
  const MenuPlace place = PopUpPlace();
  // The id is held only while the presenter runs, so that PGetUniqueMenuID can give it out again
  // afterwards.
  MenusShown().insert(MenuID);
  const std::int32_t chosen = gPresenter ? gPresenter->PopUp(*this, place.top, place.left, place.placedRow) : 0;
  MenusShown().erase(MenuID);
  if (chosen == 0) return;
  if (!MenuWithoutChecks) {
    if (chosen == listIndex_) return;
    // The old index may point past the end after rows were removed, where CheckRow would throw.
    if (listIndex_ >= 1 && listIndex_ <= ListCount()) CheckRow(listIndex_, false);
    listIndex_ = chosen;
    if (chosen >= 1 && chosen <= ListCount()) CheckRow(chosen, true);
    Change();
  } else {
    Action(chosen);
  }
}

// Drawing

platform::Color OTButtonClass::HighlightColor(std::int32_t state) {
  return state == StatePressed ? 0xA8EFFF : 0xF0F0F0;
}

platform::Color OTButtonClass::TextColor(std::int32_t state) {
  switch (state) {
    case StatePressed: return 0x000000;
    case StateDisabled: return 0x787878;
    default: return 0x323232;
  }
}

std::vector<CanvasDrawing::TextStep> OTButtonClass::PRenderText(CanvasDrawing::TextMeasure& measure) const {
  const std::string font = "SmallSystem";
  const double size = CaptionTextSize;
  const double W = Width();
  const double w = measure.StringWidth(caption_, font, size, CaptionBold);
  const double h = measure.TextHeight(font, size, CaptionBold);
  // A menu button's arrow takes room at the left: its centred caption moves right.
  const double o = HasMenu ? 14 : 0;
  std::vector<CanvasDrawing::TextStep> steps;
  // The highlight lies one pixel below the text and, when centred, one to its right.
  if (CaptionCentered) {
    // With width 100, caption width 40 and no menu, the text starts at 31 and the highlight at 32;
    // a menu's 14 pixels shift both by 7, to 38 and 39.
    steps.push_back({caption_, font, size, CaptionBold, HighlightColor(state_),
                     platform::CInt32(W / 2 - (w - o) / 2 + 2), platform::CInt32(h)});
    steps.push_back({caption_, font, size, CaptionBold, TextColor(state_), platform::CInt32(W / 2 - (w - o) / 2 + 1),
                     platform::CInt32(h - 1)});
  } else {
    steps.push_back({caption_, font, size, CaptionBold, HighlightColor(state_), 9, platform::CInt32(h + 1)});
    steps.push_back({caption_, font, size, CaptionBold, TextColor(state_), 9, platform::CInt32(h)});
  }
  return steps;
}

CanvasDrawing::Painting OTButtonClass::Paint(CanvasDrawing::TextMeasure& measure) {
  CanvasDrawing::Painting p;
  if (backdrop_) p.pictures.push_back({*backdrop_, 0, 0});
  p.texts = PRenderText(measure);
  return p;
}
