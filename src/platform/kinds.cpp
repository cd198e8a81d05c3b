/*
 * Holds the state of the platform's controls and decides how they react to keys, edits and changes
 * made by the program. A typical setter returns early when nothing changes, stores the value,
 * calls Notify with the property concerned, and then raises the control's own event where it has
 * one, so a handler already finds the new state. Keys come in through methods such as OperateKey
 * and TypeKey, whose work ends in the same setters. Lists keep their selection beside their rows,
 * and both must change together. Tab panels and radio buttons also reach through Parent() to other
 * controls.
 */
#include "platform/kinds.h"

#include <algorithm>

#include "base/utf8.h"
#include "platform/window.h"

namespace platform {

void Label::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  Notify(Prop::Text);
}
void Label::SetAlignment(Align a) {
  if (a == align_) return;
  align_ = a;
  // Alignment and multi-line mode are reported as Prop::Text, so an observer of the text hears of
  // them too.
  Notify(Prop::Text);
}
void Label::SetTextColor(Color c) {
  if (c == color_) return;
  color_ = c;
  Notify(Prop::TextColor);
}
void Label::SetMultiline(bool m) {
  if (m == multiline_) return;
  multiline_ = m;
  Notify(Prop::Text);
}

void PushButton::SetCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  Notify(Prop::Caption);
}
void PushButton::SetDefault(bool d) {
  if (d == default_) return;
  default_ = d;
  Notify(Prop::Value);
}
void PushButton::SetCancel(bool c) { cancel_ = c; }
void PushButton::Push() {
  if (TakesInput()) Action();
}

// True means the key was used. The test of TakesInput is repeated here, ahead of Push, so that a
// button that takes no input reports the key as unused.
bool PushButton::OperateKey(const std::string& key) {
  if (key != " " || !TakesInput()) return false;
  Push();
  return true;
}

// TextField

int TextField::Length() const { return utf8::Length(text_); }

// selStart_ and selLength_ count characters and not bytes; the utf8 helpers translate them, so
// never index text_ with them directly.
std::string TextField::SelText() const { return utf8::Mid(text_, selStart_, selLength_); }

// Has no check for an equal text: each call puts the caret at the end and raises TextChanged. A
// TextChanged handler that sets the text without a condition would therefore come back here
// endlessly.
void TextField::SetText(std::string t) {
  text_ = std::move(t);
  selStart_ = Length();
  selLength_ = 0;
  Notify(Prop::Text);
  TextChanged();
}

// Out-of-range values are clamped, which TypeKey relies on for the arrows. In a text of 5
// characters, (3, 10) becomes (3, 2) and (-1, 0) becomes (0, 0). SelChange is raised only if the
// clamped selection differs from the present one.
void TextField::SetSelection(int start, int length) {
  const int len = Length();
  start = std::clamp(start, 0, len);
  length = std::clamp(length, 0, len - start);
  if (start == selStart_ && length == selLength_) return;
  selStart_ = start;
  selLength_ = length;
  Notify(Prop::Selection);
  SelChange();
}

// Typing, deleting and pasting all end here. The range must lie within the text, as it is not
// clamped. Replacing 2 characters at 1 of "abcd" with "xyz" gives "axyzd" and puts the caret at 1
// + 3 = 4.
void TextField::Replace(int start, int length, const std::string& with) {
  const size_t a = utf8::Offset(text_, start);
  const size_t b = utf8::Offset(text_, start + length);
  text_.replace(a, b - a, with);
  selStart_ = start + utf8::Length(with);
  selLength_ = 0;
  Notify(Prop::Text);
  TextChanged();
}

void TextField::SetSelText(const std::string& t) { Replace(selStart_, selLength_, t); }

// True means the key goes no further. A field that takes no input swallows it, FilterKey may
// refuse it next, and KeyDown comes last.
bool TextField::OfferKey(const std::string& key) {
  if (!TakesInput()) return true;
  if (FilterKey(key)) return true;
  return KeyDown(key);
}

