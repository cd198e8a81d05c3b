/*
 * Packs red, green and blue parts into single colour values.
 */
#include "widgets/otcolors.h"

namespace OTColors {

namespace {
// Parts must stay within 0 to 255 or they spill into their neighbour; (255, 200, 100) gives
// 0xFFC864.
constexpr platform::Color Rgb(unsigned r, unsigned g, unsigned b) { return (r << 16) | (g << 8) | b; }
}  // namespace

void SetupColors() {
  gColorBlack = Rgb(0, 0, 0);
  gColorDarkGrey = Rgb(125, 125, 125);
  gColorWhite = Rgb(255, 255, 255);
  gColorNotOK = Rgb(255, 200, 100);
  gColorLightGrey = Rgb(235, 235, 235);
}

}  // namespace OTColors
