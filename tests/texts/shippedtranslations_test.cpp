// The four translations shipped in the bundle, checked text by text against the catalogue's
// English defaults: every name has a wording, and each wording keeps what its callers rely on
// (the blanks at the edges of fragments, the placeholders, the carriage returns, the colon that
// ends a caption, no "@" in a details heading).
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "testpaths.h"
#include "texts/catalogue.h"
#include "texts/classtexts.h"
#include "texts/interfacelanguage.h"
#include "texts/locapp.h"
#include "texts/loclanguage.h"
#include "texts/locpopups.h"
#include "texts/locwindowabout.h"
#include "texts/locwindowmain.h"
#include "texts/locwindowmaindetails.h"
#include "texts/translations.h"
#include "textstest.h"

namespace {

// The details table splits its joined headings at "@".
constexpr std::string_view kDetailsModule = "LocWindowMainDetails.";
// Used in Italian only; no other language holds it.
constexpr std::string_view kItalianOnly = "LocWindowMainDetails.Rateo";
// A credit would name a person, so it stays empty in every language.
constexpr std::string_view kTranslatorCredit = "LocWindowAbout.TranslatedBy";

// Captions that end with a colon in English but not in a language where the text stands before
// its pop-up, whose row then carries the colon ("Tasso cedolare" + "annuale:").
const std::map<std::string, std::set<std::string, std::less<>>, std::less<>> kColonOnThePopup{
    {"it",
     {"LocWindowMain.CouponRate", "LocWindowMain.LifePayments", "LocWindowMain.PaymentsStartAtAgeNonCapitalized",
      "LocWindowMain.ExtraPrincipalPayment"}},
    {"fr",
     {"LocWindowMain.CouponRate", "LocWindowMain.LifePayments", "LocWindowMain.PaymentsStartAtAgeNonCapitalized",
      "LocWindowMain.ExtraPrincipalPayment"}},
};

struct Text {
  std::string name;
  std::string english;
};

std::vector<Text> CatalogueTexts() {
  std::vector<Text> all;
  for (const texts::TextModule* module : texts::CatalogueModules())
    for (const texts::NamedText& text : module->Texts())
      all.push_back({std::string(text.name), std::string(text.englishDefault)});
  return all;
}

std::vector<std::string_view> TranslatedLanguages() {
  std::vector<std::string_view> codes;
  for (const auto& language : texts::kInterfaceLanguages)
    if (language.code != "en") codes.push_back(language.code);
  return codes;
}

std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The pattern of carriage returns: one letter per line, "e" for an empty line, "t" for one with
// text, so that "a\r\rb\r" reads "tete" and a moved paragraph break shows.
std::string LinePattern(std::string_view text) {
  std::string pattern;
  std::size_t start = 0;
  while (true) {
    const std::size_t cr = text.find('\r', start);
    const std::string_view line =
        text.substr(start, cr == std::string_view::npos ? std::string_view::npos : cr - start);
    pattern += line.empty() ? 'e' : 't';
    if (cr == std::string_view::npos) break;
    start = cr + 1;
  }
  return pattern;
}

bool IsValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 9;
    if (extra == 9 || (extra > 0 && i + extra >= s.size())) return false;
    for (std::size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += extra + 1;
  }
  return true;
}

std::string Shown(std::string_view text) {
  std::string out = "\"";
  for (char c : text) out += c == '\r' ? std::string("\\r") : std::string(1, c);
  return out + "\"";
}

class ShippedTranslationsTest : public TextsTest {
protected:
  void SetUp() override {
    TextsTest::SetUp();
    fakes.folders.resources = CORVEX_RESOURCES_DIR;
  }
};

TEST_F(ShippedTranslationsTest, EveryNameHasAWordingInEveryLanguage) {
  for (std::string_view code : TranslatedLanguages()) {
    const texts::Wordings wordings = texts::ReadBundleTranslations(code);
    std::vector<std::string> missing;
    for (const Text& text : CatalogueTexts()) {
      if (text.name == kItalianOnly && code != "it") continue;
      if (!wordings.contains(text.name)) missing.push_back(text.name);
    }
    std::ostringstream list;
    for (const std::string& name : missing) list << "\n  " << name;
    EXPECT_TRUE(missing.empty()) << code << " lacks " << missing.size() << " wordings:" << list.str();
  }
}

