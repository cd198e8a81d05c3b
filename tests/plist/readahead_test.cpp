// A property-list file read ahead on a thread of its own gives what reading it when taken gives.
#include <gtest/gtest.h>

#include "plist/plistreadahead.h"
#include "plisttest.h"

using namespace plisttest;

namespace {

const std::string kList =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
    "\t<key>Months</key>\n\t<array>\n\t\t<string>January</string>\n\t\t<string>February</string>\n\t</array>\n"
    "\t<key>name</key>\n\t<string>A &amp; B</string>\n</dict>\n</plist>\n";

// The document as its values, its header lines and its error show it.
std::string Shown(plist& p) {
  std::string shown = p.root.child("Months").GetString("0") + "|" + p.root.child("Months").GetString("1") + "|" +
                      p.root.GetString("name") + "|" + std::to_string(p.root.count()) + "|" +
                      (p.error ? "error " + p.errorMessage : "read");
  for (const std::string& line : p.Headers()) shown += "|" + line;
  return shown;
}

TEST(ReadAheadTest, TheFileStartedGivesTheDocumentReadingItNowGives) {
  TempFolder folder;
  const fs::path file = folder / "LocalizedStrings.plist";
  WriteAll(file, kList);
  plist now(file);
  PlistReadAhead ahead;
  ahead.Start(file);
  const std::unique_ptr<plist> taken = ahead.Take(file);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(Shown(*taken), Shown(now));
  EXPECT_EQ(Shown(*taken),
            "January|February|A & B|2|read|<?xml version=\"1.0\" encoding=\"UTF-8\"?>|"
            "<plist version=\"1.0\">|<dict>");
  EXPECT_EQ(taken->root.rootClass, taken.get()) << "the tree belongs to the document handed over";
}

TEST(ReadAheadTest, AMissingFileReadAheadIsReportedAsWhenReadNow) {
  TempFolder folder;
  const fs::path file = folder / "BankHolidays.plist";
  plist now(file);
  PlistReadAhead ahead;
  ahead.Start(file);
  const std::unique_ptr<plist> taken = ahead.Take(file);
  EXPECT_TRUE(taken->error);
  EXPECT_EQ(taken->errorMessage, now.errorMessage);
}

// Reading ahead is a shortcut only: another file, or none started, is read when taken.
TEST(ReadAheadTest, AnotherFileOrNoneStartedIsReadWhenTaken) {
  TempFolder folder;
  const fs::path started = folder / "a.plist", other = folder / "b.plist";
  WriteAll(started, kList);
  WriteAll(other, "<plist version=\"1.0\">\n<dict>\n\t<key>name</key>\n\t<string>other</string>\n</dict>\n</plist>\n");
  PlistReadAhead ahead;
  ahead.Start(started);
  EXPECT_EQ(ahead.Take(other)->root.GetString("name"), "other");
  EXPECT_EQ(ahead.Take(started)->root.GetString("name"), "A & B") << "the reading was taken once, then read anew";
  PlistReadAhead none;
  EXPECT_EQ(none.Take(started)->root.GetString("name"), "A & B");
}

// Start-up starts the same file twice, before and after the toolkit's set-up; a second start of
// another file replaces the first.
TEST(ReadAheadTest, ALaterStartOfAnotherFileReplacesTheReading) {
  TempFolder folder;
  const fs::path first = folder / "a.plist", second = folder / "b.plist";
  WriteAll(first, kList);
  WriteAll(second, "<plist version=\"1.0\">\n<dict>\n\t<key>name</key>\n\t<string>b</string>\n</dict>\n</plist>\n");
  PlistReadAhead ahead;
  ahead.Start(first);
  ahead.Start(first);
  EXPECT_EQ(ahead.Take(first)->root.GetString("name"), "A & B");
  ahead.Start(first);
  ahead.Start(second);
  EXPECT_EQ(ahead.Take(second)->root.GetString("name"), "b");
}

TEST(ReadAheadTest, AReadingNeverTakenEndsWithItsOwner) {
  TempFolder folder;
  const fs::path file = folder / "a.plist";
  WriteAll(file, kList);
  auto ahead = std::make_unique<PlistReadAhead>();
  ahead->Start(file);
  ahead->Start(file);
  ahead.reset();
  SUCCEED() << "destroyed while or after reading, without taking";
}

}  // namespace