void TextField::TypeKey(const std::string& key) {
  if (key.empty()) return;
  if (OfferKey(key)) return;
  // Read as unsigned, so that the first byte of a multi-byte character is 128 or more and passes
  // the test for control characters below instead of turning negative.
  const unsigned char c = static_cast<unsigned char>(key[0]);
  const int len = Length();
  switch (c) {
    case 8:  // backspace
      if (readOnly_) return;
      // A selection is deleted as a whole; without one, the character before the caret goes. At
      // the start of the text nothing happens and no event is raised.
      if (selLength_ > 0)
        Replace(selStart_, selLength_, "");
      else if (selStart_ > 0)
        Replace(selStart_ - 1, 1, "");
      return;
    case 127:  // forward delete
      if (readOnly_) return;
      if (selLength_ > 0)
        Replace(selStart_, selLength_, "");
      else if (selStart_ < len)
        Replace(selStart_, 1, "");
      return;
    case 28:  // left
      // With a selection, an arrow only collapses it to the side it points to: for start 2 and
      // length 3, left goes to 2 and right to 5.
      SetSelection(selLength_ > 0 ? selStart_ : selStart_ - 1, 0);
      return;
    case 29:  // right
      SetSelection(selLength_ > 0 ? selStart_ + selLength_ : selStart_ + 1, 0);
      return;
    case 30:  // up
    case 1:   // home
      SetSelection(0, 0);
      return;
    case 31:  // down
    case 4:   // end
      SetSelection(len, 0);
      return;
    case 9:  // tab
      // The field's own handlers were offered the Tab already, so they can keep it from moving the
      // focus.
      if (Parent()) Parent()->FocusNext(false, FocusReason::Tab);
      return;
    default: break;
  }
  // Control characters without a case above are never inserted.
  if (c < 32 || readOnly_) return;
  // Counts the text as it would be after the selection is replaced. With a limit of 5, a full
  // field with 2 characters selected accepts one more, as 5 - 2 + 1 = 4. A limit of 0 means none.
  if (limit_ > 0 && len - selLength_ + utf8::Length(key) > limit_) return;
  Replace(selStart_, selLength_, key);
}

void TextField::FocusArriving(FocusReason reason) {
  // Only arrival by Tab in a single-line field selects the whole text; otherwise the selection
  // stays as it was.
  if (reason != FocusReason::Tab || multiline_) return;
  // A selection of the whole text that the field kept while another control had the focus is
  // shown again: a field without the focus shows none.
  if (selStart_ == 0 && selLength_ == Length())
    Notify(Prop::Selection);
  else
    SetSelection(0, Length());
}

// Takes over a text and caret already edited elsewhere. When input is not taken, text_ stays and
// is announced all the same, so that an observer showing the refused edit can return to the stored
// text.
void TextField::UserEdited(std::string text, int caret) {
  if (!TakesInput()) {
    Notify(Prop::Text);
    return;
  }
  text_ = std::move(text);
  selStart_ = std::clamp(caret, 0, Length());
  selLength_ = 0;
  Notify(Prop::Text);
  TextChanged();
}

bool TextField::PasteAllowed(const std::string&) const { return !readOnly_; }

bool TextField::Paste(const std::string& text) {
  if (!TakesInput() || !PasteAllowed(text)) return false;
  std::string taken = text;
  if (!multiline_) {
    // A single-line field keeps the first line.
    auto eol = taken.find_first_of("\r\n");
    if (eol != std::string::npos) taken.erase(eol);
  }
  if (limit_ > 0) {
    // Unlike a typed key, a paste that is too long is shortened. With a limit of 10, a length of 8
    // and 3 selected, 10 - 5 = 5 characters fit. The lower bound of 0 matters because SetText does
    // not apply the limit.
    const int room = std::max(0, limit_ - (Length() - selLength_));
    if (utf8::Length(taken) > room) taken = utf8::Mid(taken, 0, room);
  }
  Replace(selStart_, selLength_, taken);
  return true;
}

// Applies to later typing and pasting; a longer text already in the field is not cut.
void TextField::SetLimitText(int n) {
  if (n == limit_) return;
  limit_ = n;
  Notify(Prop::Limit);
}

