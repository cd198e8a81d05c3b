#pragma once
// The single-line field in which the user types every number: amounts, rates in percent,
// counts of periods and years, exchange rates.
//
// The field works in the system's number format (MGlobalsAndConstants::gDecSep, gThouSep,
// gSameDecThouSep). Its key filter lets in only characters that can belong to a number within
// its limits; a refused key beeps unless the Command key is held. Paste, by any route, is taken
// only when ClipboardOK would allow the text. After every change of the text the field
// validates it (IsValid, IsEmpty, Value, Precision), colours an invalid text with
// OTColors::kColorNotOK and only then raises TextChange to its owner.
//
// The field filters its own keys and enables its own menu items in steps its owner cannot
// replace: an owner's KeyDown sees only the keys the filter let through, and the owner's
// enabling step runs after the field's. The field answers the Edit menu's Select All and
// Clear; owners handle TextChange and keep HasFocus in their focus handlers.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/kinds.h"
#include "widgets/fieldkeys.h"

class OTEditNumberField : public platform::TextField, public FieldKeys {
public:
  explicit OTEditNumberField(std::string name, int index = -1);
  std::string_view Kind() const override { return "NumberField"; }

  // Whole numbers only: the decimal separator is refused.
  bool IsInteger = false;
  // Inclusive limits of a valid value.
  double Maximum = 0;
  double Minimum = 0;
  // Results of the last validation.
  bool IsValid = false;
  bool IsEmpty = false;
  // Kept by the owner (true in its got-focus handler, false in its lost-focus handler) and read
  // by the Edit menu handling; it hides the platform's own focus query on purpose, as the
  // commands follow the owner's view of the focus.
  bool HasFocus = false;
  // The number and the count of typed decimals of the last text found valid.
  double Value = 0;
  std::int32_t Precision = 0;
  // Kind of quantity, kept for the owner: 0 percent, 1 amount, 2 count.
  std::int32_t Type = 0;

  // Of the key sets, the key filter does not admit the Help key.
  static bool Negative(std::int32_t n) { return n < 0; }

  // Sets visibility, IsInteger, Minimum, Maximum and Type, in that order; no validation.
  void Properties(bool visible, bool isInteger, double minimum, double maximum, std::int32_t type);
  void Properties(bool visible);
  void MinMax(double minimum, double maximum);
  // Validates the text as a change does, without the beep of a misplaced minus sign and
  // without TextChange: for owners that narrowed the limits of a field the user is not typing in.
  void IsValidCheck();
  // Whether the clipboard's text may be pasted into this field.
  bool ClipboardOK() const;
  // The same test for any text that would come in (clipboard, drop): at most 16 characters,
  // each a digit or a separator or minus sign the field admits, a minus sign only in front and
  // one decimal separator at most. Its work is bounded whatever the length of the text.
  bool PasteTextOK(std::string_view text) const;
  // The limits as texts for help tags.
  std::string MinimumString() const;
  std::string MaximumString() const;

  // The number of a text in the system's number format: thousands separators are skipped, an
  // optional leading minus sign, digits and one decimal separator are read up to the first
  // character that cannot continue the number; a text without digits reads 0. A number beyond
  // the largest double (309 digits and more) reads as an infinite value of its sign, which no
  // limit admits.
  static double NumberOfText(std::string_view text);

  bool PasteAllowed(const std::string& text) const override;

protected:
  void TextChanged() override;
  bool FilterKey(const std::string& key) override;
  void EnableOwnMenuItems(platform::MenuBar& bar) override;

private:
  // asTextChange: beep at a misplaced minus sign and raise TextChange.
  void Validate(bool asTextChange);
  bool AdmitsKey(const std::string& key) const;
};
