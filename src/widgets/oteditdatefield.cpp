#include "widgets/oteditdatefield.h"

#include <charconv>
#include <vector>

#include "base/utf8.h"
#include "dates/dateglobals.h"
#include "dates/datetexts.h"
#include "dates/daynumbers.h"
#include "platform/services.h"
#include "widgets/fieldeditcommands.h"
#include "widgets/otcolors.h"

namespace G = MGlobalsAndConstants;

namespace {

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
  if (what.empty()) return std::string(text);
  std::string out;
  for (size_t at = 0;;) {
    const size_t next = text.find(what, at);
    out.append(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
    if (next == std::string_view::npos) return out;
    out.append(with);
    at = next + what.size();
  }
}

// The text with every "-", "." and system separator read as "/".
std::string Slashed(std::string_view text) {
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "-", "/"), ".", "/"), G::gSystemDateFields[0], "/");
}

// Fields of a slashed text: none for the empty text, and a separator at the end starts an
// empty last field.
size_t FieldCount(std::string_view slashed) {
  if (slashed.empty()) return 0;
  size_t n = 1;
  for (char c : slashed)
    if (c == '/') ++n;
  return n;
}

std::int32_t FieldOfKind(std::string_view text, const std::string& kind) {
  if (kind == "dd") return MDates::ExtractDayFromDateString(text);
  if (kind == "mm") return MDates::ExtractMonthFromDateString(text);
  return MDates::ExtractYearFromDateString(text);
}

// The range of a part while the date is typed; the year of 1904 on is the calendar's start.
bool InRange(std::int32_t value, const std::string& kind) {
  if (kind == "dd") return value >= 1 && value <= 31;
  if (kind == "mm") return value >= 1 && value <= 12;
  return value >= 1904 && value <= 9999;
}

std::int32_t DatePartNumber(std::string_view part) {
  std::int32_t value = 0;
  std::from_chars(part.data(), part.data() + part.size(), value);
  return value;
}

}  // namespace

OTEditDateField::OTEditDateField(std::string name, int index) : TextField(std::move(name), index) {
  SetLimitText(kLongestDate);
  AnswerSelectAllAndClear(*this, HasFocus);
  SetMenuHandler("EditToday", [this](platform::MenuItem&) {
    if (HasFocus) {
      SetText(MDates::DaynumberToDateString(G::gToday));
      SetSelection(0, Length());
    }
    return true;
  });
}

void OTEditDateField::EnableOwnMenuItems(platform::MenuBar& bar) {
  if (!ClipboardOK())
    if (auto* paste = bar.Find("EditPaste")) paste->SetEnabled(false);
}

void OTEditDateField::PropertiesDaynumber(bool visible, std::int32_t minimumDay, std::int32_t maximumDay) {
  SetVisible(visible);
  MinimumDay = minimumDay;
  MinimumString = MDates::DaynumberToDateString(MinimumDay);
  MaximumDay = maximumDay;
  MaximumString = MDates::DaynumberToDateString(MaximumDay);
}

void OTEditDateField::PropertiesDateString(bool visible, std::string_view minimumText, std::string_view maximumText) {
  auto daynumber = [](std::string_view dmy) {
    std::int32_t parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
      const size_t slash = dmy.find('/');
      parts[i] = DatePartNumber(dmy.substr(0, slash));
      dmy = slash == std::string_view::npos ? std::string_view() : dmy.substr(slash + 1);
    }
    return MDates::DaynumberFromDayMonthYear(parts[0], parts[1], parts[2]);
  };
  PropertiesDaynumber(visible, daynumber(minimumText), daynumber(maximumText));
}

void OTEditDateField::TextChanged() { Validate(true); }

void OTEditDateField::IsValidCheck() {
  // The owner's text-change work must not start again: validate without raising TextChange.
  Validate(false);
}