void TextField::SetReadOnly(bool r) {
  if (r == readOnly_) return;
  readOnly_ = r;
  Notify(Prop::ReadOnly);
}
void TextField::SetBackColor(Color c) {
  if (c == backColor_) return;
  backColor_ = c;
  Notify(Prop::BackColor);
}
void TextField::SetAlignment(Align a) {
  if (a == align_) return;
  align_ = a;
  Notify(Prop::Text);
}

// CheckBox, RadioButton

void CheckBox::SetCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  Notify(Prop::Caption);
}
// Action follows every change of value, whether it came from a key or from the program.
void CheckBox::SetValue(bool v) {
  if (v == value_) return;
  value_ = v;
  Notify(Prop::Value);
  Action();
}
bool CheckBox::OperateKey(const std::string& key) {
  if (key != " " || !TakesInput()) return false;
  SetValue(!value_);
  return true;
}

void RadioButton::SetCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  Notify(Prop::Caption);
}
// Changes the value without raising Action. SetValue uses it for the buttons that go off because
// another one was chosen.
void RadioButton::SetValueQuietly(bool v) {
  if (v == value_) return;
  value_ = v;
  Notify(Prop::Value);
}
// The others of the same group under the same parent go off before this one goes on, so no
// observer sees two of them on. Action is raised only for switching on; switching off may leave
// the group with none chosen.
void RadioButton::SetValue(bool v) {
  if (v == value_) return;
  if (v && Parent()) {
    for (auto& c : Parent()->Controls()) {
      auto* other = dynamic_cast<RadioButton*>(c.get());
      if (other && other != this && other->group_ == group_) other->SetValueQuietly(false);
    }
  }
  SetValueQuietly(v);
  if (v) Action();
}

// ListBox

void ListBox::SetScrollPosition(int row) {
  // Only the lower bound is kept here; a position beyond the last row is stored as given.
  row = std::max(0, row);
  if (row == scrollY_) return;
  scrollY_ = row;
  Notify(Prop::ScrollPosition);
}

void ListBox::SetColumnCount(int n) {
  n = std::max(1, n);
  if (n == columns_) return;
  columns_ = n;
  Notify(Prop::Columns);
}
void ListBox::SetColumnWidths(std::string w) {
  if (w == columnWidths_) return;
  columnWidths_ = std::move(w);
  Notify(Prop::Columns);
}
// The per-column lists grow when a column is set, so a column beyond the end simply has the
// default. The other column getters work alike.
Align ListBox::ColumnAlignment(int column) const {
  return column >= 0 && column < static_cast<int>(alignments_.size()) ? alignments_[static_cast<size_t>(column)]
                                                                      : Align::Default;
}
void ListBox::SetColumnAlignment(int column, Align a) {
  if (column < 0) return;
  if (column >= static_cast<int>(alignments_.size())) alignments_.resize(static_cast<size_t>(column) + 1);
  alignments_[static_cast<size_t>(column)] = a;
  Notify(Prop::Columns);
}
int ListBox::ColumnAlignmentOffset(int column) const {
  return column >= 0 && column < static_cast<int>(alignmentOffsets_.size())
             ? alignmentOffsets_[static_cast<size_t>(column)]
             : 0;
}
void ListBox::SetColumnAlignmentOffset(int column, int offset) {
  if (column < 0) return;
  if (column >= static_cast<int>(alignmentOffsets_.size())) alignmentOffsets_.resize(static_cast<size_t>(column) + 1);
  alignmentOffsets_[static_cast<size_t>(column)] = offset;
  Notify(Prop::Columns);
}
void ListBox::SetDefaultRowHeight(int h) {
  if (h < 1 || h == rowHeight_) return;
  rowHeight_ = h;
  Notify(Prop::Columns);
}
void ListBox::SetHasHeading(bool h) {
  if (h == hasHeading_) return;
  hasHeading_ = h;
  Notify(Prop::Columns);
}
std::string ListBox::Heading(int column) const {
  return column >= 0 && column < static_cast<int>(headings_.size()) ? headings_[static_cast<size_t>(column)] : "";
}
void ListBox::SetHeading(int column, std::string text) {
  if (column < 0) return;
  if (column >= static_cast<int>(headings_.size())) headings_.resize(static_cast<size_t>(column) + 1);
  headings_[static_cast<size_t>(column)] = std::move(text);
  Notify(Prop::Columns);
}

