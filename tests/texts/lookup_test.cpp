/*
 * Checks how a catalogue text is found: the wording held for the language given, or for the
 * current one when none is given, and otherwise the English default. Wordings come from
 * SetTranslations or from the language's bundle file. They and the current language stay in force
 * between calls, so an expectation depends on the calls above it, and the fixture resets both
 * around each test. Language names and folder codes follow the language but not its wordings.
 */
#include <string>
#include <vector>

#include "testpaths.h"
#include "texts/interfacelanguage.h"
#include "texts/loadstrings.h"
#include "texts/locapp.h"
#include "texts/lochelp.h"
#include "texts/loclanguage.h"
#include "texts/locmessage.h"
#include "texts/locwindowmaindetails.h"
#include "textstest.h"

namespace {

using LookupTest = TextsTest;

TEST_F(LookupTest, TranslationOverridesAndMissingNameFallsBackToEnglish) {
  texts::SetTranslations("it", {{"LocApp.Cancel", "Annulla"}});
  texts::SetCurrentLanguage("it");
  EXPECT_EQ(LocApp::Cancel(), "Annulla");
  // Italian holds one wording here, so a name missing from the same module and one from another
  // module both give their English default.
  EXPECT_EQ(LocApp::Save(), "Save");
  EXPECT_EQ(LocMessage::TooBig(), "Too big!");
}

TEST_F(LookupTest, EmptyDefaultStaysEmptyUnlessTranslated) {
  texts::SetTranslations("it", {{"LocWindowMainDetails.Rateo", "Rateo"}});
  // Setting Italian wordings does not select Italian, so English is still current. The empty text
  // is the English default itself, and French, which holds no wording, gives it too.
  EXPECT_EQ(LocWindowMainDetails::Rateo(), "");
  EXPECT_EQ(LocWindowMainDetails::Rateo("fr"), "");
  EXPECT_EQ(LocWindowMainDetails::Rateo("it"), "Rateo");
}

TEST_F(LookupTest, GivenLanguageWinsOverCurrentOne) {
  texts::SetTranslations("de", {{"LocApp.Cancel", "Abbrechen"}});
  texts::SetTranslations("nl", {{"LocApp.Cancel", "Annuleer"}});
  texts::SetCurrentLanguage("nl");
  EXPECT_EQ(LocApp::Cancel("de"), "Abbrechen");
  EXPECT_EQ(LocApp::Cancel("en"), "Cancel");
  EXPECT_EQ(LocApp::Cancel(), "Annuleer");
}

// Nothing is cached: the same call follows a change of language or of wordings at once.
TEST_F(LookupTest, EveryCallLooksUpAnew) {
  texts::SetTranslations("fr", {{"LocApp.Save", "Enregistrer"}});
  EXPECT_EQ(LocApp::Save(), "Save");
  texts::SetCurrentLanguage("fr");
  EXPECT_EQ(LocApp::Save(), "Enregistrer");
  texts::SetTranslations("fr", {{"LocApp.Save", "Sauver"}});
  EXPECT_EQ(LocApp::Save(), "Sauver");
  texts::SetCurrentLanguage("");
  EXPECT_EQ(LocApp::Save(), "Save");
}

TEST_F(LookupTest, CurrentLanguageIsTheFirstInterfaceLanguageTheSystemPrefers) {
  struct Case {
    std::vector<std::string> preferred;
    const char* expected;
  };
  // A region or encoding after the language is ignored, so "it_IT.UTF-8" gives "it", but the
  // language part must match whole: "ita" is not cut down to "it". Languages without an interface
  // are passed over until one fits.
  const Case cases[] = {
      {{"en"}, "en"}, {{"de-CH"}, "de"},       {{"fr_CA", "de"}, "fr"}, {{"es", "pt-BR", "nl_BE"}, "nl"},
      {{"IT"}, "it"}, {{"it_IT.UTF-8"}, "it"}, {{"es"}, "en"},          {{"ita", "deu"}, "en"},
      {{}, "en"},
  };
  for (const Case& c : cases) {
    fakes.languages.preferred = c.preferred;
    // The language chosen for one case is still current in the next. {"es"} follows an Italian
    // case, so it passes only if finding no match sets English instead of leaving the language
    // alone.
    texts::ChooseInterfaceLanguage();
    std::string list;
    for (const auto& p : c.preferred) list += p + " ";
    EXPECT_EQ(texts::CurrentLanguage(), c.expected) << "preferred: " << list;
  }
}

TEST_F(LookupTest, LanguageNameAndFolderCodeAnswerPerLanguage) {
  struct Case {
    const char* code;
    const char* language;
    const char* lproj;
  };
  const Case cases[] = {
      {"en", "English", "en"}, {"it", "Italian", "it"}, {"fr", "French", "fr"},
      {"nl", "Dutch", "nl"},   {"de", "German", "de"},  {"es", "English", "en"},
  };
  for (const Case& c : cases) {
    // Asked before the switch below, while the previous case's language is current, so the answer
    // has to come from the code given.
    EXPECT_EQ(LocLanguage::Language(c.code), c.language) << c.code;
    EXPECT_EQ(LocLanguage::lproj(c.code), c.lproj) << c.code;
    texts::SetCurrentLanguage(c.code);
    EXPECT_EQ(LocLanguage::Language(), c.language) << "current " << c.code;
    EXPECT_EQ(LocLanguage::lproj(), c.lproj) << "current " << c.code;
  }
}

// A translation cannot rename the language that layouts and lists are chosen by.
TEST_F(LookupTest, LanguageNameIgnoresTranslatedWording) {
  texts::SetTranslations("it", {{"LocLanguage.Language", "Italiano"}, {"LocLanguage.lproj", "ita"}});
  texts::SetCurrentLanguage("it");
  EXPECT_EQ(LocLanguage::Language(), "Italian");
  EXPECT_EQ(LocLanguage::lproj(), "it");
}

// A language's wordings come from its bundle file the first time the language is asked for.
TEST_F(LookupTest, WordingsAreReadFromTheLanguagesBundleFile) {
  fakes.folders.resources = CORVEX_TEST_DATA_DIR "/texts/bundle";
  texts::SetCurrentLanguage("it");
  EXPECT_EQ(LocApp::Cancel(), "Annulla");
  EXPECT_EQ(LocWindowMainDetails::Rateo(), "Rateo");
  EXPECT_EQ(LocHelp::ToSpaces(), " a ");
  EXPECT_EQ(LocMessage::PrintAnyway(), "Il testo non entra nella pagina!\rStampare comunque?");
  // An entry that is not text is no wording, and a name the file lacks falls back to English.
  EXPECT_EQ(LocApp::Save(), "Save");
  EXPECT_EQ(LocApp::Revert(), "Revert");
  // Languages without a file, and codes that are no interface language, keep the defaults.
  EXPECT_EQ(LocApp::Cancel("fr"), "Cancel");
  EXPECT_EQ(LocApp::Cancel("../it"), "Cancel");
}

TEST_F(LookupTest, SetWordingsReplaceWhatTheBundleHolds) {
  fakes.folders.resources = CORVEX_TEST_DATA_DIR "/texts/bundle";
  texts::SetTranslations("it", {{"LocApp.Save", "Salva"}});
  EXPECT_EQ(LocApp::Save("it"), "Salva");
  // Wordings that were set are not merged with the file: Cancel is in the file but not in the set,
  // so it gives the English default. Clearing drops the set, and the next lookup reads the file.
  EXPECT_EQ(LocApp::Cancel("it"), "Cancel");
  texts::ClearTranslations();
  EXPECT_EQ(LocApp::Cancel("it"), "Annulla");
}

TEST_F(LookupTest, HelpTagHookReturnsItsTextUnchanged) {
  for (const std::string tag : {"", " to ", "Click to display periods\rShift-click to set the start date"})
    EXPECT_EQ(LoadStrings::SetHelpTag(tag), tag);
}

}  // namespace
