// The life-table viewer: its list and the commands on it, its layout and placement, which table
// it chooses as it opens and as the country changes, and an unreadable table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "formatting/globalsandconstants.h"
#include "lifetables/lifetablereaders.h"
#include "lifetables/wlifetable.h"
#include "platform/menu.h"
#include "prefs/preferences.h"
#include "texts/popuplists.h"
#include "widgets/desktopfakes.h"
#include "widgets/mwindowstuff.h"
#include "wlifetablefixture.h"

TEST_F(WLifeTableTest, OneRowTableShowsItsAgeAfterAPlus) {
  // The second argument is the number of rows in each file. With one row, the first age is also
  // the last, so age 0 carries the plus.
  Tables({"NCHS US 2010 F"}, 1);
  WLifeTable& w = Open();
  ASSERT_EQ(w.ListLifeTable.ListCount(), 1);
  EXPECT_EQ(w.ListLifeTable.Cell(0, 0), "+0");
  EXPECT_EQ(w.OutSource.Text(), "Source S");
  EXPECT_EQ(w.OutDescription.Text(), "Desc D");
  EXPECT_EQ(w.OutAbbreviation.Text(), "NCHS US 2010 F");
  EXPECT_EQ(w.Title(), "Life Tables");
}

// The file's name, shown beside the pop-ups, reads as stored: a direction control in it shows as
// a mark; the table is still read from that file.
TEST_F(WLifeTableTest, TheFileNameReadsAsStored) {
  Tables({"NCHS\u202Egnp US 2010 F"}, 1);
  WLifeTable& w = Open();
  // The preference keeps the raw character because the table is read by this name; the marked
  // spelling would name no file.
  EXPECT_EQ(prefs.lifeTable, "NCHS\u202Egnp US 2010 F");
  EXPECT_EQ(w.OutAbbreviation.Text(), "NCHS[U+202E]gnp US 2010 F");
  EXPECT_EQ(w.ListLifeTable.ListCount(), 1);
}

TEST_F(WLifeTableTest, ListShowsSevenRightAlignedColumnsWithTheLastAgeMarked) {
  Tables({"NCHS US 2010 F"}, 3);
  WLifeTable& w = Open();
  const platform::ListBox& list = w.ListLifeTable;
  ASSERT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.ColumnWidths(), "45, 85*, 75*, 85*, 85*, 100*, 60*");
  const Strings headings{"Age", "lx", "dx", "qx", "Lx", "Tx", "ex"};
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(list.Heading(c), headings[static_cast<size_t>(c)]) << c;
    EXPECT_EQ(list.ColumnAlignment(c), platform::Align::Right) << c;
  }
  // Only the last row has the plus, since its age stands for everyone from that age on.
  EXPECT_EQ((Strings{list.Cell(0, 0), list.Cell(1, 0), list.Cell(2, 0)}), (Strings{"0", "1", "+2"}));
  // qx with the decimals the file writes, ex with two.
  EXPECT_EQ(list.Cell(1, 3), "0.006");
  EXPECT_EQ(list.Cell(1, 6), "75.25");
}

TEST_F(WLifeTableTest, CopyEndsEveryCellWithTabAndDragLeavesItBeforeTheReturn) {
  Tables({"NCHS US 2010 F"}, 3);
  WLifeTable& w = Open();
  // A known text, so that a copy that wrongly writes, even an empty string, is noticed.
  fakes.clipboard.text = "before";
  EXPECT_FALSE(Enabled("EditCopy")) << "no row selected";
  router.Choose("EditCopy");
  EXPECT_EQ(fakes.clipboard.text, "before") << "nothing selected leaves the clipboard";

  // Rows 0 and 2 are selected and row 1 is left out, so the copy has to pick by selection and not
  // take a block.
  w.ListLifeTable.SetSelected(0, true);
  w.ListLifeTable.SetSelected(2, true);
  EXPECT_TRUE(Enabled("EditCopy"));
  router.Choose("EditCopy");
  // Seven cells, each with a tab after it, then the return: two rows make 14 tabs.
  std::string expected;
  for (int r : {0, 2}) {
    for (int c = 0; c < 7; ++c) expected += w.ListLifeTable.Cell(r, c) + "\t";
    expected += "\n";
  }
  EXPECT_EQ(fakes.clipboard.text, expected);
  EXPECT_EQ(std::count(expected.begin(), expected.end(), '\t'), 14);

  platform::DragItem item;
  // The drag starts on row 0 but carries both selected rows, as the two returns counted below
  // show.
  EXPECT_TRUE(w.ListLifeTable.DragRow(item, 0));
  std::string dragged = expected;
  // Builds the dragged form from the copied one by removing the tab before each return: 14 tabs
  // less one per row leaves 12.
  for (size_t at; (at = dragged.find("\t\n")) != std::string::npos;) dragged.erase(at, 1);
  EXPECT_EQ(item.text, dragged);
  EXPECT_EQ(std::count(item.text.begin(), item.text.end(), '\t'), 12);
  EXPECT_EQ(std::count(item.text.begin(), item.text.end(), '\n'), 2);
}