ListBox::ListBox(std::string name, int index) : Control(std::move(name), index) {}

// Rows come from one of two sources: the shared given_, or else the list's own rows_. rows_ is
// empty while given_ is set, because SetRows clears it and InsertRow then refuses.
int ListBox::ListCount() const { return given_ ? given_->Count() : static_cast<int>(rows_.size()); }

// A row may have fewer cells than the list has columns, and a missing cell reads as empty. The
// view points into the stored string, so it must not be kept across a change to the rows;
// ListBox::Cell returns a copy instead.
std::string_view ListBox::OwnRows::Cell(int row, int column) const {
  if (row < 0 || row >= Count() || column < 0) return {};
  const auto& cells = list_.rows_[static_cast<size_t>(row)].cells;
  return column < static_cast<int>(cells.size()) ? std::string_view(cells[static_cast<size_t>(column)])
                                                 : std::string_view();
}

void ListBox::SetRows(std::shared_ptr<const ListRows> rows) {
  // The same object with an unchanged count means that only cell contents changed, so the
  // selection survives. A different object or count clears it.
  if (rows && rows == given_ && static_cast<size_t>(rows->Count()) == selected_.size()) {
    Notify(Prop::Cells);
    return;
  }
  rows_.clear();
  rows_.shrink_to_fit();
  given_ = std::move(rows);
  // Must come after given_ is set, since ListCount reads it. Passing null leaves an empty list
  // that uses its own rows again. Change is not raised for the lost selection.
  selected_.assign(static_cast<size_t>(ListCount()), false);
  selected_.shrink_to_fit();
  Notify(Prop::Rows);
}

void ListBox::AddRow(std::vector<std::string> cells) { InsertRow(ListCount(), std::move(cells)); }

void ListBox::InsertRow(int row, std::vector<std::string> cells) {
  if (given_) return;
  // A position out of range goes to the nearest end. rows_ and selected_ get their entry at the
  // same place, which keeps the selection on the rows that had it.
  row = std::clamp(row, 0, ListCount());
  RowData data;
  data.cells = std::move(cells);
  rows_.insert(rows_.begin() + row, std::move(data));
  selected_.insert(selected_.begin() + row, false);
  Notify(Prop::Rows);
}

void ListBox::RemoveRow(int row) {
  if (given_ || row < 0 || row >= ListCount()) return;
  const bool wasSelected = selected_[static_cast<size_t>(row)];
  rows_.erase(rows_.begin() + row);
  selected_.erase(selected_.begin() + row);
  Notify(Prop::Rows);
  // Change is raised only if the removed row was selected. A selected row further down moves up by
  // one without it.
  if (wasSelected) Change();
}

void ListBox::DeleteAllRows() {
  if (rows_.empty() && !given_) return;
  rows_.clear();
  given_.reset();
  selected_.clear();
  Notify(Prop::Rows);
}

std::string ListBox::Cell(int row, int column) const { return std::string(Rows().Cell(row, column)); }

// Given rows are read-only here. A short row is widened with empty cells up to the column: setting
// column 3 of a row with one cell makes it four cells long.
void ListBox::SetCell(int row, int column, std::string text) {
  if (given_ || row < 0 || row >= ListCount() || column < 0) return;
  auto& cells = rows_[static_cast<size_t>(row)].cells;
  if (column >= static_cast<int>(cells.size())) cells.resize(static_cast<size_t>(column) + 1);
  cells[static_cast<size_t>(column)] = std::move(text);
  Notify(Prop::Cells);
}

// Tags, pictures and bold type belong to the list's own rows, so the bound is rows_.size() and not
// ListCount: with given rows, the defaults come back.
int ListBox::RowTag(int row) const {
  return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(row)].tag : 0;
}
void ListBox::SetRowTag(int row, int tag) {
  if (row >= 0 && row < static_cast<int>(rows_.size())) rows_[static_cast<size_t>(row)].tag = tag;
}

