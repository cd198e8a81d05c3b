// The update-feed check: version comparison, reading the feed, and the result codes.
#include <gtest/gtest.h>

#include "app/updatefeedcheck.h"
#include "platform/fakes.h"

namespace {

// VERSION in capitals marks the spot that Feed fills in. The release notes hold an escaped
// ampersand followed by "lt;", so one pass of decoding and two passes give different texts, which
// ReadsTheFeedKeys relies on.
const char* kFeed = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple Computer//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>productName</key>
	<string>Corvex</string>
	<key>productVersion</key>
	<string>VERSION</string>
	<key>productReleaseNotes</key>
	<string>Fixes &amp;lt; and &quot;more&quot;</string>
	<key>productPageURL</key>
	<string>https://www.orvantek.example/corvex/</string>
	<key>productFileSize</key>
	<string>12.5 MB</string>
	<key>productDownloadURL</key>
	<array>
		<string>https://www.orvantek.example/a.dmg</string>
		<string>https://mirror.orvantek.example/a.dmg</string>
	</array>
</dict>
</plist>
)";

std::string Feed(const std::string& version) {
  // The search is case-sensitive, so neither the key productVersion nor the version attributes
  // match and the first hit is the placeholder. It is 7 characters long; were it taken out of
  // kFeed, find would give npos and replace would throw.
  std::string s = kFeed;
  s.replace(s.find("VERSION"), 7, version);
  return s;
}

// The socket is never handed the fakes, yet its requests land in fakes.http, so fakes must stand
// first: members are built in order and destroyed in reverse, and the socket then lives wholly
// within the fakes' life. Each result is appended to codes, so comparing the whole vector also
// shows that a check reported exactly once.
struct Check {
  platform::FakeServices fakes;
  MacPADVersionCheckSocket socket;
  std::vector<int> codes;
  Check() {
    socket.Finished.Handle([this](int code) { codes.push_back(code); });
  }
};

}  // namespace

// Number parts compare by value, not as text: 3.3.10 is newer than 3.3.5 although "10" sorts
// before "5", and 03.3.6 counts as 3.3.6. The last row's number does not fit a signed 64-bit
// integer and must still count as larger. Letters after an equal number make a version older, and
// a space or line break never makes one newer.
TEST(VersionCompare, AgainstRunning335) {
  // Running version 3.3.5 against feed versions: 0 not newer, 5 newer.
  struct Case {
    const char* feed;
    bool newer;
  } cases[] = {
      {"3.3.5", false},  {"3.3.4", false},   {"3.3", false}, {"3.3.5a", false}, {"3.3.5b1", false},
      {"3.3.6", true},   {"3.3.10", true},   {"3.4", true},  {"4", true},       {"3.3.5.1", true},
      {"3.3.5 ", false}, {"\n3.3.6", false}, {"", false},    {"03.3.6", true},  {"3.3.99999999999999999999", true}};
  for (auto c : cases)
    EXPECT_EQ(MacPADVersionCheckSocket::compareVersion(c.feed, "3.3.5"), c.newer) << "feed '" << c.feed << "'";
}

// Here the running version varies too. 3.03 and 3.3 are equal, so neither order gives a newer one.
// The doubled period is different: 1.2 is newer than 1..2, but not the other way round.
TEST(VersionCompare, OtherRunningVersions) {
  struct Case {
    const char* feed;
    const char* running;
    bool newer;
  } cases[] = {{"3.3.5", "3.3.5b1", true},    {"1.0b10", "1.0b", true}, {"3.3.5b2", "3.3.5b1", true},
               {"3.3.5b2", "3.3.5b2", false}, {"3.03", "3.3", false},   {"3.3", "3.03", false},
               {"1..2", "1.2", false},        {"1.2", "1..2", true}};
  for (auto c : cases)
    EXPECT_EQ(MacPADVersionCheckSocket::compareVersion(c.feed, c.running), c.newer)
        << "feed '" << c.feed << "' running '" << c.running << "'";
}

TEST(VersionCompare, SplitsIntoRunsAndPeriods) {
  std::vector<std::string> parts;
  MacPADVersionCheckSocket::splitVersion("3.3.5b12", parts);
  EXPECT_EQ(parts, (std::vector<std::string>{"3", ".", "3", ".", "5", "b", "12"}));
  // The vector still holds the seven parts of the first call, so getting four here shows that
  // splitVersion replaces its output. An empty version gives one empty part, not an empty list.
  MacPADVersionCheckSocket::splitVersion("1..2", parts);
  EXPECT_EQ(parts, (std::vector<std::string>{"1", ".", ".", "2"}));
  MacPADVersionCheckSocket::splitVersion("", parts);
  EXPECT_EQ(parts, (std::vector<std::string>{""}));
}

// Both arguments are checked before anything is sent, the address first: with both empty, the
// message is about the URL.
TEST(FeedCheck, EmptyArgumentsEndAtOnceWithCode1) {
  Check c;
  c.socket.CheckVersion("", "");
  EXPECT_EQ(c.codes, (std::vector<int>{1}));
  EXPECT_EQ(c.socket.ErrorMessage(), "URL was not given");
  c.socket.CheckVersion("https://x.example/f.plist", "");
  EXPECT_EQ(c.socket.ErrorMessage(), "Current version was not given");
  EXPECT_TRUE(c.fakes.http.asked.empty());
}

