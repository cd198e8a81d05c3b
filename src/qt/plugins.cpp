#include "qt/plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>

#include "qt/qttext.h"
#include "texts/locsystemreasons.h"

namespace qtui {

QStringList PluginFolders() { return {QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../lib/corvex")}; }

QObject* LoadPlugin(const QString& name, const QStringList& folders, QString* error) {
  // The loaders live for the run: a plugin is never unloaded.
  static QHash<QString, QPluginLoader*> loaders;
  const QString file = "libcorvex_" + name + ".so";
  QStringList reasons;
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(file);
    if (!QFileInfo::exists(path)) continue;
    QPluginLoader*& loader = loaders[path];
    if (!loader) loader = new QPluginLoader(path);
    if (QObject* root = loader->instance()) return root;
    reasons << loader->errorString();
  }
  if (error) {
    *error = reasons.isEmpty()
                 ? ToQ(LocSystemReasons::PluginNotFound(FromQ(file), FromQ(folders.join(QStringLiteral(", ")))))
                 : reasons.join("; ");
  }
  return nullptr;
}

}  // namespace qtui
