// Property-list files laid out in every way other tools write them: each well-formed layout
// reads as the same tree as the store's own one-element-per-line file, and a file cut short or
// nested too deep is refused whole, with nothing read.
#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "plist/plistdocument.h"
#include "plisttest.h"
#include "testpaths.h"

using namespace plisttest;

namespace {

// Ends just after the opening plist tag, so a test can append any root dictionary of its own, well
// formed or damaged, and close it or leave it open.
const std::string kLayoutHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";

// The root dictionary, one element per line, as the store writes it.
const std::string kLayoutRoot =
    "<dict>\n"
    "\t<key>Name</key>\n\t<string>Fish &amp; Chips &lt;large&gt;</string>\n"
    "\t<key>Count</key>\n\t<integer>42</integer>\n"
    "\t<key>Rate</key>\n\t<real>2.5</real>\n"
    "\t<key>On</key>\n\t<true/>\n"
    "\t<key>Off</key>\n\t<false/>\n"
    "\t<key>When</key>\n\t<date>2009-03-05T09:07:03Z</date>\n"
    "\t<key>Blob</key>\n\t<data>\n\tAAECAwQF\n\t</data>\n"
    "\t<key>Nothing</key>\n\t<dict/>\n"
    "\t<key>NoItems</key>\n\t<array/>\n"
    "\t<key>General</key>\n\t<dict>\n"
    "\t\t<key>Window</key>\n\t\t<dict>\n\t\t\t<key>Left</key>\n\t\t\t<integer>10</integer>\n\t\t</dict>\n"
    "\t\t<key>Months</key>\n\t\t<array>\n\t\t\t<string>Jan</string>\n"
    "\t\t\t<dict>\n\t\t\t\t<key>k</key>\n\t\t\t\t<string>v</string>\n\t\t\t</dict>\n"
    "\t\t\t<string>Feb</string>\n\t\t</array>\n"
    "\t</dict>\n"
    "\t<key>After</key>\n\t<integer>2</integer>\n"
    "</dict>\n";

// Ends in one line break after </plist>. The tests rely on it: the text without its last byte is
// still a whole list, and with one byte less again it is a cut one.
const std::string kLayoutWhole = kLayoutHead + kLayoutRoot + "</plist>\n";

// The text with every run of blanks and line breaks between two tags replaced by between.
std::string LaidOutWith(const std::string& text, const std::string& between) {
  // A blank run is replaced when ">" stands before it and "<" after it, so text inside values
  // stays as it is. The Blob value thus keeps its own line breaks even in the layouts called "all
  // on one line", and the line break after </plist> stays too, since no tag follows it. The second
  // argument becomes part of a regex replacement format, where "$" is special; the callers pass
  // blanks and line breaks.
  return std::regex_replace(text, std::regex(">[ \t\r\n]+<"), ">" + between + "<");
}

// Replaces each occurrence of from, which must not be empty: an empty one would be found again
// after every insertion and the loop would not end.
std::string EveryReplaced(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text. Replacing "\n" by "\r\n" would otherwise find the
  // new "\n" again and run forever.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Expects the one-element-per-line text, because the first pattern spans a line break; joining the
// lines has to come after this. The order of the pairs counts as well: the second changes
// "<key>Name</key>", which the first still needs in its plain form. The values cover both kinds of
// quotes, blanks around "=" and before ">", and a ">" inside quotes that must not end the tag.
std::string WithAttributes(std::string text) {
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"<dict>\n\t<key>Name", "<dict id=\"root\">\n\t<key>Name"},
           {"<key>Name</key>", "<key attr=\"x\">Name</key>"},
           {"<string>Jan</string>", "<string lang=\"en\">Jan</string>"},
           {"<integer>10</integer>", "<integer base = '10' >10</integer>"},
           {"<true/>", "<true note=\"a > b\"/>"},
           {"<dict/>", "<dict kind=\"none\" />"},
           {"<array>", "<array kind='months'>"},
       })
    text = EveryReplaced(text, from, to);
  return text;
}

// Keeps the folder together with the list loaded from it. Members are destroyed in reverse order,
// so p goes before folder; keep folder declared first.
struct LoadedLayout {
  TempFolder folder;
  std::unique_ptr<plist> p;
};

