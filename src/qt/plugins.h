#pragma once
// The parts of the renderer that need Qt's sound, network and printing modules are plugins,
// loaded the first time they are needed, so that the program starts without those libraries.
// They lie in lib/corvex/ beside the program's bin/ folder, in the build tree as in an installed
// tree. A plugin hands out objects that implement the model's interfaces; the program owns and
// destroys them before the application object goes, and a loaded plugin stays loaded.
#include <QObject>
#include <QString>
#include <QtPlugin>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"
#include "widgets/mprinting.h"
#include "widgets/printfile.h"

class QWidget;

namespace qtui {

class SoundPlayer {
public:
  virtual ~SoundPlayer() = default;
  // Plays a sound file, named by its bytes; a file that cannot be played plays nothing.
  virtual void Play(const std::filesystem::path& file) = 0;
};

class SoundPlugin {
public:
  virtual ~SoundPlugin() = default;
  virtual std::unique_ptr<SoundPlayer> CreatePlayer() = 0;
};

class HttpPlugin {
public:
  virtual ~HttpPlugin() = default;
  // An HTTP client that fetches, and follows redirects to, only the addresses `allowed` accepts.
  virtual std::unique_ptr<platform::Http> CreateHttp(std::function<bool(const std::string&)> allowed) = 0;
};

// The words a print job shows while it prints, in the user's language at that moment, and what
// else of the program's a job uses. They come from the program's text catalogue and windows, which
// stay in the program: the printing plugin is handed them. A job without words shows the bare page
// numbers and Qt's own Cancel.
struct PrintJobWords {
  // The progress line while page `page` of `pages` prints.
  std::function<QString(int page, int pages)> pageOf;
  // The caption of the button that stops the job.
  std::function<QString()> cancel;
  // The file a printout into a PDF file is written into (MPrinting::OpenPrintFile), which stays
  // in the program with the alerts it shows. Without it the printer writes its file itself.
  std::function<std::unique_ptr<MPrinting::PrintFile>(const std::filesystem::path& file)> openFile;
  // Holds the window that prints while its pages print (PrintHold): it takes no input but what
  // quits the program, whose quit stops the job. The hold ends with the object returned. Without
  // it the window is not held.
  std::function<std::unique_ptr<QObject>(QWidget* window, QWidget* progress)> hold;
};

class PrintingPlugin {
public:
  virtual ~PrintingPlugin() = default;
  virtual std::unique_ptr<MPrinting::PrintingSystem> CreatePrintingSystem(PrintJobWords words) = 0;
};

// The folders searched for plugins: lib/corvex/ beside the program's folder, as the bytes of its name.
std::vector<std::filesystem::path> PluginFolders();
// The root object of the plugin `name` (the file libcorvex_<name>.so) from the first of the
// folders that holds it, loaded once; nullptr, with the reason in `error`, when none can be loaded.
// The file is loaded by the bytes of its path, so that a program installed in a folder whose name
// is not UTF-8 loads its plugins (Qt's plugin loader takes a path as text, and that text would
// name another folder).
QObject* LoadPlugin(const QString& name, const std::vector<std::filesystem::path>& folders, QString* error);

// The plugin's interface, or nullptr with the reason in `error`.
template <class Interface>
Interface* PluginOf(const QString& name, QString* error,
                    const std::vector<std::filesystem::path>& folders = PluginFolders()) {
  QObject* root = LoadPlugin(name, folders, error);
  auto* plugin = qobject_cast<Interface*>(root);
  if (root && !plugin) *error = "libcorvex_" + name + ".so is not the expected plugin";
  return plugin;
}

}  // namespace qtui

Q_DECLARE_INTERFACE(qtui::SoundPlugin, "org.orvantek.corvex.SoundPlugin/2")
Q_DECLARE_INTERFACE(qtui::HttpPlugin, "org.orvantek.corvex.HttpPlugin/1")
Q_DECLARE_INTERFACE(qtui::PrintingPlugin, "org.orvantek.corvex.PrintingPlugin/4")
