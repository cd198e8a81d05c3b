#pragma once
// The calculator's result button: a bevel theme button that shows a caption at the left, the
// result right-aligned at the right, and a small prefix and notation in a column a fixed
// distance from the right edge. A click inside raises Action, also while the button is drawn
// inactive; the main window answers it by copying the result.
#include <cstdint>
#include <string>

#include "widgets/exportvalue.h"
#include "widgets/tbbutton.h"

class TBBevelButtonResult : public TBButton {
public:
  using TBButton::TBButton;
  std::string_view Kind() const override { return "TBBevelButtonResult"; }

  // Click behaviour: 0 push, 1 toggle, 2 sets on and never off.
  std::int32_t ButtonType = 0;
  // Bevel of the face: 0 medium, 1 small, 2 large; other values keep the kind in force.
  std::int32_t BevelSize = 0;
  // x of the caption, pixels from the left edge.
  std::int32_t CaptionDelta = 10;
  // Gap between the result's right end and the right edge, pixels.
  std::int32_t ResultDelta = 10;

  // Assigning a text does not redraw; the owner refreshes the button. The value is what a saved
  // workbook keeps of the result (a number with the format that shows it as the text does); a
  // result given as text alone is kept as text.
  const std::string& Result() const { return result_; }
  const ExportFormats::CellValue& ResultValue() const { return value_; }
  void SetResult(std::string text, ExportFormats::CellValue value = {}) {
    result_ = std::move(text);
    value_ = std::move(value);
  }
  const std::string& Prefix() const { return prefix_; }
  void SetPrefix(std::string text) { prefix_ = std::move(text); }
  const std::string& Notation() const { return notation_; }
  void SetNotation(std::string text) { notation_ = std::move(text); }

  platform::Event<void()> Action;

  // Theme kinds of the bevel sizes.
  static constexpr std::int32_t kMediumBevel = 3, kSmallBevel = 8, kLargeBevel = 9;
  // Texts of a button without a result or in an inactive window.
  static constexpr platform::Color kGreyText = 0x666666;

protected:
  void OpenStep() override;
  void PaintFace(CanvasDrawing::Painting& p) override;
  void DrawCaption(CanvasDrawing::TextMeasure& measure, CanvasDrawing::Painting& p) override;
  void MouseUpStep(int x, int y) override;

private:
  std::string result_;
  ExportFormats::CellValue value_;
  std::string prefix_;
  std::string notation_;
};
