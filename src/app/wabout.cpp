#include "app/wabout.h"

#include "texts/loclanguage.h"
#include "texts/locwindowabout.h"
#include "widgets/desktop.h"
#include "widgets/platformrequests.h"

WAbout::WAbout()
    : Window("WAbout"),
      CanvasLogo(Add<LogoCanvas>("CanvasLogo")),
      labelProgram(Add<platform::Label>("labelProgram")),
      LabelVersionInfo(Add<platform::Label>("LabelVersionInfo")),
      labelCopyright(Add<platform::Label>("labelCopyright")),
      EditInfo(Add<platform::TextArea>("EditInfo")),
      ButtonOK(Add<platform::PushButton>("ButtonOK")) {
  // Centred on the main screen, not resizable. The window carries the menubar on this platform:
  // in German its titles need 420 pixels, and the window and its centred texts widen to that.
  const int width = LocLanguage::Language() == "German" ? 420 : 400;
  const auto screens = platform::TheScreens().Screens();
  int left = 100, top = 100;
  if (!screens.empty()) {
    left = screens[0].Left + (screens[0].Width - width) / 2;
    top = screens[0].Top + (screens[0].Height - 380) / 2;
  }
  SetBounds(left, top, width, 380);
  SetLimits(width, 380, width, 380);

  CanvasLogo.SetBounds((width - 64) / 2, 22, 64, 64);
  labelProgram.SetBounds(20, 92, width - 40, 21);
  labelProgram.SetAlignment(platform::Align::Center);
  labelProgram.SetTextFont({"System", 13, true, false});
  LabelVersionInfo.SetBounds(20, 116, width - 40, 28);
  LabelVersionInfo.SetAlignment(platform::Align::Center);
  LabelVersionInfo.SetTextFont({"SmallSystem", 11, true, false});
  labelCopyright.SetBounds(20, 148, width - 40, 30);
  labelCopyright.SetAlignment(platform::Align::Center);
  labelCopyright.SetTextFont({"SmallSystem", 11, false, false});
  EditInfo.SetBounds(0, 186, width, 136);
  EditInfo.SetReadOnly(true);
  EditInfo.SetTextFont({"SmallSystem", 11, false, false});
  ButtonOK.SetBounds(width - 104, 340, 84, 20);
  ButtonOK.SetDefault(true);
  // Escape closes the window too: OK is its only way out.
  ButtonOK.SetCancel(true);

  // "OK" is the same in every language.
  ButtonOK.Open.Handle([this] { ButtonOK.SetCaption("OK"); });
  ButtonOK.Action.Handle([this] { Close(); });
  Open.Handle([this] { Event_Open(); });
  EnableMenuItems.Handle([](platform::MenuBar&) { OTCarbonReplacements::OTEnableZoomMenu(false); });
}

void WAbout::Event_Open() {
  SetTitle(LocWindowAbout::About() + "Corvex");
  labelProgram.SetText(LocWindowAbout::ProgramName());
  labelCopyright.SetText(LocWindowAbout::Copyright());
  LabelVersionInfo.SetText(LocWindowAbout::VersionInfo());
  EditInfo.SetText(LocWindowAbout::AboutText());
  EditInfo.SetFocus();
  SetOptimumSizes();
}

void WAbout::SetOptimumSizes() {
  MCarbonDeclares::CDSetControlOptimumSize(ButtonOK);
  ButtonOK.SetLeft(Width() - ButtonOK.Width() - 20);
}
