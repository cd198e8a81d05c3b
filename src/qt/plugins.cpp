#include "qt/plugins.h"

#include <dlfcn.h>
#include <QStringList>
#include <map>
#include <system_error>

#include "qt/nativepath.h"
#include "qt/qttext.h"
#include "texts/locsystemreasons.h"

namespace qtui {

std::vector<std::filesystem::path> PluginFolders() { return {(ProgramFolder() / "../lib/corvex").lexically_normal()}; }

QObject* LoadPlugin(const QString& name, const std::vector<std::filesystem::path>& folders, QString* error) {
  // The plugins live for the run: a plugin is never unloaded, and its root object is Qt's own
  // instance of it, made at the first call of the function every Qt plugin exports.
  static std::map<std::filesystem::path, QObject*> roots;
  const QString file = "libcorvex_" + name + ".so";
  QStringList reasons;
  QStringList searched;
  for (const std::filesystem::path& folder : folders) {
    searched << QtPath(folder);
    const std::filesystem::path path = folder / file.toStdString();
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) continue;
    if (QObject* root = roots[path]) return root;
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      reasons << QString::fromLocal8Bit(::dlerror());
      continue;
    }
    const auto instance = reinterpret_cast<QObject* (*)()>(::dlsym(library, "qt_plugin_instance"));
    if (QObject* root = instance ? instance() : nullptr) return roots[path] = root;
    reasons << QtPath(path) + " is not a plugin";
  }
  if (error)
    *error = reasons.isEmpty()
                 ? ToQ(LocSystemReasons::PluginNotFound(FromQ(file), FromQ(searched.join(QStringLiteral(", ")))))
                 : reasons.join("; ");
  return nullptr;
}

}  // namespace qtui
