#pragma once
// The program icon on a canvas, as the about box and the update-check window show it.
#include "controls/custom/canvas.h"

class LogoCanvas : public platform::Canvas {
public:
  using Canvas::Canvas;
  std::string_view Kind() const override { return "LogoCanvas"; }
  platform::Painting Paint(platform::TextMeasure&) override;
};
