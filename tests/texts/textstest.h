#pragma once
// A fixture for catalogue tests: English as the current language, no wordings held, and a bundle
// of its own (an empty resources folder unless a test points it elsewhere), so that no test
// depends on the translations shipped in the bundle.
#include <gtest/gtest.h>

#include "platform/fakes.h"
#include "texts/localizedstring.h"

class TextsTest : public ::testing::Test {
protected:
  void SetUp() override {
    fakes.folders.resources = fakes.folders.root / "Resources";
    texts::ClearTranslations();
    texts::SetCurrentLanguage("en");
  }
  void TearDown() override {
    texts::ClearTranslations();
    texts::SetCurrentLanguage("en");
  }

  platform::FakeServices fakes;
};
