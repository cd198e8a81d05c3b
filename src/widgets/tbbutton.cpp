/*
 * Keeps a button's pressed, active and on/off state and turns it into a theme step when painted.
 * Drags and releases update the pressed flag and redraw on a change, then go on to the derived
 * button's step, which decides what a click does.
 */
#include "widgets/tbbutton.h"

void TBButton::SetButtonEnabled(bool enabled) {
  buttonEnabled_ = enabled;
  Refresh();
}

void TBButton::SetCaption(std::string caption) { caption_ = std::move(caption); }

CanvasDrawing::ThemeButtonStep TBButton::DrawButton(std::int32_t left, std::int32_t top, std::int32_t width,
                                                    std::int32_t height) const {
  CanvasDrawing::ThemeButtonStep step;
  step.top = top;
  step.left = left;
  step.bottom = top + height - 1;
  step.right = left + width - 1;
  step.kind = tbButtonID_;
  // Inactive wins over pressed: an inactive button held down gets state 0, not 2.
  step.state = !buttonEnabled_ ? 0 : buttonDown_ ? 2 : 1;
  step.value = buttonValue_ ? 1 : 0;
  step.adornment = 1;
  return step;
}

void TBButton::Opening() {
  buttonEnabled_ = true;
  if (TextFont().name.empty()) {
    platform::Font f = TextFont();
    f.name = "System";
    SetTextFont(f);
  }
  if (caption_.empty()) caption_ = "Untitled";
  OpenStep();
}

CanvasDrawing::Painting TBButton::Paint(CanvasDrawing::TextMeasure& measure) {
  CanvasDrawing::Painting p;
  PaintFace(p);
  DrawCaption(measure, p);
  return p;
}

bool TBButton::HandleMouseDown(int, int) { return true; }

void TBButton::HandleMouseDrag(int x, int y) {
  const bool inside = Inside(x, y);
  if (inside != buttonDown_) {
    buttonDown_ = inside;
    Refresh();
  }
  MouseDragStep(x, y);
}

void TBButton::HandleMouseUp(int x, int y) {
  const bool wasDown = buttonDown_;
  buttonDown_ = false;
  if (wasDown) Refresh();
  // Runs for a release outside too, so the derived step must test the position itself.
  MouseUpStep(x, y);
}

bool TBButton::OperateKey(const std::string& key) {
  if (key != " " || !TakesInput()) return false;
  // The centre passes Inside once both sides are at least 2 pixels.
  HandleMouseDown(Width() / 2, Height() / 2);
  HandleMouseUp(Width() / 2, Height() / 2);
  return true;
}
