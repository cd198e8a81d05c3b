#pragma once
// Views of the validating fields: the number, date and table-name fields show as line edits
// whose every key, paste and drop goes through the field's model, as every text field view
// does; the model decides what is admitted, beeped or refused and which background shows.
#include "qt/textfieldview.h"
#include "widgets/oteditdatefield.h"
#include "widgets/oteditfilenamefield.h"
#include "widgets/oteditnumberfield.h"

namespace qtui {

class NumberFieldView : public TextFieldView {
public:
  NumberFieldView(OTEditNumberField& model, QWidget* parent);
};

class DateFieldView : public TextFieldView {
public:
  DateFieldView(OTEditDateField& model, QWidget* parent);
};

class FilenameFieldView : public TextFieldView {
public:
  FilenameFieldView(OTEditFilenameField& model, QWidget* parent);
};

// Registers the three views under their models' kinds; the standard views call it.
void RegisterFieldViews();

}  // namespace qtui
