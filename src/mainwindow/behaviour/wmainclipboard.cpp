// A click on a result button copies that one result to the clipboard as a single line, in the
// copy format chosen in the preferences, and confirms it with the pop sound. The unit that the
// result shows (the percent string, else the currency string) is taken out of the value and
// placed where the format puts it; the prefix letter and the notation beside the button are never
// copied.
#include <string>

#include "mainwindow/behaviour/wmain.h"
#include "platform/services.h"
#include "texts/locwindowmain.h"
#include "widgets/msounds.h"

namespace {
// The copy formats: which pieces make the text, in order.
enum class Piece { Caption, Blank, Value, Gap, Unit };
struct CopyFormat {
  std::int32_t code;
  std::vector<Piece> pieces;
};
const std::vector<CopyFormat>& CopyFormats() {
  using enum Piece;
  static const std::vector<CopyFormat> formats{
      {0, {Value}},                             // <result>
      {1, {Value, Gap, Unit}},                  // <result> <iso/sym/pct>
      {2, {Unit, Gap, Value}},                  // <iso/sym/pct> <result>
      {3, {Caption, Blank, Value}},             // <label> <result>
      {4, {Caption, Blank, Value, Gap, Unit}},  // <label> <result> <iso/sym/pct>
      {5, {Caption, Gap, Unit, Blank, Value}},  // <label> <iso/sym/pct> <result>
  };
  return formats;
}

// Takes the first occurrence of `what` out of `text`; false when there is none.
bool RemoveFirst(std::string& text, const std::string& what) {
  if (what.empty()) return false;
  const auto at = text.find(what);
  if (at == std::string::npos) return false;
  text.erase(at, what.size());
  return true;
}
}  // namespace

void WMain::BevelButtonResult_Action(TBBevelButtonResult& button) { ClipboardCopy(true, button.Index()); }

// A result that is empty (the outputs were reset and not recalculated yet) copies nothing and
// stays silent, as "see details" does: the user's clipboard is not replaced by an empty text.
void WMain::ClipboardCopy(bool copy, std::int32_t index) {
  const TBBevelButtonResult& button = BevelButtonResult(index);
  const std::string caption = button.Caption();
  std::string value = button.Result();
  if (value.empty() || value == LocWindowMain::SeeDetails()) return;
  std::string unit;
  if (RemoveFirst(value, cv->PctString))
    unit = "%";
  else if (RemoveFirst(value, cv->CurString))
    unit = cv->CurString.substr(1);
  const std::string gap = unit.empty() ? "" : " ";
  if (!copy) return;
  for (const CopyFormat& format : CopyFormats()) {
    if (format.code != Prefs().copyFormat) continue;
    std::string text;
    for (Piece piece : format.pieces) {
      switch (piece) {
        case Piece::Caption: text += caption; break;
        case Piece::Blank: text += " "; break;
        case Piece::Value: text += value; break;
        case Piece::Gap: text += gap; break;
        case Piece::Unit: text += unit; break;
      }
    }
    platform::TheClipboard().SetText(text);
  }
  MSounds::PlaySoundPop();
}
