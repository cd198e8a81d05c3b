#pragma once
// The framework's standard kinds of control as models. Setting a property raises the control's
// event inside the setter, with the framework's rules:
// - writing a text field's text raises TextChange even when the text is the same;
// - setting a pop-up's or list box's ListIndex to another row raises Change; assigning the row
//   already selected raises nothing; filling or emptying the rows selects nothing and raises
//   nothing;
// - setting a disclosure triangle's value raises Action, whatever the old value;
// - a check box raises Action when its value changes; a radio button when it becomes selected;
// - a tab panel raises Change when its value changes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/control.h"

namespace platform {

enum class Align { Default = 0, Left = 1, Center = 2, Right = 3 };

class Label : public Control {
public:
  using Control::Control;
  std::string_view Kind() const override { return "Label"; }
  const std::string& Text() const { return text_; }
  void SetText(std::string t);
  Align Alignment() const { return align_; }
  void SetAlignment(Align a);
  Color TextColor() const { return color_; }
  void SetTextColor(Color c);
  // A mouse press at (x, y) from the label's top left; true asks for the matching release.
  Event<bool(int x, int y)> MouseDown;
  // The release of a press the label asked for, at (x, y) from its top left, wherever it is.
  Event<void(int x, int y)> MouseUp;
  // A multi-line label wraps its text at its width and breaks it at carriage returns; a
  // single-line one shows one line.
  bool Multiline() const { return multiline_; }
  void SetMultiline(bool m);

private:
  std::string text_;
  Align align_ = Align::Default;
  Color color_ = 0x000000;
  bool multiline_ = false;
};

class PushButton : public Control {
public:
  using Control::Control;
  std::string_view Kind() const override { return "PushButton"; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  bool Default() const { return default_; }
  void SetDefault(bool d);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool c);
  // A click: raises Action when the button is visible and enabled.
  void Push();
  bool AcceptsFocus() const override { return true; }
  bool FocusFromKeysOnly() const override { return true; }
  // Space presses the focused button, as a click does.
  bool OperateKey(const std::string& key) override;
  Event<void()> Action;

private:
  std::string caption_;
  bool default_ = false;
  bool cancel_ = false;
};

// A single-line (or multi-line) editable text. Positions count characters (Unicode code points).
class TextField : public Control {
public:
  using Control::Control;
  std::string_view Kind() const override { return "TextField"; }
  bool AcceptsFocus() const override { return true; }

  const std::string& Text() const { return text_; }
  // Replaces the text, puts the caret at its end and raises TextChange, even for the same text.
  void SetText(std::string t);
  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  std::string SelText() const;
  void SetSelection(int start, int length);
  void SetSelStart(int start) { SetSelection(start, 0); }
  void SetSelLength(int length) { SetSelection(selStart_, length); }
  // Replaces the selection with t, puts the caret after it, raises TextChange.
  void SetSelText(const std::string& t);
  // Character count of the text.
  int Length() const;
  // Longest text the user may type, in characters; 0 for no limit.
  int LimitText() const { return limit_; }
  void SetLimitText(int n);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool r);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color c);
  Align Alignment() const { return align_; }
  void SetAlignment(Align a);
  bool Multiline() const { return multiline_; }
  void SetMultiline(bool m) { multiline_ = m; }

  // A keystroke of the user, as the framework's key-down event gives it: the typed character,
  // or a control character (8 backspace, 127 forward delete, 28-31 arrows, 9 tab, 13 return,
  // 3 enter). The key is offered first (OfferKey) and may be swallowed; otherwise the field
  // edits its text as a text field does and raises TextChange when the text changed.
  void TypeKey(const std::string& key);
  // Offers a keystroke to the field's own key filter, then to the owner's KeyDown, which sees
  // only the keys the filter lets through. True when the key is swallowed, and for every key
  // of a field that takes no input (hidden or disabled).
  bool OfferKey(const std::string& key);
  // Text that the user's editing produced in a rendered widget; raises TextChange. A field
  // that takes no input keeps its text and has the renderer show it again.
  void UserEdited(std::string text, int caret);
  // Text arriving by paste or drop (every route): replaces the selection when the field takes
  // input and PasteAllowed. Returns whether it was taken.
  bool Paste(const std::string& text);
  virtual bool PasteAllowed(const std::string& text) const;

  Event<bool(const std::string& key)> KeyDown;  // true swallows the key
  Event<void()> TextChange;
  Event<void()> SelChange;

