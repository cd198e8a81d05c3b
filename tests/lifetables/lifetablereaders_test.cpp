// The two readers: columns by source tag, precision, recalculated lx and dx, and the files
// they refuse.
#include <gtest/gtest.h>

#include "lifetablefolder.h"
#include "lifetables/lifetablereaders.h"
#include "lifetables/lifetablesdictionary.h"
#include "platform/fakes.h"
#include "prefs/preferences.h"

using namespace MLifeTables;

namespace {

const char* kHead = "Source line\nDescription line\n1-7-2011\nAge\tlx\tdx\tqx\tLx\tTx\tex\n";

class Readers : public ::testing::Test {
protected:
  Readers() : folder(fakes) {}
  void Index() { index.Rebuild(); }
  std::string Explanation() const {
    return fakes.alerts.shown.empty() ? "(none)" : fakes.alerts.shown.back().explanation;
  }

  platform::FakeServices fakes;
  LifeTableFolder folder;
  OTLifeTablesDictionary index;
  // The calculator's table and the viewer's.
  OTLifeTable mainTable;
  OTLifeTable windowTable;
  // The viewer's preferences, whose table name it forgets.
  Preferences prefs;
};

}  // namespace

TEST_F(Readers, SevenColumnsInTheViewerFourInTheCalculator) {
  folder.Write("NCHS US 2005 F", std::string(kHead) +
                                     "0\t1000\t1\t0.1000\t950\t2000\t2.35\n"
                                     "1\t7\t7\t0.500000\t700\t1100\t1.5\n"
                                     "2\t7\t7\t1.00000\t300\t300\t1\n");
  Index();
  ReadWindowLifeTable(index, "NCHS US 2005 F", windowTable, prefs);
  ASSERT_TRUE(fakes.alerts.shown.empty()) << Explanation();
  const OTLifeTable& w = windowTable;
  EXPECT_EQ(w.source, "Source line");
  EXPECT_EQ(w.description, "Description line");
  EXPECT_EQ(w.versiondate, 39263);
  EXPECT_EQ(w.age, (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(w.lx, (std::vector<double>{1000, 900, 450})) << "lx after the radix comes from qx";
  EXPECT_EQ(w.dx, (std::vector<double>{100, 450, 450}));
  EXPECT_EQ(w.bigLx, (std::vector<std::int32_t>{950, 700, 300}));
  EXPECT_EQ(w.bigTx, (std::vector<std::int32_t>{2000, 1100, 300}));
  EXPECT_EQ(w.ex, (std::vector<double>{2.35, 1.5, 1}));
  EXPECT_EQ(w.qxprecision, 6) << "4, 6 and 5 decimals";

  ReadMainLifeTable(index, "NCHS US 2005 F", mainTable);
  EXPECT_EQ(mainTable.lx, w.lx);
  EXPECT_EQ(mainTable.qx, w.qx);
  EXPECT_TRUE(mainTable.bigLx.empty());
  EXPECT_TRUE(mainTable.bigTx.empty());
  EXPECT_TRUE(mainTable.ex.empty());
}

TEST_F(Readers, ColumnsFollowTheSourceTag) {
  folder.Write("CSO US 2001 M", std::string(kHead) + "0\t1000\t0\t0.1\t9\t9\t9\n1\t0\t0\t1\t9\t9\t9\n");
  folder.Write("HMD DEU 2000 F", std::string(kHead) + "0\t1000\t0\t0.1\n1\t0\t0\t0.5\t40\t41\t4.2\n2\t0\t0\t1\n");
  Index();
  ReadWindowLifeTable(index, "CSO US 2001 M", windowTable, prefs);
  EXPECT_EQ(windowTable.bigLx, (std::vector<std::int32_t>{0, 0}));
  EXPECT_EQ(windowTable.ex, (std::vector<double>{0, 0}));
  ReadWindowLifeTable(index, "HMD DEU 2000 F", windowTable, prefs);
  EXPECT_EQ(windowTable.bigLx, (std::vector<std::int32_t>{0, 40, 40})) << "seven fields set Lx, Tx, ex from then on";
  EXPECT_EQ(windowTable.ex, (std::vector<double>{0, 4.2, 4.2}));
  EXPECT_EQ(windowTable.qxprecision, 1);
  EXPECT_TRUE(fakes.alerts.shown.empty()) << Explanation();
}

TEST_F(Readers, LineEndsAndEmptyLines) {
  const std::string rows[] = {
      "a\nb\n\nh\n0\t100\t0\t0.5\n1\t0\t0\t1\n\n",
      "a\r\nb\r\n\r\nh\r\n0\t100\t0\t0.5\r\n\r\n1\t0\t0\t1\r\n",
      "a\rb\r\rh\r0\t100\t0\t0.5\r1\t0\t0\t1",
  };
  for (const std::string& text : rows) {
    folder.Write("NCHS US 2000 M", text);
    Index();
    ReadMainLifeTable(index, "NCHS US 2000 M", mainTable);
    EXPECT_TRUE(fakes.alerts.shown.empty()) << ::testing::PrintToString(text) << ": " << Explanation();
    EXPECT_EQ(mainTable.versiondate, -1);
    EXPECT_EQ(mainTable.lx, (std::vector<double>{100, 50})) << ::testing::PrintToString(text);
  }
}

// Every operation takes an age as a row index: a file whose rows are not 0, 1, 2 ..., that has
// no row, or that has no known source tag is refused with alert 11 and leaves an empty table.
TEST_F(Readers, RefusedFiles) {
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"NCHS US 2001 F", std::string(kHead) + "1\t100\t0\t0.5\n2\t0\t0\t1\n"},
      {"NCHS US 2002 F", std::string(kHead) + "0\t100\t0\t0.5\n2\t0\t0\t1\n"},
      {"NCHS US 2003 F", std::string(kHead) + "0\t100\t0\t0.5\nshort line\n"},
      {"NCHS US 2004 F", std::string(kHead)},
      {"NCHS US 2005 F", ""},
      {"XYZ US 2006 F", std::string(kHead) + "0\t100\t0\t1\n"},
  };
  for (const Case& c : cases) folder.Write(c.name, c.text);
  Index();
  const std::string unreadable = "The table could not be read.";
  for (const Case& c : cases) {
    for (const bool viewer : {false, true}) {
      fakes.alerts.shown.clear();
      if (viewer)
        ReadWindowLifeTable(index, c.name, windowTable, prefs);
      else
        ReadMainLifeTable(index, c.name, mainTable);
      const OTLifeTable& t = viewer ? windowTable : mainTable;
      EXPECT_EQ(Explanation(), unreadable) << c.name;
      EXPECT_TRUE(t.age.empty() && t.lx.empty() && t.qx.empty()) << c.name;
      EXPECT_TRUE(t.source.empty()) << c.name;
    }
  }
}

