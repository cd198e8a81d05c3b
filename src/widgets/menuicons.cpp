/*
 * Packs a picture description and the size to show it at into an icon name, and unpacks such a
 * name again. Both functions must keep the same field order, and names without the prefix are left
 * to others.
 */
#include "widgets/menuicons.h"

#include <cstdio>

namespace MenuIcons {

namespace {
constexpr const char* kPrefix = "picture:";
}

// "picture:" w "," h "," picture w "," picture h "," source x "," mask x or -1 ":" sheet path;
// the path comes last since it may hold any character.
std::string IconName(const LoadPictures::Picture& picture, std::int32_t width, std::int32_t height) {
  // Six ints of up to 11 characters, five commas, a colon and the terminator need 73 bytes.
  char numbers[96];
  std::snprintf(numbers, sizeof numbers, "%d,%d,%d,%d,%d,%d:", width, height, picture.width, picture.height,
                picture.sourceX, picture.hasMask ? picture.maskX : -1);
  return std::string(kPrefix) + numbers + picture.sheet.string();
}

std::optional<MenuPicture> PictureOf(const std::string& iconName) {
  const std::string prefix = kPrefix;
  if (iconName.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  // The first colon after the prefix ends the numbers, so colons in the path do no harm.
  const auto colon = iconName.find(':', prefix.size());
  if (colon == std::string::npos) return std::nullopt;
  MenuPicture m;
  int maskX = -1;
  int used = 0;
  const std::string numbers = iconName.substr(prefix.size(), colon - prefix.size());
  // %n is not counted in the 6 but gives the characters read: "1,2,3,4,5,6x" yields 11 of 12 and
  // is refused.
  if (std::sscanf(numbers.c_str(), "%d,%d,%d,%d,%d,%d%n", &m.width, &m.height, &m.picture.width, &m.picture.height,
                  &m.picture.sourceX, &maskX, &used) != 6 ||
      used != static_cast<int>(numbers.size()))
    return std::nullopt;
  m.picture.hasMask = maskX >= 0;
  m.picture.maskX = m.picture.hasMask ? maskX : 0;
  m.picture.sheet = iconName.substr(colon + 1);
  return m;
}

}  // namespace MenuIcons
