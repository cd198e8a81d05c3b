// The Currency menu's rows: one per currency, in table order, with names and flags, and the
// row index that reaches the main window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/currencymenu.h"
#include "app/menubar.h"
#include "currencies/currencystrings.h"
#include "platform/fakes.h"
#include "texts/localizedstring.h"
#include "texts/mlocalizedstrings.h"
#include "widgets/loadpictures.h"
#include "widgets/menuicons.h"

namespace {

using platform::MenuItem;

// Builds the Currency menu from the bundle's currency table and flag sheet, and from small
// callbacks that give names and pictures, then reads the rows back. Rows count from 0 while
// currencies count from 1, so row k stands for currency k + 1 throughout. An icon is held by the
// menu item as a string, which MenuIcons::PictureOf turns back into a picture and its size.
// Localized strings and pictures are module state that outlives a test, so TearDown drops both;
// the blank-icon test depends on finding no flags loaded.
class CurrencyMenuTest : public ::testing::Test {
protected:
  void SetUp() override { texts::SetCurrentLanguage("en"); }
  void TearDown() override {
    MLocalizedStrings::ForgetLocalizedStrings();
    LoadPictures::ResetForTesting();
  }
  platform::FakeServices fakes;
};

TEST_F(CurrencyMenuTest, OneRowPerCurrencyInTableOrderWithNameAndFlag) {
  MLocalizedStrings::ReadLocalizedStrings();
  MCurrencies::CurrencyTable table;
  MCurrencies::SetupCurrencyStrings(table);
  LoadPictures::SetupPictures();
  ASSERT_TRUE(LoadPictures::ThePictures().flags.Loaded());
  // Entry 0 of the table belongs to no row: the currencies are entries 1 to 184, hence 185 names
  // for 184 rows.
  ASSERT_EQ(table.name.size(), 185u) << "the bundle lists 184 currencies";
  Menu bar;
  EXPECT_FALSE(bar.currencyMenuCreated);
  App::SetupCurrencyMenu(bar, table);
  EXPECT_TRUE(bar.currencyMenuCreated);
  const MenuItem& menu = *bar.Child("CurrencyMenu");
  // 184 currency rows at 0 to 183, the separator at 184 and the edit command at 185.
  ASSERT_EQ(menu.Count(), 186u);
  for (int k = 0; k < 184; ++k) {
    const MenuItem& row = menu.Item(static_cast<size_t>(k));
    const auto at = static_cast<size_t>(k + 1);
    EXPECT_EQ(row.Name(), "CurrencyItem") << "row " << k;
    EXPECT_EQ(row.Index(), k);
    EXPECT_EQ(row.Text(), table.name[at]) << "row " << k;
    EXPECT_TRUE(row.Shortcut().empty());
    const auto icon = MenuIcons::PictureOf(row.Icon());
    // PictureOf gives an empty result for a name it cannot read, so this must stop the test before
    // the icon is dereferenced.
    ASSERT_TRUE(icon) << "row " << k << " icon " << row.Icon();
    EXPECT_EQ(icon->width, 17);
    EXPECT_EQ(icon->height, 13);
    EXPECT_EQ(icon->picture, LoadPictures::GetCountryFlag(table.icon[at])) << "row " << k;
    EXPECT_FALSE(icon->picture.Blank());
  }
  EXPECT_TRUE(menu.Item(184).IsSeparator());
  EXPECT_EQ(menu.Item(185).Name(), "EditCurrencies");
}

TEST_F(CurrencyMenuTest, ChoosingRowKSelectsCurrencyIndexKPlusOne) {
  Menu bar;
  // The name callback receives the currency index, not the row: the last row, 183, asks for 184
  // and is captioned "C184".
  App::SetupCurrencyMenu(
      bar, 184, [](int i) { return "C" + std::to_string(i); },
      [](int) { return LoadPictures::Picture{17, 13, {}, 0, false, 0}; });
  platform::MenuResponder app;
  std::vector<int> chosen;
  app.SetMenuHandler("CurrencyItem", [&](MenuItem& item) {
    chosen.push_back(item.Index() + 1);
    return true;
  });
  platform::CommandRouter router(bar, app);
  // The first, second and last rows; the handler's + 1 turns them into 1, 2 and 184.
  for (int row : {0, 1, 183}) EXPECT_TRUE(router.Choose("CurrencyItem", row)) << "row " << row;
  EXPECT_EQ(chosen, (std::vector<int>{1, 2, 184}));
  EXPECT_EQ(bar.Find("CurrencyItem", 183)->Text(), "C184");
}

TEST_F(CurrencyMenuTest, NewRowsStayTogetherAboveTheSeparator) {
  Menu bar;
  MenuItem& menu = *bar.Child("CurrencyMenu");
  // The menu is built with one row, so two more make indices 0, 1 and 2.
  App::InstallCurrencyItem(menu);
  App::InstallCurrencyItem(menu);
  std::vector<std::string> layout;
  // Items outside the row array have a negative index and are listed by name alone.
  for (size_t i = 0; i < menu.Count(); ++i)
    layout.push_back(menu.Item(i).Name() + (menu.Item(i).Index() >= 0 ? std::to_string(menu.Item(i).Index()) : ""));
  EXPECT_EQ(layout,
            (std::vector<std::string>{"CurrencyItem0", "CurrencyItem1", "CurrencyItem2", "-", "EditCurrencies"}));
  EXPECT_EQ(menu.Item(2).Text(), "Currency");
}

// Without the flag sheet every row still has its 17 x 13 icon, empty.
TEST_F(CurrencyMenuTest, MissingFlagsGiveBlankIcons) {
  Menu bar;
  App::SetupCurrencyMenu(
      bar, 3, [](int i) { return "C" + std::to_string(i); }, [](int i) { return LoadPictures::GetCountryFlag(i); });
  for (int k = 0; k < 3; ++k) {
    const auto icon = MenuIcons::PictureOf(bar.Find("CurrencyItem", k)->Icon());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width, 17);
    EXPECT_EQ(icon->height, 13);
    EXPECT_TRUE(icon->picture.Blank());
  }
}

