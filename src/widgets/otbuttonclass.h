#pragma once
// A button made of pictures: a face chosen by its style, type and state, with an optional
// caption drawn over it. It tracks the pointer itself and raises Action when a click ends inside
// it. It can carry a pop-up menu of rows: pressing the button pops the menu up over it, below it
// or to its right; choosing a row moves the check mark to that row and raises Change, or, in a
// menu without check marks, raises Action with the row.
//
// Serves the main window's calculation menu button (style 1, type 4, with a menu), its previous,
// next and clear buttons (style 1, types 2, 3 and 5) and the round help buttons (style 2).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "widgets/customcanvas.h"

class OTButtonClass;

// Pops up a button's menu and tracks it until it closes, as the platform's menus do.
class PopupMenuPresenter {
public:
  virtual ~PopupMenuPresenter() = default;
  // Shows the button's rows with the menu's top left corner at (left, top) in global screen
  // pixels, or, when placedRow is not 0, with that row placed at the point. Returns the row
  // chosen, from 1, or 0 when nothing was chosen.
  virtual std::int32_t PopUp(const OTButtonClass& button, std::int32_t top, std::int32_t left,
                             std::int32_t placedRow) = 0;
  // The height in pixels of the button's menu as it would pop up.
  virtual std::int32_t MenuHeight(const OTButtonClass& button) = 0;
};

// The presenter in use; with none installed menus choose nothing and measure 0.
void InstallPopupMenuPresenter(PopupMenuPresenter* presenter);
PopupMenuPresenter* InstalledPopupMenuPresenter();

class OTButtonClass : public CustomCanvas {
public:
  // One row of the button's menu.
  struct MenuRow {
    std::string text;
    bool separator = false;
    bool enabled = true;
    bool checked = false;
  };
  // Look of the button.
  enum { StateNormal = 0, StatePressed = 1, StateOver = 2, StateDisabled = 3 };

  using CustomCanvas::CustomCanvas;
  ~OTButtonClass() override;
  std::string_view Kind() const override { return "OTButtonClass"; }

  // Set on the form, before the button opens.
  bool HasMenu = false;            // a menu button
  bool MenuOnRight = false;        // the menu opens to the right of the button
  bool MenuWithoutChecks = false;  // choosing a row raises Action with the row and checks nothing
  bool CaptionCentered = false;    // otherwise the caption starts at x 9
  std::int32_t ButtonStyle = 0;    // 1 picture set by ButtonType, 2 round button, other: no face
  std::int32_t ButtonType = 0;     // style 1: 2 previous, 3 next, 4 calculation menu, 5 clear
  bool CaptionBold = false;
  std::int32_t CaptionTextSize = 0;  // points; 0 the platform's default size

  std::int32_t MenuID = 0;     // id of the menu made when the button opened (1000 or above)
  std::int32_t lastIndex = 0;  // the row inserted last
  // One tag per row: element k belongs to row k; element 0 belongs to no row.
  std::vector<std::string> rowTag{std::string()};

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  std::int32_t State() const { return state_; }
  // The face now shown; none before the first drawing and for styles without faces.
  const std::optional<LoadPictures::Picture>& Backdrop() const { return backdrop_; }
  // Whether the button's menu exists (from opening to closing).
  bool MenuValid() const { return menuValid_; }
  const std::vector<MenuRow>& MenuRows() const { return rows_; }

