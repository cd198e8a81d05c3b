// Names, version lines, lines and the rule of what is a life-table file.
#include <gtest/gtest.h>

#include "lifetablefolder.h"
#include "lifetables/lifetablefiles.h"
#include "platform/fakes.h"

using namespace MLifeTables;

TEST(LifeTableFiles, NameFields) {
  struct Case {
    const char* name;
    const char *source, *country, *year, *gender;
  } cases[] = {
      {"NCHS US 2010 F", "NCHS", "US", "2010", "F"},
      {"HMD NZNM 1996 M", "HMD", "NZNM", "1996", "M"},
      {"CSO US 2001", "", "", "", ""},
      {"CSO US 2001 F x", "", "", "", ""},
      {"CSO US  2001 F", "", "", "", ""},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetLifeTableSource(c.name), c.source) << '"' << c.name << '"';
    EXPECT_EQ(GetLifeTableCountryID(c.name), c.country) << '"' << c.name << '"';
    EXPECT_EQ(GetLifeTableYear(c.name), c.year) << '"' << c.name << '"';
    EXPECT_EQ(GetLifeTableGender(c.name), c.gender) << '"' << c.name << '"';
  }
}

// Day numbers count from 1 January 1904 (day 0); the expected values from Python's
// datetime.date differences.
TEST(LifeTableFiles, VersionDate) {
  struct Case {
    const char* text;
    int day;
  } cases[] = {
      {"", -1}, {"1-7-2011", 39263}, {"29-2-2000", 35123}, {"1-1-1904", 0}, {"1-7-2011-9", 39263},
  };
  for (const Case& c : cases) EXPECT_EQ(VersionStringToDate(c.text), c.day) << '"' << c.text << '"';
}

TEST(LifeTableFiles, LinesEndInLfCrLfOrCr) {
  const std::vector<std::string> expected{"a", "", "b\tc", "d"};
  for (const char* text : {"a\n\nb\tc\nd", "a\r\n\r\nb\tc\r\nd\r\n", "a\r\rb\tc\rd\r", "a\n\r\nb\tc\rd\n"})
    EXPECT_EQ(SplitLines(text), expected) << "text with escapes: " << ::testing::PrintToString(std::string(text));
  EXPECT_TRUE(SplitLines("").empty());
}

TEST(LifeTableFiles, FieldValues) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"", 0},  {"0.006156", 0.006156}, {"100000", 100000}, {" 12.5", 12.5}, {"-3", -3},
               {"x", 0}, {"7.25abc", 7.25}};
  for (const Case& c : cases) EXPECT_EQ(FieldValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(LifeTableFiles, WhatIsALifeTableFile) {
  platform::FakeServices fakes;
  LifeTableFolder folder(fakes);
  for (const char* name : {"NCHS US 2000 F", ".NCHS US 2000 F", "NCHS US 2000", "NCHS US  2000 F", "NCHS US 2000 F "})
    folder.Write(name, "x\n");
  std::filesystem::create_directory(folder.Folder() / "HMD DEU 2000 F");
  struct Case {
    const char* name;
    bool lifeTable;
  } cases[] = {
      {"NCHS US 2000 F", true},   {".NCHS US 2000 F", false},
      {"NCHS US 2000", false},    {"NCHS US  2000 F", false},
      {"NCHS US 2000 F ", false}, {"HMD DEU 2000 F", false},
      {"NCHS US 2001 F", false},  {"../LifeTables/NCHS US 2000 F", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsLifeTableFile(folder.Folder(), c.name), c.lifeTable) << '"' << c.name << '"';
  EXPECT_FALSE(IsAddressableName(".."));
  EXPECT_FALSE(IsAddressableName("a/b"));
  EXPECT_TRUE(IsAddressableName("NCHS US 2000 F"));
}
