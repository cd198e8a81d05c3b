// Life tables holding a value that is no finite number, seeds of the fuzz corpus
// (fuzz/corpus/lifetable/): both readers refuse each as a damaged file, with alert 11 and an
// empty table, so that no actuarial result becomes NaN.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "lifetablefolder.h"
#include "lifetables/lifetablefiles.h"
#include "lifetables/lifetablereaders.h"
#include "lifetables/lifetablesdictionary.h"
#include "platform/fakes.h"
#include "prefs/preferences.h"
#include "testpaths.h"

using namespace MLifeTables;

namespace {

const std::filesystem::path kCorpus = std::filesystem::path(CORVEX_SOURCE_DIR) / "fuzz" / "corpus" / "lifetable";

std::string ReadCorpus(const std::string& name) {
  std::ifstream in(kCorpus / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DamagedLifeTables, EachIsRefusedByBothReaders) {
  OTLifeTable mainTable, windowTable;
  // The viewer's preferences.
  Preferences prefs;
  struct Case {
    const char* fixture;
    const char* outcome;
  } cases[] = {
      {"nan_qx.txt", "\"nan\" in qx: refused"},
      {"infinite_lx.txt", "\"inf\" in lx: refused"},
      {"exponent_400_dx.txt", "\"1e400\" in dx, which used to read as 1: refused"},
      {"infinite_ex.txt", "\"-infinity\" in ex, a column only the viewer keeps: refused by both"},
  };
  platform::FakeServices fakes;
  LifeTableFolder folder(fakes);
  OTLifeTablesDictionary index;
  const std::string name = "NCHS US 2000 F";
  const std::string refused = "The table could not be read.";
  for (const Case& c : cases) {
    const std::string text = ReadCorpus(c.fixture);
    ASSERT_FALSE(text.empty()) << c.fixture;
    folder.Write(name, text);
    index.Rebuild();
    for (const bool viewer : {false, true}) {
      fakes.alerts.shown.clear();
      if (viewer)
        ReadWindowLifeTable(index, name, windowTable, prefs);
      else
        ReadMainLifeTable(index, name, mainTable);
      const OTLifeTable& t = viewer ? windowTable : mainTable;
      ASSERT_EQ(fakes.alerts.shown.size(), 1u) << c.fixture << " (" << c.outcome << ")";
      EXPECT_EQ(fakes.alerts.shown[0].explanation, refused) << c.fixture << " (" << c.outcome << ")";
      EXPECT_TRUE(t.age.empty() && t.lx.empty() && t.qx.empty()) << c.fixture;
    }
  }
  // The undamaged table beside them reads.
  folder.Write(name, ReadCorpus("us2000f.txt"));
  fakes.alerts.shown.clear();
  ReadWindowLifeTable(index, name, windowTable, prefs);
  EXPECT_TRUE(fakes.alerts.shown.empty());
  EXPECT_GT(windowTable.age.size(), 100u);
}

TEST(DamagedLifeTables, FieldsThatAreNoFiniteNumber) {
  const std::pair<const char*, bool> cases[] = {
      {"0.25", true},  {"", true},     {"abc", true},        {" +12", true},   {"1e-400", true},  {"nan", false},
      {"-nan", false}, {"inf", false}, {"-Infinity", false}, {"1e400", false}, {"-1E999", false}, {" +inf", false},
  };
  for (const auto& [field, finite] : cases) EXPECT_EQ(IsFiniteField(field), finite) << '"' << field << '"';
}

}  // namespace
