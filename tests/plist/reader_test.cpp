// The line reader of property-list bodies, with the cases where the store departs from the
// older reader on purpose:
// - "&amp;", "&quot;", "&apos;" and numeric references are decoded now, in values and keys
//   alike ("&amp;" used to stay as it stood, and keys were not decoded at all);
// - a self-closing value element is the empty value of its type (it used to open a value that
//   never closed, losing every later entry);
// - comments are passed over, on one line or several (they used to be read as elements);
// - lines indented by blanks read as lines indented by TABs (the blanks used to become part of
//   the tag, so that such a file read as one entry of type "  <key").
#include <gtest/gtest.h>

#include "plisttest.h"

using namespace plisttest;

namespace {

class ReaderTest : public ::testing::Test {
protected:
  TempFolder folder;
  std::unique_ptr<plist> p = EmptyTree(folder);
  plistDict& Read(const std::string& body) {
    ReadBody(*p, body);
    return p->root;
  }
};

struct ValueCase {
  const char* what;
  const char* body;
  const char* key;
  const char* type;
  const char* value;
};

TEST_F(ReaderTest, ValuesAndTheirTexts) {
  const ValueCase cases[] = {
      {"key and value on one line", "<key>a</key><string>b</string>", "a", "string", "b"},
      {"key and value on two lines", "\t<key>a</key>\n\t<string>b</string>", "a", "string", "b"},
      {"closing tag right after the opening tag", "<key>e</key>\n<string></string>", "e", "string", ""},
      {"false", "<key>f</key>\n<false/>", "f", "boolean", "false"},
      {"true", "<key>t</key>\n<true/>", "t", "boolean", "true"},
      {"leading zeros kept", "<key>n</key>\n<integer>0012</integer>", "n", "integer", "0012"},
      {"brackets decoded", "<key>s</key>\n<string>&lt;b&gt;</string>", "s", "string", "<b>"},
      {"ampersand decoded (changed case)", "<key>s</key>\n<string>a &amp; b</string>", "s", "string", "a & b"},
      {"quotes and apostrophes decoded", "<key>s</key>\n<string>&quot;x&apos;</string>", "s", "string", "\"x'"},
      {"numeric references decoded", "<key>s</key>\n<string>&#233;&#x20AC;</string>", "s", "string",
       "\xC3\xA9\xE2\x82\xAC"},
      {"a lone ampersand written by older releases stays", "<key>s</key>\n<string>Fish & Chips &x;</string>", "s",
       "string", "Fish & Chips &x;"},
      {"unknown element kept as a type", "<key>d</key>\n<double>1.5</double>", "d", "double", "1.5"},
      {"two lines, closed on the second", "<key>m</key>\n<string>line 1\nline 2</string>", "m", "string",
       "line 1\rline 2"},
      {"closing tag alone on a third line", "<key>m</key>\n<string>line 1\nline 2\n</string>", "m", "string",
       "line 1\rline 2\r"},
      {"continuation lines lose their TABs", "<key>m</key>\n<string>a\n\t\tb</string>", "m", "string", "a\rb"},
      {"empty line inside a value", "<key>m</key>\n<string>a\n\nb</string>", "m", "string", "a\r\rb"},
      {"data over three lines", "<key>d</key>\n<data>\n\tAAEC\n</data>", "d", "data", "AAEC"},
      {"data lines run together", "<key>d</key>\n<data>\nAAEC\nAwQF\n</data>", "d", "data", "AAECAwQF"},
      {"self-closing string (changed case)", "<key>s</key>\n<string/>", "s", "string", ""},
      {"self-closing integer (changed case)", "<key>i</key>\n<integer/>", "i", "integer", ""},
      {"tags ignore letter case", "<KEY>k</KEY>\n<String>v</String>", "k", "String", "v"},
  };
  for (const ValueCase& c : cases) {
    plistDict& root = Read(c.body);
    EXPECT_EQ(root.GetType(c.key), c.type) << c.what;
    EXPECT_EQ(root.RawValue(c.key), c.value) << c.what;
  }
}

TEST_F(ReaderTest, KeysAreDecoded) {
  plistDict& root = Read("<key>&lt;a &amp; b&gt;</key>\n<integer>1</integer>");
  EXPECT_EQ(root.KeyAt(0), "<a & b>");
}

TEST_F(ReaderTest, EntriesAfterASelfClosingValueAreKept) {
  plistDict& root = Read("<key>s</key>\n<string/>\n<key>n</key>\n<integer>5</integer>\n<key>r</key>\n<real/>");
  EXPECT_EQ(root.count(), 3);
  EXPECT_EQ(root.GetInteger("n"), 5);
  EXPECT_EQ(root.GetType("r"), "real");
}

TEST_F(ReaderTest, CommentsArePassedOver) {
  plistDict& root = Read(
      "<!-- one line -->\n"
      "<key>a</key><!-- after -->\n"
      "<string>x</string>\n"
      "<!-- several\n"
      "<key>lost</key>\n"
      "lines -->\n"
      "<key>list</key>\n"
      "<array>\n"
      "\t<string>0</string>\n"
      "\t<!-- not an element -->\n"
      "\t<string>1</string>\n"
      "</array>\n"
      "<key>b</key>\n<integer>2</integer>");
  EXPECT_EQ(root.GetString("a"), "x");
  EXPECT_FALSE(root.Exists("lost"));
  EXPECT_EQ(root.GetInteger("b"), 2);
  plistDict& list = root.child("list");
  EXPECT_EQ(list.count(), 2);
  EXPECT_EQ(list.GetString("1"), "1");
}

TEST_F(ReaderTest, EmptyDictAndArrayChildrenLeaveTheParentOpen) {
  plistDict& root = Read(
      "<key>d</key>\n<dict/>\n<key>a</key>\n<array/>\n<key>p</key>\n<dict></dict>\n"
      "<key>after</key>\n<string>x</string>");
  EXPECT_EQ(root.GetType("d"), "dict");
  EXPECT_EQ(root.child("d").count(), 0);
  EXPECT_TRUE(root.child("a").isArray);
  EXPECT_EQ(root.child("p").count(), 0);
  EXPECT_EQ(root.GetString("after"), "x");
  EXPECT_EQ(root.count(), 4);
}

TEST_F(ReaderTest, ArraysNumberTheirLines) {
  plistDict& root = Read(
      "<key>a</key>\n<array>\n<string>x</string>\n\n<string>y</string>\n<string>p</string><string>q</string>\n"
      "<dict>\n<key>k</key>\n<integer>1</integer>\n</dict>\n</array>\n<key>z</key>\n<true/>");
  plistDict& a = root.child("a");
  EXPECT_EQ(a.KeyAt(0), "0");
  EXPECT_EQ(a.KeyAt(1), "2") << "a blank line leaves a gap";
  EXPECT_EQ(a.GetString("3"), "q") << "two elements on one line give the later one";
  ASSERT_NE(a.index(4), nullptr);
  EXPECT_EQ(a.index(4)->name, "4");
  EXPECT_EQ(a.index(4)->GetInteger("k"), 1);
  EXPECT_TRUE(root.GetBoolean("z"));
}

TEST_F(ReaderTest, NestedDictionaries) {
  plistDict& root = Read(
      "\t<key>General</key>\n\t<dict>\n\t\t<key>Window</key>\n\t\t<dict>\n\t\t\t<key>Left</key>\n"
      "\t\t\t<integer>10</integer>\n\t\t</dict>\n\t\t<key>Name</key>\n\t\t<string>Main</string>\n\t</dict>\n"
      "\t<key>Top</key>\n\t<integer>3</integer>");
  plistDict& general = root.child("General");
  EXPECT_EQ(general.child("Window").GetInteger("Left"), 10);
  EXPECT_EQ(general.child("Window").parent, &general);
  EXPECT_EQ(general.child("Window").rootClass, p.get());
  EXPECT_EQ(general.GetString("Name"), "Main");
  EXPECT_EQ(root.GetInteger("Top"), 3);
}

TEST_F(ReaderTest, BlankIndentationIsStrippedAsTabsAre) {
  plistDict& root = Read("  <key>a</key>\n  <string>b</string>\n \t <key>m</key>\n  <string>one\n  two</string>");
  EXPECT_EQ(root.RawValue("a"), "b");
  EXPECT_EQ(root.RawValue("m"), "one\r  two") << "blanks inside a value over several lines stay";
  EXPECT_EQ(root.count(), 2);
}

TEST_F(ReaderTest, AStreamEndingInsideANestedDictKeepsWhatWasRead) {
  PlistLineReader in("<key>a</key>\n<dict>\n<key>b</key>\n<dict>\n<key>c</key>\n<integer>1</integer>");
  p->root.Load(&in, "root", false, nullptr, p.get(), true);
  EXPECT_EQ(p->root.child("a").child("b").GetInteger("c"), 1);
  EXPECT_TRUE(in.AtEnd());
}

TEST_F(ReaderTest, AValueThatNeverClosesIsNotStored) {
  plistDict& root = Read("<key>s</key>\n<string>open");
  EXPECT_EQ(root.GetType("s"), "string");
  EXPECT_FALSE(root.HasValue("s"));
}

TEST_F(ReaderTest, LStripNonPrintingChars) {
  EXPECT_EQ(plistDict::LStripNonPrintingChars("\t\t<key>"), "<key>");
  EXPECT_EQ(plistDict::LStripNonPrintingChars("  <key>"), "  <key>");
  EXPECT_EQ(plistDict::LStripNonPrintingChars("\t\r\n\x01"), "");
  EXPECT_EQ(plistDict::LStripNonPrintingChars(""), "");
}

TEST_F(ReaderTest, LinesEndAtLfCrOrCrLf) {
  for (const char* end : {"\n", "\r", "\r\n"}) {
    const std::string body = std::string("<key>a</key>") + end + "<integer>1</integer>" + end + "<key>b</key>" + end +
                             "<integer>2</integer>" + end + "</dict>" + end + "</plist>";
    PlistLineReader in(body);
    p->root.Load(&in, "root", false, nullptr, p.get(), true);
    EXPECT_EQ(p->root.GetInteger("b"), 2) << "line end " << static_cast<int>(end[0]);
  }
}

TEST_F(ReaderTest, DeepNestingEndsWithoutExhaustingTheStack) {
  std::string body;
  for (int i = 0; i < 100000; ++i) body += "<key>k</key>\n<dict>\n";
  plistDict& root = Read(body);
  EXPECT_TRUE(root.Exists("k"));
}

}  // namespace
