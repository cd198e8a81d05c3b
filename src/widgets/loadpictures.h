#pragma once
// The program's pictures: PNG sprite sheets of the bundle's "Images" folder, read once at
// start-up, and the pictures cut out of them (country flags, the calculation-group menu icon,
// the program icon, the lock icon and the three looks of the picture buttons).
//
// A picture here says what to draw, not the pixels: which sheet, which cell of it and which cell
// is its mask. The renderer reads the sheets. A sheet that is missing or not a PNG file stays
// unloaded, and every picture cut from it is blank (a cell of the right size with nothing in it).
#include <cstdint>
#include <filesystem>
#include <optional>

namespace LoadPictures {

// A sprite sheet: its file and pixel size; no file when it did not load.
struct Sheet {
  std::filesystem::path file;
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool Loaded() const { return !file.empty(); }
};

// A picture of width x height. When sheet is set, the sheet's area (sourceX, 0, width, height)
// is drawn at (0, 0); when it has a mask, the area (maskX, 0, width, height) of the same sheet
// is its mask: dark mask pixels keep the picture, light ones make it transparent, and
// transparent mask pixels hide it.
struct Picture {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::filesystem::path sheet;
  std::int32_t sourceX = 0;
  bool hasMask = false;
  std::int32_t maskX = 0;
  bool Blank() const { return sheet.empty(); }
  bool operator==(const Picture&) const = default;
};

// The program's pictures: the sheets that start-up loads and the picture buttons' faces cut from
// them. One object for the whole program, written only by SetupPictures, InitGraphics and
// ResetForTesting and read through ThePictures().
struct Pictures {
  Sheet flags;          // "CountryFlags.png": 17 x 13 flags side by side, no mask
  Sheet groupMenuIcon;  // "IconGroupMenu.png": used whole
  Sheet corvexIcon;     // "CorvexIcon.png": 64 x 64 image, then its mask
  Sheet lockIcon;       // "LockIcon.png": 10 x 13 cells, each its own mask
  // Three-state sheets: normal, disabled and pressed cells, then the mask cell of all three.
  Sheet roundButton;  // 24 x 23
  Sheet buttonCalcs;  // 37 x 22
  Sheet buttonLeft;   // 21 x 22
  Sheet buttonRight;  // 21 x 22
  Sheet buttonClear;  // 22 x 22

  // The picture buttons' faces, cut once by InitGraphics.
  Picture OTBRoundButton, OTBRoundButtonDisabled, OTBRoundButtonPressed;
  Picture OTBCalcs, OTBCalcsDisabled;
  Picture OTBClear, OTBClearDisabled, OTBClearPressed;
  Picture OTBLeft, OTBLeftDisabled, OTBLeftPressed;
  Picture OTBRight, OTBRightDisabled, OTBRightPressed;
  bool GraphicsInitiated = false;
};

// The program's pictures; nothing loaded before SetupPictures.
const Pictures& ThePictures();

// Reads the sheets from the "Images" folder of the bundle's resources. A missing folder or file
// is not reported: that sheet stays unloaded and the others still load.
void SetupPictures();
// Cuts the fourteen face pictures and sets GraphicsInitiated.
void InitGraphics();

Picture GetCountryFlag(std::int32_t i);
// The whole group-menu icon; nothing when it did not load.
std::optional<Picture> GetGroupMenuIcon();
Picture GetCorvexIcon();
Picture GetLockIcon(std::int32_t n);
// state 0 normal, 1 disabled, 2 pressed; from 3 on a blank picture without a mask.
Picture GetRoundButton(std::int32_t state);
Picture GetButtonCalcs(std::int32_t state);
Picture GetButtonLeft(std::int32_t state);
Picture GetButtonRight(std::int32_t state);
Picture GetButtonClear(std::int32_t state);

// The pixel size of a PNG file from its header; false when the file cannot be read or is no PNG.
bool PngSize(const std::filesystem::path& file, std::int32_t& width, std::int32_t& height);

// Forgets every sheet and picture (tests).
void ResetForTesting();

}  // namespace LoadPictures