const CellTagValue& ListBox::CellTag(int row, int column) const {
  // Static, so that the returned reference stays valid when there is no tag. A reference to a real
  // tag lasts only until its row changes.
  static const CellTagValue none;
  if (row < 0 || row >= static_cast<int>(rows_.size()) || column < 0) return none;
  const auto& tags = rows_[static_cast<size_t>(row)].cellTags;
  return column < static_cast<int>(tags.size()) ? tags[static_cast<size_t>(column)] : none;
}

void ListBox::SetCellTag(int row, int column, CellTagValue tag) {
  if (row < 0 || row >= static_cast<int>(rows_.size()) || column < 0) return;
  auto& tags = rows_[static_cast<size_t>(row)].cellTags;
  if (column >= static_cast<int>(tags.size())) tags.resize(static_cast<size_t>(column) + 1);
  tags[static_cast<size_t>(column)] = std::move(tag);
}

const std::string& ListBox::RowPicture(int row) const {
  static const std::string none;
  return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(row)].picture : none;
}

void ListBox::SetRowPicture(int row, std::string picture) {
  if (row < 0 || row >= static_cast<int>(rows_.size()) || rows_[static_cast<size_t>(row)].picture == picture) return;
  rows_[static_cast<size_t>(row)].picture = std::move(picture);
  Notify(Prop::Cells);
}

// Only marks the column, with -1 for none; the rows keep their order until Sort is called.
void ListBox::SetSortedColumn(int column) {
  if (column < -1) column = -1;
  if (column == sortedColumn_) return;
  sortedColumn_ = column;
  Notify(Prop::Columns);
}

int ListBox::ColumnSortDirection(int column) const {
  return column >= 0 && column < static_cast<int>(sortDirections_.size()) ? sortDirections_[static_cast<size_t>(column)]
                                                                          : 1;
}

void ListBox::SetColumnSortDirection(int column, int direction) {
  if (column < 0) return;
  // Columns skipped while growing are filled with 1, ascending, because a direction of 0 would
  // make Sort treat all rows as equal.
  if (column >= static_cast<int>(sortDirections_.size())) sortDirections_.resize(static_cast<size_t>(column) + 1, 1);
  sortDirections_[static_cast<size_t>(column)] = direction < 0 ? -1 : 1;
  Notify(Prop::Columns);
}

namespace {
// Byte order with ASCII letters folded to lower case: letter case does not decide the order,
// and the order is the same whatever the system's language.
int CompareFolded(const std::string& a, const std::string& b) {
  // Compares the shared length first and lets the shorter text come first if that is equal: "Bob"
  // stands before "bobby". Bytes are compared unsigned, so those outside ASCII follow the ASCII
  // ones.
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    auto fold = [](char c) {
      const auto u = static_cast<unsigned char>(c);
      return u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u;
    };
    const auto x = fold(a[i]), y = fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
}  // namespace

int ListBox::CompareRowTexts(const RowData& a, const RowData& b, int column) const {
  auto cell = [column](const RowData& r) -> const std::string& {
    static const std::string empty;
    return column < static_cast<int>(r.cells.size()) ? r.cells[static_cast<size_t>(column)] : empty;
  };
  return CompareFolded(cell(a), cell(b));
}

// Sorts a list of row numbers first and then moves the rows. CompareRows may decide a pair itself;
// when it returns false, the cell texts decide. Its answers must be consistent, as
// std::stable_sort requires, and it must not change the rows meanwhile.
void ListBox::Sort() {
  const int column = sortedColumn_;
  if (column < 0 || given_ || rows_.size() < 2) return;
  const int direction = ColumnSortDirection(column);
  // The handler reads the rows by their places before the sort, so the rows stay where they
  // are until the order is known.
  std::vector<int> order(rows_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    int result = 0;
    if (!CompareRows(a, b, column, result))
      result = CompareRowTexts(rows_[static_cast<size_t>(a)], rows_[static_cast<size_t>(b)], column);
    // Only the sign counts, so a large result from the handler cannot overflow when multiplied by
    // the direction. Equal rows give 0 in both directions and so keep their previous order, even
    // when descending.
    const int sign = (result > 0) - (result < 0);
    return direction * sign < 0;
  });
  std::vector<RowData> sorted;
  sorted.reserve(rows_.size());
  std::vector<bool> selected(rows_.size());
  for (size_t k = 0; k < order.size(); ++k) {
    const auto i = static_cast<size_t>(order[k]);
    // Each row number occurs once in `order`, so no row is moved from twice. Tags, picture and
    // bold type travel inside the row, while its selection has to be carried over separately.
    sorted.push_back(std::move(rows_[i]));
    selected[k] = selected_[i];
  }
  rows_ = std::move(sorted);
  selected_ = std::move(selected);
  Notify(Prop::Rows);
}