  // Rows count from 1. A row above ListCount raises std::out_of_range where noted. Without a
  // menu, adding rows beeps and the other row operations do nothing.
  std::int32_t ListCount() const;
  // The row's text without the marks that AddRow and InsertRow put in front. Out of range: throws.
  std::string List(std::int32_t row) const;
  void AddRow(const std::string& text);
  void AddRow(const std::string& text, const std::string& tag);
  // Inserts a row after row `after` (0: at the top) and its tag at index after + 1.
  void InsertRow(std::int32_t after, const std::string& text);
  void InsertRow(std::int32_t after, const std::string& text, const std::string& tag);
  void AddSeparator();
  // Removes the row and its tag. Out of range: throws.
  void RemoveRow(std::int32_t row);
  // Removes every row and keeps only tag element 0; ListIndex stays.
  void DeleteAllRows();
  // Sets the row's text as given. Rows outside the menu are ignored.
  void SetList(std::int32_t row, const std::string& text);
  // SetList of the chosen row.
  void SetText(const std::string& text);
  std::int32_t ListIndex() const { return listIndex_; }
  // Chooses and checks the row, raising Change when asked. The row chosen before keeps its mark.
  void SetListIndex(std::int32_t row, bool raise);
  // Out of range: throws; rows below 1 are ignored.
  void CheckRow(std::int32_t row, bool checked);
  void EnableRow(std::int32_t row);
  void DisableRow(std::int32_t row);
  // The menu's height in pixels as the presenter measures it; 0 before the button opened.
  std::int32_t GetMenuHeight() const;
  // The first free menu id from 1000 on: ids are taken only while a menu pops up.
  static std::int32_t PGetUniqueMenuID();
  // The look only: normal (true) or disabled (false). A button with the disabled look still
  // takes presses and clicks. (The framework's enabling is Control::SetEnabled.)
  void SetEnabled(bool enabled);

  platform::Event<void()> Close;
  platform::Event<void()> Change;
  // 0 after a click; the chosen row after a choice in a menu without check marks.
  platform::Event<void(std::int32_t)> Action;

  // Opening cuts the face pictures when no button did yet, makes the menu (every button has
  // one) and raises Open. Closing raises Close and disposes of the menu.
  void Opening() override;
  void Closing() override;
  CanvasDrawing::Painting Paint(CanvasDrawing::TextMeasure& measure) override;
  bool HandleMouseDown(int x, int y) override;
  void HandleMouseUp(int x, int y) override;
  void HandleMouseEnter() override;
  void HandleMouseExit() override;
  // Tab reaches the button in reading order; a click leaves the focus where it was.
  bool AcceptsFocus() const override { return true; }
  bool FocusFromKeysOnly() const override { return true; }
  // Space presses the focused button as a click inside it does (a menu button pops its menu up);
  // the button then shows its normal face, the pointer being elsewhere.
  bool OperateKey(const std::string& key) override;

  // The row that a key typed in the open menu chooses, as the keys choose in a pop-up
  // (platform::RowChosenByKey): Home and Page Up the first row, End and Page Down the last, a
  // letter or digit the next row after `current` (the row the menu highlights, 0 none) whose text
  // begins with it, going round; separators and disabled rows are passed over. Rows count from 1;
  // 0 where the key finds no row. std::nullopt for the keys that stay the menu's own (the arrows,
  // Return, Escape).
  std::optional<std::int32_t> MenuRowForKey(const std::string& key, std::int32_t current) const;

  // The round buttons (style 2).
  bool RoundFace() const override { return ButtonStyle == 2; }

  // Where the menu pops up, in global pixels, and the row placed at that point (0 none).
  struct MenuPlace {
    std::int32_t top = 0, left = 0, placedRow = 0;
  };
  MenuPlace PopUpPlace() const;

  // The caption's highlight and text colours by state.
  static platform::Color HighlightColor(std::int32_t state);
  static platform::Color TextColor(std::int32_t state);

protected:
  void PRenderControl();
  void PDisplayMenu();
  std::vector<CanvasDrawing::TextStep> PRenderText(CanvasDrawing::TextMeasure& measure) const;

private:
  void CheckRowInRange(std::int32_t row) const;
  bool IsActive() const;

  std::string caption_;
  std::int32_t state_ = StateNormal;
  std::int32_t listIndex_ = 0;
  bool menuValid_ = false;
  std::vector<MenuRow> rows_;
  std::optional<LoadPictures::Picture> backdrop_;
};