protected:
  // A one-line field that Tab or Shift+Tab enters selects its whole text, so that what the user
  // types replaces it, as this desktop's fields do; a click, the window's activation and the
  // window's own code leave the caret and selection where they are.
  void FocusArriving(FocusReason reason) override;
  // Runs after every change of the text, before the owner's TextChange; validating fields
  // override it and raise TextChange themselves.
  virtual void TextChanged() { TextChange(); }
  // The field's own key filter, which its owner's KeyDown cannot replace: true swallows the key.
  virtual bool FilterKey(const std::string& key) {
    (void)key;
    return false;
  }

private:
  void Replace(int start, int length, const std::string& with);
  std::string text_;
  int selStart_ = 0, selLength_ = 0;
  int limit_ = 0;
  bool readOnly_ = false;
  bool multiline_ = false;
  Color backColor_ = 0xFFFFFF;
  Align align_ = Align::Default;
};

// A multi-line text area; styled text is kept as plain text.
class TextArea : public TextField {
public:
  TextArea(std::string name, int index = -1) : TextField(std::move(name), index) { SetMultiline(true); }
  std::string_view Kind() const override { return "TextArea"; }
};

class CheckBox : public Control {
public:
  using Control::Control;
  std::string_view Kind() const override { return "CheckBox"; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  bool Value() const { return value_; }
  void SetValue(bool v);
  bool AcceptsFocus() const override { return true; }
  bool FocusFromKeysOnly() const override { return true; }
  // Space toggles the focused check box, as a click does.
  bool OperateKey(const std::string& key) override;
  Event<void()> Action;

private:
  std::string caption_;
  bool value_ = false;
};

// Radio buttons of one window with the same group are exclusive.
class RadioButton : public Control {
public:
  using Control::Control;
  std::string_view Kind() const override { return "RadioButton"; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  const std::string& Group() const { return group_; }
  void SetGroup(std::string g) { group_ = std::move(g); }
  bool Value() const { return value_; }
  // Selecting a button clears the others of its group and raises Action when it was not selected.
  void SetValue(bool v);
  Event<void()> Action;

private:
  void SetValueQuietly(bool v);
  std::string caption_;
  std::string group_;
  bool value_ = false;
};

// What a list's paint handler draws on: the background of one cell, in the cell's own
// coordinates (0, 0 at its top left), before the list draws its selection and text.
class CellGraphics {
public:
  virtual ~CellGraphics() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetForeColor(Color c) = 0;
  // A one-pixel line in the fore colour, both ends included.
  virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
};

// What rows dragged out of a list carry: plain text, and the pointer shown while the drag goes
// on (none: the desktop's own drag pointer).
struct DragItem {
  std::string text;
  std::optional<MouseCursor> cursor = std::nullopt;
};

// A value kept beside a cell's text, as the framework's cell tags are: nothing, an integer, a
// real or a text.
using CellTagValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// Rows as a list reads them, rows and columns from 0: the cells a list stores, or rows that
// their owner keeps and a list shows without copying them (ListBox::SetRows).
class ListRows {
public:
  virtual ~ListRows() = default;
  virtual int Count() const = 0;
  // The text of a cell; empty outside the rows and past a row's last cell. Rows that make their
  // texts as they are read keep each only until their next Cell call: use it before reading on.
  virtual std::string_view Cell(int row, int column) const = 0;
};

class ListBox : public Control {
public:
  explicit ListBox(std::string name, int index = -1);
  std::string_view Kind() const override { return "ListBox"; }
  bool AcceptsFocus() const override { return true; }

