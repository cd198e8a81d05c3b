#pragma once
// A colour value, as the controls draw it and the property lists keep it.
namespace platform {

// An RGB colour as 0xRRGGBB.
using Color = unsigned int;

}  // namespace platform
