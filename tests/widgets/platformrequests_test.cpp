// Platform calls: system version names, best sizes, the help book and its anchors, the Help
// menu's items, and copying folders.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "platform/fakes.h"
#include "platform/kinds.h"
#include "platform/window.h"
#include "testpaths.h"
#include "widgets/desktopfakes.h"
#include "widgets/othelpmenuitem.h"
#include "widgets/platformrequests.h"

namespace fs = std::filesystem;

// The codes read as hexadecimal digits: 0x1068 is 10.6.8 and 0x1075 is 10.7.5. The last digit does
// not alter the name, as 0x1060 and 0x1068 show. A code below 0x1030 gives the unknown text, no
// code at all gives an empty name, and the quotation marks around Panther belong to the name
// itself.
TEST(SystemVersion, NamesByCode) {
  struct Case {
    std::optional<std::int32_t> code;
    const char* name;
    bool snowLeopardOrLater;
  } cases[] = {
      {0x1068, "SnowLeopard", true},  {0x1075, "Lion", true},
      {0x1058, "Leopard", false},     {0x1029, "Unknown system version", false},
      {0x1030, "\"Panther\"", false}, {0x1049, "Tiger", false},
      {0x1060, "SnowLeopard", true},  {std::nullopt, "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MCarbonDeclares::SystemVersionName(c.code), c.name) << "code " << c.code.value_or(-1);
    const std::string n = MCarbonDeclares::SystemVersionName(c.code);
    // The flag is worked out here from the returned name, so a renamed system would have to be
    // changed in this comparison as well as in the table.
    EXPECT_EQ(n == "SnowLeopard" || n == "Lion", c.snowLeopardOrLater) << "code " << c.code.value_or(-1);
  }
  // The running system counts as recent: the features gated on 10.4 or later are on.
  EXPECT_TRUE(MCarbonDeclares::SystemTiger() || MCarbonDeclares::SystemLeopard() ||
              MCarbonDeclares::SystemSnowLeopardOrLater());
}

TEST(PlatformCalls, BestSizeCloseBoxAndFront) {
  platform::FakeDesktopServices desktop;
  platform::Window w("W"), other("O");
  auto& button = w.Add<platform::PushButton>("OK");
  button.SetBounds(10, 20, 60, 20);
  MCarbonDeclares::CDSetControlOptimumSize(button);  // no answer: unchanged
  EXPECT_EQ(button.Width(), 60);
  desktop.windows.answerBestRect = true;
  // The rectangle is left, top, right, bottom, while the control keeps a width and height: 100 -
  // 12 = 88 wide and 38 - 18 = 20 high. The position moves too, from 10, 20 to 12, 18.
  desktop.windows.bestRect = {12, 18, 100, 38};
  MCarbonDeclares::CDSetControlOptimumSize(button);
  EXPECT_EQ(std::vector<int>({button.Left(), button.Top(), button.Width(), button.Height()}),
            std::vector<int>({12, 18, 88, 20}));
  MCarbonDeclares::CDSetWindowCloseWidget(w, false);
  // The fake notes the close box state by window address; at() throws if the call never reached
  // it, so a missing call cannot pass as false.
  EXPECT_FALSE(desktop.windows.closeBoxes.at(&w));
  w.Show();
  other.Show();
  // W was shown before O, yet must be the front window once it is selected.
  MCarbonDeclares::CDSelectWindow(w);
  EXPECT_EQ(platform::Desktop::Front(), &w);
}

namespace {
// The anchors that the windows and menus open: the Help menu's topics, one per calculation, one
// per pane of the currencies window and the life-table window's.
const char* const kKnownAnchors[] = {"stToc",
                                     "caToc",
                                     "exToc",
                                     "taToc",
                                     "ltToc",
                                     "cuToc",
                                     "prToc",
                                     "mnToc",
                                     "glToc",
                                     "faqToc",
                                     "cuEMU",
                                     "cuECB",
                                     "cuOther",
                                     "cuOnline",
                                     "ltLifeTables",
                                     "caCapCost",
                                     "caDepClassic",
                                     "caDepMACRS",
                                     "caBondBookValue",
                                     "caBondDuration",
                                     "caBondPrice",
                                     "caBondYield",
                                     "caZeroBondPrice",
                                     "caZeroBondYield",
                                     "caTimeDates",
                                     "caTermDate",
                                     "caDateSeries",
                                     "caYearFraction",
                                     "caPeriodsDays",
                                     "caHolidays",
                                     "caInterestDatesSimple",
                                     "caInterestDatesActuarial",
                                     "caInterestDatesCompound",
                                     "caInterestFactors",
                                     "caLifeProbability",
                                     "caPureEndowment",
                                     "caPureEndowmentPmt",
                                     "caWholeLifeAnnuity",
                                     "caWholeLifeAnnuityPmt",
                                     "caTempLifeAnnuity",
                                     "caTempLifeAnnuityPmt",
                                     "caWholeLifeInsurance",
                                     "caTempLifeInsurance",
                                     "caTempEndowmentInsurance",
                                     "caAmortization",
                                     "caRuleOf78",
                                     "caBalloon",
                                     "caInterestOnlyLoan",
                                     "caFixedPrincipalLoan",
                                     "caSinkingFundLoan",
                                     "caPrepaidInterestLoan",
                                     "caExtraPrincipal",
                                     "caCreditCard",
                                     "caEquipmentLease",
                                     "caBlackScholes",
                                     "caBSImpliedVolatility",
                                     "caSinglePmt",
                                     "caPeriodPmt",
                                     "caEffective",
                                     "caEquivalent",
                                     "caPeriodicToAnnual",
                                     "caInflation",
                                     "caFindRate",
                                     "caAnnuity",
                                     "caPerpetuity",
                                     "caSavings",
                                     "caSinking",
                                     "caInvestments",
                                     "caPeriodicWithdrawals",
                                     "caFractionalWithdrawals"};

// Returns the whole file as one string. A file that cannot be opened gives an empty string and no
// error, so a missing page or copy shows up as a failed comparison in the caller.
std::string ReadDeclaredFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every text literal of the program's sources that has the form of a help anchor.
std::set<std::string> AnchorsNamedInTheCode() {
  // Matches only complete literals, quotes included; the group leaves the quotes out. After ca, cu
  // or lt a capital must follow, so "cuECB" is taken and "cute" is not. An anchor put together at
  // run time is not found, and any other literal of this form in src/ counts as an anchor and will
  // be required to have a page.
  const std::regex anchor("\"((?:ca|cu|lt)[A-Z][A-Za-z0-9]*|(?:st|ex|ta|pr|mn|gl|faq)Toc)\"");
  std::set<std::string> found;
  // Walks all subfolders of src/; the tests lie outside it, so the list of known anchors above
  // cannot vouch for itself.
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(CORVEX_SOURCE_DIR) / "src")) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string text = ReadDeclaredFile(entry.path());
    // The default-constructed iterator marks the end of the matches. The set keeps an anchor once,
    // however many sources name it.
    for (std::sregex_iterator it(text.begin(), text.end(), anchor), end; it != end; ++it) found.insert((*it)[1]);
  }
  return found;
}

