/*
 * Tracks a press on a round button and draws the face that fits its state with the icon on top. A
 * press sets down_, dragging off the button and back clears and sets it again, and a release
 * inside raises Action. Paint picks the face from down_ and mEnabled_, so changes to these end in
 * Refresh.
 */
#include "widgets/cficonbutton.h"

void CFIconButton::SetEnabled(bool enabled) {
  mEnabled_ = enabled;
  Refresh();
}

void CFIconButton::Pressed() {
  down_ = false;
  Refresh();
}

void CFIconButton::SetIcon(std::int32_t cell) {
  mIcon_ = cell;
  Refresh();
}

bool CFIconButton::HandleMouseDown(int, int) {
  if (!mEnabled_) return false;
  down_ = true;
  Refresh();
  return true;
}

void CFIconButton::HandleMouseDrag(int x, int y) {
  const bool inside = Inside(x, y);
  // Moves that stay on the same side of the edge cause no repaint.
  if (inside == down_) return;
  down_ = inside;
  Refresh();
}

void CFIconButton::HandleMouseUp(int x, int y) {
  // Action runs before down_ is cleared, so its handlers still find the button pressed.
  if (Inside(x, y)) Action();
  down_ = false;
  Refresh();
}

bool CFIconButton::OperateKey(const std::string& key) {
  if (key != " " || !mEnabled_ || !TakesInput()) return false;
  Action();
  return true;
}

CanvasDrawing::Painting CFIconButton::Paint(CanvasDrawing::TextMeasure&) {
  // The faces are cut when the first picture button opens; a lock button drawn before that
  // cuts them itself.
  if (!LoadPictures::ThePictures().GraphicsInitiated) LoadPictures::InitGraphics();
  CanvasDrawing::Painting p;
  const LoadPictures::Pictures& pictures = LoadPictures::ThePictures();
  const LoadPictures::Picture& face = down_       ? pictures.OTBRoundButtonPressed
                                      : mEnabled_ ? pictures.OTBRoundButton
                                                  : pictures.OTBRoundButtonDisabled;
  p.pictures.push_back({face, 0, 0});
  p.pictures.push_back({LoadPictures::GetLockIcon(mIcon_), 7, 4});
  return p;
}
