// Saving the currencies window's working copies writes the preferences file.
#include <gtest/gtest.h>

#include "currencies/mcurrencies.h"
#include "currencies/workingcurrencies.h"
#include "prefstest.h"

namespace {

TEST(CurrencySave, WritesThePreferencesFile) {
  prefstest::Env env;
  ASSERT_FALSE(std::filesystem::exists(env.PrefsFile()));
  // The writer the application hands the currencies window's working copy.
  MCurrencies::WorkingCurrencies working{env.currencies};
  working.writePreferences = [&env] { env.store.WritePreferences(); };
  working.Take();
  working.ecbDate = 40000;
  working.Save();
  ASSERT_TRUE(std::filesystem::exists(env.PrefsFile()));
  EXPECT_NE(prefstest::ReadFile(env.PrefsFile()).find("ECBdate"), std::string::npos);
}

}  // namespace