// Takes the way through a real file, unlike the tests that call ReadPlistText on a string, so the
// error state, the message and Save can be checked too.
std::unique_ptr<LoadedLayout> LoadLayout(const std::string& bytes) {
  auto loaded = std::make_unique<LoadedLayout>();
  WriteAll(loaded->folder / "List.plist", bytes);
  loaded->p = std::make_unique<plist>(loaded->folder / "List.plist");
  return loaded;
}

// The exact message, with the absolute path of the file. Both a cut file and one nested too deep
// are expected to give it.
std::string IncompleteMessage(const LoadedLayout& l) {
  return fs::absolute(l.folder / "List.plist").string() + " could not be read: the property list is incomplete";
}

TEST(LayoutsTest, TheStoresOwnLayoutReadsAsWritten) {
  auto l = LoadLayout(kLayoutWhole);
  plistDict& root = l->p->root;
  ASSERT_FALSE(l->p->error) << l->p->errorMessage;
  EXPECT_EQ(root.RawValue("Name"), "Fish & Chips <large>");
  // The line breaks and TABs around the data in the file are not part of the value.
  EXPECT_EQ(root.RawValue("Blob"), "AAECAwQF");
  EXPECT_EQ(root.GetType("NoItems"), "array");
  plistDict& months = root.child("General").child("Months");
  EXPECT_EQ(months.count(), 3);
  // Items of an array are found by their position as the name, counted from 0. "Feb" at "2" shows
  // that the reader went on in the array after the dictionary at position 1.
  EXPECT_EQ(months.RawValue("2"), "Feb");
  EXPECT_EQ(months.index(1)->RawValue("k"), "v");
  EXPECT_EQ(root.GetInteger("After"), 2);
  // Written gives the content of the root without its own tags, so "<dict>\n" (7 bytes) is taken
  // off the front and "</dict>\n" (8 bytes) off the end.
  EXPECT_EQ(Written(root), kLayoutRoot.substr(7, kLayoutRoot.size() - 7 - 8)) << "written back as read";
}

TEST(LayoutsTest, EveryWellFormedLayoutReadsAsTheSameTree) {
  // The tree of the store's own layout is the measure for all cases below. The test before this
  // one checks that tree value by value, so a fault common to all layouts shows there and not
  // here.
  const std::string tree = Written(LoadLayout(kLayoutWhole)->p->root);
  const std::string noWrapper = kLayoutRoot;
  const struct {
    const char* layout;
    std::string text;
  } cases[] = {
      {"all on one line", LaidOutWith(kLayoutWhole, "")},
      {"all on one line, nothing after </plist>",
       LaidOutWith(kLayoutWhole, "").substr(0, LaidOutWith(kLayoutWhole, "").size() - 1)},
      {"one element per line, no indentation", LaidOutWith(kLayoutWhole, "\n")},
      {"lines ended by CR LF", EveryReplaced(kLayoutWhole, "\n", "\r\n")},
      {"lines ended by CR", EveryReplaced(kLayoutWhole, "\n", "\r")},
      {"elements separated by TABs on one line", LaidOutWith(kLayoutWhole, "\t")},
      {"indented by blanks", EveryReplaced(kLayoutWhole, "\t", "  ")},
      {"elements separated by blanks and line breaks", LaidOutWith(kLayoutWhole, " \n  ")},
      {"key and value on one line", EveryReplaced(kLayoutWhole, "</key>\n\t", "</key>")},
      {"attributes", WithAttributes(kLayoutWhole)},
      {"attributes, all on one line", LaidOutWith(WithAttributes(kLayoutWhole), "")},
      {"no <plist> wrapper and no declaration", noWrapper},
      {"no wrapper, the root closed with nothing after it", noWrapper.substr(0, noWrapper.size() - 1)},
      {"no wrapper, all on one line", LaidOutWith(noWrapper, "")},
      {"a declaration without wrapper", "<?xml version=\"1.0\"?>\r\n" + noWrapper},
      {"comments and processing instructions between elements",
       EveryReplaced(LaidOutWith(kLayoutWhole, ""), "<key>Count", "<!-- note --><?pi x?><key>Count")},
  };
  for (const auto& c : cases) {
    auto l = LoadLayout(c.text);
    EXPECT_FALSE(l->p->error) << c.layout << ": " << l->p->errorMessage;
    EXPECT_EQ(Written(l->p->root), tree) << c.layout << ", read from:\n" << c.text;
  }
}

