#pragma once
// A push button whose face the platform theme draws. It tracks the mouse itself: the face looks
// pressed only while a drag reports the pointer inside, and the release is handed to the kind
// of button built on it. Kinds of button paint the face and then the caption.
#include <cstdint>
#include <string>

#include "widgets/customcanvas.h"

class TBButton : public CustomCanvas {
public:
  using CustomCanvas::CustomCanvas;

  // The theme's kind of button face.
  std::int32_t TBButtonID() const { return tbButtonID_; }
  // Stores the kind; no redraw.
  void SetButtonID(std::int32_t kind) { tbButtonID_ = kind; }
  // Drawn active (true) or inactive (false). Only the look: clicks still count.
  bool ButtonEnabled() const { return buttonEnabled_; }
  // Stores the look and redraws.
  void SetButtonEnabled(bool enabled);
  // The pointer is held down inside the control.
  bool ButtonDown() const { return buttonDown_; }
  // The on/off value that the theme draws.
  bool ButtonValue() const { return buttonValue_; }
  void SetButtonValue(bool on) { buttonValue_ = on; }
  const std::string& Caption() const { return caption_; }
  // Stores the caption only: the owner redraws the button once it has set all its texts.
  void SetCaption(std::string caption);
  // The font of all texts is the control's font: its name is the button's text font, its size
  // the text size (0 the platform's default).

  // The theme face with the given bounds in window coordinates: width and height count the
  // pixels, so the right edge is left + width - 1.
  CanvasDrawing::ThemeButtonStep DrawButton(std::int32_t left, std::int32_t top, std::int32_t width,
                                            std::int32_t height) const;

  // Opening makes the button active and gives an empty caption "Untitled" and an empty font
  // "System", then runs the kind's open step.
  void Opening() override;
  // The face, then the caption.
  CanvasDrawing::Painting Paint(CanvasDrawing::TextMeasure& measure) override;
  bool HandleMouseDown(int x, int y) override;
  void HandleMouseDrag(int x, int y) override;
  void HandleMouseUp(int x, int y) override;
  // Tab reaches the button in reading order; a click leaves the focus where it was.
  bool AcceptsFocus() const override { return true; }
  bool FocusFromKeysOnly() const override { return true; }
  // Space presses the focused button as a click inside it does.
  bool OperateKey(const std::string& key) override;

protected:
  // Steps of the kind of button, in place of the events the button raises to it.
  virtual void OpenStep() { Open(); }
  virtual void PaintFace(CanvasDrawing::Painting&) {}
  virtual void DrawCaption(CanvasDrawing::TextMeasure&, CanvasDrawing::Painting&) {}
  virtual void MouseDragStep(int, int) {}
  virtual void MouseUpStep(int, int) {}
  // The left column and the top row are outside.
  bool Inside(int x, int y) const { return x > 0 && x < Width() && y > 0 && y < Height(); }

private:
  std::int32_t tbButtonID_ = 0;
  bool buttonEnabled_ = false;
  bool buttonDown_ = false;
  bool buttonValue_ = false;
  std::string caption_;
};