// HeaderPressed can take the click for itself by returning true. Otherwise a click on the sorted
// column reverses it, and a click on another column sorts by the direction that column had last.
void ListBox::ClickHeading(int column) {
  if (column < 0 || column >= columns_) return;
  if (HeaderPressed(column)) return;
  if (column == sortedColumn_)
    SetColumnSortDirection(column, -ColumnSortDirection(column));
  else
    SetSortedColumn(column);
  Sort();
}

bool ListBox::RowBold(int row) const {
  return row >= 0 && row < static_cast<int>(rows_.size()) && rows_[static_cast<size_t>(row)].bold;
}
void ListBox::SetRowBold(int row, bool bold) {
  if (row < 0 || row >= static_cast<int>(rows_.size()) || rows_[static_cast<size_t>(row)].bold == bold) return;
  rows_[static_cast<size_t>(row)].bold = bold;
  Notify(Prop::Cells);
}

// With several rows selected this is the topmost one; -1 means none.
int ListBox::ListIndex() const {
  const auto it = std::find(selected_.begin(), selected_.end(), true);
  return it == selected_.end() ? -1 : static_cast<int>(it - selected_.begin());
}

// Leaves at most one row selected, and -1 clears the selection. With rows 2 and 5 selected,
// ListIndex is already 2, yet SetListIndex(2) goes on because SelCount is 2, and row 5 is
// deselected.
void ListBox::SetListIndex(int row) {
  if (row < -1 || row >= ListCount()) return;
  // Already exactly this selection: nothing to do, nothing raised.
  if (row == ListIndex() && SelCount() == (row < 0 ? 0 : 1)) return;
  std::fill(selected_.begin(), selected_.end(), false);
  if (row >= 0) selected_[static_cast<size_t>(row)] = true;
  Notify(Prop::ListIndex);
  Change();
}

bool ListBox::Selected(int row) const {
  return row >= 0 && row < static_cast<int>(selected_.size()) && selected_[static_cast<size_t>(row)];
}

void ListBox::SetSelected(int row, bool selected) {
  if (row < 0 || row >= ListCount()) return;
  if (selected_[static_cast<size_t>(row)] == selected) return;
  // In a single-selection list the old row is cleared together with the new choice, so one Change
  // covers both.
  if (selected && !multiple_) std::fill(selected_.begin(), selected_.end(), false);
  selected_[static_cast<size_t>(row)] = selected;
  Notify(Prop::ListIndex);
  Change();
}

bool ListBox::OperateRowKey(const std::string& key, int row) {
  // Without a DoubleClick handler the key is reported as unused, so the caller can give it another
  // meaning.
  if ((key != "\x0D" && key != "\x03") || !TakesInput() || !DoubleClick.IsHandled()) return false;
  if (row < 0 || row >= ListCount()) return false;
  // The row becomes the only selection first, so that the DoubleClick handler finds it through
  // ListIndex.
  SetListIndex(row);
  DoubleClick();
  return true;
}

int ListBox::SelCount() const { return static_cast<int>(std::count(selected_.begin(), selected_.end(), true)); }

// PopupMenu

void PopupMenu::AddRow(std::string text, int tag) { InsertRow(ListCount(), std::move(text), tag); }

