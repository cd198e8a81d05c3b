#pragma once
// The single-line field in which the user names a variable-interest table; the name becomes a
// file name in the tables folder. The field tells its owner after every change whether the
// name is usable (IsValid); the owning dialog adds its own tests in its TextChange handler.
//
// A usable name is not empty, does not begin with "." (a hidden file) and holds none of ":",
// "/" and NUL: "/" is the path separator, so such a name could point outside the tables
// folder, and ":" is the separator of the older file system the tables were first kept on.
// Typing ":" or "/" beeps and is swallowed; a paste or drop that brings one is refused; a text
// that holds one however it arrived (set by code included) is invalid and coloured, never
// stripped.
#include <string>
#include <string_view>

#include "platform/kinds.h"

class OTEditFilenameField : public platform::TextField {
public:
  explicit OTEditFilenameField(std::string name, int index = -1);
  std::string_view Kind() const override { return "FilenameField"; }

  // The text is a usable name.
  bool IsValid = false;

  // Whether a text holds a character that no table name may hold.
  static bool HasForbiddenCharacter(std::string_view text);

  bool PasteAllowed(const std::string& text) const override;

protected:
  void TextChanged() override;
  // Its own key filter, which an owner's KeyDown cannot replace.
  bool FilterKey(const std::string& key) override;
};
