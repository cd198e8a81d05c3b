#pragma once
// The export buffer: a hidden window whose styled text area collects the text of an export
// before it is written to a file. The main window's details export, the rate-table editor and
// the life-table viewer fill it and save it. It is created on first use, never shown and never
// closed; its text stays from one export to the next until a producer empties it.
#include "controls/custom/styledtextarea.h"
#include "controls/kinds.h"
#include "controls/window.h"

class WSaveDetailsData : public platform::Window {
public:
  WSaveDetailsData();

  // The one instance, created hidden on the first call; it lives until the program ends.
  static WSaveDetailsData& Instance();

  StyledTextArea& OutField;
  // Part of the window's form; nothing reads or writes it.
  platform::TextField& EditFilename;
};