void PopupMenu::InsertRow(int row, std::string text, int tag) {
  row = std::clamp(row, 0, ListCount());
  rows_.insert(rows_.begin() + row, RowData{std::move(text), tag});
  // The chosen row keeps its choice when it moves: with row 2 chosen, inserting at 2 makes the
  // index 3. Change is not raised, as the choice is still the same entry.
  if (listIndex_ >= row) ++listIndex_;
  Notify(Prop::Rows);
}

void PopupMenu::RemoveRow(int row) {
  if (row < 0 || row >= ListCount()) return;
  rows_.erase(rows_.begin() + row);
  // Removing the chosen row leaves none chosen, without Change; removing one above it moves the
  // index down by one.
  if (listIndex_ == row)
    listIndex_ = -1;
  else if (listIndex_ > row)
    --listIndex_;
  Notify(Prop::Rows);
}

void PopupMenu::DeleteAllRows() {
  if (rows_.empty() && listIndex_ == -1) return;
  rows_.clear();
  listIndex_ = -1;
  Notify(Prop::Rows);
}

void PopupMenu::SetList(int row, std::string text) {
  if (row < 0 || row >= ListCount()) return;
  rows_[static_cast<size_t>(row)].text = std::move(text);
  Notify(Prop::Rows);
}

void PopupMenu::SetListIndex(int row) {
  if (row < -1 || row >= ListCount() || row == listIndex_) return;
  listIndex_ = row;
  Notify(Prop::ListIndex);
  Change();
}

namespace {
// The character as a case-blind search compares it: Latin letters, those of Latin-1 among them,
// in lower case.
char32_t Folded(char32_t c) {
  // The capitals lie 0x20 below their small letters in both ranges, so 0xC9 (É) becomes 0xE9 (é).
  // 0xD7 is the multiplication sign in the midst of the letters and has no case.
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  return c;
}

// The one character that a key typed as text is, 0 for a key of another kind (an arrow, Return, a
// blank).
char32_t TypedCharacter(const std::string& key) {
  char32_t c = 0;
  // The first character must reach to the end of the key, so a key of several characters counts as
  // no typed one.
  if (key.empty() || utf8::Next(key, 0, c) != key.size() || c <= U' ' || c == 0x7F || c == utf8::kIllFormed) return 0;
  return c;
}
}  // namespace

// Tells three outcomes apart: no value for a key that means nothing to a list, -1 for a key that
// does but finds no row, and otherwise the row to choose.
std::optional<int> RowChosenByKey(const std::string& key, int current, int count,
                                  const std::function<bool(int row)>& choosable,
                                  const std::function<std::string(int row)>& text) {
  auto allowed = [&](int row) { return row >= 0 && row < count && choosable(row); };
  // The first row allowed from `row` on, going by step; -1 where there is none.
  auto from = [&](int row, int step) {
    while (row >= 0 && row < count && !allowed(row)) row += step;
    return allowed(row) ? row : -1;
  };
  if (key == "\x1E" || key == "\x1F") {
    const int step = key == "\x1F" ? 1 : -1;
    // With no current row, going down starts at the first row and going up at the last. Rows that
    // may not be chosen are skipped, and past either end the result is -1, without wrapping.
    return from(current >= 0 ? current + step : (step > 0 ? 0 : count - 1), step);
  }
  if (key == "\x01" || key == "\x0B") return from(0, 1);
  if (key == "\x04" || key == "\x0C") return from(count - 1, -1);
  const char32_t typed = TypedCharacter(key);
  if (typed == 0) return std::nullopt;
  for (int k = 1; k <= count; ++k) {
    // The search starts after the current row, wraps round and tries the current one last. With 4
    // rows and row 2 current it goes 3, 0, 1, 2, so typing the same letter again moves through all
    // rows that begin with it.
    const int candidate = (std::max(current, -1) + k) % count;
    if (!allowed(candidate)) continue;
    const std::string shown = text(candidate);
    char32_t first = 0;
    if (!shown.empty()) utf8::Next(shown, 0, first);
    if (first != 0 && Folded(first) == Folded(typed)) return candidate;
  }
  return -1;
}

