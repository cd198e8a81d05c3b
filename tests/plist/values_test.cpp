// Typed values: setters, getters that store their defaults, type checks and their messages.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "platform/fakes.h"
#include "plisttest.h"

using namespace plisttest;

namespace {

using ValuesTest = TreeTest;

TEST_F(ValuesTest, GettersStoreTheirDefaultUnderAMissingKey) {
  EXPECT_EQ(root.GetInteger("n", 7), 7);
  EXPECT_EQ(root.GetType("n"), "integer");
  EXPECT_EQ(root.RawValue("n"), "7");
  EXPECT_TRUE(root.GetBoolean("b"));
  EXPECT_EQ(root.RawValue("b"), "true");
  EXPECT_EQ(root.GetData("d"), "");
  EXPECT_EQ(root.GetType("d"), "string") << "a missing key is created as a string even by GetData";
  EXPECT_DOUBLE_EQ(root.GetDouble("x", 2.5), 2.5);
  EXPECT_EQ(root.GetType("x"), "real");
  EXPECT_EQ(root.RawValue("x"), "2.5");
  EXPECT_EQ(root.GetString("s", "dflt"), "dflt");
  EXPECT_EQ(root.GetString("s", "other"), "dflt") << "the stored value wins over a later default";
  EXPECT_EQ(Written(root),
            "\t<key>n</key>\n\t<integer>7</integer>\n"
            "\t<key>b</key>\n\t<true/>\n"
            "\t<key>d</key>\n\t<string></string>\n"
            "\t<key>x</key>\n\t<real>2.5</real>\n"
            "\t<key>s</key>\n\t<string>dflt</string>\n");
  for (const char* key : {"n", "b", "d", "x", "s"}) EXPECT_EQ(root.SearchFlag(key), std::optional<bool>(false)) << key;
}

TEST_F(ValuesTest, SettersRefuseAnotherTypeButSetDataReplacesIt) {
  root.SetInteger("k", 12);
  root.SetString("k", "text");
  EXPECT_EQ(p->errorMessage, "Type Mismatch: k is a integer");
  EXPECT_EQ(root.GetType("k"), "integer");
  EXPECT_EQ(root.RawValue("k"), "12");
  root.SetData("k", "AAEC");
  EXPECT_EQ(root.GetType("k"), "data");
  EXPECT_EQ(root.RawValue("k"), "AAEC");
}

TEST_F(ValuesTest, GetterMessagesAndNeutralResults) {
  root.SetDate("when", {2009, 3, 5, 9, 7, 3});
  root.AddChild("dict");
  root.SetString("text", "true");
  root.SetString("twelve", "12");
  root.SetBoolean("flag", true);

  struct Case {
    const char* what;
    std::function<std::string()> call;
    std::string result;
    std::string message;
  };
  const Case cases[] = {
      {"GetInteger of a date", [&] { return std::to_string(root.GetInteger("when")); }, "-1",
       "Type Mismatch: when is a date"},
      {"GetDouble of a date", [&] { return std::to_string(root.GetDouble("when")); }, std::to_string(-1.0),
       "Type Mismatch: when is a date"},
      {"GetInteger of a dict", [&] { return std::to_string(root.GetInteger("dict")); }, "0",
       "Illegal Type: dict is a dict"},
      {"GetReal of a dict", [&] { return std::to_string(root.GetReal("dict")); }, std::to_string(0.0),
       "Illegal Type: dict is a dict"},
      {"GetString of a dict", [&] { return root.GetString("dict"); }, "", "Key dict does not exist"},
      {"GetBoolean of a string", [&] { return std::to_string(root.GetBoolean("text")); }, "0",
       "Type Mismatch: text is a string"},
      {"GetBoolean of a dict", [&] { return std::to_string(root.GetBoolean("dict")); }, "0",
       "Type Mismatch: dict is a dict"},
      {"GetInteger of a string holding 12", [&] { return std::to_string(root.GetInteger("twelve")); }, "12", ""},
      {"GetInteger of a boolean", [&] { return std::to_string(root.GetInteger("flag")); }, "0", ""},
  };
  for (const Case& c : cases) {
    p->error = false;
    p->errorMessage.clear();
    EXPECT_EQ(c.call(), c.result) << c.what;
    EXPECT_EQ(p->errorMessage, c.message) << c.what;
    EXPECT_EQ(p->error, !c.message.empty()) << c.what;
  }
}

TEST_F(ValuesTest, DatesRoundTripThroughTheirText) {
  root.SetDate("when", {2009, 3, 5, 9, 7, 3});
  EXPECT_EQ(root.RawValue("when"), "2009-03-05T09:07:03Z");
  const auto back = root.GetDate("when");
  ASSERT_TRUE(back);
  EXPECT_EQ(std::tie(back->year, back->month, back->day, back->hour, back->minute, back->second),
            std::make_tuple(2009, 3, 5, 9, 7, 3));

  root.SetString("day", "2012-02-29");
  const auto day = root.GetDate("day");
  ASSERT_TRUE(day) << "a string entry holding a date text reads as a date";
  EXPECT_EQ(std::tie(day->year, day->month, day->day, day->hour), std::make_tuple(2012, 2, 29, 0));

  for (const char* bad : {"2009-13-05T09:07:03Z", "2011-02-29", "March", ""}) {
    root.SetString("bad", bad);
    EXPECT_FALSE(root.GetDate("bad")) << bad;
    EXPECT_EQ(p->errorMessage, "Could not create date object from bad(" + std::string(bad) + ")");
    root.Remove("bad");
  }
}

TEST_F(ValuesTest, GetDateOfAMissingKeyStoresNow) {
  platform::FakeServices fakes;
  fakes.clock.now = {2026, 1, 2, 3, 4, 5};
  const auto now = root.GetDate("stamp");
  ASSERT_TRUE(now);
  EXPECT_EQ(root.RawValue("stamp"), "2026-01-02T03:04:05Z");
  EXPECT_EQ(now->second, 5);
}

TEST_F(ValuesTest, MakeTwoDigits) {
  EXPECT_EQ(plistDict::MakeTwoDigits(5), "05");
  EXPECT_EQ(plistDict::MakeTwoDigits(10), "10");
  EXPECT_EQ(plistDict::MakeTwoDigits(0), "00");
}

TEST_F(ValuesTest, NumbersAreReadFromTheBeginningOfTheText) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"12", 12},
               {"-3.5", -3.5},
               {".25", 0.25},
               {"-.5", -0.5},
               {"too big!", 0},
               {"", 0},
               {"12abc", 12},
               {"abc", 0},
               {"1e3", 1000},
               {"+4", 4},
               {"inf", 0},
               {"nan", 0},
               {"1234567.25", 1234567.25}};
  for (const auto& c : cases) {
    root.SetString("v", c.text);
    EXPECT_DOUBLE_EQ(root.GetDouble("v"), c.value) << "text \"" << c.text << "\"";
    root.Remove("v");
  }
  root.SetString("i", "2.9");
  EXPECT_EQ(root.GetInteger("i"), 2) << "a fraction is cut toward zero";
  root.SetString("j", "1e20");
  EXPECT_EQ(root.GetInteger("j"), 2147483647) << "beyond the range the integer saturates";
}

TEST_F(ValuesTest, SetIntegerWritesPlainDigits) {
  root.SetInteger("a", 42);
  root.SetInteger("b", -7);
  root.SetInteger("c", 5e9);
  root.SetInteger("d", 2.5);
  EXPECT_EQ(root.RawValue("a"), "42");
  EXPECT_EQ(root.RawValue("b"), "-7");
  EXPECT_EQ(root.RawValue("c"), "5000000000");
  EXPECT_EQ(root.RawValue("d"), "2.5");
}

}  // namespace
