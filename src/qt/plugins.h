#pragma once
// The parts of the renderer that need Qt's sound, network and printing modules are plugins,
// loaded the first time they are needed, so that the program starts without those libraries.
// They lie in lib/corvex/ beside the program's bin/ folder, in the build tree as in an installed
// tree. A plugin hands out objects that implement the model's interfaces; the program owns and
// destroys them before the application object goes, and a loaded plugin stays loaded.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtPlugin>
#include <functional>
#include <memory>
#include <string>

#include "controls/custom/mprinting.h"
#include "controls/services.h"

namespace qtui {

class SoundPlayer {
public:
  virtual ~SoundPlayer() = default;
  // Plays a sound file; a file that cannot be played plays nothing.
  virtual void Play(const QString& file) = 0;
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

class PrintingPlugin {
public:
  virtual ~PrintingPlugin() = default;
  virtual std::unique_ptr<MPrinting::PrintingSystem> CreatePrintingSystem() = 0;
};

// The folders searched for plugins: lib/corvex/ beside the program's folder.
QStringList PluginFolders();
// The root object of the plugin `name` (the file libcorvex_<name>.so) from the first of the
// folders that holds it, loaded once; nullptr, with the reason in `error`, when none can be loaded.
QObject* LoadPlugin(const QString& name, const QStringList& folders, QString* error);

// The plugin's interface, or nullptr with the reason in `error`.
template <class Interface>
Interface* PluginOf(const QString& name, QString* error, const QStringList& folders = PluginFolders()) {
  QObject* root = LoadPlugin(name, folders, error);
  auto* plugin = qobject_cast<Interface*>(root);
  if (root && !plugin) *error = "libcorvex_" + name + ".so is not the expected plugin";
  return plugin;
}

}  // namespace qtui

Q_DECLARE_INTERFACE(qtui::SoundPlugin, "org.orvantek.corvex.SoundPlugin/1")
Q_DECLARE_INTERFACE(qtui::HttpPlugin, "org.orvantek.corvex.HttpPlugin/1")
Q_DECLARE_INTERFACE(qtui::PrintingPlugin, "org.orvantek.corvex.PrintingPlugin/1")
