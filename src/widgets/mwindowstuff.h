#pragma once
// Window placement: secondary windows keep the rectangle the user gave them for the rest of the
// run, and every window is kept on the screen that shows most of it.
#include <array>
#include <cstdint>

namespace platform {
class PushButton;
class Window;
}  // namespace platform

// Where the secondary windows stand: the start-up defaults and the import of the older
// preferences file fill it, the windows read and write it, and it lives for the run in the
// preferences value (Preferences::windowPlaces, prefs/preferences.h).
struct WindowPlaces {
  // Rows by window index (0 main window, 1 variable-interest table editor, 2 life-table window),
  // columns left, top, width and height of the content area in global pixels. The main window
  // keeps its own rectangle elsewhere.
  std::array<std::array<std::int32_t, 4>, 3> windowSize{};
  // Whether the table editor and the life-table window are open: their rows are saved and
  // restored only then.
  bool interestTablesShown = false;
  bool lifeTableNamesShown = false;
};

// Four edges in one global pixel space; nothing keeps left <= right or top <= bottom.
class OTRectangle {
public:
  std::int32_t left = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  std::int32_t top = 0;
};

// Whether two rectangles meet, and where. Rectangles that only share an edge meet, with area 0.
class OTIntersectionRectangle {
public:
  OTIntersectionRectangle(const OTRectangle& a, const OTRectangle& b);
  // False when one rectangle lies wholly beside the other.
  static bool Intersecting(const OTRectangle& a, const OTRectangle& b);

  std::int32_t code = -1;  // 0 when they meet, -1 when they do not
  OTRectangle intersection;
  std::int32_t area = 0;

private:
  void CheckRectangles(const OTRectangle& a, const OTRectangle& b);
};

namespace MWindowStuff {
// The title bar above a window's content area, taken as this many pixels on every platform.
constexpr int kTitleBarHeight = 22;

// The 0-based index of the screen that overlaps the window's frame most; the lowest index wins a
// tie, and a window on no screen gives screen 0.
std::int32_t WindowPositionFindScreen(const platform::Window& window);
// Stores the window's rectangle in row n when that row's window is open.
void WindowPositionSave(WindowPlaces& places, int n, const platform::Window& window);
// Gives the window row n's rectangle when that row's window is open (never narrower than its
// MinWidth).
void WindowPositionRestore(const WindowPlaces& places, int n, platform::Window& window);
// Saves row n, clamps it into the available area of the window's screen and applies it.
void WindowPositionCheck(WindowPlaces& places, int n, platform::Window& window);
// Centres the window horizontally in the available area of its screen; n is not used.
void WindowPositionCenterHorizontally(int n, platform::Window& window);
// A window's placement at opening: the stored rectangle when asked to use it, else centred
// across the screen on the first opening only; then stored and checked against the screens.
void WindowPosition(WindowPlaces& places, int n, platform::Window& window, bool useStored, bool& isInitializing);
// Gives the window the size and centres it in the main screen's available area (its top left
// corner no further up or left than that area's); without a screen it goes to (left, top).
void CenterOnMainScreen(platform::Window& window, int width, int height, int left, int top);
// A window that opens over the others (the update check): at its size, centred horizontally
// over the front window, its title bar a little below the front window's, wholly inside the
// available area of the screen that holds the front window. With no other window in front it is
// centred on the main screen.
void PlaceNearFrontWindow(platform::Window& window);
// The two push buttons of a dialog take their best size for their captions and stand at the
// right: the default button 20 pixels from the window's right edge, the other 12 pixels to its
// left, whatever the captions' lengths.
void PlaceDialogButtons(const platform::Window& window, platform::PushButton& defaultButton,
                        platform::PushButton& other);
}  // namespace MWindowStuff
