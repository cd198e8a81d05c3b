#pragma once
// The about box: the program icon and name, the version line, the copyright notice, a scrolling
// information text and an OK button, all in the interface language of the moment it opens.
#include "app/logocanvas.h"
#include "platform/kinds.h"
#include "platform/window.h"

class WAbout : public platform::Window {
public:
  WAbout();

  // Puts the OK button at its preferred size, 20 pixels from the right edge.
  void SetOptimumSizes();

  LogoCanvas& CanvasLogo;
  platform::Label& labelProgram;
  platform::Label& LabelVersionInfo;
  platform::Label& labelCopyright;
  platform::TextArea& EditInfo;
  platform::PushButton& ButtonOK;

private:
  void Event_Open();
};
