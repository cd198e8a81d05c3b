// The form of the preferences window: every control with its kind, pane, place, size, font,
// first text and tab order, in the order of creation (a control created later lies on top of
// one it overlaps, so each rectangle comes before the labels inside it).
#include <stdexcept>
#include <string_view>

#include "app/wprefs.h"
#include "texts/locapp.h"
#include "texts/locwindowpreferences.h"

namespace {

namespace L = LocWindowPreferences;
using platform::Font;

// Names the platform class a Row stands for. Create has one case per value, so a new kind needs a
// case there, and one in SetText too if it carries text. The tab panel has a value of its own
// because BuildForm treats it apart: it gets the captions and is put on no pane.
enum class Kind { TabPanel, Label, PopupMenu, CheckBox, PushButton, Separator, Rectangle };

// The fonts of the form: the system font and the small system font at their standard size (0)
// or at a given size, and Geneva.
enum class Face { None, System, Small, SmallBold, System11, System11Bold, Small11, System10, Geneva9 };

// Turns a Face into the platform's font description, where size 0 asks for the font's standard
// size. A new Face needs a case here; without one it would fall through to the empty font at the
// end.
Font FontOf(Face face) {
  switch (face) {
    case Face::System: return {"System", 0, false, false};
    case Face::Small: return {"SmallSystem", 0, false, false};
    case Face::SmallBold: return {"SmallSystem", 0, true, false};
    case Face::System11: return {"System", 11, false, false};
    case Face::System11Bold: return {"System", 11, true, false};
    case Face::Small11: return {"SmallSystem", 11, false, false};
    case Face::System10: return {"System", 10, false, false};
    case Face::Geneva9: return {"Geneva", 9, false, false};
    case Face::None: break;
  }
  // Reached for Face::None, which has no font to describe. BuildForm tests for None first and
  // leaves such a control's font alone, so this empty font is not applied to the form.
  return {};
}

using TextOf = std::string (*)(std::string_view);

// Bits for Row::flags, tested with a mask in BuildForm, so a further flag must take the next power
// of two (4). The enum is unscoped so that its values convert to the unsigned field without a
// cast.
enum Flags : unsigned { kNone = 0, kMultiline = 1, kTabStop = 2 };

// Pane values double as indexes into kRowTop and kButtonTabs and must follow the order of the
// captions BuildForm gives the tab panel. Changing the order of the panes means changing all of
// these together.
constexpr int kGeneral = 0, kCopy = 1, kRounding = 2, kPrecision = 3;

// One control of the form as plain data. The rows are filled by position, so adding or moving a
// field means changing every initializer in FormRows and the helpers Button, Result, Heading and
// Arrow. The name and fixed pointers are kept, not copied, which works because the rows are given
// string literals.
struct Row {
  Kind kind;
  const char* name;
  int index;  // -1 for a control that is no array member
  int pane;   // -1 for the tab panel itself
  int left, top, width, height;
  Face face;
  // A function rather than a string, so the text is looked up when BuildForm calls it and each
  // newly built window asks the catalogue again. It wins over fixed when both are set; with both
  // null the control's text is not touched.
  TextOf text;        // a catalogue text, or
  const char* fixed;  // a fixed text
  // Not unique within a pane: on the Precision pane both the first CheckPrecision box and the
  // heading with index 2 have 0. It therefore cannot serve as a key to find a control.
  int tabIndex;
  unsigned flags;
};

// The button rows: every pane has its Defaults, Revert, Cancel and Save at the same lefts, at
// the pane's own top.
constexpr int kDefaultsLeft = 21, kRevertLeft = 134, kCancelLeft = 247, kSaveLeft = 370;
constexpr int kButtonWidth = 91, kButtonHeight = 20;
// Top of the button row, indexed by pane value. Each row stands below the pane's other controls:
// on the Precision pane the try-out rectangle ends at 330 + 124 = 454 and the buttons start at
// 474.
constexpr int kRowTop[] = {230, 188, 354, 474};
// Tab indexes of Defaults, Revert, Cancel and Save per pane.
constexpr int kButtonTabs[4][4] = {{4, 2, 5, 3}, {14, 12, 15, 13}, {5, 3, 6, 4}, {8, 6, 9, 7}};

// Builds one button of a pane's row; the pane is also its array index, so Save[2] is the Save of
// the Rounding pane. The name must be one of the four listed, because the search stops only at a
// match. The position found picks the left, the caption and the tab index, so these arrays and the
// columns of kButtonTabs must keep one order. For example, Button("Cancel", 2) finds position 2
// and gets left 247, top 354 and tab index 6.
Row Button(const char* name, int pane) {
  static const std::string_view names[] = {"Defaults", "Revert", "Cancel", "Save"};
  static const int lefts[] = {kDefaultsLeft, kRevertLeft, kCancelLeft, kSaveLeft};
  static const TextOf captions[] = {LocApp::Defaults, LocApp::Revert, LocApp::Cancel, LocApp::Save};
  int which = 0;
  while (names[which] != name) ++which;
  return {Kind::PushButton,
          name,
          pane,
          pane,
          lefts[which],
          kRowTop[pane],
          kButtonWidth,
          kButtonHeight,
          Face::System,
          captions[which],
          nullptr,
          kButtonTabs[pane][which],
          kTabStop};
}

// The grid's labels: the four columns' lefts and the rows' tops.
constexpr int kHeadTop = 334, kHeadHeight = 24;
// Step and height are equal, so the rows touch without overlapping. The fifth row starts at 362 +
// 4 * 18 = 434 and ends at 452, just inside the try-out rectangle, which ends at 454; a larger
// step or a sixth row needs a taller rectangle.
constexpr int kResultTop = 362, kResultStep = 18, kResultHeight = 18;

// Builds one grid cell; row is both its array index and its line in the grid. Row 3, for instance,
// gets the top 362 + 3 * 18 = 416. The name is wrapped in a string_view so that the comparison
// looks at the characters and not at the pointers.
Row Result(const char* name, int row, int left, int width, int tab) {
  // Placeholders until the try-out fills the grid.
  const char* text = std::string_view(name) == "AdjustPrecisionResultValue" && row == 1 ? "1,2" : "0,12";
  return {Kind::Label,    name,    row,  kPrecision, left, kResultTop + kResultStep * row, width, kResultHeight,
          Face::System10, nullptr, text, tab,        kNone};
}
// Builds a column heading, for indexes 2 to 5 of AdjustPrecisionTryoutLabel. Members 0 and 1
// caption the pop-ups at another place and size, so FormRows writes their rows out. Headings are
// multiline so that a longer translation can wrap within the 24 units of height.
Row Heading(int index, TextOf text, int left, int width, int tab) {
  return {Kind::Label,    "AdjustPrecisionTryoutLabel",
          index,          kPrecision,
          left,           kHeadTop,
          width,          kHeadHeight,
          Face::System10, text,
          nullptr,        tab,
          kMultiline};
}
// Builds an arrow between two column headings, sharing their top and height. The lefts passed in
// must keep it in the gap: arrow 0 covers 125 to 135, between the heading that ends at 27 + 85 =
// 112 and the one that starts at 140.
Row Arrow(int index, int left, int tab) {
  return {Kind::Label, "ArrowLabel",   index,   kPrecision, left, kHeadTop,  10,
          kHeadHeight, Face::System10, nullptr, ">",        tab,  kMultiline};
}
// Lefts of the result cells. The Heading calls in FormRows repeat these values as plain numbers,
// so moving a column means changing both, and the arrow beside it as well.
constexpr int kValueLeft = 27, kRoundedLeft = 140, kDigitsLeft = 253, kOverrideLeft = 370;

// Lists the whole form in three stretches: the first controls, the sixteen buttons, and the rest.
// The position in the list decides both creation and stacking, so a row cannot be moved merely to
// group it with its pane.
std::vector<Row> FormRows() {
  using K = Kind;
  // The tab panel has to stay the first row, because BuildForm attaches every later control to the
  // panel it has already met. RectangleTryout likewise stands before the grid's labels, which
  // would otherwise lie beneath its white fill.
  std::vector<Row> rows = {
      {K::TabPanel, "PrefsPane", -1, -1, -4, 12, 490, 515, Face::System, nullptr, nullptr, 0, kTabStop},
      {K::Label, "PctLabel", -1, kRounding, 21, 210, 100, 18, Face::Small, L::RoundingPercentagesRounding, nullptr, 0,
       kNone},
      {K::PopupMenu, "PopupPDecimals", -1, kRounding, 117, 210, 112, 18, Face::Small, nullptr, nullptr, 1, kTabStop},
      {K::Label, "ExamplePLabel", -1, kRounding, 247, 208, 60, 18, Face::Small, L::RoundingPercentagesSample, nullptr,
       2, kNone},
      {K::CheckBox, "CheckPrecision", 0, kPrecision, 19, 82, 203, 18, Face::Geneva9, nullptr, "", 0, kTabStop},
      {K::Rectangle, "RectangleTryout", -1, kPrecision, 21, 330, 440, 124, Face::None, nullptr, nullptr, 9, kNone},
      // The try-out grid, tab indexes 0 to 27 in the order of creation.
      Heading(2, L::PrecisionTryoutResult, 27, 85, 0),
      Result("AdjustPrecisionResultValue", 0, kValueLeft, 70, 1),
      Heading(3, L::PrecisionTryoutRounded, 140, 85, 2),
      Heading(4, L::PrecisionTryoutDigits, 253, 85, 3),
      Result("AdjustPrecisionResultValue", 1, kValueLeft, 70, 4),
      Result("AdjustPrecisionResultValue", 2, kValueLeft, 70, 5),
      Result("AdjustPrecisionResultRounded", 0, kRoundedLeft, 70, 6),
      Result("AdjustPrecisionResultRounded", 1, kRoundedLeft, 70, 7),
      Result("AdjustPrecisionResultRounded", 2, kRoundedLeft, 70, 8),
      Result("AdjustPrecisionResultDigits", 0, kDigitsLeft, 70, 9),
      Result("AdjustPrecisionResultDigits", 1, kDigitsLeft, 70, 10),
      Result("AdjustPrecisionResultDigits", 2, kDigitsLeft, 70, 11),
      Result("AdjustPrecisionResultValue", 3, kValueLeft, 70, 12),
      Result("AdjustPrecisionResultRounded", 3, kRoundedLeft, 70, 13),
      Result("AdjustPrecisionResultDigits", 3, kDigitsLeft, 70, 14),
      {K::Separator, "SeparatorTryout", -1, kPrecision, 22, 362, 439, 1, Face::None, nullptr, nullptr, 15, kNone},
      Result("AdjustPrecisionResultValue", 4, kValueLeft, 70, 16),
      Result("AdjustPrecisionResultRounded", 4, kRoundedLeft, 70, 17),
      Result("AdjustPrecisionResultDigits", 4, kDigitsLeft, 70, 18),
      Heading(5, L::PrecisionTryoutOverride, 370, 86, 19),
      Result("AdjustPrecisionResultOverride", 0, kOverrideLeft, 78, 20),
      Result("AdjustPrecisionResultOverride", 1, kOverrideLeft, 78, 21),
      Result("AdjustPrecisionResultOverride", 2, kOverrideLeft, 78, 22),
      Result("AdjustPrecisionResultOverride", 3, kOverrideLeft, 78, 23),
      Result("AdjustPrecisionResultOverride", 4, kOverrideLeft, 78, 24),
      Arrow(0, 125, 25),
      Arrow(1, 238, 26),
      Arrow(2, 355, 27),
      {K::Label, "LabelPrecision", 0, kPrecision, 41, 82, 210, 18, Face::Small, L::PrecisionDigits, nullptr, 2, kNone},
      {K::Label, "AdjustPrecisionTryoutLabel", 0, kPrecision, 21, 297, 100, 26, Face::Small11,
       L::PrecisionTryoutRounding, nullptr, 3, kMultiline},
      {K::PopupMenu, "PopupTryoutDecimals", -1, kPrecision, 134, 301, 91, 18, Face::Small, nullptr, nullptr, 4,
       kTabStop},
      {K::PopupMenu, "PopupPrecisionDigits", -1, kPrecision, 256, 82, 44, 18, Face::System11, nullptr, nullptr, 5,
       kTabStop},
      {K::Label, "FormatCopiedAs", -1, kCopy, 21, 82, 120, 18, Face::Small, L::CopyFormat, nullptr, 8, kNone},
      {K::PopupMenu, "PopupCopyResults", -1, kCopy, 221, 82, 240, 18, Face::Small, nullptr, nullptr, 9, kTabStop},
      {K::Label, "FormatSampleAmount", -1, kCopy, 22, 110, 180, 18, Face::Small, L::CopySampleAmount, nullptr, 10,
       kNone},
      {K::Label, "FormatSamplePercentage", -1, kCopy, 22, 138, 180, 18, Face::Small, L::CopySampleRate, nullptr, 11,
       kNone},
  };
  // Follows the tab order of the buttons and not their order from left to right: on the Copy pane
  // Revert, Save, Defaults and Cancel get 12, 13, 14 and 15.
  for (int pane = 0; pane < 4; ++pane)
    for (const char* name : {"Revert", "Save", "Defaults", "Cancel"}) rows.push_back(Button(name, pane));
  // Each sample rectangle again precedes its label, which is set in by 5 at the left: Rectangle1
  // starts at 221 and ExampleFormat 0 at 226. The CheckPrecision boxes have empty captions and are
  // wide enough to run under their LabelPrecision texts, so each box comes before its label.
  // Member 3 is created before member 2; the array index, not the position here, ties a row to its
  // member.
  const std::vector<Row> rest = {
      {K::Rectangle, "Rectangle1", -1, kCopy, 221, 110, 240, 18, Face::None, nullptr, nullptr, 43, kNone},
      {K::Label, "ExampleFormat", 0, kCopy, 226, 110, 230, 18, Face::Small, nullptr, "Label:", 0, kNone},
      {K::Label, "GroupSaveValues", -1, kGeneral, 21, 50, 417, 18, Face::SmallBold, L::GeneralGroupSaveCopyValues,
       nullptr, 11, kNone},
      {K::Label, "GroupClipboard", -1, kCopy, 21, 50, 400, 18, Face::SmallBold, L::CopyGroupClipboard, nullptr, 17,
       kNone},
      {K::Separator, "Separator3", -1, kCopy, 21, 72, 440, 4, Face::None, nullptr, nullptr, 20, kNone},
      {K::Label, "GroupCurrencyDecimals", -1, kRounding, 21, 50, 419, 18, Face::SmallBold, L::RoundingGroupCurrencies,
       nullptr, 7, kNone},
      {K::Separator, "Separator4", -1, kRounding, 21, 72, 440, 4, Face::None, nullptr, nullptr, 8, kNone},
      {K::Label, "GroupPercentageDecimals", -1, kRounding, 21, 169, 400, 18, Face::SmallBold,
       L::RoundingGroupPercentages, nullptr, 9, kNone},
      {K::Separator, "Separator5", -1, kRounding, 21, 192, 440, 4, Face::None, nullptr, nullptr, 10, kNone},
      {K::Label, "GroupResultsPrecision", -1, kPrecision, 21, 50, 400, 18, Face::System11Bold,
       L::PrecisionGroupSettings, nullptr, 10, kNone},
      {K::Separator, "Separator7", -1, kPrecision, 21, 72, 440, 4, Face::None, nullptr, nullptr, 11, kNone},
      {K::Label, "GroupPrecisionNote", -1, kPrecision, 21, 182, 400, 18, Face::SmallBold, L::PrecisionGroupTryout,
       nullptr, 12, kNone},
      {K::Label, "PrecisionNote", -1, kPrecision, 21, 212, 440, 80, Face::Small, L::PrecisionNote, nullptr, 13,
       kMultiline},
      {K::Separator, "Separator8", -1, kPrecision, 21, 204, 440, 4, Face::None, nullptr, nullptr, 14, kNone},
      {K::Label, "GroupRoundingNote", -1, kRounding, 21, 262, 417, 18, Face::SmallBold, L::RoundingGroupNote, nullptr,
       11, kNone},
      {K::Label, "AdjustPrecisionTryoutLabel", 1, kPrecision, 253, 297, 91, 26, Face::Small11,
       L::PrecisionTryoutInputDecimals, nullptr, 15, kMultiline},
      {K::PopupMenu, "PopupTryoutInput", -1, kPrecision, 365, 301, 91, 18, Face::Small, nullptr, nullptr, 16, kTabStop},
      {K::CheckBox, "CheckPrecision", 1, kPrecision, 19, 106, 203, 18, Face::Geneva9, nullptr, "", 17, kTabStop},
      {K::Label, "LabelPrecision", 1, kPrecision, 41, 106, 400, 18, Face::Small, L::PrecisionInputLabel, nullptr, 18,
       kNone},
      {K::Label, "RoundingNote", -1, kRounding, 21, 293, 440, 42, Face::Small, L::RoundingNoteText, nullptr, 12,
       kMultiline},
      {K::CheckBox, "CheckPrecision", 3, kPrecision, 19, 154, 203, 18, Face::Geneva9, nullptr, "", 19, kTabStop},
      {K::Label, "LabelPrecision", 3, kPrecision, 41, 154, 400, 18, Face::Small, L::PrecisionConvert, nullptr, 20,
       kNone},
      {K::CheckBox, "CheckPrecision", 2, kPrecision, 19, 130, 203, 18, Face::Geneva9, nullptr, "", 21, kTabStop},
      {K::Label, "LabelPrecision", 2, kPrecision, 41, 130, 400, 18, Face::Small, L::PrecisionSwitch, nullptr, 22,
       kNone},
      {K::Rectangle, "Rectangle2", -1, kCopy, 221, 138, 240, 18, Face::None, nullptr, nullptr, 93, kNone},
      {K::Label, "ExampleFormat", 1, kCopy, 226, 138, 230, 18, Face::Small, nullptr, "Label:", 0, kNone},
      {K::Rectangle, "Rectangle3", -1, kRounding, 342, 210, 98, 18, Face::None, nullptr, nullptr, 94, kNone},
      {K::Label, "ExamplePercentage", -1, kRounding, 347, 210, 90, 18, Face::Small, nullptr, "", 0, kNone},
      {K::Separator, "Separator2", -1, kGeneral, 21, 170, 440, 4, Face::None, nullptr, nullptr, 28, kNone},
      {K::Label, "GroupCorvexTablesLocation", -1, kGeneral, 21, 147, 419, 18, Face::SmallBold,
       L::GeneralGroupCorvexTablesLocation, nullptr, 29, kNone},
      {K::Label, "labelStoreCorvexFolder", -1, kGeneral, 21, 180, 210, 18, Face::Small, L::GeneralStoreCorvexTables,
       nullptr, 30, kNone},
      {K::PopupMenu, "PopupCorvexTablesFolder", -1, kGeneral, 247, 180, 214, 18, Face::Small, nullptr, nullptr, 31,
       kTabStop},
      {K::Label, "CurrenciesNote", -1, kRounding, 21, 88, 440, 78, Face::Small, L::RoundingCurrenciesText, nullptr, 14,
       kMultiline},
      {K::Separator, "Separator6", -1, kRounding, 21, 284, 440, 4, Face::None, nullptr, nullptr, 15, kNone},
      {K::CheckBox, "CheckSaveValues", -1, kGeneral, 19, 82, 440, 20, Face::Small, L::GeneralGroupSaveValues, nullptr,
       35, kTabStop},
      {K::CheckBox, "CheckCopyValues", -1, kGeneral, 19, 110, 440, 20, Face::Small, L::CopyGroupValues, nullptr, 36,
       kTabStop},
      {K::Separator, "Separator1", -1, kGeneral, 21, 72, 440, 4, Face::None, nullptr, nullptr, 37, kNone},
  };
  rows.insert(rows.end(), rest.begin(), rest.end());
  return rows;
}

// The rectangles look sunken: a white fill, grey top and left sides, white bottom and right.
constexpr platform::Color kWhite = 0xFFFFFF;
constexpr platform::Color kBorderGrey = 0x777777;

// Adds the control to the window under the row's name and index, the pair by which the form's
// members are told apart. Only the kind, name and index are used here; BuildForm sets everything
// else on the returned control.
platform::Control& Create(platform::Window& w, const Row& row) {
  switch (row.kind) {
    case Kind::TabPanel: return w.Add<platform::TabPanel>(row.name, row.index);
    case Kind::Label: return w.Add<platform::Label>(row.name, row.index);
    case Kind::PopupMenu: return w.Add<platform::PopupMenu>(row.name, row.index);
    case Kind::CheckBox: return w.Add<platform::CheckBox>(row.name, row.index);
    case Kind::PushButton: return w.Add<platform::PushButton>(row.name, row.index);
    case Kind::Separator: return w.Add<platform::Separator>(row.name, row.index);
    case Kind::Rectangle: return w.Add<platform::Rectangle>(row.name, row.index);
  }
  // Each listed kind returns above, so this is reached only by a value without a case. Throwing
  // stops the form from being built with a control left out.
  throw std::logic_error("unknown kind of control");
}

// Label, check box and button take their text through different calls, so the actual type decides.
// Any other control is passed over silently: a text given to a pop-up's row would not appear and
// would raise no error.
void SetText(platform::Control& c, const std::string& text) {
  if (auto* label = dynamic_cast<platform::Label*>(&c))
    label->SetText(text);
  else if (auto* check = dynamic_cast<platform::CheckBox*>(&c))
    check->SetCaption(text);
  else if (auto* button = dynamic_cast<platform::PushButton*>(&c))
    button->SetCaption(text);
}

}  // namespace

