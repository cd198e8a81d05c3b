#pragma once
// Menu items carry their icon as a name. A picture cut from the bundle's sheets becomes an icon
// by this name: the icon's own size, then the picture drawn at its top left corner, so that a
// renderer can cut the same picture again.
#include <cstdint>
#include <optional>
#include <string>

#include "widgets/loadpictures.h"

namespace MenuIcons {

struct MenuPicture {
  std::int32_t width = 0;
  std::int32_t height = 0;
  LoadPictures::Picture picture;
};

// The icon name of a picture on a canvas of width x height.
std::string IconName(const LoadPictures::Picture& picture, std::int32_t width, std::int32_t height);
// The picture of such a name; none for any other icon name.
std::optional<MenuPicture> PictureOf(const std::string& iconName);

}  // namespace MenuIcons
