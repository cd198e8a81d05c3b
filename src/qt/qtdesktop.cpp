/*
 * Answers the custom controls' questions about screens, windows and printing with Qt's own
 * objects. Window calls go from the model to its WindowHost through HostOf, and a model without a
 * host gets false or no action. Printing calls pass through System, which loads the plugin on the
 * first call that needs it and hands the work on. QtDesktopServices puts these objects in place
 * when it is constructed and withdraws them when it is destroyed, so it has to outlive every use
 * of them.
 */
#include "qt/qtdesktop.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "platform/kinds.h"
#include "platform/window.h"
#include "qt/controlview.h"
#include "qt/plugins.h"
#include "qt/printhold.h"
#include "qt/qttext.h"
#include "qt/windowhost.h"
#include "texts/locapp.h"
#include "texts/locprinting.h"
#include "texts/textmodule.h"
#include "widgets/printfile.h"

namespace qtui {

std::vector<platform::Screen> QtScreenList::Screens() {
  std::vector<platform::Screen> out;
  QList<QScreen*> screens = QGuiApplication::screens();
  // The primary screen comes first, as the platform numbers its screens.
  if (QScreen* primary = QGuiApplication::primaryScreen()) {
    // Taken out before it is put in front, so it is not listed twice: A, B with B primary becomes
    // B, A.
    screens.removeAll(primary);
    screens.prepend(primary);
  }
  for (QScreen* s : screens) {
    const QRect g = s->geometry(), a = s->availableGeometry();
    out.push_back(platform::Screen{g.x(), g.y(), g.width(), g.height(), a.x(), a.y(), a.width(), a.height()});
  }
  return out;
}

WindowHost* QtWindowSystem::HostOf(const platform::Window& w) { return WindowHost::Of(w); }

bool QtWindowSystem::IsMinimized(const platform::Window& w) {
  WindowHost* host = HostOf(w);
  return host && host->isMinimized();
}

// Sheets and modal dialogs stay with their window; document and floating windows may go.
bool QtWindowSystem::CanMinimize(const platform::Window& w) {
  return HostOf(w) && (w.Frame() == platform::WindowFrame::Document || w.Frame() == platform::WindowFrame::Plain);
}

// Both directions need room to grow: a document window with a fixed height cannot zoom, however
// far its width may go.
bool QtWindowSystem::CanZoom(const platform::Window& w) {
  if (!HostOf(w) || w.Frame() != platform::WindowFrame::Document) return false;
  return w.MinWidth() < w.MaxWidth() && w.MinHeight() < w.MaxHeight();
}

bool QtWindowSystem::IsInStandardState(const platform::Window& w) {
  WindowHost* host = HostOf(w);
  return host && host->isMaximized();
}

// Edges become a position and a size: left 10, top 20, right 310, bottom 220 is stored as 10, 20,
// 300 by 200. Zooming back in Perform reads it.
void QtWindowSystem::SetUserState(platform::Window& w, const platform::Edges& e) {
  userStates_[&w] = QRect(e.left, e.top, e.right - e.left, e.bottom - e.top);
}

// "bfrt" concerns every hosted window; the other commands act on the front one alone, and an
// unknown id does nothing.
void QtWindowSystem::Perform(const std::string& commandId) {
  if (commandId == "bfrt") {
    for (platform::Window* w : platform::Desktop::Windows())
      if (WindowHost* host = HostOf(*w)) host->raise();
    if (platform::Window* front = platform::Desktop::Front())
      if (WindowHost* host = HostOf(*front)) host->activateWindow();
    return;
  }
  platform::Window* front = platform::Desktop::Front();
  WindowHost* host = front ? HostOf(*front) : nullptr;
  if (!host) return;
  if (commandId == "mini") {
    host->showMinimized();
  } else if (commandId == "zoom") {
    if (host->isMaximized()) {
      host->showNormal();
      // Set after showNormal, so that it applies to the restored window; without a stored
      // rectangle the window keeps the geometry Qt gives back.
      if (userStates_.contains(front)) host->setGeometry(userStates_.value(front));
    } else {
      host->showMaximized();
    }
  }
}

void QtWindowSystem::SetCloseBox(platform::Window& w, bool shown) {
  WindowHost* host = HostOf(w);
  if (!host) return;
  // Read before the flag changes, since afterwards the window would always count as hidden.
  const bool visible = host->isVisible();
  host->setWindowFlag(Qt::WindowCloseButtonHint, shown);
  // Changing the flags hides the window; it comes back as it was.
  if (visible) host->show();
}

// The size a push button needs for its caption in its font; its place stays.
bool QtWindowSystem::BestRect(const platform::Control& c, platform::Edges& best) {
  const auto* button = dynamic_cast<const platform::PushButton*>(&c);
  if (!button) return false;
  // Never shown, only measured: with a hint of 80 by 24, a button at 10, 20 gets the edges 10, 20,
  // 90, 44.
  QPushButton probe(ToQ(button->Caption()));
  probe.setFont(ToQFont(c.TextFont(), QFont()));
  const QSize size = probe.sizeHint();
  best = platform::Edges{c.Left(), c.Top(), c.Left() + size.width(), c.Top() + size.height()};
  return true;
}

PrintJobWords CataloguePrintJobWords() {
  PrintJobWords words;
  words.pageOf = [](int page, int pages) {
    return ToQ(texts::Filled(LocPrinting::PrintingPageOf(), {std::to_string(page), std::to_string(pages)}));
  };
  words.cancel = [] { return ToQ(LocApp::Cancel()); };
  words.openFile = [](const std::filesystem::path& file) { return MPrinting::OpenPrintFile(file); };
  words.hold = [](QWidget* window, QWidget* progress) -> std::unique_ptr<QObject> {
    if (!window) return nullptr;
    return std::make_unique<PrintHold>(window, progress);
  };
  return words;
}

PluginPrintingSystem::~PluginPrintingSystem() = default;

MPrinting::PrintingSystem* PluginPrintingSystem::System(bool tell) {
  if (!tried_) {
    // Set before the attempt, so a failed load is not repeated; error_ keeps the reason for each
    // later alert.
    tried_ = true;
    if (auto* plugin = PluginOf<PrintingPlugin>("printing", &error_, folders_))
      system_ = plugin->CreatePrintingSystem(CataloguePrintJobWords());
  }
  if (!system_ && tell) {
    platform::AlertRequest alert;
    alert.icon = platform::AlertRequest::Icon::Stop;
    alert.message = LocPrinting::NotAvailable();
    alert.explanation = FromQ(error_);
    platform::Alerts().Show(alert);
  }
  return system_.get();
}

bool PluginPrintingSystem::PageSetupDialog(MPrinting::PrinterSetup& setup) {
  MPrinting::PrintingSystem* system = System(true);
  return system && system->PageSetupDialog(setup);
}

std::unique_ptr<MPrinting::Graphics> PluginPrintingSystem::OpenPrinterDialog(const MPrinting::PrinterSetup& setup) {
  MPrinting::PrintingSystem* system = System(true);
  return system ? system->OpenPrinterDialog(setup) : nullptr;
}

MPrinting::PrinterSetup PluginPrintingSystem::SetupFromString(const std::string& setupString) {
  // Asks without an alert, yet this may be the one attempt to load; a dialog opened later still
  // tells why it failed.
  if (MPrinting::PrintingSystem* system = System(false)) return system->SetupFromString(setupString);
  MPrinting::PrinterSetup setup;
  setup.setupString = setupString;
  return setup;
}

// No printout runs before the plugin is loaded.
void PluginPrintingSystem::StopJobs() {
  // Reads system_ directly, as System would load the plugin merely to stop nothing.
  if (system_) system_->StopJobs();
}

// The earlier services are saved before the body replaces them.
QtDesktopServices::QtDesktopServices() : previous_(platform::InstalledDesktopServices()) {
  platform::InstallDesktopServices(platform::DesktopServiceSet{&screens, &windows});
  MPrinting::InstallPrintingSystem(&printing);
}

// Runs before the members are destroyed, so the installed pointers are withdrawn while their
// objects still exist. Nested instances must go in reverse order, or previous_ would bring back a
// set already gone.
QtDesktopServices::~QtDesktopServices() {
  MPrinting::InstallPrintingSystem(nullptr);
  platform::InstallDesktopServices(previous_);
}

}  // namespace qtui
