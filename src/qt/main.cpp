// Starts the Qt application and the program, and runs the event loop until the program quits.
// A start without a home folder in HOME takes the one the user's account names; with none at all,
// or one that cannot be found or used, it says so and ends with status 1, making no folder. A
// program of the same user configuration that runs already is brought to the front instead, and
// this one ends with status 0; so it does, once an alert and standard error have said so, when that
// program does not answer, cannot be asked or cannot be reached, and at once on SIGTERM, SIGHUP or
// SIGINT while it waits for the answer.
#include <QApplication>
#include <QFontDatabase>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "app/application.h"
#include "platform/userfolders.h"
#include "qt/endsignals.h"
#include "qt/program.h"
#include "qt/programicon.h"
#include "qt/qtservices.h"
#include "qt/singleinstance.h"
#include "texts/locmessage.h"

int main(int argc, char** argv) {
  // A start without HOME, or with an empty one (su, a service, a scheduled job), takes the home the
  // user's account names, as desktop programs do: Qt names every folder of the user from HOME. Set
  // before any thread starts.
  const std::filesystem::path home = platform::HomeFolder();
  if (!home.empty()) ::setenv("HOME", home.c_str(), 1);
  qtui::EndAtOnceOnSignals();
  qtui::ReadBundleAhead();
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Orvantek");
  QApplication::setApplicationName("Corvex");
  // Ties the windows to the desktop entry "corvex.desktop" (its name and icon in the desktop).
  QGuiApplication::setDesktopFileName("corvex");
  // The font database (fontconfig's configuration and the installed fonts) is read on a thread of
  // its own while the program reads its resources and builds its windows; the first text the
  // windows measure waits for it if it is not read by then. It is joined before the application
  // object goes.
  struct Joined {
    std::thread thread;
    ~Joined() {
      if (thread.joinable()) thread.join();
    }
  } fonts{std::thread([] { QFontDatabase::families(); })};
  if (home.empty()) {
    // No place for the settings: the folders would be made at the root of the file system. The
    // start says so in the interface language, which the program chooses, and ends.
    qtui::Program program;
    std::cerr << "Corvex: " << LocMessage::NoHomeFolder() << " " << LocMessage::NoHomeFolderWhat() << std::endl;
    qtui::StartProgramIcon();
    App::Application::ShowNoHomeFolder();
    return 1;
  }
  // The guard names the configuration by the folders the program keeps its files in.
  qtui::QtFolders folders;
  if (const platform::HomeFolderFault fault =
          platform::HomeFolderFaultOf(home, {folders.Preferences(), folders.ApplicationData()});
      fault.kind != platform::HomeFolderFault::Kind::None) {
    // A home that does not exist (an account's "/nonexistent") or cannot be reached, a file in its
    // place (HOME=/dev/null), or a folder this user may not enter or write in (another account's):
    // the program makes none, nor any folder in it, and ends.
    qtui::Program program;
    std::cerr << "Corvex: " << App::Application::HomeFolderFaultText(home, fault) << std::endl;
    qtui::StartProgramIcon();
    App::Application::ShowHomeFolderFault(home, fault);
    return 1;
  }
  qtui::SingleInstance instance(folders);
  const qtui::SingleInstance::Claim claim = instance.ClaimConfiguration();
  // A program that holds these settings runs and came to the front.
  if (claim == qtui::SingleInstance::Claim::OtherRunning) return 0;
  qtui::Program program;
  // What the guard found is told in the interface language, which the program has chosen now.
  const std::string finding = instance.Finding();
  const auto tell = [&finding] {
    if (!finding.empty()) std::cerr << finding << std::endl;
  };
  if (claim == qtui::SingleInstance::Claim::NotAnswering || claim == qtui::SingleInstance::Claim::Unreachable ||
      claim == qtui::SingleInstance::Claim::OutOfReach) {
    // It holds them and does not answer, cannot be asked or cannot be reached: the alert says so in
    // the interface language (the program's services and language are set up, nothing of its
    // start-up runs), and this start ends without a window.
    tell();
    qtui::StartProgramIcon();
    if (claim == qtui::SingleInstance::Claim::NotAnswering)
      App::Application::ShowOtherProgramNotAnswering();
    else if (claim == qtui::SingleInstance::Claim::OutOfReach)
      App::Application::ShowOtherProgramOutOfReach();
    else
      App::Application::ShowOtherProgramUnreachable(instance.FoundFile(), instance.FoundReason());
    return 0;
  }
  // A lock that cannot be used, or that cannot record where this program listens, is told once
  // start-up has made the program's folders: a start that cannot make them (a home that does not
  // exist and cannot be made) ends with an alert that tells why, where the note would say it runs.
  if (!program.Start(tell)) return 1;
  instance.bringToFront = [&program] { program.BringToFront(); };
  // Set only by the check of an installed copy, which starts the program once (see Program).
  if (qEnvironmentVariableIsSet("CORVEX_QUIT_AFTER_FIRST_PAINT")) program.QuitAfterFirstPaint();
  return program.Run();
}