  int ColumnCount() const { return columns_; }
  void SetColumnCount(int n);
  // Column widths as the framework writes them ("60,*,20%"), for the renderer.
  const std::string& ColumnWidths() const { return columnWidths_; }
  void SetColumnWidths(std::string w);
  Align ColumnAlignment(int column) const;
  void SetColumnAlignment(int column, Align a);
  // Pixels by which a column's text moves from its aligned place: positive to the right.
  int ColumnAlignmentOffset(int column) const;
  void SetColumnAlignmentOffset(int column, int offset);
  bool HasHeading() const { return hasHeading_; }
  void SetHasHeading(bool h);
  std::string Heading(int column) const;
  void SetHeading(int column, std::string text);
  bool MultipleSelection() const { return multiple_; }
  void SetMultipleSelection(bool m) { multiple_ = m; }
  // The height of every row, in pixels.
  int DefaultRowHeight() const { return rowHeight_; }
  void SetDefaultRowHeight(int h);
  // How far the list is scrolled to the left, in pixels; the renderer keeps it as the user scrolls.
  int ScrollPositionX() const { return scrollX_; }
  void SetScrollPositionX(int x) { scrollX_ = x; }
  // The row shown at the top, counted from 0; the renderer scrolls the list to it and keeps it
  // as the user scrolls. A row past the end shows the list scrolled as far as it goes.
  int ScrollPosition() const { return scrollY_; }
  void SetScrollPosition(int row);

  int ListCount() const;
  // Shows rows that the list does not store: its own rows and selection go and the given rows
  // take their place, unselected, read as they are drawn, copied or printed; nothing is raised
  // but the renderer's update. Giving the rows shown already again, their count unchanged,
  // keeps the selection and redraws them: the way to show new texts in them. While they are
  // shown, the list's own row edits (adding, inserting, removing rows, setting cells, tags,
  // pictures, bold) and sorting do nothing; DeleteAllRows (or nullptr here) empties the list
  // and ends them.
  void SetRows(std::shared_ptr<const ListRows> rows);
  bool ShowsGivenRows() const { return given_ != nullptr; }
  // The rows given by SetRows; nullptr while the list shows its own.
  const std::shared_ptr<const ListRows>& GivenRows() const { return given_; }
  // The rows as shown: the given rows, or the list's own cells.
  const ListRows& Rows() const { return given_ ? *given_ : own_; }
  // Appends a row whose first cells are given; selects nothing.
  void AddRow(std::vector<std::string> cells);
  void InsertRow(int row, std::vector<std::string> cells);
  void RemoveRow(int row);
  // Empties the list; the selection goes with the rows, without Change.
  void DeleteAllRows();
  std::string Cell(int row, int column) const;
  void SetCell(int row, int column, std::string text);
  int RowTag(int row) const;
  void SetRowTag(int row, int tag);
  // Whether the row's text is drawn bold.
  bool RowBold(int row) const;
  void SetRowBold(int row, bool bold);
  const std::vector<std::string>& Row(int row) const { return rows_.at(static_cast<size_t>(row)).cells; }
  // The value kept with a cell beside its text; nothing until one is set.
  const CellTagValue& CellTag(int row, int column) const;
  void SetCellTag(int row, int column, CellTagValue tag);
  // The picture drawn at the start of the row, named as menu items name their icons; empty for
  // none.
  const std::string& RowPicture(int row) const;
  void SetRowPicture(int row, std::string picture);

  // Sorting. No column is sorted (-1) until one is chosen; each column sorts in its own
  // direction, 1 ascending (the default) or -1 descending.
  int SortedColumn() const { return sortedColumn_; }
  void SetSortedColumn(int column);
  int ColumnSortDirection(int column) const;
  void SetColumnSortDirection(int column, int direction);
  // Sorts the rows by the sorted column in its direction; nothing while no column is sorted.
  // Each pair of rows is offered to CompareRows first; when it declines, the cell texts compare
  // with letter case ignored. Rows that compare equal keep their order, and every row keeps its
  // cells, tags, picture and selection. Nothing is raised.
  void Sort();
  // The user's click on a column heading: unless HeaderPressed takes it over (true), a click on
  // the sorted column turns its direction round, a click on another column sorts by that one in
  // its own direction; then the list sorts.
  void ClickHeading(int column);

  // The first selected row, or -1. Setting another row (or -1) selects only it and raises Change.
  int ListIndex() const;
  void SetListIndex(int row);
  bool Selected(int row) const;
  // Adds or removes a row from the selection; raises Change when the selection changed.
  void SetSelected(int row, bool selected);
  int SelCount() const;

  // Return or Enter (13, 3) typed on a row of the focused list (the row the keyboard is on, as
  // the renderer shows it) opens the row as a double-click does: the row becomes the only one
  // selected, then DoubleClick is raised. The list takes the key only when it takes input, the
  // row is one of its rows and its owner handles double-clicks; otherwise the key goes on to the
  // window, whose default button it presses.
  bool OperateRowKey(const std::string& key, int row);
  // The same key on the first selected row.
  bool OperateKey(const std::string& key) override { return OperateRowKey(key, ListIndex()); }

