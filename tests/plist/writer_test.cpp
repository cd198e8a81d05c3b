// The writer of property-list bodies and the dump. Departing on purpose from the older writer:
// "&" is written "&amp;" and keys are encoded like values, so that the files are well-formed
// XML for the standard tools.
#include <gtest/gtest.h>

#include "platform/fakes.h"
#include "plisttest.h"

using namespace plisttest;

namespace {

using WriterTest = TreeTest;

// Written returns just the entries, with no element around them, so an empty tree gives empty
// text. Its second argument is the number of tabs before each entry; left out, it is one, as the
// root's lines show. The entries of a nested dict stand one tab deeper than the dict.
TEST_F(WriterTest, EntriesAtTheirLevel) {
  EXPECT_EQ(Written(root), "");
  root.SetInteger("n", 12);
  EXPECT_EQ(Written(root), "\t<key>n</key>\n\t<integer>12</integer>\n");
  root.child("d").SetString("s", "x");
  EXPECT_EQ(Written(root.child("d"), 0), "<key>s</key>\n<string>x</string>\n");
  EXPECT_EQ(Written(root),
            "\t<key>n</key>\n\t<integer>12</integer>\n"
            "\t<key>d</key>\n\t<dict>\n\t\t<key>s</key>\n\t\t<string>x</string>\n\t</dict>\n");
}

// Reading takes the text "true" as true and "yes" as false. The writer then puts the value into
// the element's name, so the text that was read is not kept.
TEST_F(WriterTest, BooleanTextsOtherThanTrueAreFalse) {
  ReadBody(*p, "<key>b</key>\n<boolean>yes</boolean>\n<key>c</key>\n<boolean>true</boolean>");
  EXPECT_EQ(Written(root), "\t<key>b</key>\n\t<false/>\n\t<key>c</key>\n\t<true/>\n");
}

TEST_F(WriterTest, KeysAndValuesAreEncoded) {
  root.SetString("a<b>&c", "Fish & Chips <large>");
  EXPECT_EQ(Written(root), "\t<key>a&lt;b&gt;&amp;c</key>\n\t<string>Fish &amp; Chips &lt;large&gt;</string>\n");
  // Text that already looks encoded is encoded once more, so that a reader gets back the same four
  // characters and not a bracket.
  EXPECT_EQ(plistDict::BracketsToCode("&lt;"), "&amp;lt;");
}

TEST_F(WriterTest, DataOnThreeLines) {
  root.child("d").SetData("blob", "AAEC");
  EXPECT_EQ(Written(root.child("d"), 2), "\t\t<key>blob</key>\n\t\t<data>\n\t\tAAEC\n\t\t</data>\n");
}

TEST_F(WriterTest, TreesReadBackIdentical) {
  root.SetString("Name", "Corvex & Co <test> \"q\" 'a' &amp; &lt;");
  root.SetString("Lines", "first\rsecond\r\rfourth");
  root.SetString("Accents", "Caf\xC3\xA9 \xE2\x82\xAC");
  root.SetInteger("Count", -12);
  root.SetReal("Rate", 2.5);
  root.SetBoolean("On", true);
  root.SetBoolean("Off", false);
  root.SetDate("When", {2009, 3, 5, 9, 7, 3});
  root.SetData("Blob", "AAECAwQ=");
  root.SetString("Empty", "");
  root.SetString("<key> & more", "v");
  root.AddChild("EmptyDict");
  root.AddArray("EmptyArray");
  root.AddArray("List");
  plistDict& list = root.child("List");
  list.AppendString("a");
  list.AppendDict();
  list.index(1)->SetInteger("x", 1);
  list.AppendArray();
  list.index(2)->AppendBoolean(false);
  root.child("General").child("Window").SetInteger("Left", 4);

  const std::string first = Written(root);
  EXPECT_EQ(first.find('\r'), std::string::npos) << "the lines of a value are written ended by LF";
  plist back(folder / "none.plist");
  ReadBody(back, first);
  // Both texts come from the same writer and could agree on a wrongly decoded value, so the checks
  // below compare single values with what was set.
  EXPECT_EQ(Written(back.root), first);
  EXPECT_EQ(back.root.GetString("Name"), root.GetString("Name"));
  // The LF between the written lines becomes CR again on reading, and the two CRs in a row keep
  // the empty third line.
  EXPECT_EQ(back.root.GetString("Lines"), "first\rsecond\r\rfourth");
  EXPECT_EQ(back.root.GetString("<key> & more"), "v");
  EXPECT_EQ(back.root.child("List").index(2)->GetBoolean("0"), false);
}

// Entries made by the setters are marked search, the entry that came from reading nosearch, and
// the element inside the array gets no mark. Dump adds behind the clipboard's text, which is why
// the text is cleared before the second dump.
TEST_F(WriterTest, DumpMarksSearchFlagsAndAppendsToTheClipboard) {
  platform::FakeServices fakes;
  fakes.clipboard.text = "before\n";
  root.SetString("a", "x");
  root.AddArray("list");
  root.child("list").AppendString("e");
  root.Dump(1);
  EXPECT_EQ(fakes.clipboard.text,
            "before\n\t<key>a</key>\n\t<search/>\n\t<string>x</string>\n"
            "\t<key>list</key>\n\t<search/>\n\t<array>\n\t\t<string>e</string>\n\t</array>\n");
  plist read(folder / "none.plist");
  ReadBody(read, "<key>r</key>\n<string>x</string>");
  fakes.clipboard.text.clear();
  read.root.Dump(0);
  EXPECT_EQ(fakes.clipboard.text, "<key>r</key>\n<nosearch/>\n<string>x</string>\n");
}

}  // namespace
