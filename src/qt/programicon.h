#pragma once
// The program's picture as the icon of its windows (the window list, the task bar, the window
// switcher), at each size a desktop asks for.
#include <QIcon>
#include <array>

namespace qtui {

// The square sizes of the desktop's icon themes, in pixels.
inline constexpr std::array<int, 8> kProgramIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// Starts making the bundle's program picture, masked and smoothly scaled to every size above,
// on a thread of its own. Needs the services installed (the bundle's folder).
void StartProgramIcon();

// Makes the picture the icon of every window of the program, once it is made; nothing when it
// was not started or is set already. Called as the first window or alert opens, after its
// window-system window is made and before it is shown, so that each window shows the picture
// from the moment it opens and the picture goes to the window system once.
void SetProgramIcon();

}  // namespace qtui