TEST(LayoutsTest, AFileOnOneLineIsSavedOneElementPerLine) {
  auto l = LoadLayout(LaidOutWith(kLayoutWhole, ""));
  // The header lines are compared as well: the declaration, the document type and the plist tag
  // came in on one line and must go out on three.
  ASSERT_TRUE(l->p->Save()) << l->p->errorMessage;
  EXPECT_EQ(ReadAll(l->folder / "List.plist"), kLayoutWhole);
}

TEST(LayoutsTest, AFileWithoutWrapperIsSavedWithoutOne) {
  auto l = LoadLayout(LaidOutWith(kLayoutRoot, ""));
  // The headers run up to and include the opening tag of the root, so without a wrapper that tag
  // is the single entry.
  EXPECT_EQ(l->p->Headers(), std::vector<std::string>{"<dict>"});
  ASSERT_TRUE(l->p->Save()) << l->p->errorMessage;
  EXPECT_EQ(ReadAll(l->folder / "List.plist"), kLayoutRoot) << "no </plist> that nothing opened";
}

// Every text that stops short of the end of the list, whatever its layout, is refused: nothing
// of it is read, and the first save sets the file aside.
TEST(LayoutsTest, AFileCutAnywhereIsRefusedWhole) {
  // For each layout, whole is the size less the final line break: one byte for "\n", two for
  // "\r\n". Without a wrapper the list is complete at </dict> instead of </plist>.
  const struct {
    const char* layout;
    std::string text;
    size_t whole;  // the shortest prefix that holds the whole list
  } cases[] = {
      {"one element per line", kLayoutWhole, kLayoutWhole.size() - 1},
      {"all on one line", LaidOutWith(kLayoutWhole, ""), LaidOutWith(kLayoutWhole, "").size() - 1},
      {"CR LF", EveryReplaced(kLayoutWhole, "\n", "\r\n"), EveryReplaced(kLayoutWhole, "\n", "\r\n").size() - 2},
      {"attributes", WithAttributes(kLayoutWhole), WithAttributes(kLayoutWhole).size() - 1},
      {"no wrapper, one line", LaidOutWith(kLayoutRoot, ""), LaidOutWith(kLayoutRoot, "").size() - 1},
  };
  for (const auto& c : cases) {
    // Every length from 0 to whole - 1 is tried, so cuts fall inside tags, names, entities and
    // attribute values as well as between elements.
    for (size_t cut = 0; cut < c.whole; ++cut) {
      const std::string what = std::string(c.layout) + " cut after " + std::to_string(cut) + " bytes";
      std::vector<std::string> headers;
      bool opens = false;
      plistDict root;
      EXPECT_NE(ReadPlistText(c.text.substr(0, cut), root, nullptr, headers, opens), PlistText::Read) << what;
      // The text in memory is checked at every cut, but the load through a file, which needs a
      // folder of its own, only at every 61st: 0, 61, 122 and so on. Cut 0 is the empty file.
      if (cut % 61 != 0) continue;
      auto l = LoadLayout(c.text.substr(0, cut));
      EXPECT_TRUE(l->p->error) << what;
      EXPECT_TRUE(l->p->Unreadable()) << what;
      EXPECT_EQ(l->p->root.count(), 0) << what << ": nothing is read in part";
    }
    // Shows that the bound is exact: one byte more than the longest refused prefix loads without
    // an error. Without this check a reader that refuses everything would pass the loop above.
    auto whole = LoadLayout(c.text.substr(0, c.whole));
    EXPECT_FALSE(whole->p->error) << c.layout << " up to its last tag: " << whole->p->errorMessage;
  }
  // Cut inside the first key of the root, to check the wording of the error and not just that
  // there is one.
  auto l = LoadLayout(kLayoutWhole.substr(0, kLayoutWhole.find("</key>")));
  EXPECT_EQ(l->p->errorMessage, IncompleteMessage(*l));
}