bool PopupMenu::OperateKey(const std::string& key) {
  if (!TakesInput()) return false;
  const std::optional<int> row = RowChosenByKey(
      key, listIndex_, ListCount(), [this](int r) { return List(r) != "-"; }, [this](int r) { return List(r); });
  if (!row) return false;
  // A key that finds no row changes nothing but still counts as used. Rows whose text is "-" are
  // passed over by the keys.
  if (*row >= 0) SetListIndex(*row);
  return true;
}

std::string PopupMenu::Text() const { return listIndex_ >= 0 ? rows_[static_cast<size_t>(listIndex_)].text : ""; }

// Rectangle

void Rectangle::SetFillColor(Color c) {
  if (c == fill_) return;
  fill_ = c;
  Notify(Prop::BackColor);
}
void Rectangle::SetBorderColors(Color topLeft, Color bottomRight) {
  if (topLeft == topLeft_ && bottomRight == bottomRight_) return;
  topLeft_ = topLeft;
  bottomRight_ = bottomRight;
  Notify(Prop::BackColor);
}

// DisclosureTriangle, ProgressBar, TabPanel

void DisclosureTriangle::SetValue(bool v) {
  const bool changed = v != value_;
  value_ = v;
  if (changed) Notify(Prop::Value);
  Action();
}

bool DisclosureTriangle::OperateKey(const std::string& key) {
  if (key != " " || !TakesInput()) return false;
  Click();
  return true;
}

void ProgressBar::SetMaximum(int m) {
  if (m == maximum_) return;
  maximum_ = m;
  Notify(Prop::Range);
}
void ProgressBar::SetValue(int v) {
  if (v == value_) return;
  value_ = v;
  Notify(Prop::Value);
}

void TabPanel::SetCaptions(std::vector<std::string> c) {
  captions_ = std::move(c);
  Notify(Prop::Caption);
  // A tab beyond the last caption no longer exists: the last one shows instead.
  const int count = static_cast<int>(captions_.size());
  // The new captions must be stored by now, because SetValue checks against them. With pane 3
  // showing and two captions left, pane 1 is chosen and Change is raised. An empty list leaves
  // value_ alone.
  if (count > 0 && value_ >= count) SetValue(count - 1);
}
void TabPanel::SetValue(int v) {
  if (v == value_ || v < 0 || v >= static_cast<int>(captions_.size())) return;
  value_ = v;
  // Runs once value_ names the new pane, so the window judges the focus by the panes as they are
  // now, and before observers and the Change handler hear of the switch.
  if (Parent()) Parent()->RecheckFocus();
  Notify(Prop::Value);
  // The controls on its panes show or hide with the pane, and so do those on panels on them.
  if (Parent()) NotifyPaneMembers(*this);
  Change();
}

bool TabPanel::OperateKey(const std::string& key) {
  const bool left = key == "\x1C", right = key == "\x1D";
  if ((!left && !right) || !TakesInput()) return false;
  // The arrows stop at the first and last tab, since SetValue ignores a value out of range; the
  // key counts as used even there.
  SetValue(value_ + (right ? 1 : -1));
  return true;
}

void TabPanel::TurnPane(int step) {
  const int count = static_cast<int>(captions_.size());
  if (count == 0 || !TakesInput()) return;
  // Wraps round at both ends. The extra + count is needed because % keeps the sign in C++: with 3
  // panes, from 0 by -1, it is (-1 + 3) % 3 = 2.
  SetValue(((value_ + step) % count + count) % count);
  // A focus that left with its pane, or none, goes to the tabs, where Tab goes on from.
  if (Parent() && !Parent()->Focus() && TabStop()) SetFocus();
}

// Notifies the controls of all the panel's panes, not just the old and new one, and goes down into
// panels lying on them. Parent() must not be null, which SetValue checks before the call.
void TabPanel::NotifyPaneMembers(const TabPanel& panel) {
  for (auto& c : Parent()->Controls()) {
    if (c->Panel() != &panel) continue;
    c->Notify(Prop::Visible);
    if (auto* inner = dynamic_cast<TabPanel*>(c.get())) NotifyPaneMembers(*inner);
  }
}

}  // namespace platform