// Google Test builds a new fixture for each test, so the opened addresses, the alerts and the
// resources folder set in one test do not carry over into the next.
struct HelpBook : ::testing::Test {
  platform::FakeServices fakes;
};
}  // namespace

TEST_F(HelpBook, EveryAnchorOpensAnExistingPageThatCarriesIt) {
  std::set<std::string> anchors(std::begin(kKnownAnchors), std::end(kKnownAnchors));
  // The set drops repeats, so a count of 70 also proves that the list holds no anchor twice.
  // Adding a topic means changing this number and the one in the index test below.
  EXPECT_EQ(anchors.size(), 70u);
  // Anchors found in the sources join the list, so a new help button fails here until its page
  // exists, even if nobody extends the list.
  for (const auto& a : AnchorsNamedInTheCode()) anchors.insert(a);
  for (const auto& anchor : anchors) {
    auto page = MCarbonDeclares::HelpPageOf(anchor);
    // These two checks end the test at the first failure, because the lines after them dereference
    // the page and read its file.
    ASSERT_TRUE(page.has_value()) << "anchor " << anchor << " has no page in the index";
    ASSERT_TRUE(fs::exists(*page)) << "anchor " << anchor << ": page " << *page << " is missing";
    // The search is for the exact text id="..." with double quotes. Since the closing quote is
    // part of it, caAnnuity is not satisfied by a longer id that merely begins the same way.
    EXPECT_NE(ReadDeclaredFile(*page).find("id=\"" + anchor + "\""), std::string::npos)
        << "page " << *page << " does not carry the anchor " << anchor;
  }
}

