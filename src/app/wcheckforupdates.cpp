/*
 * Takes the window through its states with a timer and the feed checker. OpenAndCheck resets the
 * texts and arms the timer, the timer starts the check, and the checker's Finished event brings
 * the result code back to VersionSocket_Finished. That method sets the texts and lets
 * SetOptimumSizes arrange the buttons for the outcome. Closing the window stops both the timer and
 * the request, whichever is pending. The download and product addresses stay in the checker and
 * are read from it when a button is pressed.
 */
#include "app/wcheckforupdates.h"

#include <algorithm>

#include "formatting/standardstrings.h"
#include "platform/services.h"
#include "texts/locapp.h"
#include "texts/loclanguage.h"
#include "texts/locsystemreasons.h"
#include "texts/locupdatecheck.h"
#include "texts/programrelease.h"
#include "widgets/mwindowstuff.h"
#include "widgets/platformrequests.h"

WCheckForUpdates::WCheckForUpdates()
    : Window("WCheckForUpdates"),
      CanvasLogo(Add<LogoCanvas>("CanvasLogo")),
      ErrorMessage(Add<platform::Label>("ErrorMessage")),
      VersionInfo(Add<platform::Label>("VersionInfo")),
      ProgressIndicator(Add<platform::ProgressWheel>("ProgressIndicator")),
      ButtonClose(Add<platform::PushButton>("ButtonClose")),
      ButtonDownload(Add<platform::PushButton>("ButtonDownload")),
      ButtonLearnMore(Add<platform::PushButton>("ButtonLearnMore")),
      TimerCheck(Add<platform::Timer>("TimerCheck")) {
  SetFrame(platform::WindowFrame::Modal);
  SetBounds(Left(), Top(), 380, 241);
  // Minimum and maximum are equal, so the window keeps the size that the fixed positions below are
  // made for.
  SetLimits(380, 241, 380, 241);

  // Centred: (380 - 64) / 2 = 158.
  CanvasLogo.SetBounds(158, 14, 64, 64);
  // Both texts wrap at their width and break at their carriage returns. The status takes three
  // lines ("Check failed." and a sentence that may wrap once), so it starts 12 pixels under the
  // logo; the details take four, as a failure names the server and the reason in words, each of
  // which may wrap once.
  ErrorMessage.SetBounds(20, 90, 340, 48);
  ErrorMessage.SetAlignment(platform::Align::Center);
  ErrorMessage.SetMultiline(true);
  ErrorMessage.SetTextFont({"System", 13, false, false});
  VersionInfo.SetBounds(20, 142, 340, 54);
  VersionInfo.SetAlignment(platform::Align::Center);
  VersionInfo.SetMultiline(true);
  VersionInfo.SetTextFont({"SmallSystem", 11, false, false});
  // The wheel lies over the area of the details text, which is empty while the wheel shows.
  ProgressIndicator.SetBounds(182, 150, 16, 16);
  ButtonClose.SetBounds(20, 201, 80, 20);
  // Escape presses this button in every state, whether it reads Cancel, OK or Close.
  ButtonClose.SetCancel(true);
  ButtonDownload.SetBounds(150, 201, 80, 20);
  ButtonLearnMore.SetBounds(271, 201, 80, 20);
  VersionInfo.SetTabIndex(0);
  ErrorMessage.SetTabIndex(1);
  ButtonDownload.SetTabIndex(2);
  ButtonClose.SetTabIndex(3);
  ButtonLearnMore.SetTabIndex(4);
  // Building the window starts nothing; OpenAndCheck arms the timer.
  TimerCheck.SetMode(platform::Timer::ModeOff);
  TimerCheck.SetPeriod(1000);

  Open.Handle([this] { SetTitle(LocMacPad::WindowTitle()); });
  TimerCheck.Action.Handle([this] { TimerCheck_Action(); });
  VersionSocket.Finished.Handle([this](int code) { VersionSocket_Finished(code); });
  ButtonClose.Action.Handle([this] { Close(); });
  ButtonDownload.Action.Handle([this] { ButtonDownload_Action(); });
  ButtonLearnMore.Action.Handle([this] { ButtonLearnMore_Action(); });
  // Either stage may be pending: the timer that has yet to start the check, or the request itself.
  // Both are stopped so that no result arrives for a closed window.
  CloseEvent.Handle([this] {
    TimerCheck.SetMode(platform::Timer::ModeOff);
    VersionSocket.Close();
  });
}

WCheckForUpdates::~WCheckForUpdates() = default;

std::string WCheckForUpdates::FeedAddress() { return CORVEX_UPDATE_FEED_URL; }

// Also serves a window that still shows an earlier outcome: all texts are set again, in the
// current language, and the details of the last check are cleared.
void WCheckForUpdates::OpenAndCheck() {
  SetTitle(LocMacPad::WindowTitle());
  ErrorMessage.SetText(LocMacPad::CheckingForNewVersion());
  VersionInfo.SetText("");
  SetOptimumSizes(0);
  ProgressIndicator.SetVisible(true);
  TimerCheck.SetMode(platform::Timer::ModeSingle);
  // A window already on screen stays where it is; a hidden one is placed before it is shown.
  if (!Visible()) MWindowStuff::PlaceNearFrontWindow(*this);
  Show();
}

void WCheckForUpdates::TimerCheck_Action() {
  // With an empty address the failed outcome is shown before this call returns.
  VersionSocket.CheckVersion(FeedAddress(), std::string(MacPADConstants::kRunningVersion));
}

