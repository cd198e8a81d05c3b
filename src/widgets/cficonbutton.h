#pragma once
// A small round picture button with a 10 x 13 icon of the lock sheet on its face, raising Action
// when clicked, or when Space is typed while it has the focus. The owner decides what a click
// means and which icon cell shows: the table editor's lock button shows cell 0 while the table is
// locked and cell 1 while it is unlocked.
#include <cstdint>
#include <string>

#include "widgets/customcanvas.h"

class CFIconButton : public CustomCanvas {
public:
  using CustomCanvas::CustomCanvas;
  std::string_view Kind() const override { return "CFIconButton"; }

  // Whether the button takes clicks and looks normal rather than disabled; off until the owner
  // turns it on. (The framework's enabling of the control is Control::SetEnabled.)
  void SetEnabled(bool enabled);
  bool GetEnabled() const { return mEnabled_; }
  // Returns the face to its unpressed look.
  void Pressed();
  // The lock-sheet cell drawn on the face.
  void SetIcon(std::int32_t cell);
  std::int32_t Icon() const { return mIcon_; }
  bool Down() const { return down_; }

  platform::Event<void()> Action;

  CanvasDrawing::Painting Paint(CanvasDrawing::TextMeasure& measure) override;
  bool HandleMouseDown(int x, int y) override;
  void HandleMouseDrag(int x, int y) override;
  void HandleMouseUp(int x, int y) override;
  // Tab reaches the button in reading order; a click leaves the focus where it was.
  bool AcceptsFocus() const override { return true; }
  bool FocusFromKeysOnly() const override { return true; }
  // Space clicks the focused button while it takes clicks.
  bool OperateKey(const std::string& key) override;
  bool RoundFace() const override { return true; }

private:
  // Both edges belong to the button: x = Width and y = Height are still inside.
  bool Inside(int x, int y) const { return x >= 0 && x <= Width() && y >= 0 && y <= Height(); }
  bool down_ = false;
  bool mEnabled_ = false;
  std::int32_t mIcon_ = 0;
};
