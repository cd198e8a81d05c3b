#pragma once
// The main window's heading canvas: it draws nothing of its own, and its paint event is where
// the window measures the headings of its details list with the renderer's fonts.
#include "widgets/customcanvas.h"

class DetailHeaderCanvas : public CustomCanvas {
public:
  using CustomCanvas::CustomCanvas;
  std::string_view Kind() const override { return "HeaderCanvas"; }

  // Raised at every paint with the renderer's font metrics.
  platform::Event<void(CanvasDrawing::TextMeasure&)> PaintEvent;

  CanvasDrawing::Painting Paint(CanvasDrawing::TextMeasure& measure) override {
    PaintEvent(measure);
    return {};
  }
};
