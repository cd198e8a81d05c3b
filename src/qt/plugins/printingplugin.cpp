// The printing plugin: the page-setup and print dialogs and the print jobs of Qt Print Support.
#include <QObject>

#include "qt/plugins.h"
#include "qt/qtprinting.h"

namespace {

class CorvexPrintingPlugin : public QObject, public qtui::PrintingPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.orvantek.corvex.PrintingPlugin/4")
  Q_INTERFACES(qtui::PrintingPlugin)
public:
  std::unique_ptr<MPrinting::PrintingSystem> CreatePrintingSystem(qtui::PrintJobWords words) override {
    return std::make_unique<qtui::QtPrintingSystem>(std::move(words));
  }
};

}  // namespace

#include "printingplugin.moc"