TEST_F(WLifeTableTest, SelectAllAndTheHeadingPress) {
  Tables({"NCHS US 2010 F"}, 3);
  WLifeTable& w = Open();
  router.Choose("EditSelectAll");
  EXPECT_EQ(w.ListLifeTable.SelCount(), 3);
  // A press on the heading row (16 pixels high) is taken over: nothing sorts or selects.
  EXPECT_TRUE(w.ListLifeTable.MouseDown(30, 0));
  EXPECT_TRUE(w.ListLifeTable.MouseDown(30, 16));
  // Pixel 16 still belongs to the heading and 17 is the first below it. False means the press was
  // not taken over, so the list goes on to handle it.
  EXPECT_FALSE(w.ListLifeTable.MouseDown(30, 17));
  EXPECT_EQ(w.ListLifeTable.SortedColumn(), -1);
}

TEST_F(WLifeTableTest, LanguageMovesThePopupsAndTheTexts) {
  Tables({"HMD IT 2009 F", "NCHS US 2010 F"});
  struct Case {
    const char* code;
    int popups;
  } cases[] = {{"en", 110}, {"it", 136}, {"fr", 130}, {"de", 110}, {"nl", 110}};
  // The language is set before the window opens, and the window is closed again at the end of each
  // pass, so every language gets its own layout.
  for (const Case& c : cases) {
    texts::SetCurrentLanguage(c.code);
    WLifeTable& w = Open();
    EXPECT_EQ(w.PopupLifeTableCountry.Left(), c.popups) << c.code;
    EXPECT_EQ(w.PopupLifeTableYear.Left(), c.popups) << c.code;
    // The texts start 6 pixels right of the pop-ups, and their width has to give way to keep the
    // right edge at 541: Italian starts at 142 and leaves 399, English starts at 116 and leaves
    // 425.
    EXPECT_EQ(w.OutSource.Left(), c.popups + 6) << c.code;
    EXPECT_EQ(w.OutDescription.Left(), c.popups + 6) << c.code;
    // Their right edges stay inside the window.
    EXPECT_EQ(w.OutSource.Left() + w.OutSource.Width(), 541) << c.code;
    EXPECT_EQ(w.OutDescription.Left() + w.OutDescription.Width(), 541) << c.code;
    w.Close();
  }
}

TEST_F(WLifeTableTest, PlacementCentresEveryOpeningUnlessTheStoredOneApplies) {
  Tables({"NCHS US 2010 F"});
  // The second pass opens after the first has stored other bounds, which shows that storing alone
  // does not change where the window opens.
  for (int opening = 0; opening < 2; ++opening) {
    WLifeTable& w = Open();
    // The main screen's available width is 1440.
    EXPECT_EQ(w.Left(), (1440 - 560) / 2) << opening;
    EXPECT_EQ(w.Width(), 560) << opening;
    EXPECT_EQ(w.Height(), 453) << opening;
    EXPECT_TRUE(prefs.windowPlaces.lifeTableNamesShown);
    // Closing stores these bounds in slot 2 as left, top, width and height.
    w.SetBounds(30, 200, 600, 400);
    w.Close();
    EXPECT_EQ(prefs.windowPlaces.windowSize[2], (std::array<std::int32_t, 4>{30, 200, 600, 400})) << opening;
    EXPECT_FALSE(prefs.windowPlaces.lifeTableNamesShown);
  }
  // The flag makes the stored bounds count; without it the passes above were centred although slot
  // 2 was filled.
  prefs.windowPosition[2] = true;
  prefs.windowPlaces.windowSize[2] = {40, 120, 580, 350};
  WLifeTable& w = Open();
  EXPECT_EQ(w.Left(), 40);
  EXPECT_EQ(w.Top(), 120);
  EXPECT_EQ(w.Width(), 580);
  EXPECT_EQ(w.Height(), 350);
}

