// Search in a property list: every match once, in walk order.
#include <gtest/gtest.h>

#include "plisttest.h"

using namespace plisttest;

namespace {

class SearchTest : public TreeTest {
protected:
  void SetUp() override {
    root.SetString("Name", "Corvex calculator");
    root.child("General").SetString("Title", "Amortization");
    root.child("General").SetInteger("Calc", 12);
    root.AddArray("List");
    root.child("List").AppendString("another calculation");
    root.child("List").AppendDict();
    root.child("List").index(1)->SetString("deep", "CALC inside");
    root.SetString("calcKey", "no match here");
    root.AddChild("EmptyDict");
    root.AddArray("EmptyArray");
  }
  std::vector<std::string> AllMatches(const std::string& text) {
    std::vector<std::string> found;
    for (bool ok = p->Find(text); ok; ok = p->FindNext(text)) {
      found.push_back(p->foundDict->name + "/" + p->foundKey + "=" + p->foundValue + " (" + p->foundType + ")");
      if (found.size() > 100) break;
    }
    return found;
  }
};

TEST_F(SearchTest, FindAndFindNextWalkEveryMatchOnceInWalkOrder) {
  const std::vector<std::string> expected = {
      "root/Name=Corvex calculator (string)",
      "List/0=another calculation (string)",
      "1/deep=CALC inside (string)",
  };
  EXPECT_EQ(AllMatches("calc"), expected) << "case is ignored; keys and containers are never results";
  EXPECT_FALSE(p->FindNext("calc"));
  EXPECT_EQ(p->foundKey, "deep") << "a failed FindNext keeps the last result";
}

TEST_F(SearchTest, NoMatchClearsTheResults) {
  EXPECT_TRUE(p->Find("Amort"));
  EXPECT_FALSE(p->Find("nothing like it"));
  EXPECT_EQ(p->foundDict, nullptr);
  EXPECT_EQ(p->foundKey + p->foundValue + p->foundType, "");
}

TEST_F(SearchTest, AValueStoredAgainCanBeFoundAgain) {
  ASSERT_TRUE(p->Find("Amort"));
  EXPECT_FALSE(p->FindNext("Amort"));
  root.child("General").SetString("Title", "Amortization schedule");
  EXPECT_TRUE(p->FindNext("Amort"));
  EXPECT_EQ(p->foundValue, "Amortization schedule");
}

TEST_F(SearchTest, AnotherTextStartsOver) {
  ASSERT_TRUE(p->Find("calc"));
  EXPECT_TRUE(p->FindNext("12"));
  EXPECT_EQ(p->foundKey, "Calc");
  EXPECT_EQ(p->foundType, "integer");
  EXPECT_TRUE(p->FindNext("CALC"));
  EXPECT_EQ(p->foundKey, "Name") << "a new text compared without case starts over too";
}

TEST(SearchEmptyTest, AnEmptyTreeFindsNothingAndAddsNothing) {
  TempFolder folder;
  auto p = EmptyTree(folder);
  EXPECT_FALSE(p->Find("x"));
  p->root.AddChild("d");
  EXPECT_FALSE(p->Find("x"));
  EXPECT_EQ(p->root.count(), 1);
  EXPECT_EQ(p->root.child("d").count(), 0);
}

}  // namespace
