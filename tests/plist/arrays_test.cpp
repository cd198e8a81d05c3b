// Array nodes: appending, numbering by position, the array test.
#include <gtest/gtest.h>

#include "plisttest.h"

using namespace plisttest;

namespace {

// Adds an array under root and returns it by reference, so the appends in a test change the same
// tree that root holds and writes.
class ArraysTest : public TreeTest {
protected:
  plistDict& NewArray(const char* key) {
    root.AddArray(key);
    return root.child(key);
  }
};

TEST_F(ArraysTest, AppendedElementsAreNumberedInOrderAndWrittenWithoutKeys) {
  plistDict& a = NewArray("Months");
  for (const char* s : {"Jan", "Feb", "Mar"}) a.AppendString(s);
  // indexOf is the number of the element appended last, so after three appends it is 2, one less
  // than count().
  EXPECT_EQ(a.indexOf, 2);
  EXPECT_EQ(a.count(), 3);
  // KeyAt returns strings, so this joins "0", "1" and "2" instead of adding them.
  EXPECT_EQ(a.KeyAt(0) + a.KeyAt(1) + a.KeyAt(2), "012");
  EXPECT_EQ(a.GetString("1"), "Feb");
  EXPECT_EQ(Written(a), "\t<string>Jan</string>\n\t<string>Feb</string>\n\t<string>Mar</string>\n");
  EXPECT_FALSE(a.SearchFlag("0")) << "appended elements carry no search flag";
}

TEST_F(ArraysTest, EveryAppenderWritesItsType) {
  plistDict& a = NewArray("All");
  a.AppendInteger(-4);
  a.AppendDouble(0.1);
  a.AppendBoolean(false);
  a.AppendData("AAEC");
  a.AppendDate({2010, 12, 31, 23, 59, 58});
  a.AppendDict();
  a.AppendArray();
  EXPECT_EQ(Written(a),
            "\t<integer>-4</integer>\n"
            "\t<real>0.1</real>\n"
            "\t<false/>\n"
            "\t<data>\n\tAAEC\n\t</data>\n"
            "\t<date>2010-12-31T23:59:58Z</date>\n"
            "\t<dict/>\n"
            "\t<array/>\n");
  EXPECT_EQ(a.index(5)->name, "5");
  EXPECT_FALSE(a.index(5)->isArray);
  EXPECT_TRUE(a.index(6)->isArray);
  EXPECT_DOUBLE_EQ(a.GetDouble("1"), 0.1);
}

TEST_F(ArraysTest, RecordsAreBuiltAndReadBackByIndex) {
  plistDict& list = NewArray("Currencies");
  const char* iso[] = {"EUR", "CHF", "USD"};
  for (const char* code : iso) {
    list.AppendDict();
    // indexOf names the dictionary just appended, so each record has to be filled before the next
    // append moves it on.
    list.index(list.indexOf)->SetString("ISO", code);
  }
  plist back(folder / "x.plist");
  ReadBody(back, Written(root));
  plistDict& read = back.root.child("Currencies");
  ASSERT_EQ(read.count(), 3);
  for (int i = 0; i < read.count(); ++i) EXPECT_EQ(read.index(i)->GetString("ISO"), iso[i]) << i;
}

TEST_F(ArraysTest, AppendingToADictionaryChangesNothing) {
  plistDict& tables = root.child("Tables");
  tables.AppendInteger(1);
  EXPECT_EQ(p->errorMessage, "Tables is not an array");
  EXPECT_EQ(tables.count(), 0);
  EXPECT_FALSE(tables.CheckArray());
}

TEST_F(ArraysTest, AddArrayOfAnExistingKeyIsRefused) {
  EXPECT_TRUE(root.AddArray("List"));
  // Keys compare without regard to case, and the message carries the spelling of the refused call.
  EXPECT_FALSE(root.AddArray("list"));
  EXPECT_EQ(p->errorMessage, "Array exists: list already exists");
}

TEST_F(ArraysTest, AnAppendAfterAGapReplacesTheElementUnderTheCount) {
  plist read(folder / "x.plist");
  // The blank line between the strings uses up number 1, so "two" is stored under key "2" although
  // it is the second of two elements.
  ReadBody(read, "\t<key>a</key>\n\t<array>\n\t\t<string>zero</string>\n\n\t\t<string>two</string>\n\t</array>");
  plistDict& a = read.root.child("a");
  ASSERT_EQ(a.count(), 2);
  EXPECT_EQ(a.GetString("2"), "two");
  // An append takes count() as its key. That is 2 here, a key already held by "two", so the value
  // is replaced and the count stays at 2.
  a.AppendInteger(9);
  EXPECT_EQ(a.count(), 2);
  EXPECT_EQ(a.GetType("2"), "integer");
  EXPECT_EQ(a.RawValue("2"), "9");
}

TEST_F(ArraysTest, AGetterBeyondTheLastElementAddsOneAtTheEnd) {
  plistDict& a = NewArray("a");
  a.AppendString("x");
  // Reading a missing key with a default stores the default. The new entry keeps the key asked
  // for, so key "5" ends up at position 1.
  EXPECT_EQ(a.GetString("5", "new"), "new");
  EXPECT_EQ(a.KeyAt(1), "5");
}

}  // namespace
