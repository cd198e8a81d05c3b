#pragma once
// Qt's own texts in the interface language: the file, print and page-setup dialogs and the
// standard buttons of message boxes speak the language the program's windows speak. The words
// are Qt's translations as the system installs them (Debian's qt6-translations-l10n).
#include <QTranslator>
#include <memory>
#include <string_view>

namespace qtui {

// Qt's translations for an interface language (a folder code, "de"), installed in the
// application for as long as the result lives; nothing for English, which Qt speaks itself, and
// nothing where the system has no translations for the language (Qt's dialogs then stay English).
class QtTranslations {
public:
  explicit QtTranslations(std::string_view language);
  ~QtTranslations();
  QtTranslations(const QtTranslations&) = delete;
  QtTranslations& operator=(const QtTranslations&) = delete;

  // Whether Qt's texts are translated now.
  bool Installed() const { return translator_ != nullptr; }

private:
  std::unique_ptr<QTranslator> translator_;
};

}  // namespace qtui