TEST_F(WLifeTableTest, SaveCommandsNeedRowsAndPrintStaysOn) {
  Tables({"NCHS US 2010 F"});
  Open();
  EXPECT_TRUE(Enabled("FileSaveResults"));
  EXPECT_TRUE(Enabled("FilePrintResults"));
  EXPECT_EQ(bar.Find("FileSaveResults")->Text(), "Save Table...");
  EXPECT_EQ(bar.Find("FilePrintResults")->Text(), "Print Table...");
  WLifeTable::ResetForTests();
  // Replaces the good table by one with two lines and no ages. The name stays in the index, so the
  // window still opens on it, but with an empty list.
  folder.Write("NCHS US 2010 F", "only\nheadings\n");
  WLifeTable& w = Open();
  EXPECT_EQ(w.ListLifeTable.ListCount(), 0);
  for (const char* name : {"FileSaveResults", "FileSaveAsExcelDocument", "FileSaveAsWordDocument"})
    EXPECT_FALSE(Enabled(name)) << name;
  // Printing and Select All do not depend on rows, unlike the save commands above.
  EXPECT_TRUE(Enabled("FilePrintResults"));
  EXPECT_TRUE(Enabled("EditSelectAll"));
}

TEST_F(WLifeTableTest, ARefusedTableEmptiesTheList) {
  Tables({"NCHS US 2010 F", "NCHS US 2009 F"}, 3);
  // Two good rows come before the one with "nan". The whole table is refused, so not even the good
  // rows may appear.
  folder.Write("NCHS US 2009 F", TableFile(2) + "5\tnan\t0\t0.5\t0\t0\t0\n");
  WLifeTable& w = Open();
  ASSERT_EQ(w.ListLifeTable.ListCount(), 3);
  // Selects the rows of the good table, so that the later copy would show if any of them survived
  // the refusal.
  router.Choose("EditSelectAll");
  w.PopupLifeTableYear.SetTable("NCHS US 2009 F");
  EXPECT_FALSE(fakes.alerts.shown.empty()) << "the reader's alert";
  // The choice moves to the refused table all the same: pop-ups and preference name it, while the
  // list and the source stay empty.
  EXPECT_EQ(Choice(w), "United States | 2009 F | NCHS US 2009 F");
  EXPECT_EQ(w.ListLifeTable.ListCount(), 0);
  EXPECT_EQ(w.OutSource.Text(), "");
  fakes.clipboard.text = "before";
  router.Choose("EditSelectAll");
  router.Choose("EditCopy");
  EXPECT_EQ(fakes.clipboard.text, "before");
  EXPECT_FALSE(Enabled("FileSaveResults"));
  // Back on a good table, its rows show again.
  w.PopupLifeTableYear.SetTable("NCHS US 2010 F");
  EXPECT_EQ(w.ListLifeTable.ListCount(), 3);
}

// A remembered name is tried in steps: the table itself, then the first row of its country, then
// the default country. A name that cannot be taken apart goes straight to the last step.
TEST_F(WLifeTableTest, OpeningChoosesFromTheRememberedName) {
  const Strings index{"NCHS US 2010 F", "NCHS US 2010 M", "NCHS US 2005 M", "HMD IT 2009 F", "HMD AU 2005 F"};
  struct Case {
    const char* remembered;
    const char* expected;
  } cases[] = {
      // First start: the language's default country, its first row, remembered from now on.
      {"", "United States | 2010 F | NCHS US 2010 F"},
      {"NCHS US 2005 M", "United States | 2005 M | NCHS US 2005 M"},
      {"HMD IT 2009 F", "Italy | 2009 F | HMD IT 2009 F"},
      // A table the index no longer has, of a country that still has tables.
      {"HMD IT 2003 M", "Italy | 2009 F | HMD IT 2009 F"},
      // A country without tables.
      {"HMD FR 2005 F", "United States | 2010 F | NCHS US 2010 F"},
      {"not a name", "United States | 2010 F | NCHS US 2010 F"},
  };
  Tables(index);
  for (const Case& c : cases) {
    prefs.lifeTable = c.remembered;
    WLifeTable& w = Open();
    EXPECT_EQ(Choice(w), c.expected) << "remembered '" << c.remembered << "'";
    // The preference is rewritten with what was really chosen: after "not a name" it holds "NCHS
    // US 2010 F".
    EXPECT_EQ(w.OutAbbreviation.Text(), prefs.lifeTable) << c.remembered;
    EXPECT_EQ(w.ListLifeTable.ListCount(), 2) << c.remembered;
    w.Close();
  }
}

