// Paths, moves, copies and renames of whole entries. Departing on purpose from the older
// store: a move removes its source only after a successful copy, a move onto itself changes
// nothing, and a container is not copied into its own subtree.
#include <gtest/gtest.h>

#include <functional>

#include "plisttest.h"

using namespace plisttest;

namespace {

using PathsTest = TreeTest;

TEST_F(PathsTest, AbsolutePaths) {
  plistDict& window = root.child("General").child("Window");
  EXPECT_EQ(window.AbsolutePath(), ":root:General:Window");
  EXPECT_EQ(window.path, ":root:General:Window");
  EXPECT_EQ(root.AbsolutePath(), ":root");
  plistDict& x = window.child("root").child("x");
  EXPECT_EQ(x.AbsolutePath(), ":root:x") << "a node named root deeper in the tree cuts the path short";
  plistDict loose;
  loose.name = "loose";
  EXPECT_EQ(loose.AbsolutePath(), ":loose");
}

TEST_F(PathsTest, CopyAndMoveOfValues) {
  ReadBody(*p, "<key>A</key><dict>\n<key>r</key><real>1.50</real>\n</dict>");  // a real as another tool wrote it
  plistDict& a = root.child("A");
  plistDict& b = root.child("B");
  a.SetString("s", "text");
  a.SetInteger("big", 5e9);
  a.SetData("d", "AAEC");
  a.SetDate("when", {2009, 3, 5, 9, 7, 3});
  a.SetBoolean("f", false);
  for (const char* key : {"s", "big", "d", "when", "f", "r"}) a.Copy(key, &b);
  EXPECT_EQ(Written(b),
            "\t<key>s</key>\n\t<string>text</string>\n"
            "\t<key>big</key>\n\t<integer>5000000000</integer>\n"
            "\t<key>d</key>\n\t<data>\n\tAAEC\n\t</data>\n"
            "\t<key>when</key>\n\t<date>2009-03-05T09:07:03Z</date>\n"
            "\t<key>f</key>\n\t<false/>\n"
            "\t<key>r</key>\n\t<real>1.5</real>\n");
  EXPECT_EQ(a.count(), 6) << "a copy keeps its source";
  a.Move("s", &b, true, "moved");
  EXPECT_FALSE(a.Exists("s"));
  EXPECT_EQ(b.GetString("moved"), "text");
}

TEST_F(PathsTest, CopyOfADictReproducesTheSubtree) {
  plistDict& src = root.child("Src");
  src.child("Inner").SetInteger("n", 1);
  src.AddArray("List");
  src.child("List").AppendString("x");
  src.child("List").AppendDict();
  src.child("List").index(1)->SetBoolean("b", true);
  src.AddChild("Empty");
  src.Copy("Inner", &root);
  root.Copy("Src", &root.child("Dest"));
  EXPECT_FALSE(p->error) << p->errorMessage;
  EXPECT_EQ(Written(root.child("Dest").child("Src")), Written(src));
  EXPECT_TRUE(root.child("Dest").child("Src").child("List").isArray);
}

TEST_F(PathsTest, CopyIntoAnArrayAppendsOneElement) {
  root.AddArray("Arr");
  plistDict& arr = root.child("Arr");
  arr.AppendString("first");
  root.SetString("s", "v");
  root.child("D").SetInteger("n", 2);
  root.Copy("s", &arr);
  root.Copy("D", &arr);
  ASSERT_EQ(arr.count(), 3);
  EXPECT_EQ(arr.GetString("1"), "v");
  EXPECT_EQ(arr.index(2)->GetInteger("n"), 2);
}

TEST_F(PathsTest, CopyIntoAnExistingDictMerges) {
  root.child("Src").SetInteger("a", 1);
  root.child("Src").SetString("b", "new");
  plistDict& dest = root.child("Dest");
  dest.child("Src").SetString("b", "old");
  dest.child("Src").SetString("keep", "k");
  root.Copy("Src", &dest);
  plistDict& merged = dest.child("Src");
  EXPECT_EQ(merged.GetInteger("a"), 1);
  EXPECT_EQ(merged.GetString("b"), "new");
  EXPECT_EQ(merged.GetString("keep"), "k");
}

TEST_F(PathsTest, RenameKeepsTheTypeAndRefusesANameInUse) {
  root.SetReal("rate", 2.5);
  root.SetString("other", "x");
  root.Rename("rate", "interest");
  EXPECT_FALSE(root.Exists("rate"));
  EXPECT_EQ(root.GetType("interest"), "real");
  root.Rename("interest", "OTHER");
  EXPECT_EQ(p->errorMessage, "Key OTHER already exists.");
  root.Rename("other", "Other");
  EXPECT_EQ(p->errorMessage, "Key Other already exists.") << "names ignore letter case";
  EXPECT_EQ(root.GetString("other"), "x");
  root.Rename("missing", "m");
  EXPECT_EQ(p->errorMessage, "Source does not exist.");
}

TEST_F(PathsTest, RenameOnAnArrayMovesTheElementToTheEnd) {
  root.AddArray("A");
  plistDict& a = root.child("A");
  for (const char* s : {"a", "b", "c"}) a.AppendString(s);
  a.Rename("0", "x");
  ASSERT_EQ(a.count(), 3);
  EXPECT_EQ(a.GetString("0") + a.GetString("1") + a.GetString("2"), "bca");
  root.Move("A", nullptr);
  EXPECT_EQ(p->errorMessage, "Destination is nil");
}

TEST_F(PathsTest, MovingAnElementOutOfAnArrayRenumbers) {
  root.AddArray("A");
  plistDict& a = root.child("A");
  for (const char* s : {"a", "b", "c"}) a.AppendString(s);
  a.Move("0", &root, true, "first");
  EXPECT_EQ(root.GetString("first"), "a");
  EXPECT_EQ(a.count(), 2);
  EXPECT_EQ(a.GetString("0"), "b");
}

// Cases where the older store lost the source: the source stays unless the copy succeeded.
TEST_F(PathsTest, AFailedMoveKeepsItsSource) {
  struct Case {
    const char* what;
    std::function<void(plistDict&)> setUp;
    const char* key;
    const char* target;
  };
  const Case cases[] = {
      {"type mismatch in the destination",
       [](plistDict& r) {
         r.SetString("s", "v");
         r.child("Dest").SetInteger("s", 1);
       },
       "s", ""},
      {"unknown type", [](plistDict&) {}, "odd", ""},
      {"container onto a plain value",
       [](plistDict& r) {
         r.child("c").SetInteger("n", 1);
         r.child("Dest").SetString("c", "plain");
       },
       "c", ""},
      {"unreadable date", [](plistDict&) {}, "badDate", ""},
  };
  for (const Case& c : cases) {
    TempFolder f;
    auto tree = EmptyTree(f);
    ReadBody(*tree, "<key>odd</key><double>1.5</double>\n<key>badDate</key><date>soon</date>");
    c.setUp(tree->root);
    const std::string before = Written(tree->root.child("Dest"));
    tree->root.Move(c.key, &tree->root.child("Dest"), true, c.target);
    EXPECT_TRUE(tree->root.Exists(c.key)) << c.what;
    EXPECT_EQ(Written(tree->root.child("Dest")), before) << c.what;
  }
}

TEST_F(PathsTest, MovingOntoItselfChangesNothing) {
  root.SetString("s", "v");
  root.child("d").SetInteger("n", 1);
  root.Move("s", &root);
  root.Move("d", &root, true, "D");
  root.Rename("s", "");
  EXPECT_EQ(root.GetString("s"), "v");
  EXPECT_EQ(root.child("d").GetInteger("n"), 1);
  EXPECT_EQ(root.count(), 2);
}

TEST_F(PathsTest, AContainerIsNotCopiedIntoItsOwnSubtree) {
  plistDict& outer = root.child("Outer");
  plistDict& inner = outer.child("Inner");
  inner.SetInteger("n", 1);
  root.Copy("Outer", &inner);
  EXPECT_EQ(p->errorMessage, "Destination is inside Outer");
  root.Move("Outer", &outer);
  EXPECT_TRUE(root.Exists("Outer"));
  EXPECT_EQ(inner.count(), 1);
}

TEST_F(PathsTest, ADictionaryKeyThatReadsAsANumberIsMoved) {
  root.child("Years").SetInteger("2009", 1);
  root.child("Years").Move("2009", &root, true, "y");
  EXPECT_FALSE(root.child("Years").Exists("2009"));
  EXPECT_EQ(root.GetInteger("y"), 1);
}

}  // namespace
