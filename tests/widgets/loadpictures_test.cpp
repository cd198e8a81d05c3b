// Pictures cut from the bundle's sprite sheets, blank pictures for missing sheets, and the pop
// sound.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/fakes.h"
#include "widgets/loadpictures.h"
#include "widgets/msounds.h"

namespace fs = std::filesystem;
using namespace LoadPictures;

namespace {

// The start of a PNG file: its signature and header chunk, which is all the loader reads.
void WritePngHeader(const fs::path& file, std::uint32_t width, std::uint32_t height) {
  std::ofstream out(file, std::ios::binary);
  const unsigned char head[] = {0x89,
                                'P',
                                'N',
                                'G',
                                '\r',
                                '\n',
                                0x1A,
                                '\n',
                                0,
                                0,
                                0,
                                13,
                                'I',
                                'H',
                                'D',
                                'R',
                                static_cast<unsigned char>(width >> 24),
                                static_cast<unsigned char>(width >> 16),
                                static_cast<unsigned char>(width >> 8),
                                static_cast<unsigned char>(width),
                                static_cast<unsigned char>(height >> 24),
                                static_cast<unsigned char>(height >> 16),
                                static_cast<unsigned char>(height >> 8),
                                static_cast<unsigned char>(height),
                                8,
                                6,
                                0,
                                0,
                                0};
  out.write(reinterpret_cast<const char*>(head), sizeof head);
}

struct PictureSheets : ::testing::Test {
  platform::FakeServices fakes;
  fs::path resources;
  void SetUp() override {
    ResetForTesting();
    resources = fakes.folders.root / "Resources";
    fs::create_directories(resources);
    fakes.folders.resources = resources;
  }
  void TearDown() override { ResetForTesting(); }
};

}  // namespace

TEST_F(PictureSheets, WithoutImagesFolderEveryPictureIsBlank) {
  SetupPictures();
  const Picture flag = GetCountryFlag(3);
  EXPECT_TRUE(flag.Blank());
  EXPECT_EQ(flag.width, 17);
  EXPECT_EQ(flag.height, 13);
  EXPECT_FALSE(GetGroupMenuIcon().has_value());
  const Picture icon = GetCorvexIcon();
  EXPECT_TRUE(icon.Blank());
  EXPECT_EQ(icon.width, 64);
  InitGraphics();
  EXPECT_TRUE(ThePictures().GraphicsInitiated);
  EXPECT_TRUE(ThePictures().OTBLeftPressed.Blank());
  EXPECT_EQ(ThePictures().OTBLeftPressed.width, 21);
  EXPECT_EQ(ThePictures().OTBLeftPressed.height, 22);
}

TEST_F(PictureSheets, CellsOfTheSheets) {
  fs::create_directories(resources / "Images");
  WritePngHeader(resources / "Images" / "LockIcon.png", 20, 13);
  WritePngHeader(resources / "Images" / "RoundButton.png", 96, 23);
  WritePngHeader(resources / "Images" / "ButtonCalcs.png", 148, 22);
  WritePngHeader(resources / "Images" / "IconGroupMenu.png", 16, 16);
  WritePngHeader(resources / "Images" / "CorvexIcon.png", 128, 64);
  WritePngHeader(resources / "Images" / "CountryFlags.png", 17 * 10, 13);
  SetupPictures();

  struct Case {
    const char* what;
    Picture picture;
    int width, height, x;
    bool mask;
    int maskX;
  } cases[] = {
      {"lock 1", GetLockIcon(1), 10, 13, 10, true, 10},
      {"round normal", GetRoundButton(0), 24, 23, 0, true, 72},
      {"round disabled", GetRoundButton(1), 24, 23, 24, true, 72},
      {"round pressed", GetRoundButton(2), 24, 23, 48, true, 72},
      {"calcs disabled", GetButtonCalcs(1), 37, 22, 37, true, 111},
      {"program icon", GetCorvexIcon(), 64, 64, 0, true, 64},
      {"flag 3", GetCountryFlag(3), 17, 13, 51, false, 0},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(c.picture.Blank()) << c.what;
    EXPECT_EQ(c.picture.width, c.width) << c.what;
    EXPECT_EQ(c.picture.height, c.height) << c.what;
    EXPECT_EQ(c.picture.sourceX, c.x) << c.what;
    EXPECT_EQ(c.picture.hasMask, c.mask) << c.what;
    if (c.mask) {
      EXPECT_EQ(c.picture.maskX, c.maskX) << c.what;
    }
  }
  const Picture beyond = GetButtonCalcs(3);
  EXPECT_TRUE(beyond.Blank()) << "state 3 has no cell";
  EXPECT_FALSE(beyond.hasMask);
  EXPECT_EQ(beyond.width, 37);
  EXPECT_EQ(beyond.height, 22);
  ASSERT_TRUE(GetGroupMenuIcon().has_value());
  EXPECT_EQ(GetGroupMenuIcon()->width, 16);
  EXPECT_TRUE(GetButtonLeft(0).Blank()) << "a missing sheet leaves the others loaded";
}

