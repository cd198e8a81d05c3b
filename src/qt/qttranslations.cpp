#include "qt/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>

namespace qtui {

QtTranslations::QtTranslations(std::string_view language) {
  if (language.empty() || language == "en") return;
  // "qt_de" gathers the catalogues of Qt's modules ("qtbase_de" among them), each loaded beside it.
  const QString catalogue = "qt_" + QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size()));
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
  if (!QCoreApplication::installTranslator(translator.get())) return;
  translator_ = std::move(translator);
}

QtTranslations::~QtTranslations() {
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

}  // namespace qtui