TEST_F(ShippedTranslationsTest, OnlyItalianWordsTheInterestAccrualHeading) {
  for (std::string_view code : TranslatedLanguages()) {
    const texts::Wordings wordings = texts::ReadBundleTranslations(code);
    const auto found = wordings.find(kItalianOnly);
    if (code == "it") {
      EXPECT_TRUE(found != wordings.end() && !found->second.empty()) << "Italian needs a heading for " << kItalianOnly;
    } else if (found != wordings.end()) {
      ADD_FAILURE() << code << " words " << kItalianOnly << " as " << Shown(found->second);
    }
  }
}

// What the user reads in an alert names the table, the file or the folder and says what went
// wrong in words; a routine of the program ("the ReadEditTable method") tells the user nothing.
// Every text of the modules that alerts are made of, in English and in each translation, is
// searched for the word "method" in the five languages and for a word that changes from a small
// letter to a capital inside it, the mark of an identifier.
TEST_F(ShippedTranslationsTest, NoAlertTextNamesARoutine) {
  const std::string_view alertModules[] = {"LocMessage.", "LocSavedState.", "LocSystemReasons."};
  const std::string_view routineWords[] = {"method", "methode", "méthode", "metodo"};
  const auto namesARoutine = [&](std::string_view text) -> std::string {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view word : routineWords)
      if (lower.find(word) != std::string::npos) return std::string(word);
    for (std::size_t i = 1; i < text.size(); ++i)
      if (std::islower(static_cast<unsigned char>(text[i - 1])) && std::isupper(static_cast<unsigned char>(text[i]))) {
        std::size_t from = i - 1, to = i;
        while (from > 0 && std::isalpha(static_cast<unsigned char>(text[from - 1]))) --from;
        while (to < text.size() && std::isalpha(static_cast<unsigned char>(text[to]))) ++to;
        return std::string(text.substr(from, to - from));
      }
    return "";
  };
  std::size_t searched = 0;
  std::vector<std::pair<std::string_view, texts::Wordings>> languages;
  for (std::string_view code : TranslatedLanguages()) languages.emplace_back(code, texts::ReadBundleTranslations(code));
  for (const Text& text : CatalogueTexts()) {
    if (std::none_of(std::begin(alertModules), std::end(alertModules),
                     [&](std::string_view module) { return text.name.starts_with(module); }))
      continue;
    ++searched;
    if (const std::string found = namesARoutine(text.english); !found.empty())
      ADD_FAILURE() << text.name << " (en) names \"" << found << "\": " << Shown(text.english);
    for (const auto& [code, wordings] : languages) {
      const auto wording = wordings.find(text.name);
      if (wording == wordings.end()) continue;
      if (const std::string found = namesARoutine(wording->second); !found.empty())
        ADD_FAILURE() << text.name << " (" << code << ") names \"" << found << "\": " << Shown(wording->second);
    }
  }
  EXPECT_GT(searched, 80u) << "the alert modules were not found in the catalogue";
}

// Each language names itself with the English word that the per-language layouts compare, and
// gives its own folder code.
TEST_F(ShippedTranslationsTest, EachLanguageNamesItself) {
  for (const auto& language : texts::kInterfaceLanguages) {
    EXPECT_EQ(LocLanguage::Language(language.code), language.englishName) << language.code;
    EXPECT_EQ(LocLanguage::lproj(language.code), language.code) << language.englishName;
  }
}

TEST_F(ShippedTranslationsTest, EveryWordingKeepsTheContractOfItsText) {
  for (std::string_view code : TranslatedLanguages()) {
    const texts::Wordings wordings = texts::ReadBundleTranslations(code);
    const auto noColon = kColonOnThePopup.find(code);
    for (const Text& text : CatalogueTexts()) {
      const auto found = wordings.find(text.name);
      if (found == wordings.end()) continue;
      const std::string& wording = found->second;
      const std::string_view english = text.english;
      const std::string where = std::string(code) + " " + text.name + ": " + Shown(wording) + " for " + Shown(english);

      EXPECT_TRUE(IsValidUtf8(wording)) << where;
      EXPECT_EQ(wording.find_first_of("\n\t"), std::string::npos) << where;
      if (text.name == kTranslatorCredit) {
        EXPECT_EQ(wording, "") << where;
        continue;
      }
      if (text.name == kItalianOnly) continue;
      EXPECT_FALSE(wording.empty()) << where;
      if (english.empty() || wording.empty()) continue;

      // Fragments are joined with other text by their callers; the blanks at their edges belong
      // to them, and a text without such a blank must not gain one.
      EXPECT_EQ(wording.front() == ' ', english.front() == ' ') << "leading blank, " << where;
      EXPECT_EQ(wording.back() == ' ', english.back() == ' ') << "trailing blank, " << where;
      EXPECT_EQ(wording.find("  "), std::string::npos) << "double blank, " << where;

      for (std::string_view placeholder : {"%1", "%2", "#"})
        EXPECT_EQ(Count(wording, placeholder), Count(english, placeholder))
            << "placeholder " << placeholder << ", " << where;
      EXPECT_EQ(LinePattern(wording), LinePattern(english)) << "carriage returns, " << where;

      if (text.name.starts_with(kDetailsModule)) {
        EXPECT_EQ(wording.find('@'), std::string::npos) << where;
      } else {
        EXPECT_EQ(Count(wording, "@"), Count(english, "@")) << where;
      }

      const bool englishColon =
          english.find_last_not_of(' ') != std::string_view::npos && english[english.find_last_not_of(' ')] == ':';
      const std::size_t last = wording.find_last_not_of(' ');
      const bool colon = last != std::string::npos && wording[last] == ':';
      const bool exempt = noColon != kColonOnThePopup.end() && noColon->second.contains(text.name);
      if (exempt) {
        EXPECT_FALSE(colon) << "the pop-up after it carries the colon, " << where;
      } else if (englishColon) {
        EXPECT_TRUE(colon) << "caption colon, " << where;
      }
    }
  }
}

