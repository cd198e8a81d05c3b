#include "qt/fieldviews.h"

namespace qtui {

namespace {
// Input methods offer the keyboard that suits the field; what they send still passes the
// model's key filter.
void Hint(ControlView& view, Qt::InputMethodHints hints) { view.Widget()->setInputMethodHints(hints); }

template <class Model, class View>
void Register(const char* kind) {
  RegisterViewFactory(kind, [](platform::Control& c, QWidget* parent) -> std::unique_ptr<ControlView> {
    return std::make_unique<View>(static_cast<Model&>(c), parent);
  });
}
}  // namespace

NumberFieldView::NumberFieldView(OTEditNumberField& model, QWidget* parent) : TextFieldView(model, parent) {
  Hint(*this, Qt::ImhFormattedNumbersOnly | Qt::ImhNoPredictiveText);
}

DateFieldView::DateFieldView(OTEditDateField& model, QWidget* parent) : TextFieldView(model, parent) {
  Hint(*this, Qt::ImhDate | Qt::ImhNoPredictiveText);
}

FilenameFieldView::FilenameFieldView(OTEditFilenameField& model, QWidget* parent) : TextFieldView(model, parent) {
  Hint(*this, Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
}

void RegisterFieldViews() {
  Register<OTEditNumberField, NumberFieldView>("NumberField");
  Register<OTEditDateField, DateFieldView>("DateField");
  Register<OTEditFilenameField, FilenameFieldView>("FilenameField");
}

}  // namespace qtui
