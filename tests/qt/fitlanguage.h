#pragma once
// The interface language of a QtTest that runs once per language (ctest runs it in all five):
// CORVEX_FIT_LANGUAGE names it ("de"), English without it. The program reads the language and
// the country's formats from the environment, as a user's session gives them, so main puts them
// there (UseLanguage) before the application starts.
#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QtGlobal>

namespace fitlanguage {

struct LanguageSetting {
  const char* code;
  const char* name;
  const char* locale;  // a country where the language is spoken, for its numbers and dates
};

inline constexpr LanguageSetting kLanguages[] = {
    {"en", "English", "en_US.UTF-8"}, {"it", "Italian", "it_IT.UTF-8"}, {"fr", "French", "fr_FR.UTF-8"},
    {"nl", "Dutch", "nl_NL.UTF-8"},   {"de", "German", "de_DE.UTF-8"},
};

// The language of this run.
inline const LanguageSetting& Language() {
  const QByteArray code = qgetenv("CORVEX_FIT_LANGUAGE");
  for (const LanguageSetting& l : kLanguages)
    if (code == l.code) return l;
  return kLanguages[0];
}

// The language and the country's formats of this run, in the environment.
inline void UseLanguage() {
  const LanguageSetting& language = Language();
  qputenv("LANGUAGE", language.code);
  qputenv("LC_ALL", language.locale);
  qputenv("LANG", language.locale);
}

// An example's amount as typed in the country of the run: without thousands separators, with
// the country's decimal separator.
inline QString TypedHere(const QString& keys) {
  QString typed = keys;
  typed.remove(',');
  typed.replace('.', QLocale(QString(Language().locale).section('.', 0, 0)).decimalPoint());
  return typed;
}

}  // namespace fitlanguage
