/*
 * Turns PNG files into sheet records and cuts picture descriptions from them, without decoding
 * pixels. SetupPictures fills the sheets of one shared object, and the Get functions work out a
 * cell's offsets from the sheet as it stands at the call. InitGraphics stores the button faces
 * through those same functions, so it has to run after SetupPictures: faces cut earlier are blank
 * and stay so until it runs again.
 */
#include "widgets/loadpictures.h"

#include <array>
#include <fstream>

#include "base/startvalues.h"
#include "widgets/platformrequests.h"

namespace LoadPictures {

namespace {
// Defined ahead of kStart, which is built from it: objects in one file are initialised in the
// order of their definitions.
Pictures gLoadedPictures;
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{gLoadedPictures};
}  // namespace

const Pictures& ThePictures() { return gLoadedPictures; }

namespace {

std::int32_t BigEndian32(const unsigned char* p) {
  // The bytes are widened to unsigned before the shift, since a first byte of 0x80 or more would
  // overflow a signed int. 00 00 01 10 gives 272; values above 0x7FFFFFFF come out negative, which
  // PngSize rejects.
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
                                   (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]));
}

Sheet Load(const std::filesystem::path& folder, const char* name) {
  Sheet sheet;
  const auto file = folder / name;
  std::error_code ec;
  // The error_code form reports a missing or unreachable file as false where the other form could
  // throw.
  if (!std::filesystem::is_regular_file(file, ec)) return sheet;
  // The file is set only once the size is known, so Loaded() also means that width and height are
  // positive.
  if (PngSize(file, sheet.width, sheet.height)) sheet.file = file;
  return sheet;
}

// A cell of a sheet whose cells lie in one row at y 0; the mask cell, when there is one, is
// drawn into the picture's mask.
Picture Cut(const Sheet& sheet, std::int32_t width, std::int32_t height, std::int32_t x, bool mask,
            std::int32_t maskX) {
  Picture p;
  p.width = width;
  p.height = height;
  // The size is already set here, so an unloaded sheet still gives a picture that takes up its
  // usual room.
  if (!sheet.Loaded()) return p;
  p.sheet = sheet.file;
  p.sourceX = x;
  p.hasMask = mask;
  p.maskX = maskX;
  return p;
}

// A three-state sheet: normal, disabled and pressed cells, then the mask cell. A state beyond
// the three gives a blank picture without a mask.
Picture CutState(const Sheet& sheet, std::int32_t width, std::int32_t height, std::int32_t state) {
  // Without this check state 3 would cut the mask cell itself as a picture.
  if (state < 0 || state >= 3) {
    Picture blank;
    blank.width = width;
    blank.height = height;
    return blank;
  }
  // For the 24-wide round button, state 1 starts at x 24 and the mask at x 72, whichever state is
  // asked for.
  return Cut(sheet, width, height, width * state, true, width * 3);
}

}  // namespace

// Width and height are written only on success, so a caller's values survive a failure.
bool PngSize(const std::filesystem::path& file, std::int32_t& width, std::int32_t& height) {
  std::ifstream in(file, std::ios::binary);
  // Enough for the signature (bytes 0 to 7), the first chunk's length and type (8 to 15), and the
  // width and height (16 to 23). A shorter file fails the read.
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()))) return false;
  static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (int i = 0; i < 8; ++i)
    if (head[static_cast<size_t>(i)] != signature[i]) return false;
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
  const std::int32_t w = BigEndian32(&head[16]);
  const std::int32_t h = BigEndian32(&head[20]);
  if (w <= 0 || h <= 0) return false;
  width = w;
  height = h;
  return true;
}

void SetupPictures() {
  const auto images = OTCarbonReplacements::OTBundleResourceFolder() / "Images";
  std::error_code ec;
  // Leaves the sheets as they were when the folder is missing.
  if (images.empty() || !std::filesystem::is_directory(images, ec)) return;
  gLoadedPictures.flags = Load(images, "CountryFlags.png");
  gLoadedPictures.groupMenuIcon = Load(images, "IconGroupMenu.png");
  gLoadedPictures.corvexIcon = Load(images, "CorvexIcon.png");
  gLoadedPictures.lockIcon = Load(images, "LockIcon.png");
  gLoadedPictures.roundButton = Load(images, "RoundButton.png");
  gLoadedPictures.buttonCalcs = Load(images, "ButtonCalcs.png");
  gLoadedPictures.buttonLeft = Load(images, "ButtonLeft.png");
  gLoadedPictures.buttonRight = Load(images, "ButtonRight.png");
  gLoadedPictures.buttonClear = Load(images, "ButtonClear.png");
}

// With sheets unloaded this still succeeds: the faces are blank and GraphicsInitiated is set all
// the same.
void InitGraphics() {
  gLoadedPictures.OTBRoundButton = GetRoundButton(0);
  gLoadedPictures.OTBRoundButtonDisabled = GetRoundButton(1);
  gLoadedPictures.OTBRoundButtonPressed = GetRoundButton(2);
  gLoadedPictures.OTBCalcs = GetButtonCalcs(0);
  gLoadedPictures.OTBCalcsDisabled = GetButtonCalcs(1);
  gLoadedPictures.OTBClear = GetButtonClear(0);
  gLoadedPictures.OTBClearDisabled = GetButtonClear(1);
  gLoadedPictures.OTBClearPressed = GetButtonClear(2);
  gLoadedPictures.OTBLeft = GetButtonLeft(0);
  gLoadedPictures.OTBLeftDisabled = GetButtonLeft(1);
  gLoadedPictures.OTBLeftPressed = GetButtonLeft(2);
  gLoadedPictures.OTBRight = GetButtonRight(0);
  gLoadedPictures.OTBRightDisabled = GetButtonRight(1);
  gLoadedPictures.OTBRightPressed = GetButtonRight(2);
  gLoadedPictures.GraphicsInitiated = true;
}

// Flag 3, for example, starts at x 51.
Picture GetCountryFlag(std::int32_t i) { return Cut(gLoadedPictures.flags, 17, 13, 17 * i, false, 0); }

std::optional<Picture> GetGroupMenuIcon() {
  // The icon takes its size from the sheet, so without one there is no size for a blank picture
  // either.
  if (!gLoadedPictures.groupMenuIcon.Loaded()) return std::nullopt;
  return Cut(gLoadedPictures.groupMenuIcon, gLoadedPictures.groupMenuIcon.width, gLoadedPictures.groupMenuIcon.height,
             0, false, 0);
}

Picture GetCorvexIcon() { return Cut(gLoadedPictures.corvexIcon, 64, 64, 0, true, 64); }

// Each lock cell is drawn into the picture and into its mask alike.
Picture GetLockIcon(std::int32_t n) { return Cut(gLoadedPictures.lockIcon, 10, 13, 10 * n, true, 10 * n); }

Picture GetRoundButton(std::int32_t state) { return CutState(gLoadedPictures.roundButton, 24, 23, state); }
Picture GetButtonCalcs(std::int32_t state) { return CutState(gLoadedPictures.buttonCalcs, 37, 22, state); }
Picture GetButtonLeft(std::int32_t state) { return CutState(gLoadedPictures.buttonLeft, 21, 22, state); }
Picture GetButtonRight(std::int32_t state) { return CutState(gLoadedPictures.buttonRight, 21, 22, state); }
Picture GetButtonClear(std::int32_t state) { return CutState(gLoadedPictures.buttonClear, 22, 22, state); }

void ResetForTesting() { kStart.Reset(); }

}  // namespace LoadPictures