  Event<void()> Change;
  // The option key's state (Keyboard().option) is set for the handler.
  Event<void()> DoubleClick;
  // The order of two rows (indexes as they stand before the sort) in a column: true when the
  // handler decided, with result below 0 when row1 goes first, 0 for equal, above 0 otherwise.
  Event<bool(int row1, int row2, int column, int& result)> CompareRows;
  // A click on a column heading; true keeps the list from sorting.
  Event<bool(int column)> HeaderPressed;
  // A mouse press at (x, y), measured from the list's top left with the heading included; true
  // takes the press over, so that the list neither selects a row nor sorts.
  Event<bool(int x, int y)> MouseDown;
  // The release of a press that MouseDown took over, measured as MouseDown measures; a press the
  // list handled itself raises nothing here.
  Event<void(int x, int y)> MouseUp;
  // The pointer moving over the list, heading included, measured as MouseDown measures.
  Event<void(int x, int y)> MouseMove;
  // The user starts dragging rows out of the list (row: the row under the mouse); the handler
  // puts what the drag carries on the item. True lets the drag go on. Without a handler rows
  // cannot be dragged.
  Event<bool(DragItem& item, int row)> DragRow;
  // Before each cell is drawn; true when the handler drew the whole background, false leaves
  // the selection highlight to the list.
  Event<bool(CellGraphics& g, int row, int column)> CellBackgroundPaint;

private:
  struct RowData {
    std::vector<std::string> cells;
    int tag = 0;
    std::vector<CellTagValue> cellTags;
    std::string picture;
    bool bold = false;
  };
  class OwnRows final : public ListRows {
  public:
    explicit OwnRows(const ListBox& list) : list_(list) {}
    int Count() const override { return static_cast<int>(list_.rows_.size()); }
    std::string_view Cell(int row, int column) const override;