TEST_F(Readers, MissingFilesAndAnEmptyIndex) {
  Index();  // no files: nothing can be read
  ReadMainLifeTable(index, "NCHS US 2000 F", mainTable);
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].message, "No life tables found.");
  ReadWindowLifeTable(index, "NCHS US 2000 F", windowTable, prefs);
  EXPECT_EQ(Explanation(), "This is no valid table name, so the table could not be opened: 'NCHS US 2000 F'.");

  folder.Write("NCHS US 2000 F", std::string(kHead) + "0\t100\t0\t1\n");
  folder.Write("notes.txt", "x");
  Index();
  prefs.lifeTable = "NCHS US 1999 F";
  ReadWindowLifeTable(index, "NCHS US 1999 F", windowTable, prefs);
  EXPECT_EQ(Explanation(), "The life table could not be found: 'NCHS US 1999 F'.");
  EXPECT_EQ(prefs.lifeTable, "") << "the viewer forgets a table that is gone";
  ReadMainLifeTable(index, "NCHS US 1999 F", mainTable);
  EXPECT_EQ(Explanation(), "The life table could not be found: 'NCHS US 1999 F'.");
  ReadMainLifeTable(index, "notes.txt", mainTable);
  EXPECT_EQ(Explanation(), "The file is not a table that Corvex can read.");
  ReadWindowLifeTable(index, "notes.txt", windowTable, prefs);
  EXPECT_EQ(Explanation(), "The file is not a table that Corvex can read.");
  ReadMainLifeTable(index, "../LifeTables/NCHS US 2000 F", mainTable);
  EXPECT_EQ(Explanation(), "The life table could not be found: '../LifeTables/NCHS US 2000 F'.");
  ReadWindowLifeTable(index, "../LifeTables/NCHS US 2000 F", windowTable, prefs);
  EXPECT_EQ(Explanation(), "The table could not be read.");
  for (const auto& alert : fakes.alerts.shown)
    EXPECT_TRUE(alert.message == "No life tables found." || alert.message == "Error") << alert.message;
}
