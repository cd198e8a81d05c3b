#pragma once
// What every window, dialog and sheet shows in its title bar, in each interface language: a
// short title that says what it is, in the words that language's file gives it; never the name
// of the window's class, a placeholder or a whole sentence.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/window.h"
#include "texts/translations.h"

namespace windowtitles {

// The window's title in language ("en" or a code of an interface language), whose text is
// key with its English default english.
inline void ExpectTitle(const platform::Window& w, std::string_view language, std::string_view key,
                        std::string_view english, const std::string& where) {
  const std::string& title = w.Title();
  const std::string context = where + " in " + std::string(language) + ": \"" + title + "\"";
  EXPECT_FALSE(title.empty()) << context;
  EXPECT_NE(title, w.Name()) << context;
  EXPECT_NE(title, "Untitled") << context;
  EXPECT_LE(title.size(), 40u) << context;
  EXPECT_FALSE(title.ends_with(".")) << context;
  if (language == "en") {
    EXPECT_EQ(title, english) << context;
    return;
  }
  const texts::Wordings wordings = texts::ReadBundleTranslations(language);
  const auto found = wordings.find(key);
  ASSERT_NE(found, wordings.end()) << context << ": no wording for " << key;
  EXPECT_EQ(title, found->second) << context;
}

}  // namespace windowtitles
