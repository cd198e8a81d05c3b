// Damaged and hostile property lists, each a seed of a fuzz corpus (made by
// tests/data/plist/make_damaged_fixtures.py): what the reader makes of each, that a refused file
// stays as it was on disk, and that what a save writes is well-formed XML that reads back to the
// same tree.
#include <gtest/gtest.h>

#include <functional>
#include <pugixml.hpp>

#include "base/utf8.h"
#include "platform/fakes.h"
#include "plist/bplist.h"
#include "plisttest.h"
#include "testpaths.h"

using namespace plisttest;

namespace {

const fs::path kCorpus = fs::path(CORVEX_SOURCE_DIR) / "fuzz" / "corpus";
const std::string kR = "\xEF\xBF\xBD";  // U+FFFD

// Why the text is no well-formed XML property list; empty when it is one.
std::string XmlFault(const std::string& text) {
  if (!platform::utf8::IsValid(text)) return "ill-formed UTF-8";
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
      return "control character " + std::to_string(static_cast<int>(c));
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) return parsed.description();
  const char* types[] = {"plist", "dict", "array", "key", "string", "integer", "real", "true", "false", "date", "data"};
  std::string unknown;
  std::function<void(pugi::xml_node)> walk = [&](pugi::xml_node node) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
      if (c.type() != pugi::node_element) continue;
      if (std::find_if(std::begin(types), std::end(types), [&](const char* t) { return std::string(t) == c.name(); }) ==
          std::end(types))
        unknown = c.name();
      walk(c);
    }
  };
  walk(doc);
  return unknown.empty() ? std::string() : "element <" + unknown + ">";
}

// The XML of a saved file, converted first when it is binary.
std::string SavedXml(const fs::path& file) {
  const std::string bytes = ReadAll(file);
  if (!bplist::IsBinary(bytes)) return bytes;
  std::string xml, reason;
  EXPECT_TRUE(bplist::ToXml(bytes, xml, reason)) << file << ": " << reason;
  return xml;
}

// The tree of the tab-indented list that the damaged lists around it must read as.
std::string TabIndentedTree() {
  TempFolder f;
  fs::copy_file(kCorpus / "plist_xml" / "tab_indented.plist", f / "t.plist");
  plist p(f / "t.plist");
  return Written(p.root);
}

struct Case {
  const char* fixture;
  const char* outcome;
  bool refused;
  // Checks the tree as read back after a save (for a refused file, as loaded).
  std::function<void(plist&, const std::string& what)> check;
};

TEST(DamagedFilesTest, EachFixtureReadsAsWrittenBeside) {
  platform::FakeServices fakes;
  const std::string twin = TabIndentedTree();
  ASSERT_NE(twin.find("<key>After</key>"), std::string::npos) << twin;
  auto readsAsTwin = [&](plist& p, const std::string& what) { EXPECT_EQ(Written(p.root), twin) << what; };
  auto value = [](const char* key, std::string expected) {
    return [key, expected](plist& p, const std::string& what) {
      EXPECT_EQ(p.root.RawValue(key), expected) << what << ", key " << key;
      EXPECT_EQ(p.root.RawValue("After"), "2") << what << ": the entry after it";
    };
  };
  auto unreadableDate = [](plist& p, const std::string& what) {
    EXPECT_EQ(p.root.RawValue("Before"), "kept") << what;
    EXPECT_EQ(p.root.GetType("When"), "date") << what;
    EXPECT_FALSE(p.root.GetDate("When", {2000, 1, 1, 0, 0, 0}).has_value()) << what;
    EXPECT_TRUE(p.error) << what;
    EXPECT_EQ(p.root.GetInteger("After"), 2) << what;
  };
  const Case cases[] = {
      {"plist_xml/pi_in_dict.plist", "the <?pi?> line passed over, every later entry read", false, readsAsTwin},
      {"plist_xml/declaration_in_dict.plist", "the <!ELEMENT> line passed over", false, readsAsTwin},
      {"plist_xml/cdata_in_dict.plist", "the CDATA line passed over, nothing read from it", false, readsAsTwin},
      {"plist_xml/space_indented.plist", "reads as its tab-indented twin", false, readsAsTwin},
      {"plist_xml/invalid_utf8.plist", "each ill-formed sequence one U+FFFD", false,
       value("Name", "caf" + kR + " " + kR + kR + " " + kR + " " + kR + kR + kR)},
      {"plist_xml/control_characters.plist", "control characters saved as U+FFFD", false,
       [&](plist& p, const std::string& what) {
         value("Reference", "a" + kR + "b")(p, what);
         value("Raw", "c" + kR + "d" + kR + "e")(p, what);
       }},
      {"plist_xml/huge_reals.plist", "a real beyond a double reads as 0", false,
       [](plist& p, const std::string& what) {
         for (const char* key : {"Huge", "MinusHuge", "Tiny"}) EXPECT_EQ(p.root.GetDouble(key), 0.0) << what << key;
         EXPECT_EQ(p.root.GetInteger("After"), 2) << what;
       }},
      {"bplist/date_year_9000.bplist", "a date after 8338 converts and reads", false,
       [](plist& p, const std::string& what) {
         const auto when = p.root.GetDate("When", {2000, 1, 1, 0, 0, 0});
         ASSERT_TRUE(when) << what;
         EXPECT_EQ(when->year, 9000) << what;
         EXPECT_EQ(p.root.GetInteger("After"), 2) << what;
       }},
      {"bplist/date_beyond_any_text.bplist", "file read, the date unreadable", false, unreadableDate},
      {"bplist/date_nan.bplist", "file read, the date unreadable", false, unreadableDate},
      {"bplist/control_characters.bplist", "the control character converted to U+FFFD", false,
       value("Raw", "a" + kR + "b")},
      {"bplist/version_17.bplist", "refused: another version of the format", true,
       [](plist& p, const std::string& what) { EXPECT_NE(p.errorMessage.find("version"), std::string::npos) << what; }},
      {"bplist/shared_references.bplist", "refused: too large, after at most 1 MiB of XML", true,
       [](plist& p, const std::string& what) {
         EXPECT_NE(p.errorMessage.find("too large"), std::string::npos) << what;
       }},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.fixture) + " (" + c.outcome + ")";
    TempFolder folder;
    const fs::path file = folder / "List.plist";
    const std::string original = ReadAll(kCorpus / c.fixture);
    ASSERT_FALSE(original.empty()) << what;
    WriteAll(file, original);
    auto p = std::make_unique<plist>(file);
    if (c.refused) {
      EXPECT_TRUE(p->error) << what;
      EXPECT_EQ(p->root.count(), 0) << what;
      c.check(*p, what);
      p.reset();
      EXPECT_EQ(ReadAll(file), original) << what << ": the file on disk is unchanged";
      continue;
    }
    EXPECT_FALSE(p->error) << what << ": " << p->errorMessage;
    const std::string tree = Written(p->root);
    p->Save(true);
    EXPECT_FALSE(p->error) << what << ": " << p->errorMessage;
    EXPECT_EQ(XmlFault(SavedXml(file)), "") << what << "\n" << SavedXml(file);
    plist again(file);
    EXPECT_EQ(Written(again.root), tree) << what << ": the saved file reads back to the same tree";
    c.check(again, what);
  }
}