TEST_F(WLifeTableTest, ChangingCountryKeepsYearAndGenderWhereItCan) {
  Tables({"NCHS US 2010 F", "NCHS US 2010 M", "NCHS US 2005 F", "NCHS US 2005 M", "HMD IT 2009 F", "HMD IT 2009 M",
          "HMD IT 2005 M", "HMD AU 2005 F"});
  // Year and gender together come first: 2005 M is found in Italy. If that pair is missing, the
  // gender outranks the year: from 2005 F the choice is 2009 F, although Italy has a 2005 M. From
  // 2010 M it is 2009 M, not the first row.
  struct Case {
    const char* from;
    const char* country;
    const char* expected;
  } cases[] = {
      {"NCHS US 2005 M", "Italy", "Italy | 2005 M | HMD IT 2005 M"},
      {"NCHS US 2010 M", "Italy", "Italy | 2009 M | HMD IT 2009 M"},
      {"NCHS US 2010 F", "Italy", "Italy | 2009 F | HMD IT 2009 F"},
      {"NCHS US 2005 F", "Italy", "Italy | 2009 F | HMD IT 2009 F"},
      // A pop-up of one row: that row for either gender.
      {"NCHS US 2010 M", "Australia", "Australia | 2005 F | HMD AU 2005 F"},
      {"HMD IT 2005 M", "United States", "United States | 2005 M | NCHS US 2005 M"},
  };
  for (const Case& c : cases) {
    prefs.lifeTable = c.from;
    WLifeTable& w = Open();
    // The row is looked up by its text, because its number depends on which countries have tables.
    // If the name is missing, -1 stops the test before it selects anything.
    int shown = -1;
    for (int r = 0; r < w.PopupLifeTableCountry.ListCount(); ++r)
      if (w.PopupLifeTableCountry.List(r) == c.country) shown = r;
    ASSERT_GE(shown, 0) << c.country;
    w.PopupLifeTableCountry.SetListIndex(shown);
    EXPECT_EQ(Choice(w), c.expected) << "from " << c.from << " to " << c.country;
    EXPECT_EQ(w.OutAbbreviation.Text(), prefs.lifeTable) << c.from;
    w.Close();
  }
}

TEST_F(WLifeTableTest, ChoosingTheSelectedCountryOrYearAgainChangesNothing) {
  Tables({"NCHS US 2010 F", "NCHS US 2005 M", "HMD IT 2009 F"});
  prefs.lifeTable = "NCHS US 2005 M";
  WLifeTable& w = Open();
  // The selected row serves as a witness: rebuilding the list would drop the selection even if the
  // same table came back.
  w.ListLifeTable.SetSelected(1, true);
  const int yearRows = w.PopupLifeTableYear.ListCount();
  w.PopupLifeTableCountry.SetListIndex(w.PopupLifeTableCountry.ListIndex());
  w.PopupLifeTableYear.SetListIndex(w.PopupLifeTableYear.ListIndex());
  EXPECT_EQ(Choice(w), "United States | 2005 M | NCHS US 2005 M");
  EXPECT_EQ(w.PopupLifeTableYear.ListCount(), yearRows);
  EXPECT_TRUE(w.ListLifeTable.Selected(1)) << "the list was not rebuilt";
}

TEST_F(WLifeTableTest, TheChoiceOutlivesTheWindow) {
  Tables({"NCHS US 2010 F", "NCHS US 2005 M", "HMD IT 2009 F"});
  WLifeTable& first = Open();
  first.PopupLifeTableYear.SetTable("NCHS US 2005 M");
  first.Close();
  // Once closed, the window is no longer registered as open, so the next Open has to take its
  // choice from the preference and not from a window still standing.
  EXPECT_EQ(WLifeTable::OpenWindow(), nullptr);
  WLifeTable& second = Open();
  EXPECT_EQ(Choice(second), "United States | 2005 M | NCHS US 2005 M");
}
