#include "widgets/oteditnumberfield.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

#include "base/convert.h"
#include "base/utf8.h"
#include "formatting/globalsandconstants.h"
#include "formatting/maskformat.h"
#include "formatting/numberformatting.h"
#include "platform/keyboard.h"
#include "platform/services.h"
#include "widgets/fieldeditcommands.h"
#include "widgets/otcolors.h"

namespace G = MGlobalsAndConstants;

namespace {

bool Contains(std::string_view text, std::string_view part) {
  return !part.empty() && text.find(part) != std::string_view::npos;
}

// The characters of a constant string, each a key of its own.
void AddEach(std::vector<std::string>& set, const std::string& chars) {
  for (char c : chars) set.emplace_back(1, c);
}

// Limits beyond three digits are the only ones that let the thousands separator in.
bool GroupsThousands(double minimum, double maximum) { return minimum < -999 || maximum > 999; }

std::string LimitString(double limit, const char* fractionalMask) {
  if (limit != std::round(limit)) return MNumberFormatting::Format(limit, fractionalMask);
  return MNumberFormatting::Format(limit, G::gSameDecThouSep ? "-#" : "-#,#");
}

}  // namespace

OTEditNumberField::OTEditNumberField(std::string name, int index) : TextField(std::move(name), index) {
  AnswerSelectAllAndClear(*this, HasFocus);
}

void OTEditNumberField::EnableOwnMenuItems(platform::MenuBar& bar) {
  if (!ClipboardOK())
    if (auto* paste = bar.Find("EditPaste")) paste->SetEnabled(false);
  if (HasFocus) {
    if (auto* item = bar.Find("EditSelectAll")) item->SetEnabled(true);
    if (auto* item = bar.Find("EditClear")) item->SetEnabled(true);
    if (SelLength() > 0)
      if (auto* item = bar.Find("EditCopy")) item->SetEnabled(true);
  }
}

void OTEditNumberField::Properties(bool visible, bool isInteger, double minimum, double maximum, std::int32_t type) {
  SetVisible(visible);
  IsInteger = isInteger;
  Minimum = minimum;
  Maximum = maximum;
  Type = type;
}

void OTEditNumberField::Properties(bool visible) { SetVisible(visible); }

void OTEditNumberField::MinMax(double minimum, double maximum) {
  Minimum = minimum;
  Maximum = maximum;
}

double OTEditNumberField::NumberOfText(std::string_view text) {
  const std::string& dec = G::gDecSep;
  // With both separators the same, the separator is read as the decimal one.
  const std::string thou = G::gThouSep == dec ? std::string() : G::gThouSep;
  std::string plain;
  bool seenDigit = false, seenDecimal = false;
  size_t i = 0;
  if (!text.empty() && text[0] == '-') {
    plain += '-';
    i = 1;
  }
  while (i < text.size()) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      plain += c;
      seenDigit = true;
      ++i;
    } else if (!dec.empty() && !seenDecimal && text.substr(i, dec.size()) == dec) {
      plain += '.';
      seenDecimal = true;
      i += dec.size();
    } else if (!thou.empty() && text.substr(i, thou.size()) == thou) {
      i += thou.size();
    } else {
      break;
    }
  }
  if (!seenDigit) return 0;
  if (plain.back() == '.') plain.pop_back();
  double value = 0;
  // from_chars takes no leading plus but does take a leading minus.
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    // Too many digits for a double: a whole part beyond the largest double reads as an infinite
    // value, beyond every limit; a fraction too small to hold reads as 0.
    const bool negative = plain[0] == '-';
    const size_t whole = plain.find_first_not_of("-0");
    const bool large = whole != std::string::npos && plain[whole] != '.';
    if (!large) return negative ? -0.0 : 0.0;
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  return value;
}

void OTEditNumberField::TextChanged() { Validate(true); }

void OTEditNumberField::IsValidCheck() {
  // The owner's text-change work must not start again: validate without raising TextChange.
  Validate(false);
}