// Puts the arrays inside each other as the value of the key "a"; for 2 the value is
// <array><array></array></array>. The innermost one is empty.
std::string NestedArrays(int arrays) {
  std::string text = kLayoutHead + "<dict>\n<key>a</key>\n";
  for (int i = 0; i < arrays; ++i) text += "<array>";
  for (int i = 0; i < arrays; ++i) text += "</array>";
  return text + "\n</dict>\n</plist>\n";
}

TEST(LayoutsTest, NestingBeyondTheLimitIsRefusedAsADamagedFile) {
  // The root dictionary takes one level of the limit itself, so one array fewer than
  // kPlistMaxNesting is the deepest list that must still load.
  const int limit = kPlistMaxNesting - 1;  // arrays inside the root dictionary
  auto deepest = LoadLayout(NestedArrays(limit));
  EXPECT_FALSE(deepest->p->error) << deepest->p->errorMessage;
  const plistDict* node = &deepest->p->root.child("a");
  // Starts at the outermost array, which is level 1, and takes limit - 1 steps down, ending at the
  // innermost. If a level is missing, node becomes null and the loop stops. A loop is used so that
  // the test itself does not recurse.
  for (int level = 1; level < limit && node; ++level) node = node->ChildCount() ? &node->ChildAt(0) : nullptr;
  EXPECT_NE(node, nullptr) << limit << " arrays deep, every level read";

  // One array too many tests the exact border; 100000 tests that a depth far beyond it ends in the
  // same refusal.
  for (int arrays : {limit + 1, 100000}) {
    auto l = LoadLayout(NestedArrays(arrays));
    EXPECT_TRUE(l->p->Unreadable()) << arrays << " arrays deep";
    EXPECT_EQ(l->p->errorMessage, IncompleteMessage(*l)) << arrays << " arrays deep";
    EXPECT_EQ(l->p->root.count(), 0) << arrays << " arrays deep";
  }
}

// Text that only looks like markup at the wrong place still ends in a tree or a refusal.
TEST(LayoutsTest, MarkupCutInsideItsQuotesOrBracketsIsRefused) {
  // Each text leaves something open to its end: a quoted attribute value, the bracket of a
  // DOCTYPE, a CDATA section, a comment. In all but the second, closing tags up to </plist>
  // follow, but they lie inside the open part and must not count as the end of the list.
  for (const std::string& text : {kLayoutHead + "<dict>\n<key a=\"x>y</key>\n</dict>\n</plist>\n",
                                  kLayoutHead + "<dict>\n<!DOCTYPE x [ <!ENTITY a \"b\">\n",
                                  kLayoutHead + "<dict>\n<key>a</key><string><![CDATA[x</string>\n</dict>\n</plist>\n",
                                  kLayoutHead + "<dict>\n<key>a</key><string>x<!-- </string>\n</dict>\n</plist>\n"}) {
    std::vector<std::string> headers;
    bool opens = false;
    plistDict root;
    EXPECT_EQ(ReadPlistText(text, root, nullptr, headers, opens), PlistText::Incomplete) << text;
  }
}

TEST(LayoutsTest, CDataInsideAValueIsItsText) {
  auto l = LoadLayout(kLayoutHead + "<dict><key>a</key><string>x <![CDATA[<b> & c]]> y</string></dict></plist>");
  // The tag and the "&" inside the section are taken literally, and the blanks on both sides of it
  // stay in the value.
  EXPECT_EQ(l->p->root.RawValue("a"), "x <b> & c y");
}

// The tree the line reader of the store's own layout makes of a whole file; none when it finds
// the file incomplete.
std::optional<std::string> LineReaderTree(const std::string& text) {
  // The header and the root are read from the same reader one after the other, so Load starts
  // where ReadHeaderLines stopped; it is not called when no root dictionary was found.
  PlistLineReader in(text);
  std::vector<std::string> headers;
  plistDict root;
  if (ReadHeaderLines(in, headers) != PlistRootLine::Dict || !root.Load(&in, "root", false, nullptr, nullptr, true))
    return std::nullopt;
  // After the root, blank lines and one </plist> are accepted and any other line makes the file
  // count as incomplete. Reaching the end without </plist> is accepted too, and what follows
  // </plist> is not looked at.
  while (!in.AtEnd()) {
    std::string_view line = in.ReadLine();
    while (!line.empty() && static_cast<unsigned char>(line.front()) <= ' ') line.remove_prefix(1);
    while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ') line.remove_suffix(1);
    if (line.empty()) continue;
    if (line == "</plist>") break;
    return std::nullopt;
  }
  return Written(root);
}

