// Reading the euro reference-rate document: the walk by position, and the checks that make a
// damaged document change nothing.
#include "currencies/ecbratesdocument.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using MCurrencies::ECBRatesDocument;
using Status = ECBRatesDocument::Status;

// Opened as binary so that the document's bytes arrive unchanged. A fixture that cannot be opened
// gives an empty text, which the reader reports as XmlError.
std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(CORVEX_TEST_DATA_DIR) + "/currencies/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Wraps the dated part in an envelope whose last element is the outer Cube. The reader reaches the
// dated element as the first child of the root's last element, so the subject and the sender
// before it are passed over.
std::string Document(const std::string& dated) {
  return "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"x\"><e:subject>Reference rates</e:subject>"
         "<e:Sender><e:name>Bank</e:name></e:Sender><Cube>" +
         dated + "</Cube></e:Envelope>";
}

// The rates keep the document's order, so the count together with the first and the last entry
// shows that the list was read from end to end.
TEST(ECBRatesDocument, ReadsThePublishedDocument) {
  const ECBRatesDocument doc = MCurrencies::ReadECBRatesDocument(ReadFixture("eurofxref-daily.xml"));
  ASSERT_EQ(doc.status, Status::Good);
  EXPECT_EQ(doc.time, "2008-05-09");
  EXPECT_EQ(doc.year, 2008);
  EXPECT_EQ(doc.month, 5);
  EXPECT_EQ(doc.day, 9);
  ASSERT_EQ(doc.rates.size(), 34u);
  EXPECT_EQ(doc.rates.front().currency, "USD");
  EXPECT_DOUBLE_EQ(doc.rates.front().rate, 1.5469);
  EXPECT_EQ(doc.rates.back().currency, "ZAR");
  EXPECT_DOUBLE_EQ(doc.rates.back().rate, 11.8548);
}

TEST(ECBRatesDocument, WalksByPositionAndCountsElementsOnly) {
  // Names do not matter; comments, text and processing instructions between the elements are
  // not children; the dated element is the first element of the root's last element.
  const std::string text =
      "<a><!-- c --><b/>text<?pi x?><c><d time=\"2024-02-29\">\n  <r currency=\"usd\" rate=\" 1.08 \"/>"
      "<!-- between -->\n<r rate=\"2\"/></d><d time=\"1999-01-01\"/></c>tail</a>";
  const ECBRatesDocument doc = MCurrencies::ReadECBRatesDocument(text);
  ASSERT_EQ(doc.status, Status::Good) << text;
  EXPECT_EQ(doc.day, 29);
  ASSERT_EQ(doc.rates.size(), 2u);
  EXPECT_EQ(doc.rates[0].currency, "usd");
  EXPECT_DOUBLE_EQ(doc.rates[0].rate, 1.08);
  EXPECT_EQ(doc.rates[1].currency, "");  // a missing attribute reads as the empty text
}

// Having no rates is not an error: a valid date alone makes the document good, so a caller must
// cope with an empty list.
TEST(ECBRatesDocument, ADatedElementWithoutChildrenIsGood) {
  const ECBRatesDocument doc = MCurrencies::ReadECBRatesDocument(Document("<Cube time='2010-12-31'/>"));
  EXPECT_EQ(doc.status, Status::Good);
  EXPECT_TRUE(doc.rates.empty());
}

