#pragma once
// A window's modified mark: the platform's sign that a window holds unsaved changes ("[*]" in
// its title bar here). A window that is not open yet has no place on the desktop: it reads as
// unmodified and ignores a new mark.
namespace platform {
class Window;
}

namespace WindowManager {

bool IsModified(const platform::Window& window);
void IsModified(platform::Window& window, bool modified);

}  // namespace WindowManager