// The quotation marks of a text in the order they stand, apostrophes left out.
std::vector<std::string> QuotationMarks(std::string_view text) {
  std::vector<std::string> marks;
  for (std::size_t at = 0; at < text.size(); ++at)
    for (std::string_view mark : {"\"", "\u201C", "\u201D", "\u201E", "\u00AB", "\u00BB"})
      if (text.substr(at, mark.size()) == mark) marks.emplace_back(mark);
  return marks;
}

// The alert of a saved file, an export or a printout that could not be written, and a quit's
// question naming each file with its own reason, quote the file and its folder as the alerts about
// the settings files do in the same language, with the language's own quotation marks.
TEST_F(ShippedTranslationsTest, AFailedSaveQuotesItsNamesAsTheSettingsAlertsDo) {
  for (std::string_view code : TranslatedLanguages()) {
    const texts::Wordings wordings = texts::ReadBundleTranslations(code);
    const auto settings = wordings.find("LocSavedState.NotSaved");
    ASSERT_TRUE(settings != wordings.end()) << code;
    for (const char* name : {"LocMessage.FileNotSavedIn", "LocSavedState.NotSavedBecause"}) {
      const auto saved = wordings.find(name);
      ASSERT_TRUE(saved != wordings.end()) << code << " " << name;
      EXPECT_EQ(QuotationMarks(saved->second), QuotationMarks(settings->second))
          << code << ": " << Shown(saved->second) << " beside " << Shown(settings->second);
    }
  }
}

// What a name may lead to instead of a file is said in each language's words, not in English.
TEST_F(ShippedTranslationsTest, TheKindsOfFileAreNamedInTheLanguage) {
  for (std::string_view code : TranslatedLanguages()) {
    const texts::Wordings wordings = texts::ReadBundleTranslations(code);
    for (const auto& [name, wording] : wordings)
      EXPECT_EQ(wording.find("named pipe"), std::string::npos) << code << " " << name << ": " << Shown(wording);
  }
}

// The lookup in a language reads its bundle file: a wording comes back as the file holds it,
// carriage returns and edge blanks included, and the composed texts use it.
TEST_F(ShippedTranslationsTest, LookupReadsTheShippedWordings) {
  for (std::string_view code : TranslatedLanguages()) {
    const texts::Wordings wordings = texts::ReadBundleTranslations(code);
    const auto wording = [&](std::string_view name) {
      const auto found = wordings.find(name);
      return found == wordings.end() ? std::string("<none>") : found->second;
    };
    EXPECT_EQ(LocApp::Cancel(code), wording("LocApp.Cancel")) << code;
    EXPECT_EQ(LocWindowAbout::Version(code), wording("LocWindowAbout.Version")) << code;
    EXPECT_NE(LocWindowAbout::Version(code).find("%1\r%2"), std::string::npos) << code;
    EXPECT_EQ(OTBankHolidaysTexts::kInLieu(code), wording("OTBankHolidays.kInLieu")) << code;
    EXPECT_NE(LocApp::Cancel(code), LocApp::Cancel("en")) << code;
  }
}

