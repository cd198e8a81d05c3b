// Real numbers in property lists: one text form, whatever the system's number format and the
// process locale. The worked values are those of the store's documented text form.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "platform/fakes.h"
#include "plisttest.h"

using namespace plisttest;

namespace {

struct RealCase {
  double value;
  int decimalsNeeded;
  const char* text;
};

const RealCase kCases[] = {
    {0.1, 1, ".1"},
    {2.5, 1, "2.5"},
    {-2.5, 1, "-2.5"},
    {0.25, 2, ".25"},
    {12, 0, "12"},
    {1234567.5, 1, "1234567.5"},
    {1.0 / 3.0, 10, ".3333333333"},
    {123456789.123456789, 9, "123456789.123457"},
    {0, 0, ""},
    {999999999999999, 0, "999999999999999"},
    {1000000000000000, 0, "too big!"},
    {1e20, 0, "too big!"},
    {-0.5, 1, "-.5"},
    {0.75, 2, ".75"},
    {0.00000000004, 0, ""},
    {123456789012345.5, 1, "123456789012346"},
    {12345678901234.125, 3, "12345678901234.1"},
    {999999999999999.6, 3, "too big!"},  // held as 999999999999999.625
    {2.0 / 3.0, 10, ".6666666667"},
    {0.123456789012, 9, ".123456789"},
    {-0.00000000001, 0, ""},
};

TEST(RealTest, StoredTextOfWorkedValues) {
  for (const RealCase& c : kCases) {
    EXPECT_EQ(plistDict::PlistPrecisionValue(c.value), c.decimalsNeeded) << "value " << c.value;
    EXPECT_EQ(plistDict::PlistFormatDouble(c.value, plistDict::PlistPrecisionValue(c.value)), c.text)
        << "value " << c.value;
  }
}

TEST(RealTest, SetDoubleStoresARealEntryThatReadsBack) {
  TempFolder folder;
  auto p = EmptyTree(folder);
  for (const RealCase& c : kCases) {
    p->root.SetDouble("x", c.value);
    EXPECT_EQ(p->root.GetType("x"), "real");
    EXPECT_EQ(p->root.RawValue("x"), c.text);
    const double back = p->root.GetReal("x");
    const double expected = std::string(c.text) == "too big!" ? 0.0 : c.value;
    EXPECT_NEAR(back, expected, 1e-10 * std::max(1.0, std::fabs(expected)) + 0.5e-10) << c.text;
  }
  p->root.SetReal("y", 1.5);
  EXPECT_EQ(p->root.RawValue("y"), "1.5");
}

TEST(RealTest, TextDoesNotFollowTheNumberFormatOrTheLocale) {
  platform::FakeServices fakes;
  fakes.numberFormat.decimal = ",";
  fakes.numberFormat.thousands = ".";
  // The process locale, where one is installed, must not change the text either.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C.UTF-8"})
    if (std::setlocale(LC_ALL, name)) break;
  EXPECT_EQ(plistDict::PlistFormatDouble(1234567.25, plistDict::PlistPrecisionValue(1234567.25)), "1234567.25");
  TempFolder folder;
  auto p = EmptyTree(folder);
  p->root.SetDouble("x", -1234.5);
  EXPECT_EQ(p->root.RawValue("x"), "-1234.5");
  EXPECT_DOUBLE_EQ(p->root.GetDouble("x"), -1234.5);
  std::setlocale(LC_ALL, before.c_str());
}

TEST(RealTest, ATypeMismatchStoresNothing) {
  TempFolder folder;
  auto p = EmptyTree(folder);
  p->root.SetString("rate", "abc");
  p->root.SetDouble("rate", 2.5);
  EXPECT_EQ(p->errorMessage, "Type Mismatch: rate is a string");
  EXPECT_EQ(p->root.RawValue("rate"), "abc");
}

TEST(RealTest, DecimalPatterns) {
  EXPECT_EQ(plistDict::PlistFormatDecimals(3), "-#,.000");
  EXPECT_EQ(plistDict::PlistFormatDecimals(0), "-#,");
  EXPECT_EQ(plistDict::PlistFormatDecimals(-2), "-#,");
  EXPECT_EQ(plistDict::PlistFormatDecimals(20), "-#,.000000000000000");
}

TEST(RealTest, ValuesThatAreNoNumbers) {
  EXPECT_EQ(plistDict::PlistFormatDouble(std::nan(""), 0), "");
  EXPECT_EQ(plistDict::PlistFormatDouble(INFINITY, 0), "too big!");
  EXPECT_EQ(plistDict::PlistFormatDouble(-INFINITY, 0), "too big!");
}

}  // namespace
