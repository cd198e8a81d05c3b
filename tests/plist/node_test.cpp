// The node: children, navigation by key and index, the entry cursor, removal, error reporting.
#include <gtest/gtest.h>

#include "platform/fakes.h"
#include "plisttest.h"

using namespace plisttest;

namespace {

using NodeTest = TreeTest;

TEST_F(NodeTest, NewNodeHasNoEntriesAndItsCursorRunsOut) {
  plistDict node;
  EXPECT_EQ(node.count(), 0);
  EXPECT_EQ(node.indexOf, -1);
  EXPECT_EQ(node.CurrentKey(), "");
  EXPECT_TRUE(node.eof);
  node.MoveLast();
  EXPECT_EQ(node.currentIndex, -1);
}

TEST_F(NodeTest, ChildOfAMissingKeyAddsAnEmptyDictThatIsWritten) {
  plistDict& general = root.child("General");
  EXPECT_EQ(root.GetType("General"), "dict");
  EXPECT_EQ(general.name, "General");
  EXPECT_EQ(general.parent, &root);
  EXPECT_EQ(general.rootClass, p.get());
  EXPECT_EQ(&root.child("General"), &general) << "a second call finds the same node";
  EXPECT_EQ(Written(root), "\t<key>General</key>\n\t<dict/>\n");
  EXPECT_EQ(root.SearchFlag("General"), std::optional<bool>(false));
}

TEST_F(NodeTest, KeysAndChildNamesIgnoreLetterCase) {
  root.child("General").SetInteger("Left", 10);
  EXPECT_EQ(&root.child("GENERAL"), &root.child("general"));
  EXPECT_EQ(root.child("general").GetInteger("left"), 10);
  EXPECT_TRUE(root.Exists("gEnErAl"));
  EXPECT_EQ(root.count(), 1);
  root.SetString("Name", "a");
  root.SetString("NAME", "b");
  EXPECT_EQ(root.count(), 2);
  EXPECT_EQ(root.KeyAt(1), "Name") << "the entry keeps the spelling it was created with";
  EXPECT_EQ(root.GetString("name"), "b");
}

TEST_F(NodeTest, ChildOfAPlainValueGivesADetachedNodeThatIsNeverWritten) {
  root.SetString("Name", "Corvex");
  plistDict& detached = root.child("Name");
  EXPECT_TRUE(p->error);
  EXPECT_EQ(p->errorMessage, "Child exists: Name already exists");
  detached.SetInteger("Left", 3);
  EXPECT_EQ(detached.GetInteger("Left"), 3);
  EXPECT_EQ(root.count(), 1);
  EXPECT_EQ(root.GetType("Name"), "string");
  EXPECT_EQ(Written(root), "\t<key>Name</key>\n\t<string>Corvex</string>\n");
}

TEST_F(NodeTest, AddChildOfAnExistingKeyChangesNothing) {
  for (const char* type : {"string", "dict", "array"}) {
    SCOPED_TRACE(type);
    plistDict node;
    node.rootClass = p.get();
    if (std::string(type) == "string") node.SetString("k", "v");
    if (std::string(type) == "dict") node.AddChild("k");
    if (std::string(type) == "array") node.AddArray("k");
    const std::string before = Written(node);
    node.AddChild("k");
    EXPECT_EQ(p->errorMessage, "Child exists: k already exists");
    EXPECT_EQ(Written(node), before);
  }
}

TEST_F(NodeTest, IndexFindsDictAndArrayElementsOnly) {
  root.AddArray("List");
  plistDict& list = root.child("List");
  list.AppendDict();
  list.AppendArray();
  list.AppendString("c");
  EXPECT_EQ(list.index(0), &list.ChildAt(0));
  EXPECT_EQ(list.index(1)->isArray, true);
  EXPECT_EQ(list.index(2), nullptr) << "element 2 is a string";
  EXPECT_EQ(list.index(7), nullptr);
  EXPECT_EQ(list.index(-1), nullptr);
}

TEST_F(NodeTest, RemovingAnElementRenumbersTheLaterOnes) {
  root.AddArray("Values");
  plistDict& values = root.child("Values");
  for (const char* s : {"a", "b", "c"}) values.AppendString(s);
  values.Remove(1);
  EXPECT_FALSE(p->error) << p->errorMessage;
  ASSERT_EQ(values.count(), 2);
  EXPECT_EQ(values.GetString("0"), "a");
  EXPECT_EQ(values.GetString("1"), "c");
  EXPECT_EQ(values.count(), 2);

  root.AddArray("Records");
  plistDict& records = root.child("Records");
  for (int i = 0; i < 3; ++i) {
    records.AppendDict();
    records.index(i)->SetInteger("n", i);
  }
  plistDict* last = records.index(2);
  records.Remove(std::string("1"));
  EXPECT_EQ(records.index(1), last);
  EXPECT_EQ(last->name, "1");
  EXPECT_EQ(records.ChildNameAt(1), "1");
  EXPECT_EQ(records.index(1)->GetInteger("n"), 2);
  EXPECT_EQ(records.index(2), nullptr);
  EXPECT_EQ(Written(records, 0),
            "<dict>\n\t<key>n</key>\n\t<integer>0</integer>\n</dict>\n"
            "<dict>\n\t<key>n</key>\n\t<integer>2</integer>\n</dict>\n");
}

TEST_F(NodeTest, RemoveByIndexOutOfRangeOrOnADictionaryRemovesNothing) {
  root.AddArray("Values");
  plistDict& values = root.child("Values");
  for (const char* s : {"a", "b", "c"}) values.AppendString(s);
  values.Remove(3);
  EXPECT_EQ(p->errorMessage, "Subscript out of range");
  values.Remove(-1);
  EXPECT_EQ(p->errorMessage, "Subscript out of range");
  EXPECT_EQ(values.count(), 3);

  plistDict& general = root.child("General");
  general.SetString("x", "y");
  general.Remove(0);
  EXPECT_EQ(p->errorMessage, "General is not an array");
  EXPECT_EQ(general.count(), 1);
}

TEST_F(NodeTest, RemovingADictEntryDropsItsSubtree) {
  root.child("General").child("Window").SetInteger("Left", 1);
  root.SetString("After", "x");
  root.Remove("general");
  EXPECT_FALSE(root.Exists("General"));
  EXPECT_EQ(root.ChildCount(), 0);
  EXPECT_EQ(root.KeyAt(0), "After");
  root.Remove("NotThere");
  EXPECT_EQ(root.count(), 1);
}

TEST_F(NodeTest, CursorWalksEveryEntryInOrderOnce) {
  for (const char* k : {"b", "a", "c"}) root.SetString(k, k);
  std::string walked;
  for (root.MoveFirst(); !root.eof; root.MoveNext()) walked += root.CurrentKey();
  EXPECT_EQ(walked, "bac");
  EXPECT_EQ(root.currentIndex, 0);
  root.MoveLast();
  EXPECT_EQ(root.CurrentKey(), "c");
}

TEST_F(NodeTest, ErrorsReachTheOwnerAndWithDebugAMessageBox) {
  platform::FakeServices fakes;
  root.SetString("s", "x");
  root.SetInteger("s", 1);
  EXPECT_TRUE(p->error);
  EXPECT_TRUE(fakes.alerts.shown.empty());
  p->debug = true;
  root.SetInteger("s", 1);
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].message, "Type Mismatch: s is a string");
  root.SetString("s", "ok");  // clearing the error shows nothing
  EXPECT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_FALSE(p->error);
}

TEST_F(NodeTest, ANodeWithoutOwnerReportsNothing) {
  plistDict loose;
  loose.SetString("s", "x");
  loose.SetInteger("s", 1);
  EXPECT_EQ(loose.GetString("s"), "x");
  EXPECT_FALSE(p->error);
}

}  // namespace