// One fault anywhere empties the whole result. The JPY case shows it: USD at 1.5 reads well, but
// the next rate, n/a, leaves no rates at all.
TEST(ECBRatesDocument, RefusesDamagedDocumentsWhole) {
  struct Case {
    const char* what;
    std::string text;
    Status status;
  };
  // The text cut short ends inside the date: the envelope before the dated part takes 131
  // characters, so a cut at 150 leaves 19 more, up to 2008-05. Among the rates, 1e999 is beyond
  // the range of a double.
  const Case cases[] = {
      {"empty text", "", Status::XmlError},
      {"html page", "<html><body><p>Moved<br></body></html>", Status::XmlError},
      {"cut short", Document("<Cube time='2008-05-09'><Cube currency='USD' rate='1.5'/>").substr(0, 150),
       Status::XmlError},
      {"root only", "<a/>", Status::Shape},
      {"no dated element", "<a><b/></a>", Status::Shape},
      {"no date", Document("<Cube><Cube currency='USD' rate='1.5'/></Cube>"), Status::BadDate},
      {"date in another order", Document("<Cube time='09-05-2008'/>"), Status::BadDate},
      {"31 April", Document("<Cube time='2008-04-31'/>"), Status::BadDate},
      {"29 February of a common year", Document("<Cube time='2023-02-29'/>"), Status::BadDate},
      {"letters in the date", Document("<Cube time='2008-May-09'/>"), Status::BadDate},
      {"four fields", Document("<Cube time='2008-05-09-1'/>"), Status::BadDate},
      {"rate not a number",
       Document("<Cube time='2008-05-09'><Cube currency='USD' rate='1.5'/><Cube currency='JPY' rate='n/a'/></Cube>"),
       Status::BadRate},
      {"rate missing", Document("<Cube time='2008-05-09'><Cube currency='USD'/></Cube>"), Status::BadRate},
      {"rate zero", Document("<Cube time='2008-05-09'><Cube currency='USD' rate='0'/></Cube>"), Status::BadRate},
      {"rate negative", Document("<Cube time='2008-05-09'><Cube currency='USD' rate='-1.5'/></Cube>"), Status::BadRate},
      {"rate infinite", Document("<Cube time='2008-05-09'><Cube currency='USD' rate='inf'/></Cube>"), Status::BadRate},
      {"rate nan", Document("<Cube time='2008-05-09'><Cube currency='USD' rate='nan'/></Cube>"), Status::BadRate},
      {"rate too large", Document("<Cube time='2008-05-09'><Cube currency='USD' rate='1e999'/></Cube>"),
       Status::BadRate},
      {"decimal comma", Document("<Cube time='2008-05-09'><Cube currency='USD' rate='1,5469'/></Cube>"),
       Status::BadRate},
      {"trailing text", Document("<Cube time='2008-05-09'><Cube currency='USD' rate='1.5 EUR'/></Cube>"),
       Status::BadRate},
  };
  for (const Case& c : cases) {
    const ECBRatesDocument doc = MCurrencies::ReadECBRatesDocument(c.text);
    EXPECT_EQ(doc.status, c.status) << c.what << ": " << c.text;
    EXPECT_TRUE(doc.rates.empty()) << c.what;
    if (c.status == Status::XmlError) {
      EXPECT_NE(doc.xmlError, 0) << c.what;
    }
  }
}

// The declarations do not make the document bad. The currency keeps the reference as written, for
// the external entity x as for the internal y, whose value USD is not put in.
TEST(ECBRatesDocument, NeverFetchesOrExpandsEntities) {
  // The declared entities stay unexpanded text: no file is read, no address fetched.
  const std::string text =
      "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\"><!ENTITY y \"USD\">]>"
      "<a><c><d time=\"2008-05-09\"><r currency=\"&x;\" rate=\"1\"/><r currency=\"&y;\" rate=\"2\"/></d></c></a>";
  const ECBRatesDocument doc = MCurrencies::ReadECBRatesDocument(text);
  ASSERT_EQ(doc.status, Status::Good);
  ASSERT_EQ(doc.rates.size(), 2u);
  EXPECT_EQ(doc.rates[0].currency, "&x;");
  EXPECT_EQ(doc.rates[1].currency, "&y;");
}

// Blanks around the number and an exponent are taken, so 1e3 gives 1000. A plus sign, hexadecimal
// and infinity are refused, although the C library's strtod would accept them, and so is text left
// over after a number, as in 1.2.3.
TEST(ECBRatesDocument, RateTexts) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {{"1.5469", true, 1.5469}, {"160", true, 160}, {" 7.4617\t", true, 7.4617},
                        {"1e3", true, 1000},      {"", false, 0},     {"1,5", false, 0},
                        {"+1", false, 0},         {"0x10", false, 0}, {"1.2.3", false, 0},
                        {"infinity", false, 0}};
  for (const Case& c : cases) {
    double value = 0;
    EXPECT_EQ(MCurrencies::ReadECBRateText(c.text, value), c.ok) << "'" << c.text << "'";
    // The value is compared only after a success; what a refused text leaves in it is not part of
    // the check.
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value) << "'" << c.text << "'";
    }
  }
}

}  // namespace
