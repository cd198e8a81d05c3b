#include "widgets/customcanvas.h"

#include "base/startvalues.h"

namespace CanvasDrawing {

namespace {
class NoMeasure : public TextMeasure {
public:
  double StringWidth(const std::string&, const std::string&, double, bool) override { return 0; }
  double Ascent(const std::string&, double, bool) override { return 0; }
  double TextHeight(const std::string&, double, bool) override { return 0; }
};

TextMeasure* gMeasure = nullptr;
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{gMeasure};
}  // namespace

TextMeasure& RendererMeasure() {
  static NoMeasure none;
  return gMeasure ? *gMeasure : none;
}

// Only the pointer is kept, so the measure must stay alive until another one or nullptr is
// installed.
void InstallRendererMeasure(TextMeasure* measure) { gMeasure = measure; }

}  // namespace CanvasDrawing
