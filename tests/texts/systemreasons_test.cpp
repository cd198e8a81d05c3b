// The system's reasons in words: every error number a file operation commonly gives has a
// phrase in each interface language, and the shipped wording is the one the message shows.
#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <system_error>

#include "platform/services.h"
#include "testpaths.h"
#include "texts/interfacelanguage.h"
#include "texts/localizedstring.h"
#include "texts/locsystemreasons.h"
#include "texts/translations.h"
#include "textstest.h"

namespace {

using SystemReasonsTest = TextsTest;

struct Case {
  int errorNumber;
  const char* en;
  const char* it;
  const char* fr;
  const char* nl;
  const char* de;
};
// The cases a user meets when a file cannot be saved: a folder that refuses writes, a full disk,
// a read-only disk, a folder that went away.
constexpr Case kCases[] = {
    {EACCES, "permission denied", "permesso negato", "permission refusée", "toegang geweigerd", "Zugriff verweigert"},
    {ENOSPC, "no space left on the disk", "spazio esaurito sul disco", "plus d'espace libre sur le disque",
     "geen ruimte meer op de schijf", "kein freier Platz mehr auf dem Datenträger"},
    {EROFS, "the disk is read-only", "il disco è di sola lettura", "le disque est en lecture seule",
     "de schijf is alleen-lezen", "der Datenträger ist schreibgeschützt"},
    {ENOENT, "the file or folder does not exist", "il file o la cartella non esiste",
     "le fichier ou le dossier n'existe pas", "het bestand of de map bestaat niet",
     "die Datei oder der Ordner existiert nicht"},
};

// The wordings the bundle ships for every interface language.
void UseShippedWordings() {
  for (const auto& language : texts::kInterfaceLanguages)
    texts::SetTranslations(std::string(language.code), texts::ReadBundleTranslations(language.code));
}

TEST_F(SystemReasonsTest, ShippedWordingsPerLanguage) {
  fakes.folders.resources = CORVEX_RESOURCES_DIR;
  UseShippedWordings();
  for (const Case& c : kCases) {
    EXPECT_EQ(LocSystemReasons::ReasonInWords(c.errorNumber, "en"), c.en) << "errno " << c.errorNumber;
    EXPECT_EQ(LocSystemReasons::ReasonInWords(c.errorNumber, "it"), c.it) << "errno " << c.errorNumber;
    EXPECT_EQ(LocSystemReasons::ReasonInWords(c.errorNumber, "fr"), c.fr) << "errno " << c.errorNumber;
    EXPECT_EQ(LocSystemReasons::ReasonInWords(c.errorNumber, "nl"), c.nl) << "errno " << c.errorNumber;
    EXPECT_EQ(LocSystemReasons::ReasonInWords(c.errorNumber, "de"), c.de) << "errno " << c.errorNumber;
  }
}

// Two numbers that mean the same to the user share one phrase; an error code of the standard
// library reads as its number does; a number without a phrase gives the system's text, not the
// bare number.
TEST_F(SystemReasonsTest, SharedPhrasesErrorCodesAndOtherNumbers) {
  EXPECT_EQ(LocSystemReasons::ReasonInWords(EPERM), LocSystemReasons::ReasonInWords(EACCES));
  EXPECT_EQ(LocSystemReasons::ReasonInWords(std::make_error_code(std::errc::no_space_on_device)),
            "no space left on the disk");
  EXPECT_EQ(LocSystemReasons::ReasonInWords(std::error_code(EDQUOT, std::system_category())),
            "the disk quota is used up");
  EXPECT_EQ(LocSystemReasons::ReasonInWords(EPROTO), std::string(std::strerror(EPROTO)));
}

// A download that fails is explained by what went wrong, never by its number: the ways a user
// meets most (no network, a refused connection, a server that does not answer in time).
struct ConnectionReasonCase {
  platform::HttpResponse::Error error;
  const char* en;
  const char* de;
};
constexpr ConnectionReasonCase kConnectionReasonCases[] = {
    {platform::HttpResponse::Error::NoNetwork, "there is no network connection", "es besteht keine Netzwerkverbindung"},
    {platform::HttpResponse::Error::Refused, "the server refused the connection",
     "der Server hat die Verbindung abgelehnt"},
    {platform::HttpResponse::Error::Timeout, "the server did not answer in time",
     "der Server hat nicht rechtzeitig geantwortet"},
    {platform::HttpResponse::Error::HostNotFound, "the server's name could not be found",
     "der Name des Servers wurde nicht gefunden"},
    {platform::HttpResponse::Error::Secure,
     "the secure connection (TLS) failed or the server's certificate was not accepted",
     "die sichere Verbindung (TLS) ist fehlgeschlagen oder das Zertifikat des Servers wurde nicht akzeptiert"},
};

TEST_F(SystemReasonsTest, ConnectionFailuresInWords) {
  fakes.folders.resources = CORVEX_RESOURCES_DIR;
  UseShippedWordings();
  for (const ConnectionReasonCase& c : kConnectionReasonCases) {
    const int number = platform::HttpErrorNumber(c.error);
    EXPECT_EQ(LocSystemReasons::ConnectionReasonInWords(number, "en"), c.en) << number;
    EXPECT_EQ(LocSystemReasons::ConnectionReasonInWords(number, "de"), c.de) << number;
  }
  // Every number has its own phrase in every language, without the number in it.
  for (const auto& language : texts::kInterfaceLanguages) {
    std::set<std::string> phrases;
    for (int number : {100, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113}) {
      const std::string words = LocSystemReasons::ConnectionReasonInWords(number, language.code);
      EXPECT_EQ(words.find(std::to_string(number)), std::string::npos) << language.code << " " << number;
      EXPECT_TRUE(phrases.insert(words).second) << language.code << " " << number << " " << words;
    }
  }
  // The status of an answer other than the document is named as such.
  EXPECT_EQ(LocSystemReasons::ConnectionReasonInWords(404, "en"), "the server answered with the status 404");
  EXPECT_EQ(LocSystemReasons::ConnectionReasonInWords(503, "it"), "il server ha risposto con lo stato 503");
}

}  // namespace
