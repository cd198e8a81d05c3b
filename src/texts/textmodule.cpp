#include "texts/textmodule.h"

#include "texts/localizedstring.h"

namespace texts {

std::string TextModule::Text(std::size_t row, std::string_view language) const {
  const NamedText& text = texts_[row];
  return GetLocalizedString(text.name, text.englishDefault, language);
}

}  // namespace texts
