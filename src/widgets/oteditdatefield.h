#pragma once
// The single-line field in which the user types a date, in the order of the system's short-date
// format with its separator; "/", "-" and "." separate the fields as well.
//
// After every change of the text the field reads it again in the system's current order,
// checks the parts while they are still being typed (a day above 31 or a month above 12 is
// marked at once, a year still short of four digits is not), checks the whole date against
// MinimumDay..MaximumDay, colours a wrong text with OTColors::kColorNotOK and then raises
// TextChange. Colour and IsValid are decided apart: a part out of range colours the field even
// when the whole date turns out valid.
//
// The field filters its own keys and enables its own menu items in steps its owner cannot
// replace (as the number field does), and answers the Edit menu's Select All, Clear and Today;
// owners handle TextChange and keep HasFocus in their focus handlers.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/kinds.h"
#include "widgets/fieldkeys.h"

class OTEditDateField : public platform::TextField, public FieldKeys {
public:
  explicit OTEditDateField(std::string name, int index = -1);
  std::string_view Kind() const override { return "DateField"; }

  // The text is a real date within MinimumDay..MaximumDay.
  bool IsValid = false;
  bool IsEmpty = false;
  // Day number of the last text that formed a real calendar date, within the limits or not.
  std::int32_t DayNumber = 0;
  // The limits as date texts in the system's format, for help tags.
  std::string MinimumString;
  std::string MaximumString;
  std::int32_t MinimumDay = 0;
  std::int32_t MaximumDay = 0;
  // Kept by the owner; it hides the platform's own focus query on purpose (see the number field).
  bool HasFocus = false;
  // The text forms a real calendar date, whether or not within the limits.
  bool IsValidDate = false;

  // The longest date any date order shows: a day and a month of two digits, a year of four
  // (1904 to 9999) and two separators of one character. The field takes no longer text, typed
  // or pasted.
  static constexpr int kLongestDate = 10;

  static std::string Period() { return "."; }
  static std::string Dash() { return "-"; }
  static std::string Slash() { return "/"; }
  // Of the key sets, the key filter does not admit the Help key.

  // Sets visibility, MinimumDay, MinimumString, MaximumDay and MaximumString; no validation.
  void PropertiesDaynumber(bool visible, std::int32_t minimumDay, std::int32_t maximumDay);
  // The same with the limits written day/month/year, whatever the system's order.
  void PropertiesDateString(bool visible, std::string_view minimumText, std::string_view maximumText);
  // Validates the text against the current limits as a change does (IsValid, IsValidDate,
  // DayNumber, colour), keeping the text and the insertion point, without raising TextChange:
  // for owners that changed the limits of a field.
  void IsValidCheck();
  // Whether the clipboard's text may be pasted: a real date within the limits.
  bool ClipboardOK() const;
  bool PasteTextOK(std::string_view text) const;

  bool PasteAllowed(const std::string& text) const override;

protected:
  void TextChanged() override;
  bool FilterKey(const std::string& key) override;
  void EnableOwnMenuItems(platform::MenuBar& bar) override;

private:
  void Validate(bool asTextChange);
};
