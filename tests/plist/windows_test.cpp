// Colours and window frames kept in property lists.
#include <gtest/gtest.h>

#include "platform/window.h"
#include "plisttest.h"

using namespace plisttest;

namespace {

using WindowsTest = TreeTest;

TEST_F(WindowsTest, ColourTextsAreSixUpperCaseHexDigits) {
  const struct {
    platform::Color color;
    const char* text;
  } cases[] = {{0xFF8000, "FF8000"}, {0x0A0B0C, "0A0B0C"}, {0x000000, "000000"}, {0xFFFFFF, "FFFFFF"}};
  for (const auto& c : cases) {
    root.SetColor("c", c.color);
    EXPECT_EQ(root.RawValue("c"), c.text);
    EXPECT_EQ(root.GetColor("c"), c.color) << c.text;
  }
}

TEST_F(WindowsTest, ColoursReadFromStoredTexts) {
  const struct {
    const char* text;
    platform::Color color;
  } cases[] = {{"ff8000", 0xFF8000}, {"FF", 0xFF00FF}, {"zz8000", 0x008000}, {"", 0}, {"1G2H3I", 0x010203}};
  for (const auto& c : cases) {
    root.SetString("c", c.text);
    EXPECT_EQ(root.GetColor("c", 0x123456), c.color) << "text \"" << c.text << "\"";
    EXPECT_FALSE(p->error) << c.text;
  }
}

TEST_F(WindowsTest, MissingColoursStoreTheirDefault) {
  EXPECT_EQ(root.GetColor("a", 0xFF8000), 0xFF8000u);
  EXPECT_EQ(root.RawValue("a"), "FF8000");
  EXPECT_EQ(root.GetColor("b"), 0u);
  EXPECT_EQ(root.RawValue("b"), "000000");
}

TEST_F(WindowsTest, ColourOfAnotherTypeIsBlack) {
  root.SetInteger("n", 5);
  EXPECT_EQ(root.GetColor("n", 0xFFFFFF), 0u);
  EXPECT_EQ(p->errorMessage, "Type Mismatch: n is a integer");
  root.SetColor("n", 0xFF0000);
  EXPECT_EQ(root.RawValue("n"), "5");
  root.child("General").AppendColor(0xFF0000);
  EXPECT_EQ(p->errorMessage, "General is not an array");
  root.AddArray("Colours");
  root.child("Colours").AppendColor(0x00FF00);
  EXPECT_EQ(root.child("Colours").GetString("0"), "00FF00");
}

TEST_F(WindowsTest, AWindowRoundTripsThroughANode) {
  platform::Window main("WMain");
  main.SetTitle("Corvex \xE2\x80\x93 Loans & Leases");
  main.SetBounds(40, 60, 620, 480);
  root.SetWindow("Main", main);
  EXPECT_EQ(Written(root.child("Main"), 0),
            "<key>windowName</key>\n<string>Corvex \xE2\x80\x93 Loans &amp; Leases</string>\n"
            "<key>WindowPos</key>\n<dict>\n"
            "\t<key>left</key>\n\t<integer>40</integer>\n\t<key>top</key>\n\t<integer>60</integer>\n"
            "\t<key>width</key>\n\t<integer>620</integer>\n\t<key>height</key>\n\t<integer>480</integer>\n"
            "</dict>\n");
  plist back(folder / "none.plist");
  ReadBody(back, Written(root));
  platform::Window restored("WMain");
  back.root.GetWindow("Main", restored);
  EXPECT_EQ(restored.Title(), main.Title());
  EXPECT_EQ(std::make_tuple(restored.Left(), restored.Top(), restored.Width(), restored.Height()),
            std::make_tuple(40, 60, 620, 480));
}

TEST_F(WindowsTest, GetWindowOfAMissingKeyStoresTheWindowAndKeepsIt) {
  platform::Window w("W");
  w.SetTitle("T");
  w.SetBounds(1, 2, 300, 400);
  root.GetWindow("W", w);
  EXPECT_EQ(std::make_tuple(w.Title(), w.Left(), w.Top(), w.Width(), w.Height()),
            std::make_tuple(std::string("T"), 1, 2, 300, 400));
  EXPECT_EQ(root.child("W").child("WindowPos").GetInteger("height"), 400);
}

TEST_F(WindowsTest, AWindowEntryWithoutFrameGivesZeros) {
  root.child("W").SetString("windowName", "Named");
  root.child("W").SetString("extra", "kept");
  platform::Window w("W");
  w.SetBounds(5, 5, 50, 50);
  root.GetWindow("W", w);
  EXPECT_EQ(w.Title(), "Named");
  EXPECT_EQ(std::make_tuple(w.Left(), w.Top(), w.Width(), w.Height()), std::make_tuple(0, 0, 0, 0));
  EXPECT_EQ(root.child("W").child("WindowPos").count(), 4);
  root.SetWindow("W", w);
  EXPECT_EQ(root.child("W").GetString("extra"), "kept");
}

TEST_F(WindowsTest, AWindowKeyHoldingAnotherTypeIsLeftAlone) {
  platform::Window w("W");
  w.SetTitle("T");
  root.SetString("W", "plain");
  root.SetWindow("W", w);
  EXPECT_EQ(p->errorMessage, "Type Mismatch: W is a string");
  EXPECT_EQ(root.RawValue("W"), "plain");
  root.GetWindow("W", w);
  EXPECT_EQ(w.Title(), "T");
  root.AddArray("A");
  root.SetWindow("A", w);
  EXPECT_EQ(p->errorMessage, "Type Mismatch: A is a array");
  EXPECT_EQ(root.child("A").count(), 0);
}

TEST_F(WindowsTest, AppendWindowAddsOneDictionaryPerCall) {
  platform::Window w("W");
  w.SetTitle("T");
  root.AddArray("Windows");
  plistDict& windows = root.child("Windows");
  windows.AppendWindow(w);
  windows.AppendWindow(w);
  ASSERT_EQ(windows.count(), 2);
  EXPECT_EQ(windows.index(1)->GetString("windowName"), "T");
  EXPECT_TRUE(windows.index(1)->child("WindowPos").Exists("height"));
  root.child("General").AppendWindow(w);
  EXPECT_EQ(p->errorMessage, "General is not an array");
  EXPECT_EQ(root.child("General").count(), 0);
}

}  // namespace
