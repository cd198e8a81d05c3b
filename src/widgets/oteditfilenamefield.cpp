/*
 * Applies one character test to keys, pastes and the finished text, so a name set by code is
 * judged too.
 */
#include "widgets/oteditfilenamefield.h"

#include "platform/services.h"
#include "widgets/otcolors.h"

OTEditFilenameField::OTEditFilenameField(std::string name, int index) : TextField(std::move(name), index) {}

bool OTEditFilenameField::FilterKey(const std::string& key) {
  if (!HasForbiddenCharacter(key)) return false;
  platform::Beep();
  return true;
}

bool OTEditFilenameField::HasForbiddenCharacter(std::string_view text) {
  // The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
  return text.find_first_of(std::string_view(":/\0", 3)) != std::string_view::npos;
}

void OTEditFilenameField::TextChanged() {
  const std::string& text = Text();
  platform::Color colour = OTColors::kColorWhite;
  if (text.empty()) {
    // Empty text is invalid but stays white.
    IsValid = false;
  } else if (text[0] == '.' || HasForbiddenCharacter(text)) {
    IsValid = false;
    colour = OTColors::kColorNotOK;
  } else {
    IsValid = true;
  }
  SetBackColor(colour);
  // Raised last, so the owner's handler reads the new IsValid.
  TextChange();
}

bool OTEditFilenameField::PasteAllowed(const std::string& text) const {
  return TextField::PasteAllowed(text) && !HasForbiddenCharacter(text);
}