  private:
    const ListBox& list_;
  };
  int CompareRowTexts(const RowData& a, const RowData& b, int column) const;
  std::vector<RowData> rows_;
  std::shared_ptr<const ListRows> given_;
  OwnRows own_{*this};
  // One flag a row, for stored and given rows alike.
  std::vector<bool> selected_;
  int columns_ = 1;
  int sortedColumn_ = -1;
  std::vector<int> sortDirections_;
  int rowHeight_ = 16;
  std::string columnWidths_;
  std::vector<Align> alignments_;
  std::vector<int> alignmentOffsets_;
  std::vector<std::string> headings_;
  bool hasHeading_ = false;
  bool multiple_ = false;
  int scrollX_ = 0;
  int scrollY_ = 0;
};

// The row that a key chooses in a list of choices, as such a list does on this desktop, rows
// counted from 0: Up and Down the row above or below `current` (at either end none); with no row
// current (-1) Down the first row and Up the last. Home and Page Up the first row, End and Page
// Down the last; a letter or digit the next row after `current` whose text begins with it (in
// either case), going round to the first. Only rows that `choosable` allows are chosen, passing
// over the others. std::nullopt for a key that chooses no rows (Return, Space, Tab and the like);
// -1 for such a key that finds no row to choose.
std::optional<int> RowChosenByKey(const std::string& key, int current, int count,
                                  const std::function<bool(int row)>& choosable,
                                  const std::function<std::string(int row)>& text);

class PopupMenu : public Control {
public:
  using Control::Control;
  std::string_view Kind() const override { return "PopupMenu"; }
  int ListCount() const { return static_cast<int>(rows_.size()); }
  // Appends a row; selects nothing, raises nothing.
  void AddRow(std::string text, int tag = 0);
  void InsertRow(int row, std::string text, int tag = 0);
  void RemoveRow(int row);
  // Empties the list without raising Change; nothing is selected afterwards.
  void DeleteAllRows();
  const std::string& List(int row) const { return rows_.at(static_cast<size_t>(row)).text; }
  void SetList(int row, std::string text);
  int RowTag(int row) const { return rows_.at(static_cast<size_t>(row)).tag; }
  void SetRowTag(int row, int tag) { rows_.at(static_cast<size_t>(row)).tag = tag; }
  int ListIndex() const { return listIndex_; }
  // Another row (or -1) raises Change; the row already selected raises nothing; a row outside
  // the list is ignored.
  void SetListIndex(int row);
  // The text of the selected row, "" when none.
  std::string Text() const;
  bool AcceptsFocus() const override { return true; }
  bool FocusFromKeysOnly() const override { return true; }
  // The arrows, Home, End, Page Up, Page Down and a letter or digit choose a row as RowChosenByKey
  // says (separator rows, "-", are passed over), raising Change as a choice with the mouse does;
  // where they find none, nothing changes. Space opens the list, which is the renderer's to show:
  // the model does not take it.
  bool OperateKey(const std::string& key) override;
  Event<void()> Change;

private:
  struct RowData {
    std::string text;
    int tag = 0;
  };
  std::vector<RowData> rows_;
  int listIndex_ = -1;
};

class DisclosureTriangle : public Control {
public:
  using Control::Control;
  std::string_view Kind() const override { return "DisclosureTriangle"; }
  bool Value() const { return value_; }
  // Raises Action on every assignment, whatever the old value.
  void SetValue(bool v);
  // A click toggles the value, when the triangle takes input.
  void Click() {
    if (TakesInput()) SetValue(!value_);
  }
  bool AcceptsFocus() const override { return true; }
  bool FocusFromKeysOnly() const override { return true; }
  // Space clicks the focused triangle.
  bool OperateKey(const std::string& key) override;
  Event<void()> Action;

private:
  bool value_ = false;
};

class ProgressBar : public Control {
public:
  using Control::Control;
  std::string_view Kind() const override { return "ProgressBar"; }
  int Maximum() const { return maximum_; }
  void SetMaximum(int m);
  int Value() const { return value_; }
  void SetValue(int v);

private:
  int maximum_ = 100;
  int value_ = 0;
};

// An indeterminate progress wheel: visible while work of unknown length runs.
class ProgressWheel : public Control {
public:
  using Control::Control;
  std::string_view Kind() const override { return "ProgressWheel"; }
};

// A filled rectangle with a one-pixel border whose top and left sides may differ in colour from
// its bottom and right sides (a sunken frame: dark top and left, light bottom and right).
class Rectangle : public Control {
public:
  using Control::Control;
  std::string_view Kind() const override { return "Rectangle"; }
  Color FillColor() const { return fill_; }
  void SetFillColor(Color c);
  Color TopLeftColor() const { return topLeft_; }
  Color BottomRightColor() const { return bottomRight_; }
  void SetBorderColors(Color topLeft, Color bottomRight);

private:
  Color fill_ = 0xFFFFFF;
  Color topLeft_ = 0x000000;
  Color bottomRight_ = 0x000000;
};

class Separator : public Control {
public:
  using Control::Control;
  std::string_view Kind() const override { return "Separator"; }
};

class TabPanel : public Control {
public:
  using Control::Control;
  std::string_view Kind() const override { return "TabPanel"; }
  const std::vector<std::string>& Captions() const { return captions_; }
  void SetCaptions(std::vector<std::string> c);
  int Value() const { return value_; }
  // Another tab raises Change, after the controls of the panes (Control::SetPanel) have shown
  // or hidden and the focus has left a control the pane took away; a tab that does not exist
  // is refused.
  void SetValue(int v);
  // The keyboard reaches the panel on its row of tabs, which is where it stands in reading order
  // (Window::FocusNext); the controls on its panes come after it.
  static constexpr int kTabRowHeight = 24;
  bool AcceptsFocus() const override { return true; }
  bool FocusFromKeysOnly() const override { return true; }
  // Left and Right show the tab before or after the shown one, as a click on it does; at either
  // end nothing changes.
  bool OperateKey(const std::string& key) override;
  // Shows the tab `step` tabs after the shown one (before it for a negative step), round from
  // the last to the first, when the panel takes input; when the window's focus left with the old
  // pane, or it had none, the panel takes it. The keys of a tabbed dialog (Window::TypeKey) turn it.
  void TurnPane(int step);
  Event<void()> Change;

private:
  void NotifyPaneMembers(const TabPanel& panel);
  std::vector<std::string> captions_;
  int value_ = 0;
};

}  // namespace platform