TEST(LayoutsTest, EveryFileInTheStoresLayoutReadsAsTheLineReaderReadsIt) {
  // Pairs of a label for failure messages and the text: the path for a file, the body itself for
  // the texts made below.
  std::vector<std::pair<std::string, std::string>> files;
  // A folder that does not exist makes the iterator throw, which fails the test instead of quietly
  // comparing fewer files.
  for (const char* folder : {"resources", "tests/data", "fuzz/corpus/plist_xml"})
    for (const auto& e : fs::recursive_directory_iterator(fs::path(CORVEX_SOURCE_DIR) / folder))
      if (e.path().extension() == ".plist") files.emplace_back(e.path().string(), ReadAll(e.path()));
  // Bodies with what lies outside the grammar of the layout, and values over several lines.
  for (const char* body : {
           "<!-- one line -->\n<key>a</key><!-- after -->\n<string>x</string>\n<!-- several\n<key>lost</key>\n"
           "lines -->\n<key>b</key>\n<integer>2</integer>",
           "<key>a</key>\n<string>x</string>\n<?pi x?>\n<!ELEMENT x ANY>\n<![CDATA[<key>Lost</key>]]>\n"
           "<key>b</key>\n<string>y</string>",
           "<key>s</key>\n<string/>\n<key>n</key>\n<integer>5</integer>\n<key>r</key>\n<real/>",
           "<key>d</key>\n<double>1.5</double>\n<KEY>k</KEY>\n<String>v</String>",
           "<key>m</key>\n<string>line 1\nline 2</string>\n<key>m3</key>\n<string>line 1\nline 2\n</string>",
           "<key>t</key>\n<string>a\n\t\tb</string>\n<key>e</key>\n<string>a\n\nb</string>",
           "<key>d</key>\n<data>\n\tAAEC\n\tAwQF\n</data>\n<key>after</key>\n<true/>",
           "  <key>a</key>\n  <string>b</string>\n \t <key>m</key>\n  <string>one\n  two</string>",
           "<key>&lt;a &amp; b&gt;</key>\n<string>&quot;x&apos; &#233; Fish & Chips &x;</string>",
           "<key>p</key>\n<dict></dict>\n<key>d</key>\n<dict/>\n<key>a</key>\n<array/>\n<key>z</key>\n<false/>",
           "<key>list</key>\n<array>\n\t<string>0</string>\n\t<!-- not an element -->\n\t<dict>\n"
           "\t\t<key>k</key>\n\t\t<integer>1</integer>\n\t</dict>\n</array>",
           // Keys and values of older releases, written unencoded: a "<" that opens no markup.
           "<key>x<</key>\n<string>a</b</string>\n<key>old<raw</key>\n<string>Tom & Jerry</string>\n"
           "<key>unknown</key>\n<integer>1</integer>",
           "<key>a <-> b</key>\n<string>3 <> & <=</string>\n<key>z</key>\n<string>1 <? 2 <! 3 <</string>\n"
           "<key>list</key>\n<array>\n\t<string>a<b</string>\n\t<string>c</string>\n</array>",
       })
    files.emplace_back(body, kLayoutHead + "<dict>\n" + body + "\n</dict>\n</plist>\n");

  int compared = 0;
  for (const auto& [what, text] : files) {
    const std::optional<std::string> before = LineReaderTree(text);
    // The comparison goes one way: what the line reader accepts, ReadPlistText must read as the
    // same tree. Texts the line reader refuses are skipped, as the other may well read them.
    if (!before) continue;
    std::vector<std::string> headers;
    bool opens = false;
    plistDict root;
    EXPECT_EQ(ReadPlistText(text, root, nullptr, headers, opens), PlistText::Read) << what;
    EXPECT_EQ(Written(root), *before) << what;
    ++compared;
  }
  // Guards against a test that passes because nearly everything was skipped. The 13 bodies above
  // cannot reach 25 alone, so at least 12 files from the folders must have been compared.
  EXPECT_GE(compared, 25);
}

}  // namespace
