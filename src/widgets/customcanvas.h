#pragma once
// The base of the calculator's own drawn controls (picture buttons, result buttons, the lock
// button): a control that tracks the mouse itself and says what to draw. The model lays out its
// face and texts as a list of drawing steps, measured with the renderer's fonts, so that the
// positions are the model's and the renderer only carries them out.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/control.h"
#include "widgets/loadpictures.h"

namespace CanvasDrawing {

// Font metrics of the renderer. A size of 0 is the platform's default size for that font
// ("System", "SmallSystem").
class TextMeasure {
public:
  virtual ~TextMeasure() = default;
  virtual double StringWidth(const std::string& text, const std::string& font, double size, bool bold) = 0;
  virtual double Ascent(const std::string& font, double size, bool bold) = 0;
  // The height of a line of text in the font.
  virtual double TextHeight(const std::string& font, double size, bool bold) = 0;
};

// The renderer's font metrics for a model that measures text outside a paint (the widths of the
// details list's headings). Until the renderer installs its own, every text measures 0.
TextMeasure& RendererMeasure();
// nullptr puts the stand-in back.
void InstallRendererMeasure(TextMeasure* measure);

// One line of text drawn with its baseline at (x, y), without wrapping.
struct TextStep {
  std::string text;
  std::string font;
  double size = 0;
  bool bold = false;
  platform::Color color = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const TextStep&) const = default;
};

// A picture drawn at (x, y) at its own size.
struct PictureStep {
  LoadPictures::Picture picture;
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const PictureStep&) const = default;
};

// A push-button face drawn by the platform theme, its bounds in the control's own coordinates
// (bottom and right included). kind: 3 medium, 8 small, 9 large bevel; state: 0 inactive,
// 1 active, 2 pressed; value: 1 on, 0 off; adornment 1 the default.
struct ThemeButtonStep {
  std::int32_t top = 0, left = 0, bottom = 0, right = 0;
  std::int32_t kind = 0;
  std::int32_t state = 0;
  std::int32_t value = 0;
  std::int32_t adornment = 0;
  bool operator==(const ThemeButtonStep&) const = default;
};

// Everything a drawn control shows, back to front: the theme face, the pictures, the texts.
struct Painting {
  std::optional<ThemeButtonStep> theme;
  std::vector<PictureStep> pictures;
  std::vector<TextStep> texts;
  bool operator==(const Painting&) const = default;
};

}  // namespace CanvasDrawing

// The base of the drawn controls, a canvas of the framework that draws itself.
class CustomCanvas : public platform::Control {
public:
  using Control::Control;

  // What the control shows now.
  virtual CanvasDrawing::Painting Paint(CanvasDrawing::TextMeasure& measure) = 0;
  // Asks the renderer to draw the control again at once.
  void Refresh() const { Notify(kRepaint); }

  // The user's mouse, in coordinates local to the control. A press that returns true claims
  // the click: drags and the release then come to this control.
  virtual bool HandleMouseDown(int x, int y) {
    (void)x, (void)y;
    return false;
  }
  virtual void HandleMouseDrag(int x, int y) { (void)x, (void)y; }
  virtual void HandleMouseUp(int x, int y) { (void)x, (void)y; }
  virtual void HandleMouseEnter() { MouseEnter(); }
  virtual void HandleMouseExit() { MouseExit(); }

  // Whether the control's face is round and fills its square (the round buttons): the ring of
  // the keyboard focus then goes round the face, outside the control, rather than inside its edges.
  virtual bool RoundFace() const { return false; }

  // The change code of a repaint request.
  static constexpr platform::Prop kRepaint = static_cast<platform::Prop>(static_cast<int>(platform::Prop::Custom) + 1);
};