void OTEditNumberField::Validate(bool asTextChange) {
  const std::string& text = Text();
  const double number = NumberOfText(text);
  platform::Color colour = OTColors::kColorWhite;
  IsValid = true;
  IsEmpty = text.empty();
  if (IsEmpty) IsValid = false;
  if (number < Minimum) {
    IsValid = false;
    // A text that reads as 0 (nothing typed yet, a lone minus sign) stays neutral.
    if (number != 0) colour = OTColors::kColorNotOK;
  }
  if (number > Maximum) {
    IsValid = false;
    colour = OTColors::kColorNotOK;
  }
  // A minus sign anywhere but in front, a second one included ("--5", "-5-"), is misplaced.
  if (text.find('-', 1) != std::string::npos) {
    if (asTextChange) platform::Beep();
    IsValid = false;
    colour = OTColors::kColorNotOK;
  }
  if (platform::utf8::Length(text) == 1 && (text == G::gDecSep || text == G::gThouSep || text == "-")) IsValid = false;
  SetBackColor(colour);
  if (IsValid) {
    Value = number;
    Precision = MNumberFormatting::PrecisionInput(text);
  }
  if (asTextChange) TextChange();
}

bool OTEditNumberField::AdmitsKey(const std::string& key) const {
  std::vector<std::string> admitted;
  AddEach(admitted, ZeroToNine());
  for (const std::string& k : {DeleteKey(), EnterKey(), ReturnKey(), TabKey()}) admitted.push_back(k);
  AddEach(admitted, Arrows());
  admitted.push_back(BackSpaceKey());
  const std::string dec = DecimalSeparator();
  // Typing replaces the selection, so a separator inside it may be typed again.
  if (!IsInteger && (!Contains(Text(), dec) || Contains(SelText(), dec))) admitted.push_back(dec);
  if (key == MinusSign() && Negative(platform::CInt32(Minimum)) && SelStart() == 0 &&
      (!Contains(Text(), MinusSign()) || Contains(SelText(), MinusSign())))
    admitted.push_back(MinusSign());
  if (GroupsThousands(Minimum, Maximum)) admitted.push_back(ThousandsSeparator());
  for (const auto& a : admitted)
    if (!a.empty() && a == key) return true;
  return false;
}

bool OTEditNumberField::FilterKey(const std::string& key) {
  if (AdmitsKey(key)) return false;
  // Command shortcuts pass untouched, silently.
  if (platform::Keyboard().command) return false;
  platform::Beep();
  return true;
}

bool OTEditNumberField::PasteTextOK(std::string_view text) const {
  // No number the field takes is longer than this; a longer text (a whole document on the
  // clipboard) is refused before it is looked at, as the test runs at every menu opening.
  constexpr size_t kMaxCharacters = 16;
  constexpr size_t kMaxBytesPerCharacter = 4;
  if (text.size() > kMaxCharacters * kMaxBytesPerCharacter) return false;
  const std::string dec = DecimalSeparator();
  const std::string thou = ThousandsSeparator();
  const bool minusOK = Negative(platform::CInt32(Minimum));
  const bool thouOK = GroupsThousands(Minimum, Maximum);
  int decimals = 0;
  size_t count = 0;
  char32_t cp;
  for (size_t at = 0; at < text.size(); ++count) {
    if (count == kMaxCharacters) return false;
    const std::string_view c = text.substr(at, platform::utf8::Next(text, at, cp));
    at += c.size();
    const bool digit = c.size() == 1 && c[0] >= '0' && c[0] <= '9';
    const bool isDec = !IsInteger && c == dec;
    const bool isMinus = minusOK && c == "-";
    const bool isThou = thouOK && !thou.empty() && c == thou;
    if (!digit && !isDec && !isMinus && !isThou) return false;
    // The minus sign only leads the number.
    if (c == "-" && count != 0) return false;
    if (isDec) ++decimals;
  }
  return decimals <= 1;
}

bool OTEditNumberField::ClipboardOK() const { return PasteTextOK(platform::TheClipboard().Text()); }

bool OTEditNumberField::PasteAllowed(const std::string& text) const {
  return TextField::PasteAllowed(text) && PasteTextOK(text);
}

std::string OTEditNumberField::MinimumString() const { return LimitString(Minimum, "-#.######"); }

std::string OTEditNumberField::MaximumString() const { return LimitString(Maximum, "-#.#"); }
