// Property lists written by a standard tool (Python's plistlib, see
// tests/data/plist/make_standard_fixtures.py) read into the same tree from their XML form and
// from their binary form; and our binary lists convert back to the same XML lines.
#include <gtest/gtest.h>

#include <cmath>

#include "plist/base64.h"
#include "plist/bplist.h"
#include "plisttest.h"
#include "testpaths.h"

using namespace plisttest;

namespace {

const fs::path kData = fs::path(CORVEX_TEST_DATA_DIR) / "plist";

// Compares two trees entry by entry: same keys in the same order, same types, same texts (reals
// by value, data by content), and the same subtrees.
void ExpectSameTree(const plistDict& a, const plistDict& b, const std::string& where) {
  ASSERT_EQ(a.count(), b.count()) << where;
  for (int i = 0; i < a.count(); ++i) {
    const std::string key = a.KeyAt(i);
    const std::string at = where + ":" + key;
    EXPECT_EQ(key, b.KeyAt(i)) << at;
    const std::string type = a.GetType(key);
    EXPECT_EQ(type, b.GetType(key)) << at;
    if (type == "dict" || type == "array") {
      ASSERT_NE(a.ChildNamed(key), nullptr) << at;
      ASSERT_NE(b.ChildNamed(key), nullptr) << at;
      ExpectSameTree(*a.ChildNamed(key), *b.ChildNamed(key), at);
    } else if (type == "real") {
      EXPECT_EQ(std::stod(a.RawValue(key)), std::stod(b.RawValue(key))) << at;
    } else if (type == "data") {
      std::string da, db;
      EXPECT_TRUE(plistbase64::Decode(a.RawValue(key), da)) << at;
      EXPECT_TRUE(plistbase64::Decode(b.RawValue(key), db)) << at;
      EXPECT_EQ(da, db) << at;
    } else {
      EXPECT_EQ(a.RawValue(key), b.RawValue(key)) << at;
    }
  }
}

TEST(StandardToolTest, XmlFromAStandardToolReadsAsWritten) {
  plist p(kData / "standard.xml.plist");
  ASSERT_FALSE(p.error) << p.errorMessage;
  plistDict& r = p.root;
  EXPECT_EQ(r.GetString("Ampersand"), "Fish & Chips <large>");
  EXPECT_EQ(r.GetString("Accents"), "Caf\xC3\xA9 \xC3\xA0 la cr\xC3\xA8me \xE2\x82\xAC \xF0\x9F\x98\x80");
  EXPECT_EQ(r.GetString("Empty", "x"), "");
  EXPECT_EQ(r.GetInteger("Count"), 42);
  EXPECT_EQ(r.GetInteger("Negative"), -7);
  EXPECT_EQ(r.RawValue("Big"), "5000000000");
  EXPECT_DOUBLE_EQ(r.GetReal("Rate"), 2.5);
  EXPECT_TRUE(r.GetBoolean("On"));
  EXPECT_FALSE(r.GetBoolean("Off", true));
  const auto when = r.GetDate("When");
  ASSERT_TRUE(when);
  EXPECT_EQ(when->minute, 7);
  std::string blob;
  ASSERT_TRUE(plistbase64::Decode(r.GetData("Blob"), blob));
  ASSERT_EQ(blob.size(), 40u);
  EXPECT_EQ(blob[39], 39);
  EXPECT_EQ(r.child("Nothing").count(), 0);
  EXPECT_TRUE(r.child("NoItems").isArray);
  EXPECT_EQ(r.child("General").child("Window").GetInteger("Top"), 44);
  EXPECT_EQ(r.child("Currencies").index(1)->GetString("ISO"), "CHF");
  EXPECT_DOUBLE_EQ(r.child("Currencies").index(1)->GetReal("toEUR"), 1.2034);
  EXPECT_EQ(r.child("Months").GetString("2"), "March");
  EXPECT_FALSE(p.error) << p.errorMessage;
}

TEST(StandardToolTest, TheBinaryFormReadsIntoTheSameTree) {
  TempFolder folder;
  fs::copy_file(kData / "standard.binary.plist", folder / "b.plist");
  plist binary(folder / "b.plist");
  ASSERT_FALSE(binary.error) << binary.errorMessage;
  EXPECT_TRUE(binary.isBinary);
  plist xml(kData / "standard.xml.plist");
  ExpectSameTree(xml.root, binary.root, "root");
}

TEST(StandardToolTest, OurBinaryConvertsBackToTheSameLines) {
  const std::string xml = ReadAll(kData / "standard.xml.plist");
  std::string binary, back, reason;
  ASSERT_TRUE(bplist::FromXml(xml, binary, reason)) << reason;
  ASSERT_TRUE(bplist::ToXml(binary, back, reason)) << reason;
  // The standard tool writes the real 1.0 as "1.0", the converter as "1"; otherwise the lines
  // are the same.
  std::string expected = xml;
  expected.replace(expected.find("<real>1.0</real>"), 16, "<real>1</real>");
  EXPECT_EQ(back, expected);

  // And the standard tool's own binary gives those lines too.
  std::string fromTool;
  ASSERT_TRUE(bplist::ToXml(ReadAll(kData / "standard.binary.plist"), fromTool, reason)) << reason;
  EXPECT_EQ(fromTool, expected);
}

TEST(StandardToolTest, LargeListsUseWiderReferences) {
  std::string xml = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n\t<key>list</key>\n\t<array>\n";
  for (int i = 0; i < 70000; ++i) xml += "\t\t<integer>" + std::to_string(i * 7919 - 100000) + "</integer>\n";
  xml += "\t</array>\n\t<key>when</key>\n\t<date>1969-07-20T20:17:40Z</date>\n</dict>\n</plist>\n";
  std::string binary, back, reason;
  ASSERT_TRUE(bplist::FromXml(xml, binary, reason)) << reason;
  ASSERT_TRUE(bplist::ToXml(binary, back, reason)) << reason;
  TempFolder folder;
  WriteAll(folder / "a.plist", back);
  plist p(folder / "a.plist");
  EXPECT_EQ(p.root.child("list").count(), 70000);
  EXPECT_EQ(p.root.child("list").GetInteger("69999"), 69999 * 7919 - 100000);
  EXPECT_EQ(p.root.GetString("when"), "1969-07-20T20:17:40Z");
}

TEST(StandardToolTest, ConverterRefusals) {
  std::string out, reason;
  EXPECT_FALSE(bplist::FromXml("<plist>\n<array>\n</array>\n</plist>\n", out, reason));
  EXPECT_EQ(reason, "no root dictionary");
  EXPECT_FALSE(bplist::FromXml("<dict>\n<key>d</key>\n<data>!!</data>\n</dict>\n", out, reason));
  EXPECT_FALSE(bplist::FromXml("<dict>\n<key>d</key>\n<date>yesterday</date>\n</dict>\n", out, reason));
  EXPECT_FALSE(bplist::ToXml("bplist00", out, reason));
}

}  // namespace