TEST_F(PictureSheets, AFileThatIsNoPngStaysUnloaded) {
  fs::create_directories(resources / "Images");
  std::ofstream(resources / "Images" / "LockIcon.png") << "not a picture";
  SetupPictures();
  EXPECT_FALSE(ThePictures().lockIcon.Loaded());
  EXPECT_TRUE(GetLockIcon(0).Blank());
}

TEST_F(PictureSheets, FacesAreCutInOrderOnce) {
  fs::create_directories(resources / "Images");
  WritePngHeader(resources / "Images" / "ButtonClear.png", 88, 22);
  SetupPictures();
  EXPECT_FALSE(ThePictures().GraphicsInitiated);
  InitGraphics();
  EXPECT_EQ(ThePictures().OTBClear, GetButtonClear(0));
  EXPECT_EQ(ThePictures().OTBClearDisabled, GetButtonClear(1));
  EXPECT_EQ(ThePictures().OTBClearPressed, GetButtonClear(2));
  EXPECT_EQ(ThePictures().OTBClearPressed.sourceX, 44);
}

TEST(BundlePictures, SheetsHoldTheirCells) {
  platform::FakeServices fakes;  // the source tree's bundle
  ResetForTesting();
  SetupPictures();
  struct Case {
    const char* file;
    const Sheet& sheet;
    int width, height;
  } cases[] = {
      {"IconGroupMenu.png", ThePictures().groupMenuIcon, 0, 0},  // any size
      {"CorvexIcon.png", ThePictures().corvexIcon, 128, 64},    {"LockIcon.png", ThePictures().lockIcon, 20, 13},
      {"RoundButton.png", ThePictures().roundButton, 96, 23},   {"ButtonCalcs.png", ThePictures().buttonCalcs, 148, 22},
      {"ButtonLeft.png", ThePictures().buttonLeft, 84, 22},     {"ButtonRight.png", ThePictures().buttonRight, 84, 22},
      {"ButtonClear.png", ThePictures().buttonClear, 88, 22},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(c.sheet.Loaded()) << c.file;
    if (c.width == 0) continue;
    EXPECT_EQ(c.sheet.width, c.width) << c.file;
    EXPECT_EQ(c.sheet.height, c.height) << c.file;
  }
  ResetForTesting();
}

TEST(Sounds, PopPlaysThroughTheSoundService) {
  platform::FakeServices fakes;
  MSounds::SetupSounds();
  ASSERT_FALSE(MSounds::TheSounds().pop.empty()) << "the bundle holds Sounds/Pop.wav";
  MSounds::PlaySoundPop();
  ASSERT_EQ(fakes.sound.played.size(), 1u);
  EXPECT_EQ(fakes.sound.played[0].filename(), "Pop.wav");
  MSounds::ResetForTesting();
}

TEST(Sounds, WithoutPopNothingPlays) {
  platform::FakeServices fakes;
  fakes.folders.resources = fakes.folders.root / "NoBundle";
  MSounds::SetupSounds();
  EXPECT_TRUE(MSounds::TheSounds().pop.empty());
  MSounds::PlaySoundPop();
  EXPECT_TRUE(fakes.sound.played.empty());
  EXPECT_EQ(fakes.sound.beeps, 0);
}