void WCheckForUpdates::VersionSocket_Finished(int code) {
  ProgressIndicator.SetVisible(false);
  // The details stay empty, as OpenAndCheck left them.
  if (code == 0) {
    ErrorMessage.SetText(LocMacPad::NoNewVersionAvailable());
    SetOptimumSizes(1);
  } else if (code == 5) {
    ErrorMessage.SetText(LocMacPad::NewVersionAvailable());
    // The version appears in lower case, as the checker keeps it for comparing: a feed's "3.4B2"
    // shows as "3.4b2".
    VersionInfo.SetText(LocMacPad::NewVersion() + VersionSocket.NewVersion() + StandardStrings::sCR() +
                        LocMacPad::FileSize() + VersionSocket.DownloadSize());
    SetOptimumSizes(2);
  } else {
    ErrorMessage.SetText(LocMacPad::CheckFailed());
    // The reason in words: the server out of reach (and why), or an answer that made no sense.
    constexpr int kConnectionFailed = 2;
    // Only code 2 comes with a socket error number to put into words; codes 1, 3 and 4 share one
    // sentence.
    VersionInfo.SetText(code == kConnectionFailed
                            ? texts::Filled(LocMacPad::ServerUnreachable(), {LocSystemReasons::ConnectionReasonInWords(
                                                                                VersionSocket.SocketErrorNumber())})
                            : LocMacPad::AnswerUnreadable());
    SetOptimumSizes(1);
  }
}

void WCheckForUpdates::ButtonDownload_Action() {
  // The first address of the feed's list, or empty when it has none. The address is tested again
  // here, not only when the button is enabled.
  const std::string url = VersionSocket.DownloadURL(0);
  if (platform::BrowserAllowed(url)) platform::Urls().Open(url);
}

void WCheckForUpdates::ButtonLearnMore_Action() {
  const std::string url = VersionSocket.ProductPageURL();
  if (platform::BrowserAllowed(url)) platform::Urls().Open(url);
}

// Each caption is set before its button is measured, and each button is measured before it is
// placed, since the preferred size follows the caption and the position follows the width.
void WCheckForUpdates::SetOptimumSizes(int mode) {
  // Uses the button's width of the moment: a width of 80 gives (380 - 80) / 2 = 150.
  auto centre = [this](platform::PushButton& b) { b.SetLeft((Width() - b.Width()) / 2); };
  if (mode == 0 || mode == 1) {
    // The window may come from a newer-version outcome, so its two extra buttons are hidden and
    // the default mark goes back to the closing button.
    ButtonLearnMore.SetVisible(false);
    ButtonDownload.SetVisible(false);
    ButtonDownload.SetDefault(false);
    // "OK" is the same in every language.
    ButtonClose.SetCaption(mode == 0 ? LocApp::Cancel() : "OK");
    ButtonClose.SetDefault(true);
    MCarbonDeclares::CDSetControlOptimumSize(ButtonClose);
    centre(ButtonClose);
    return;
  }
  ButtonClose.SetCaption(LocMacPad::ButtonClose());
  MCarbonDeclares::CDSetControlOptimumSize(ButtonClose);
  // Return now starts the download; Escape still closes.
  ButtonClose.SetDefault(false);
  ButtonDownload.SetCaption(LocMacPad::ButtonDownload());
  ButtonDownload.SetDefault(true);
  MCarbonDeclares::CDSetControlOptimumSize(ButtonDownload);
  ButtonDownload.SetVisible(true);
  ButtonLearnMore.SetCaption(LocMacPad::ButtonLearnMore());
  MCarbonDeclares::CDSetControlOptimumSize(ButtonLearnMore);
  ButtonLearnMore.SetVisible(true);
  // Addresses from the feed open in the browser only when they are https.
  ButtonDownload.SetEnabled(platform::BrowserAllowed(VersionSocket.DownloadURL(0)));
  ButtonLearnMore.SetEnabled(platform::BrowserAllowed(VersionSocket.ProductPageURL()));

  const std::string language = LocLanguage::Language();
  if (language == "English" || language == "Dutch") {
    // All three take the widest width. With 92 the buttons start at 20, 144 and 268, which leaves
    // equal gaps of 32 pixels.
    const int width = std::max({ButtonClose.Width(), ButtonDownload.Width(), ButtonLearnMore.Width()});
    ButtonClose.SetWidth(width);
    ButtonDownload.SetWidth(width);
    ButtonLearnMore.SetWidth(width);
    ButtonClose.SetLeft(20);
    ButtonLearnMore.SetLeft(Width() - width - 20);
    centre(ButtonDownload);
  } else if (language == "Italian" || language == "French") {
    ButtonClose.SetLeft(20);
    ButtonLearnMore.SetLeft(Width() - ButtonLearnMore.Width() - 20);
    // Placed from the left edge of Learn More, which must therefore be set first. With widths of
    // 110 and 80, Learn More starts at 250 and Download at 250 - 80 - 12 = 158.
    ButtonDownload.SetLeft(ButtonLearnMore.Left() - ButtonDownload.Width() - 12);
  } else {
    // Other languages keep the form's places with the preferred widths.
    ButtonClose.SetLeft(20);
    // Set again because an earlier outcome, shown in another language, may have moved the buttons.
    ButtonDownload.SetLeft(150);
    ButtonLearnMore.SetLeft(271);
  }
}