void OTEditDateField::Validate(bool asTextChange) {
  // The user may have changed the system's date format since the last change.
  MDates::SystemDateFormat();
  const auto& fields = G::gSystemDateFields;
  const std::string& text = Text();
  IsEmpty = text.empty();
  IsValid = false;
  IsValidDate = false;
  bool notOK = false;
  std::int32_t daynumber = 0;

  const size_t count = FieldCount(Slashed(text));
  auto partOK = [&](size_t field) { return InRange(FieldOfKind(text, fields[field + 1]), fields[field + 1]); };
  if (count == 2) {
    // The second of two fields is still being typed.
    if (!partOK(0)) notOK = true;
  } else if (count == 3) {
    if (!partOK(0) || !partOK(1)) notOK = true;
    const std::string& lastKind = fields[3];
    const std::int32_t last = FieldOfKind(text, lastKind);
    bool wholeDate = true;
    if (lastKind == "dd" || lastKind == "mm") {
      if (last > (lastKind == "dd" ? 31 : 12)) {
        notOK = true;
        wholeDate = false;
      } else if (last < 1) {
        wholeDate = false;
      }
    } else if (last < 1000) {
      // A year of fewer than four digits is still being typed.
      wholeDate = false;
    }
    if (wholeDate) {
      const std::int32_t day = MDates::ExtractDayFromDateString(text);
      const std::int32_t month = MDates::ExtractMonthFromDateString(text);
      const std::int32_t year = MDates::ExtractYearFromDateString(text);
      if (MDates::IsValidDateForDayMonthYear(day, month, year)) {
        daynumber = MDates::DaynumberFromDayMonthYear(day, month, year);
        IsValidDate = true;
        if (daynumber >= MinimumDay && daynumber <= MaximumDay)
          IsValid = true;
        else
          notOK = true;
      } else {
        notOK = true;
      }
    }
  } else if (count >= 4) {
    notOK = true;
  }
  SetBackColor(notOK ? OTColors::kColorNotOK : OTColors::kColorWhite);
  if (IsValidDate) DayNumber = daynumber;
  if (asTextChange) TextChange();
}

bool OTEditDateField::FilterKey(const std::string& key) {
  std::vector<std::string> admitted;
  for (char c : ZeroToNine()) admitted.emplace_back(1, c);
  for (const std::string& k : {DeleteKey(), EnterKey(), ReturnKey(), TabKey()}) admitted.push_back(k);
  for (char c : Arrows()) admitted.emplace_back(1, c);
  for (const std::string& k : {Slash(), Dash(), Period(), BackSpaceKey(), G::gSystemDateFields[0]})
    admitted.push_back(k);
  for (const auto& a : admitted)
    if (!a.empty() && a == key) return false;
  // Dates take no command keys: a refused key beeps whatever modifier is held.
  platform::Beep();
  return true;
}

bool OTEditDateField::PasteTextOK(std::string_view text) const {
  // No date is longer than kLongestDate: a longer text (a whole document on the clipboard) is
  // refused before it is looked at, as the test runs at every menu opening.
  constexpr size_t kMaxBytesPerCharacter = 4;
  if (text.size() > static_cast<size_t>(kLongestDate) * kMaxBytesPerCharacter) return false;
  if (platform::utf8::Length(text) > kLongestDate) return false;
  // Only digits and separators may come in, so that a date followed by other text is refused.
  MDates::SystemDateFormat();
  const std::string slashed = Slashed(text);
  if (slashed.find_first_not_of("0123456789/") != std::string::npos) return false;
  if (FieldCount(slashed) != 3) return false;
  const std::int32_t day = MDates::ExtractDayFromDateString(text);
  const std::int32_t month = MDates::ExtractMonthFromDateString(text);
  const std::int32_t year = MDates::ExtractYearFromDateString(text);
  if (!MDates::IsValidDateForDayMonthYear(day, month, year)) return false;
  const std::int32_t daynumber = MDates::DaynumberFromDayMonthYear(day, month, year);
  return daynumber >= MinimumDay && daynumber <= MaximumDay;
}

bool OTEditDateField::ClipboardOK() const { return PasteTextOK(platform::TheClipboard().Text()); }

bool OTEditDateField::PasteAllowed(const std::string& text) const {
  return TextField::PasteAllowed(text) && PasteTextOK(text);
}
