#pragma once
// A fixture for the life-table pop-ups: English as the current language with its built-in
// wordings, and an index (lifeTables) scanned from a folder holding files of the names a test
// gives.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "lifetablefolder.h"
#include "lifetables/lifetablesdictionary.h"
#include "platform/fakes.h"
#include "texts/localizedstring.h"

class LifeTableIndexTest : public ::testing::Test {
protected:
  void SetUp() override {
    texts::ClearTranslations();
    texts::SetCurrentLanguage("en");
  }
  void TearDown() override {
    texts::ClearTranslations();
    texts::SetCurrentLanguage("en");
  }
  const OTLifeTablesDictionary& Index(std::initializer_list<std::string> names) {
    for (const std::string& name : names) folder.Write(name, "s\nd\n\nh\n0\t100\t0\t1\n");
    lifeTables.Rebuild();
    return lifeTables;
  }

  platform::FakeServices fakes;
  LifeTableFolder folder{fakes};
  OTLifeTablesDictionary lifeTables;
};
