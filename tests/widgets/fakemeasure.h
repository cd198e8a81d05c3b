#pragma once
// Font metrics with round numbers, so that tests can work out positions by hand: every
// character is 6 pixels wide at size 10 (scaling with the size, bold adds 1 per character), the
// ascent is 0.8 of the size and a line is 1.25 of the size high. Size 0 is 11 for "SmallSystem"
// and 13 for any other font.
#include <string>

#include "widgets/customcanvas.h"

struct FakeMeasure : CanvasDrawing::TextMeasure {
  static double Size(const std::string& font, double size) {
    if (size > 0) return size;
    return font == "SmallSystem" ? 11 : 13;
  }
  double StringWidth(const std::string& text, const std::string& font, double size, bool bold) override {
    return static_cast<double>(text.size()) * (0.6 * Size(font, size) + (bold ? 1 : 0));
  }
  double Ascent(const std::string& font, double size, bool) override { return 0.8 * Size(font, size); }
  double TextHeight(const std::string& font, double size, bool) override { return 1.25 * Size(font, size); }
};
