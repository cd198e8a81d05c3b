#pragma once
// The field in which the user types a currency's symbol: a dollar, cent, pound, currency or yen
// sign, a few letters, a full stop. Its owner limits it to three characters. Typing is limited
// by that alone, so that any sign (the euro sign too) can still be typed; pasting, by any route,
// takes only a text of at most three admitted characters, and the Edit menu's Paste is disabled
// while the clipboard holds anything else.
#include <string>

#include "platform/kinds.h"
#include "widgets/fieldkeys.h"

class OTEditSymbol : public platform::TextField, public FieldKeys {
public:
  explicit OTEditSymbol(std::string name, int index = -1);

  // Kept by the owner from its focus events and read by its Edit menu; the field's own steps do
  // not read it.
  bool HasFocus = false;

  // Key sets beside those of FieldKeys (of which the admitted set leaves out the separators,
  // the digits, the minus sign and the Help key).
  static std::string Alpha() { return "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"; }
  // Dollar, cent, pound, currency and yen signs.
  static std::string CurrencySymbols() { return "$\u00A2\u00A3\u00A4\u00A5"; }
  static std::string Period() { return "."; }

  // The 67 characters the field admits: the currency signs, the letters, the editing keys and
  // the full stop. Called by the owner when the field opens.
  void SetupAdmitted();
  const std::string& Admitted() const { return admitted; }
  // Whether the clipboard's text may be pasted.
  bool ClipboardOK() const;
  // The same rule for any text: at most three characters, each of them admitted.
  bool TextOK(const std::string& text) const;

  bool PasteAllowed(const std::string& text) const override;

protected:
  // Disables the Edit menu's Paste while the clipboard's text may not be pasted.
  void EnableOwnMenuItems(platform::MenuBar& bar) override;

  std::string admitted;
};
