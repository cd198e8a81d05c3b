// The network plugin: HTTP through Qt Network.
#include <QObject>

#include "qt/plugins.h"
#include "qt/qthttp.h"

namespace {

// LoadPlugin obtains this root object through qt_plugin_instance; PluginOf's cast to HttpPlugin
// succeeds only because Q_INTERFACES lists that interface.
class CorvexHttpPlugin : public QObject, public qtui::HttpPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.orvantek.corvex.HttpPlugin/1")
  Q_INTERFACES(qtui::HttpPlugin)
public:
  std::unique_ptr<platform::Http> CreateHttp(std::function<bool(const std::string&)> allowed) override {
    // Each call makes a separate client, owned by the caller, with its own `allowed`.
    return std::make_unique<qtui::QtHttp>(std::move(allowed));
  }
};

}  // namespace

#include "httpplugin.moc"
