// The index of the life-table folder: files by country, year and gender, and the grouped
// country IDs of Germany and New Zealand.
#include <gtest/gtest.h>

#include "lifetablefolder.h"
#include "lifetables/lifetablesdictionary.h"
#include "platform/fakes.h"

namespace {
// Every file gets this same content, so whatever tells two entries of the index apart comes from
// the file names.
const char* kFile = "s\nd\n\nh\n0\t100\t0\t1\n";
}  // namespace

// Checks both views of the same index: HasID knows grouped countries, while HasKeys also answers
// for a single member such as DEU.
TEST(LifeTablesDictionary, GroupsGermanyAndNewZealand) {
  platform::FakeServices fakes;
  LifeTableFolder folder(fakes);
  for (const char* name : {"HMD DEU 2005 F", "HMD DEE 2000 M", "HMD NZM 1996 F", "NCHS US 2008 M"})
    folder.Write(name, kFile);
  OTLifeTablesDictionary index;
  index.Rebuild();
  EXPECT_TRUE(index.CanDoLifeTableCalcs);
  // Four files make three IDs: DEU and DEE both count as DE, NZM counts as NZ, and US stands for
  // itself.
  EXPECT_EQ(index.IDCount(), 3);
  struct IdCase {
    const char* id;
    bool listed;
  } ids[] = {{"DE", true}, {"NZ", true}, {"US", true}, {"DEU", false}, {"NZM", false}, {"FR", false}};
  for (const IdCase& c : ids) EXPECT_EQ(index.HasID(c.id), c.listed) << c.id;
  // A group finds a table through any member: DE 2000 M comes from DEE. A member answers for its
  // own files alone, so DEW 2005 F is not found although DE 2005 F is. The year 208 must not match
  // 2008 by its digits.
  struct KeyCase {
    const char* country;
    int year;
    const char* gender;
    bool found;
  } keys[] = {
      {"DE", 2005, "F", true},   {"DE", 2000, "M", true}, {"DE", 2005, "M", false}, {"DEU", 2005, "F", true},
      {"DEW", 2005, "F", false}, {"NZ", 1996, "F", true}, {"NZ", 1996, "M", false}, {"NZL", 1996, "F", false},
      {"US", 2008, "M", true},   {"us", 2008, "m", true}, {"US", 2008, "F", false}, {"US", 208, "M", false},
      {"FR", 2008, "M", false},
  };
  for (const KeyCase& c : keys)
    EXPECT_EQ(index.HasKeys(c.country, c.year, c.gender), c.found) << c.country << ' ' << c.year << ' ' << c.gender;
}

TEST(LifeTablesDictionary, GroupedIdsOnly) {
  platform::FakeServices fakes;
  LifeTableFolder folder(fakes);
  folder.Write("HMD NZL 2000 F", kFile);
  for (const char* name : {"HMD DEU 2000 F", "HMD DEE 2000 F", "HMD DEW 2000 F"}) folder.Write(name, kFile);
  OTLifeTablesDictionary index;
  index.Rebuild();
  EXPECT_TRUE(index.HasID("NZ"));
  EXPECT_FALSE(index.HasID("NZL"));
  EXPECT_EQ(index.IDCount(), 2) << "DEU, DEE and DEW make one country";
}

TEST(LifeTablesDictionary, WhatIsIndexed) {
  platform::FakeServices fakes;
  LifeTableFolder folder(fakes);
  folder.Write("CSO US 2001 F", kFile);
  folder.Write("HMD US 2001 F", kFile);  // same keys, another source: the later name stays
  // This file still counts as a country: the two IDs expected below are FR and US, even though no
  // number passed as the year reaches it.
  folder.Write("HMD FR 02008 F", kFile);
  folder.Write(".HMD IT 2000 F", kFile);
  folder.Write("readme", kFile);
  std::filesystem::create_directory(folder.Folder() / "HMD ES 2000 F");
  OTLifeTablesDictionary index;
  index.Rebuild();
  EXPECT_TRUE(index.HasKeys("US", 2001, "F"));
  EXPECT_FALSE(index.HasKeys("FR", 2008, "F")) << "a year with a leading zero is never found";
  EXPECT_FALSE(index.HasID("IT")) << "hidden files are not life tables";
  EXPECT_FALSE(index.HasID("ES")) << "folders are not life tables";
  EXPECT_EQ(index.IDCount(), 2);
  // The levels are country, year and gender, and the innermost one holds the file name. A missing
  // level is carried on as null, so the test stops at the ASSERT instead of crashing.
  const plistDict* us = index.Files->ChildNamed("US");
  const plistDict* year = us ? us->ChildNamed("2001") : nullptr;
  const plistDict* female = year ? year->ChildNamed("F") : nullptr;
  ASSERT_NE(female, nullptr);
  EXPECT_EQ(female->RawValue("filename"), "HMD US 2001 F");
  EXPECT_EQ(index.Files->count(), 2) << "FR and US";
  EXPECT_FALSE(index.HasKeys("ES", 2000, "F"));
  EXPECT_FALSE(index.HasKeys("US", 1999, "F"));
  EXPECT_EQ(index.Files->count(), 2) << "asking creates no level";
  // The US level still holds 2001 alone, so the question about 1999 added no year to it.
  EXPECT_EQ(us->count(), 1);

  // Both sources have to go: either file alone would still supply the keys US 2001 F.
  folder.Remove("CSO US 2001 F");
  folder.Remove("HMD US 2001 F");
  index.Rebuild();
  EXPECT_FALSE(index.HasKeys("US", 2001, "F")) << "a removed file is gone after the next rebuild";
  EXPECT_FALSE(index.HasID("US"));
  EXPECT_TRUE(index.CanDoLifeTableCalcs);
}

TEST(LifeTablesDictionary, NoLifeTables) {
  platform::FakeServices fakes;
  LifeTableFolder folder(fakes);
  folder.Write("readme", kFile);
  OTLifeTablesDictionary index;
  index.Rebuild();
  EXPECT_FALSE(index.CanDoLifeTableCalcs);
  EXPECT_EQ(index.IDCount(), 0);
  // Now the folder itself does not exist. The index has to come out empty and quiet, with no
  // alert.
  fakes.folders.resources = fakes.folders.root / "Nowhere";
  index.Rebuild();
  EXPECT_FALSE(index.CanDoLifeTableCalcs);
  EXPECT_TRUE(fakes.alerts.shown.empty());
}
