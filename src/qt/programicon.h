#pragma once
// The program's picture as the icon of its windows (the window list, the task bar, the window
// switcher), at each size a desktop asks for.
#include <QIcon>
#include <array>

namespace qtui {

// The square sizes of the desktop's icon themes, in pixels.
inline constexpr std::array<int, 8> kProgramIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The bundle's program picture, masked, smoothly scaled to every size above; a null icon when
// the bundle has no picture. Needs the services installed (the bundle's folder).
QIcon ProgramIcon();

// Makes ProgramIcon() the icon of every window of the program.
void SetProgramIcon();

}  // namespace qtui