// Creates and sets up each row in turn. It is static and uses w only as a platform::Window,
// through Add, so it does not depend on the reference members of WPrefs, which can be bound only
// once the controls exist.
platform::TabPanel& WPrefs::BuildForm(WPrefs& w) {
  platform::TabPanel* panel = nullptr;
  for (const Row& row : FormRows()) {
    platform::Control& c = Create(w, row);
    // Rectangles and separators have Face::None and keep whatever font they were created with.
    if (row.face != Face::None) c.SetTextFont(FontOf(row.face));
    if (row.text)
      SetText(c, row.text(""));
    else if (row.fixed)
      SetText(c, row.fixed);
    // These are the starting places; LanguageSpecific and FitLanguage may later move or widen
    // controls for the language in use.
    c.SetBounds(row.left, row.top, row.width, row.height);
    c.SetLocks(true, true, false, false);
    c.SetTabIndex(row.tabIndex);
    c.SetTabStop((row.flags & kTabStop) != 0);
    if (auto* label = dynamic_cast<platform::Label*>(&c)) label->SetMultiline((row.flags & kMultiline) != 0);
    if (auto* rect = dynamic_cast<platform::Rectangle*>(&c)) {
      rect->SetFillColor(kWhite);
      // A white edge would vanish against this platform's light window background: the sample
      // fields are framed grey on all four sides.
      rect->SetBorderColors(kBorderGrey, kBorderGrey);
    }
    if (auto* button = dynamic_cast<platform::PushButton*>(&c)) {
      // Return presses the shown pane's Save, Escape its Cancel.
      const std::string_view name = row.name;
      // Set on every button, true or false, so Defaults and Revert are explicitly neither. All
      // four Save buttons are marked default and all four Cancel buttons cancel, one of each per
      // pane.
      button->SetDefault(name == "Save");
      button->SetCancel(name == "Cancel");
    }
    if (row.kind == Kind::TabPanel) {
      // Create made a TabPanel for this kind, so the static cast matches the object. The pointer
      // is kept for the SetPanel call of every row that follows.
      panel = static_cast<platform::TabPanel*>(&c);
      panel->SetCaptions({L::PaneGeneral(), L::PaneCopy(), L::PaneRounding(), L::PanePrecision()});
    } else {
      // Needs the panel from an earlier pass of the loop; a row placed before the tab panel's
      // would hand over a null pointer here.
      c.SetPanel(panel, row.pane);
    }
    // The only pop-up filled here, as the class declares an Open handler for each of the others
    // but none for this one. Its rows run from 1 to 5 while list indexes start at 0, so the index
    // is one less than the digits shown: index 0 selects "1" and index 4 selects "5".
    if (row.kind == Kind::PopupMenu && std::string_view(row.name) == "PopupPrecisionDigits") {
      auto& digits = static_cast<platform::PopupMenu&>(c);
      for (const char* n : {"1", "2", "3", "4", "5"}) digits.AddRow(n);
      digits.SetListIndex(0);
    }
  }
  // The panel is set by now because FormRows always contains the PrefsPane row; removing that row
  // would make this dereference a null pointer.
  return *panel;
}
