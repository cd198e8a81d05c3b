#pragma once
// The update-check window: shows that a check runs, asks the update feed one second after it
// opens, then shows one of three outcomes: up to date, failed with a result code, or a newer
// version with buttons that open its download and product pages in the browser.
#include <string>

#include "app/logocanvas.h"
#include "app/updatefeedcheck.h"
#include "platform/kinds.h"
#include "platform/timer.h"
#include "platform/window.h"

class WCheckForUpdates : public platform::Window {
public:
  WCheckForUpdates();
  ~WCheckForUpdates() override;

  // Opens (or reopens) the window in the checking state and starts a check.
  void OpenAndCheck();
  // Lays out the buttons: 0 checking, 1 an outcome without a newer version, 2 a newer version.
  void SetOptimumSizes(int mode);

  // The feed's address, a build setting (https; plain http only to this machine, for tests).
  static std::string FeedAddress();

  LogoCanvas& CanvasLogo;
  platform::Label& ErrorMessage;
  platform::Label& VersionInfo;
  platform::ProgressWheel& ProgressIndicator;
  platform::PushButton& ButtonClose;
  platform::PushButton& ButtonDownload;
  platform::PushButton& ButtonLearnMore;
  platform::Timer& TimerCheck;
  MacPADVersionCheckSocket VersionSocket;

private:
  void TimerCheck_Action();
  void VersionSocket_Finished(int code);
  void ButtonDownload_Action();
  void ButtonLearnMore_Action();
};