// The other way round: an index entry that nothing in the program opens is a page no user
// reaches through a help button or the Help menu.
TEST_F(HelpBook, EveryIndexEntryIsAnAnchorThatTheCodeOpens) {
  const std::set<std::string> named = AnchorsNamedInTheCode();
  std::ifstream index(fs::path(CORVEX_RESOURCES_DIR) / "help" / "anchors.txt");
  ASSERT_TRUE(index) << "the help book's index is missing";
  std::string line;
  int entries = 0;
  while (std::getline(index, line)) {
    // Blank lines and lines starting with # are not entries and do not count towards the total.
    if (line.empty() || line[0] == '#') continue;
    // An entry is the anchor, a tab and the page. Without a tab, find gives npos and the whole
    // line is taken as the anchor, so a malformed line is reported as one that nothing opens.
    const std::string anchor = line.substr(0, line.find('\t'));
    ++entries;
    EXPECT_TRUE(named.count(anchor)) << "index entry " << anchor << " is opened nowhere in src/";
  }
  // This counts lines, not distinct anchors, so an entry written twice makes 71 and fails although
  // both lines name a known anchor.
  EXPECT_EQ(entries, 70);
}

TEST_F(HelpBook, LookupOpensThePageAtItsAnchorInTheBrowser) {
  EXPECT_TRUE(MCarbonDeclares::AppleHelpLookupAnchor("cuECB"));
  ASSERT_EQ(fakes.urls.opened.size(), 1u);
  const std::string url = fakes.urls.opened[0];
  EXPECT_EQ(url.rfind("file:///", 0), 0u) << url;
  EXPECT_NE(url.find("/help/currencies.html#cuECB"), std::string::npos) << url;
  // An anchor the book does not know opens its first page.
  MCarbonDeclares::AppleHelpLookupAnchor("noSuchAnchor");
  EXPECT_NE(fakes.urls.opened[1].find("/help/index.html"), std::string::npos) << fakes.urls.opened[1];
  // From here the fake desktop refuses each address, and the lookup must hand that refusal back as
  // false.
  fakes.urls.succeed = false;
  EXPECT_FALSE(MCarbonDeclares::AppleHelpLookupAnchor("stToc"));
}

// Whether the desktop refuses the page at once or its handler gives up later, the user is told
// with the help alert, once per page.
TEST_F(HelpBook, APageTheDesktopCannotOpenGivesTheHelpAlert) {
  fakes.urls.succeed = false;
  EXPECT_FALSE(MCarbonDeclares::AppleHelpLookupAnchor("cuECB"));
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].message, "Error");
  EXPECT_EQ(fakes.alerts.shown[0].explanation, "The Corvex Help could not be opened.");

  // Now the desktop accepts the page, so the lookup returns true; the failure comes only when
  // FailPending plays the part of the handler giving up.
  fakes.urls.succeed = true;
  EXPECT_TRUE(MCarbonDeclares::AppleHelpLookupAnchor("cuECB"));
  EXPECT_EQ(fakes.alerts.shown.size(), 1u) << "no alert while the handler is still at work";
  fakes.urls.FailPending();
  ASSERT_EQ(fakes.alerts.shown.size(), 2u);
  EXPECT_EQ(fakes.alerts.shown[1].explanation, "The Corvex Help could not be opened.");
  // The failed page is no longer pending, so a second report finds nothing to fail and the count
  // stays at two: one alert for each lookup.
  fakes.urls.FailPending();
  EXPECT_EQ(fakes.alerts.shown.size(), 2u);
}

TEST_F(HelpBook, RegistrationWarnsOnceWhenTheBookIsMissing) {
  MCarbonDeclares::AppleHelpRegisterHelpBook();
  EXPECT_TRUE(fakes.alerts.shown.empty());
  // The folder is never created, so the book cannot be found there. The call before it, with the
  // normal resources, shows that a book in place raises no alert.
  fakes.folders.resources = fakes.folders.root / "NoResources";
  MCarbonDeclares::AppleHelpRegisterHelpBook();
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].explanation, "Help was not successfully registered.");
}