// A settings file of older releases, whose writer wrote keys unencoded and "&" as it stands: a
// "<" that opens no markup is text of its key or value, so every entry keeps its own key and
// value, in order, as the line reader read them; a save writes the file back well-formed and
// it reads again to the same entries.
TEST(DamagedFilesTest, AnOldWritersUnencodedKeysAndValuesKeepEveryEntry) {
  struct Expected {
    std::string key;
    std::string type;
    std::string value;  // of a dict: none
  };
  const std::vector<Expected> root{
      {"Before", "string", "kept"}, {"old<raw", "string", "Tom & Jerry"},      {"unknown", "integer", "7"},
      {"Group", "dict", ""},        {"R&D <-> Q&A", "string", "1 << 2 & 3 <"}, {"After", "integer", "2"},
  };
  const std::vector<Expected> group{{"a < b", "string", "x <y"}, {"Left", "integer", "10"}};
  auto check = [](plistDict& node, const std::vector<Expected>& entries, const std::string& what) {
    ASSERT_EQ(node.count(), std::ssize(entries)) << what << "\n" << Written(node);
    node.MoveFirst();
    for (const Expected& e : entries) {
      EXPECT_EQ(node.CurrentKey(), e.key) << what;
      EXPECT_EQ(node.GetType(e.key), e.type) << what << ", key " << e.key;
      if (e.type != "dict") {
        EXPECT_EQ(node.RawValue(e.key), e.value) << what << ", key " << e.key;
      }
      node.MoveNext();
    }
  };
  TempFolder folder;
  const fs::path file = folder / "CorvexPreferences.plist";
  WriteAll(file, ReadAll(kCorpus / "plist_xml" / "old_writer_raw_text.plist"));
  {
    plist p(file);
    ASSERT_FALSE(p.error) << p.errorMessage;
    check(p.root, root, "as read");
    check(p.root.child("Group"), group, "as read, in Group");
    ASSERT_TRUE(p.Save()) << p.errorMessage;
  }
  EXPECT_EQ(XmlFault(ReadAll(file)), "") << ReadAll(file);
  plist again(file);
  ASSERT_FALSE(again.error) << again.errorMessage;
  check(again.root, root, "saved and read again");
  check(again.root.child("Group"), group, "saved and read again, in Group");
}

TEST(DamagedFilesTest, TheWriterWritesOnlyPropertyListElements) {
  TempFolder folder;
  auto p = EmptyTree(folder);
  ReadBody(*p, "  <key>odd</key>\n<double>1.5</double>\n<key>mixed</key>\n<Integer>3</Integer>");
  EXPECT_EQ(p->root.GetType("odd"), "double") << "the type read is kept in the tree";
  EXPECT_EQ(Written(p->root, 0), "<key>odd</key>\n<string>1.5</string>\n<key>mixed</key>\n<integer>3</integer>\n");
}

}  // namespace
