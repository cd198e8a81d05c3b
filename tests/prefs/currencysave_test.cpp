// Saving the currencies window's working copies writes the preferences file.
#include <gtest/gtest.h>

#include "currencies/mcurrencies.h"
#include "currencies/workingcurrencies.h"
#include "prefstest.h"

namespace {

TEST(CurrencySave, WritesThePreferencesFile) {
  prefstest::Env env;
  ASSERT_FALSE(std::filesystem::exists(env.PrefsFile()));
  MCurrencies::SetTemporaryCurrencies();
  MCurrencies::tECBDate = 40000;
  MCurrencies::SaveTemporaryCurrencies();
  MCurrencies::ClearTemporaryCurrencies();
  ASSERT_TRUE(std::filesystem::exists(env.PrefsFile()));
  EXPECT_NE(prefstest::ReadFile(env.PrefsFile()).find("ECBdate"), std::string::npos);
}

}  // namespace