TEST_F(HelpBook, PathsWithBlanksArePercentEncoded) {
  fs::path book = fakes.folders.root / "My Bundle" / "help";
  fs::create_directories(book);
  // The index mixes a comment, an entry ending in a carriage return and a line without a tab. The
  // entry must still be found, and its \r must be dropped, or it would end up in the address
  // between the page name and the anchor.
  std::ofstream(book / "anchors.txt") << "# comment\nstToc\tstart page.html\r\nbroken line\n";
  fakes.folders.resources = fakes.folders.root / "My Bundle";
  // The page itself is never written: the address comes from the index alone. The blanks in both
  // the folder and the page name become %20, while the # before the anchor stays as it is.
  const std::string url = MCarbonDeclares::HelpAddressOf("stToc");
  EXPECT_NE(url.find("/My%20Bundle/help/start%20page.html#stToc"), std::string::npos) << url;
  fs::remove_all(fakes.folders.root);
}

TEST_F(HelpBook, HelpMenuItemsOpenAnchorsOrAddresses) {
  // The last argument tells what the second one is: false for an anchor of the help book, true for
  // a complete web address.
  OTHelpMenuItem page("Getting Started", "stToc", false);
  OTHelpMenuItem link("Orvantek Web Site", "https://www.orvantek.example/", true);
  OTHelpMenuItem separator("-", "", true);
  EXPECT_EQ(page.Text(), "Getting Started");
  // Event_Action returns false even when it has opened something, so the result says nothing about
  // success; the list of opened addresses does.
  EXPECT_FALSE(page.Event_Action());
  EXPECT_FALSE(link.Event_Action());
  EXPECT_FALSE(separator.Event_Action());
  EXPECT_TRUE(separator.IsSeparator());
  // Three items acted but only two addresses were opened: the separator opens nothing, though it
  // is marked as a web link.
  ASSERT_EQ(fakes.urls.opened.size(), 2u);
  EXPECT_NE(fakes.urls.opened[0].find("start.html#stToc"), std::string::npos) << fakes.urls.opened[0];
  EXPECT_EQ(fakes.urls.opened[1], "https://www.orvantek.example/");  // never through the help book
  // Only the target changes; the item stays a help book item, so the new text is again looked up
  // as an anchor.
  page.SetUrl("faqToc");
  page.Event_Action();
  EXPECT_NE(fakes.urls.opened[2].find("faq.html#faqToc"), std::string::npos);
}

// The source folder is copied into the destination under its own name, merging with a folder
// already there. Missing subfolders are created, and a file that already exists keeps its content:
// a.tabl still reads "kept", while b.tabl arrives new.
TEST(Files, CopyingAFolderReproducesItsSubfolders) {
  platform::FakeServices fakes;
  const fs::path root = fakes.folders.root;
  fs::create_directories(root / "src" / "Tables" / "Old");
  std::ofstream(root / "src" / "Tables" / "a.tabl") << "A";
  std::ofstream(root / "src" / "Tables" / "Old" / "b.tabl") << "B";
  fs::create_directories(root / "dest" / "Tables");  // exists already: used as it is
  std::ofstream(root / "dest" / "Tables" / "a.tabl") << "kept";
  MFiles::CopyFileOrFolder(root / "src" / "Tables", root / "dest");
  EXPECT_EQ(ReadDeclaredFile(root / "dest" / "Tables" / "Old" / "b.tabl"), "B");
  EXPECT_EQ(ReadDeclaredFile(root / "dest" / "Tables" / "a.tabl"), "kept");
  // A single file also goes into the destination folder under its own name. The target has no
  // a.tabl yet, so this time the source's "A" arrives.
  MFiles::CopyFileOrFolder(root / "src" / "Tables" / "a.tabl", root / "dest" / "Tables" / "Old");
  EXPECT_EQ(ReadDeclaredFile(root / "dest" / "Tables" / "Old" / "a.tabl"), "A");
  MFiles::CopyFileOrFolder(root / "missing", root / "dest");  // passed over
  fs::remove_all(root);
}