// Some texts name a menu, a menu item or a pane of the preferences; the name they quote must be
// the wording that the menu or pane shows in the same language.
TEST_F(ShippedTranslationsTest, TextsQuoteTheWordingsOfWhatTheyName) {
  struct Quote {
    std::string_view text;
    std::string_view quoted;
  };
  constexpr Quote kQuotes[] = {
      {"LocWindowPreferences.RoundingCurrenciesText", "LocMenuCurrency.MenuEditCurrencies"},
      {"LocWindowPreferences.RoundingCurrenciesText", "LocMenuCurrency.MenuCurrency"},
      {"LocWindowPreferences.RoundingNoteText", "LocWindowPreferences.PanePrecision"},
      {"LocHelp.CheckShowInCurrencyMenu", "LocMenuCurrency.MenuCurrency"},
  };
  std::map<std::string, std::string, std::less<>> english;
  for (const Text& text : CatalogueTexts()) english.emplace(text.name, text.english);
  for (const auto& language : texts::kInterfaceLanguages) {
    const texts::Wordings wordings = texts::ReadBundleTranslations(language.code);
    const auto wording = [&](std::string_view name) {
      const auto found = wordings.find(name);
      return found != wordings.end() ? found->second : english.find(name)->second;
    };
    for (const Quote& q : kQuotes)
      EXPECT_NE(wording(q.text).find(wording(q.quoted)), std::string::npos)
          << language.code << " " << q.text << ": " << Shown(wording(q.text)) << " does not quote " << q.quoted << " "
          << Shown(wording(q.quoted));
  }
}

// A pop-up row and the caption that it completes read as one phrase in the order the window
// shows them: the duration rows follow "Number of", the life-annuity rows stand before the
// payments text in Dutch and German and after it in Italian and French.
TEST_F(ShippedTranslationsTest, CaptionsJoinedWithTheirPopupRows) {
  struct Case {
    const char* code;
    std::string actual;
    const char* expected;
  };
  const auto join = [](const std::string& first, const std::string& second) { return first + " " + second; };
  const Case cases[] = {
      {"it", join(LocWindowMain::Duration("it"), LocPopups::DurationYears("it")), "Numero di anni:"},
      {"it", join(LocWindowMain::LifePayments("it"), LocPopups::LifeAnnuityMonthlyPmt("it")), "Pagamenti mensili:"},
      {"it", join(LocWindowMain::CouponRate("it"), LocPopups::BondRateAnnualCoupon("it")), "Tasso cedolare annuale:"},
      {"it", join(LocWindowMain::PaymentsAre("it"), LocPopups::CreditCardPaymentsAreAmt("it")),
       "Pagamenti in importo fisso:"},
      {"fr", join(LocWindowMain::Duration("fr"), LocPopups::DurationYears("fr")), "Nombre d'années:"},
      {"fr", join(LocWindowMain::Duration("fr"), LocPopups::DurationPeriods("fr")), "Nombre de périodes:"},
      {"fr", join(LocWindowMain::OriginalLoanTerm("fr"), LocPopups::DurationPayments("fr")),
       "Nombre initial de versements:"},
      {"fr", join(LocWindowMain::LifePayments("fr"), LocPopups::LifeAnnuityQuarterlyPmt("fr")),
       "Versements trimestriels:"},
      {"fr", join(LocWindowMain::PaymentsStartAtAgeNonCapitalized("fr"), LocPopups::LifeAnnuityMonthlyPmt("fr")),
       "Âge début versements mensuels:"},
      {"nl", join(LocWindowMain::Duration("nl"), LocPopups::DurationWithdrawals("nl")), "Aantal opnamen:"},
      {"nl", join(LocPopups::LifeAnnuityMonthlyPmt("nl"), LocWindowMain::LifePayments("nl")),
       "Maandelijkse betalingen:"},
      {"nl", join(LocPopups::LoanExtraQuarterlyPmt("nl"), LocWindowMain::ExtraPrincipalPayment("nl")),
       "Driemaandelijkse extra aflossing:"},
      {"de", join(LocWindowMain::Duration("de"), LocPopups::DurationYears("de")), "Anzahl Jahre:"},
      {"de", join(LocPopups::BondRateSemiAnnualCoupon("de"), LocWindowMain::CouponRate("de")),
       "Halbjährlicher Kuponsatz:"},
      {"de", join(LocPopups::LifeAnnuityAnnualPmt("de"), LocWindowMain::LifePayments("de")), "Jährliche Zahlungen:"},
      {"de", join(LocWindowMain::PeriodicInvestment("de"), LocPopups::InvestmentTypeSOP("de")),
       "Periodische Anlage am Anfang:"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.code;
}

}  // namespace