TEST_F(CurrencyMenuTest, NoCurrenciesNoRows) {
  Menu bar;
  App::SetupCurrencyMenu(
      bar, 0, [](int) { return std::string("x"); }, [](int) { return LoadPictures::Picture{}; });
  // With a count of zero the menu does not count as created, and the row it was built with keeps
  // its caption.
  EXPECT_FALSE(bar.currencyMenuCreated);
  EXPECT_EQ(bar.Find("CurrencyItem", 0)->Text(), "Currency");
}

TEST(MenuIcons, PicturesRoundTripThroughIconNames) {
  // The second path contains a colon, which the icon name also uses as a delimiter, and the third
  // path is empty; both must come back whole.
  const std::vector<LoadPictures::Picture> pictures{
      {17, 13, "/res/Images/CountryFlags.png", 17 * 40, false, 0},
      {64, 64, "C:/odd:path/CorvexIcon.png", 0, true, 64},
      {17, 13, "", 0, false, 0},
  };
  for (const auto& p : pictures) {
    // The icon size differs from each picture's own size, so mixing up the two would show.
    const std::string name = MenuIcons::IconName(p, 20, 15);
    const auto back = MenuIcons::PictureOf(name);
    ASSERT_TRUE(back) << name;
    EXPECT_EQ(back->width, 20);
    EXPECT_EQ(back->height, 15);
    EXPECT_EQ(back->picture, p) << name;
  }
  // Rejected in turn: a foreign name, an empty one, the bare prefix, too few numbers, and a number
  // with a letter behind it.
  for (const std::string other : {"diamond", "", "picture:", "picture:1,2,3:x", "picture:1,2,3,4,5,6x:y"})
    EXPECT_FALSE(MenuIcons::PictureOf(other)) << other;
}

}  // namespace