TEST(FeedCheck, ReadsTheFeedKeys) {
  Check c;
  c.socket.CheckVersion("https://x.example/f.plist", "3.3.5");
  ASSERT_EQ(c.fakes.http.open.size(), 1u);
  EXPECT_TRUE(c.codes.empty());  // the answer comes later
  // Text in front of the XML declaration is skipped, and the capital B of the version comes out in
  // lower case.
  c.fakes.http.Answer({platform::HttpResponse::Error::None, 200, "junk before " + Feed("3.3.6B1")});
  EXPECT_EQ(c.codes, (std::vector<int>{5}));
  EXPECT_EQ(c.socket.ErrorMessage(), "New version found");
  EXPECT_EQ(c.socket.NewVersion(), "3.3.6b1");
  // Decoded exactly once; a second pass would turn the remaining entity into a bare less-than
  // sign.
  EXPECT_EQ(c.socket.ReleaseNotes(), "Fixes &lt; and \"more\"");
  EXPECT_EQ(c.socket.DownloadSize(), "12.5 MB");
  EXPECT_EQ(c.socket.ProductPageURL(), "https://www.orvantek.example/corvex/");
  EXPECT_EQ(c.socket.DownloadURLCount(), 2);
  EXPECT_EQ(c.socket.DownloadURL(1), "https://mirror.orvantek.example/a.dmg");
  // The feed has two addresses, so 2 is one past the end and -1 lies before the start; both give
  // an empty string.
  EXPECT_EQ(c.socket.DownloadURL(2), "");
  EXPECT_EQ(c.socket.DownloadURL(-1), "");
}

TEST(FeedCheck, ResultCodesOfTheAnswers) {
  using E = platform::HttpResponse::Error;
  // Cuts the download key and its array out of a valid feed. The second argument of erase is a
  // length, hence the difference of the two positions. The check must still report 5, because a
  // newer version counts even without a download address.
  std::string noDownload = Feed("3.3.7");
  noDownload.erase(noDownload.find("\t<key>productDownloadURL"),
                   noDownload.find("</dict>") - noDownload.find("\t<key>productDownloadURL"));
  // The 404 row carries a valid, newer feed and still gives 3, so that status outranks the body,
  // while the 500 row is reported by its unreadable body. The rows with code 4 break off one step
  // later each time: no version key, no string after it, no closing tag.
  struct Case {
    platform::HttpResponse answer;
    int code;
    const char* message;
  } cases[] = {
      {{E::None, 200, Feed("3.3.5")}, 0, "No new version"},
      {{E::None, 404, Feed("9")}, 3, "404 error returned from server"},
      {{E::None, 500, "<html><body>Internal error</body></html>"}, 3, "File was not valid XML"},
      {{E::None, 200, "<?xml version=\"1.0\"?><plist><dict></dict></plist>"}, 4, "productVersion tag was not found"},
      {{E::None, 200, "<?xml?><key>productVersion</key></dict>"},
       4,
       "string key after productVersion tag was not found"},
      {{E::None, 200, "<?xml?><key>productVersion</key><string>3.4"},
       4,
       "The closing tag for the version string was not found"},
      {{E::None, 200, ""}, 3, "File was not valid XML"},
      {{E::None, 200, noDownload}, 5, "New version found"},
      {{E::Connection, 0, ""}, 2, "Socket error 103"},
      {{E::Dropped, 0, ""}, 2, "Socket error 102"},
      {{E::Timeout, 0, ""}, 2, "Socket error 104"},
      {{E::TooLarge, 0, ""}, 2, "Socket error 105"},
  };
  for (const auto& k : cases) {
    // A new Check for each row keeps the codes of earlier rows out of the comparison.
    Check c;
    c.socket.CheckVersion("https://x.example/f.plist", "3.3.5");
    c.fakes.http.Answer(k.answer);
    EXPECT_EQ(c.codes, (std::vector<int>{k.code})) << k.message;
    EXPECT_EQ(c.socket.ErrorMessage(), k.message);
  }
}

TEST(FeedCheck, ANewCheckAbandonsTheOldOne) {
  Check c;
  c.socket.CheckVersion("https://x.example/one.plist", "3.3.5");
  c.socket.CheckVersion("https://x.example/two.plist", "3.3.5");
  // Only the second request is still open, and the single code further down shows that the first
  // one ended without reporting.
  ASSERT_EQ(c.fakes.http.open.size(), 1u);
  EXPECT_EQ(c.fakes.http.open[0].url, "https://x.example/two.plist");
  EXPECT_LE(c.fakes.http.open[0].options.maxBytes, MacPADVersionCheckSocket::kMaxBytes);
  c.fakes.http.Answer({platform::HttpResponse::Error::None, 200, Feed("3.3.5")});
  EXPECT_EQ(c.codes, (std::vector<int>{0}));
  c.socket.CheckVersion("https://x.example/three.plist", "3.3.5");
  c.socket.Close();
  EXPECT_TRUE(c.fakes.http.open.empty());
}

TEST(AddressPolicy, FetchAndBrowserAddresses) {
  struct Case {
    const char* url;
    bool fetch;
    bool browser;
  } cases[] = {
      {"https://www.orvantek.example/updates/corvex.plist", true, true},
      {"http://www.orvantek.example/updates/corvex.plist", false, false},
      {"http://127.0.0.1:8080/feed", true, false},
      {"http://localhost/feed", true, false},
      {"http://[::1]:99/feed", true, false},
      {"http://127.0.0.1.evil.example/feed", false, false},
      {"http://127.0.0.256/feed", false, false},
      {"http://evil.example@127.0.0.1/feed", true, false},
      {"file:///etc/passwd", false, false},
      {"javascript:alert(1)", false, false},
      {"HTTPS://Upper.example/x", true, true},
      {"", false, false},
  };
  for (auto c : cases) {
    EXPECT_EQ(platform::FetchAllowed(c.url), c.fetch) << c.url;
    EXPECT_EQ(platform::BrowserAllowed(c.url), c.browser) << c.url;
  }
}
