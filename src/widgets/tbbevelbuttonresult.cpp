#include "widgets/tbbevelbuttonresult.h"

#include "base/convert.h"

namespace {
// The prefix and notation column sits this far from the right edge, whatever the result's width.
constexpr double kPrefixColumn = 211;
constexpr double kPrefixSize = 10;
constexpr double kNotationSize = 9;
}  // namespace

void TBBevelButtonResult::OpenStep() {
  SetButtonID(kMediumBevel);
  Open();
}

void TBBevelButtonResult::PaintFace(CanvasDrawing::Painting& p) {
  switch (BevelSize) {
    case 0: SetButtonID(kMediumBevel); break;
    case 1: SetButtonID(kSmallBevel); break;
    case 2: SetButtonID(kLargeBevel); break;
    default: break;
  }
  // The face runs from (Left, Top) to (Left + Width, Top + Height) in window coordinates: one
  // pixel beyond the control on the right and at the bottom. Steps are in the control's own
  // coordinates.
  CanvasDrawing::ThemeButtonStep step = DrawButton(Left(), Top(), Width() + 1, Height() + 1);
  step.left -= Left();
  step.right -= Left();
  step.top -= Top();
  step.bottom -= Top();
  p.theme = step;
}

void TBBevelButtonResult::DrawCaption(CanvasDrawing::TextMeasure& measure, CanvasDrawing::Painting& p) {
  const std::string& font = TextFont().name;
  const double size = TextFont().size;
  const double W = Width(), H = Height();
  const platform::Color color = ButtonEnabled() && !result_.empty() ? 0x000000 : kGreyText;
  auto baseline = [&](double textSize, double offset) {
    return platform::CInt32(H / 2 + measure.Ascent(font, textSize, false) / 2 + offset);
  };
  p.texts.push_back({Caption(), font, size, false, color, CaptionDelta, baseline(size, -1)});
  if (!result_.empty()) {
    const double x = W - measure.StringWidth(result_, font, size, false) - ResultDelta;
    p.texts.push_back({result_, font, size, false, color, platform::CInt32(x), baseline(size, -1)});
  }
  if (!prefix_.empty()) {
    // The index prefix "i" sits 2 pixels lower than any other prefix.
    const double offset = prefix_ == "i" ? -1 : -3;
    p.texts.push_back(
        {prefix_, font, kPrefixSize, false, color, platform::CInt32(W - kPrefixColumn), baseline(kPrefixSize, offset)});
  }
  if (!notation_.empty()) {
    // The prefix that places the notation is measured at the notation's size.
    const double x = W - kPrefixColumn + measure.StringWidth(prefix_, font, kNotationSize, false) + 2;
    p.texts.push_back({notation_, font, kNotationSize, false, color, platform::CInt32(x), baseline(kNotationSize, 2)});
  }
}

void TBBevelButtonResult::MouseUpStep(int x, int y) {
  if (!Inside(x, y)) return;
  switch (ButtonType) {
    case 0:
      Action();
      Refresh();
      break;
    case 1:
      SetButtonValue(!ButtonValue());
      Action();
      Refresh();
      break;
    case 2:
      if (ButtonValue()) return;
      SetButtonValue(true);
      Action();
      Refresh();
      break;
    default: break;
  }
}
