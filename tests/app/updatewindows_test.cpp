// The update-check window's states and button layouts, and the about box's texts.
#include <gtest/gtest.h>

#include "app/wabout.h"
#include "app/wcheckforupdates.h"
#include "app/windowslot.h"
#include "platform/fakes.h"
#include "platform/kinds.h"
#include "support/windowtitles.h"
#include "texts/interfacelanguage.h"
#include "texts/localizedstring.h"
#include "texts/locwindowabout.h"
#include "widgets/captionwidths.h"
#include "widgets/desktopfakes.h"

namespace {

using platform::CaptionWidths;

// URL stands for the download address that UpdateFeed fills in. There is no productFileSize key,
// which is why the window's "File size: " line ends empty below.
const char* kUpdateFeed =
    "<?xml version=\"1.0\"?><plist><dict><key>productVersion</key><string>3.4B1</string>"
    "<key>productPageURL</key><string>https://www.orvantek.example/corvex/</string>"
    "<key>productDownloadURL</key><array><string>URL</string></array></dict></plist>";

std::string UpdateFeed(const std::string& download) {
  std::string s = kUpdateFeed;
  // The search takes in the closing tags because "URL" alone would first match inside the key
  // productPageURL. Only the 3 letters of the placeholder are replaced; the tags stay.
  s.replace(s.find("URL</string></array>"), 3, download);
  return s;
}

// The slots are declared last, so the windows they hold are destroyed before the fakes those
// windows use. The installed desktop services are read into saved while the fixture is built,
// before SetUp puts its own set in place, and TearDown puts them back.
struct UpdateWindow : ::testing::Test {
  platform::FakeServices fakes;
  platform::FakeDesktopServices desktop;
  CaptionWidths widths;
  platform::DesktopServiceSet saved = platform::InstalledDesktopServices();
  // The windows as the application keeps them.
  App::WindowSlot<WAbout> aboutSlot;
  App::WindowSlot<WCheckForUpdates> updatesSlot;
  void SetUp() override {
    platform::InstallDesktopServices({&desktop.screens, &widths});
    texts::SetCurrentLanguage("en");
  }
  void TearDown() override {
    platform::InstallDesktopServices(saved);
    // The language is shared by the whole program and some tests here change it, so it goes back
    // to English for whatever runs next.
    texts::SetCurrentLanguage("en");
  }
};

}  // namespace

// Follows one check from opening to the two browser calls: the window waits, sends one request,
// and lays out its buttons again when the answer arrives.
TEST_F(UpdateWindow, ChecksOneSecondAfterOpeningThenShowsTheNewerVersion) {
  WCheckForUpdates w;
  w.OpenAndCheck();
  EXPECT_EQ(w.Title(), "Check for Updates");
  EXPECT_EQ(w.ErrorMessage.Text(), "Checking for a new\rCorvex version...");
  EXPECT_TRUE(w.ProgressIndicator.Visible());
  EXPECT_EQ(w.ButtonClose.Caption(), "Cancel");
  EXPECT_FALSE(w.ButtonDownload.Visible());
  // One millisecond short of the second nothing may have been sent; the next one sends the
  // request. This pins the delay to exactly 1000.
  fakes.scheduler.Advance(999);
  EXPECT_TRUE(fakes.http.asked.empty());
  fakes.scheduler.Advance(1);
  ASSERT_EQ(fakes.http.asked.size(), 1u);
  EXPECT_EQ(fakes.http.asked[0], WCheckForUpdates::FeedAddress());
  // rfind with position 0 can match only at the start, so this asks whether the address begins
  // with https.
  EXPECT_EQ(fakes.http.asked[0].rfind("https://", 0), 0u);

  fakes.http.Answer({platform::HttpResponse::Error::None, 200, UpdateFeed("https://www.orvantek.example/c.dmg")});
  EXPECT_FALSE(w.ProgressIndicator.Visible());
  EXPECT_EQ(w.ErrorMessage.Text(), "Check succeeded.\rA new Corvex version is available.");
  EXPECT_EQ(w.VersionInfo.Text(), "New version: 3.4b1\rFile size: ");
  EXPECT_TRUE(w.ButtonDownload.Visible());
  // While checking, the window has a Cancel button only; once there is something to download,
  // Return belongs to Download and no longer to Close.
  EXPECT_TRUE(w.ButtonDownload.Default());
  EXPECT_FALSE(w.ButtonClose.Default());
  // English: one common width, Close at 20, Learn more 20 from the right, Download centred.
  EXPECT_EQ(w.ButtonClose.Width(), w.ButtonLearnMore.Width());
  EXPECT_EQ(w.ButtonDownload.Width(), w.ButtonLearnMore.Width());
  EXPECT_EQ(w.ButtonClose.Left(), 20);
  // The window is 380 wide, so the right edge of Learn more stands at 360.
  EXPECT_EQ(w.ButtonLearnMore.Left() + w.ButtonLearnMore.Width(), 380 - 20);
  EXPECT_EQ(w.ButtonDownload.Left(), (380 - w.ButtonDownload.Width()) / 2);

  w.ButtonDownload.Push();
  w.ButtonLearnMore.Push();
  EXPECT_EQ(fakes.urls.opened,
            (std::vector<std::string>{"https://www.orvantek.example/c.dmg", "https://www.orvantek.example/corvex/"}));
}

// Unlike in English, Download is not centred: it ends 12 pixels before Learn more, whose right
// edge stays at 360, so the layout is built from the right.
TEST_F(UpdateWindow, FrenchButtonsKeepTheirWidths) {
  texts::SetCurrentLanguage("fr");
  WCheckForUpdates w;
  w.OpenAndCheck();
  fakes.scheduler.Advance(1000);
  fakes.http.Answer({platform::HttpResponse::Error::None, 200, UpdateFeed("https://x.example/c.dmg")});
  EXPECT_EQ(w.ButtonLearnMore.Left() + w.ButtonLearnMore.Width(), 360);
  EXPECT_EQ(w.ButtonDownload.Left() + w.ButtonDownload.Width(), w.ButtonLearnMore.Left() - 12);
  EXPECT_EQ(w.ButtonClose.Left(), 20);
}

TEST_F(UpdateWindow, FeedAddressesOtherThanHttpsNeverReachTheBrowser) {
  WCheckForUpdates w;
  w.OpenAndCheck();
  fakes.scheduler.Advance(1000);
  fakes.http.Answer({platform::HttpResponse::Error::None, 200, UpdateFeed("file:///usr/bin/xterm")});
  // The feed is read and its version is newer, but the download address is not https. The button
  // is disabled, and pushing it anyway opens nothing.
  EXPECT_FALSE(w.ButtonDownload.Enabled());
  w.ButtonDownload.Push();
  EXPECT_TRUE(fakes.urls.opened.empty());
}

// Failures to reach the server name their reason in the details, while an answer that arrived but
// is no use, here a 404, says only that it could not be read. A check that finds nothing newer
// leaves the details empty. In each outcome the Close button becomes a centred, default OK.
TEST_F(UpdateWindow, OutcomesWithoutANewerVersion) {
  struct Case {
    platform::HttpResponse answer;
    const char* status;
    const char* details;
  } cases[] = {
      {{platform::HttpResponse::Error::None, 200, "<?xml?><key>productVersion</key><string>3.3.5</string>"},
       "Check succeeded.\rYour copy of Corvex is up to date.",
       ""},
      {{platform::HttpResponse::Error::Timeout, 0, ""},
       "Check failed. \rCorvex could not obtain update info.",
       "The update server could not be reached.\rReason: the server did not answer in time."},
      {{platform::HttpResponse::Error::Refused, 0, ""},
       "Check failed. \rCorvex could not obtain update info.",
       "The update server could not be reached.\rReason: the server refused the connection."},
      {{platform::HttpResponse::Error::NoNetwork, 0, ""},
       "Check failed. \rCorvex could not obtain update info.",
       "The update server could not be reached.\rReason: there is no network connection."},
      {{platform::HttpResponse::Error::None, 404, ""},
       "Check failed. \rCorvex could not obtain update info.",
       "The update server's answer could not be read."},
  };
  for (const auto& c : cases) {
    // A new window for each row, so that no text or button state of the row before can satisfy the
    // checks.
    WCheckForUpdates w;
    w.OpenAndCheck();
    fakes.scheduler.Advance(1000);
    fakes.http.Answer(c.answer);
    EXPECT_EQ(w.ErrorMessage.Text(), c.status);
    EXPECT_EQ(w.VersionInfo.Text(), c.details);
    EXPECT_EQ(w.ButtonClose.Caption(), "OK");
    EXPECT_TRUE(w.ButtonClose.Default());
    EXPECT_EQ(w.ButtonClose.Left(), (380 - w.ButtonClose.Width()) / 2);
    EXPECT_FALSE(w.ButtonLearnMore.Visible());
  }
}

TEST_F(UpdateWindow, ClosingEndsTheCheckAndTheNextUseStartsAnew) {
  WCheckForUpdates& first = updatesSlot.Window();
  first.OpenAndCheck();
  fakes.scheduler.Advance(1000);
  EXPECT_EQ(fakes.http.open.size(), 1u);
  // Pushed while the request is still unanswered: closing must withdraw it, so that no answer
  // reaches a closed window. The test no longer uses first once the slot is asked for a window
  // again, since the slot may then replace it.
  first.ButtonClose.Push();
  EXPECT_TRUE(first.IsClosed());
  EXPECT_TRUE(fakes.http.open.empty());
  WCheckForUpdates& second = updatesSlot.Window();
  second.OpenAndCheck();
  EXPECT_FALSE(second.IsClosed());
  second.Close();
}

TEST_F(UpdateWindow, AboutBoxTexts) {
  WAbout& about = aboutSlot.Window();
  about.Show();
  EXPECT_EQ(about.Title(), "About Corvex");
  EXPECT_EQ(about.ButtonOK.Caption(), "OK");
  // Only the beginning is fixed; what follows the line break is left open.
  EXPECT_EQ(about.LabelVersionInfo.Text().rfind("Version 3.3.5\r", 0), 0u);
  EXPECT_TRUE(about.EditInfo.HasFocus());
  EXPECT_EQ(about.ButtonOK.Left() + about.ButtonOK.Width(), 400 - 20);
  about.ButtonOK.Push();
  EXPECT_TRUE(about.IsClosed());
}

// The about box and the update window are titled in the user's language; the about box names
// the platform the program runs on.
TEST_F(UpdateWindow, TitledInTheLanguageAndNamingThisPlatform) {
  // The language is set before the slot is asked for a window, and both windows are closed at the
  // end of the round, so each round shows them afresh in its own language.
  for (const auto& language : texts::kInterfaceLanguages) {
    const std::string code(language.code);
    texts::SetCurrentLanguage(code);
    WAbout& about = aboutSlot.Window();
    about.Show();
    EXPECT_EQ(about.Title(), LocWindowAbout::About(code) + "Corvex") << code;
    // A title equal to the window's own name would mean that no text had been set for it.
    EXPECT_NE(about.Title(), about.Name()) << code;
    EXPECT_NE(about.labelProgram.Text().find("Linux"), std::string::npos) << code << ": " << about.labelProgram.Text();
    EXPECT_EQ(about.labelProgram.Text().find("Mac"), std::string::npos) << code << ": " << about.labelProgram.Text();
    about.ButtonOK.Push();

    WCheckForUpdates& updates = updatesSlot.Window();
    updates.OpenAndCheck();
    windowtitles::ExpectTitle(updates, code, "LocMacPad.WindowTitle", "Check for Updates", "the update window");
    updates.ButtonClose.Push();
  }
}

// The update window opens over the window in front, never in a corner of the screen, and wholly
// inside the available area of that window's screen.
TEST_F(UpdateWindow, OpensNearTheFrontWindowAndWhollyOnItsScreen) {
  struct PlacementCase {
    const char* what;
    int frontLeft, frontTop;
    int left, top;
  };
  // The screen is 1440 wide with a 22 pixel menu bar and 878 pixels below it; the update window is
  // 380 by 241. The middle row would centre at 1200 + 35 = 1235 and end at 1615, so it is pushed
  // back to 1060, and its top from 840 to 659. The last row would start at -65 and -20 and is
  // brought to 0 and 44.
  const PlacementCase updatePlacements[] = {
      {"centred over the front window, below its title bar", 300, 200, 300 + (450 - 380) / 2, 240},
      {"a front window at the bottom right keeps it inside", 1200, 800, 1440 - 380, 22 + 878 - 241},
      {"a front window high up keeps its title bar below the menu bar", -100, -60, 0, 22 + 22},
  };
  for (const PlacementCase& c : updatePlacements) {
    platform::Window front("Main");
    front.SetBounds(c.frontLeft, c.frontTop, 450, 502);
    front.Show();
    WCheckForUpdates& w = updatesSlot.Window();
    w.OpenAndCheck();
    EXPECT_EQ(w.Left(), c.left) << c.what;
    EXPECT_EQ(w.Top(), c.top) << c.what;
    EXPECT_EQ(w.Width(), 380) << c.what;
    w.ButtonClose.Push();
    // Closed so that the next row has only its own front window, and the case after the loop has
    // none at all.
    front.Close();
  }
  WCheckForUpdates& alone = updatesSlot.Window();
  alone.OpenAndCheck();
  EXPECT_EQ(alone.Left(), (1440 - 380) / 2) << "without a window in front: centred on the main screen";
  // 878 - 241 is 637, halved to 318 in whole numbers, which with the menu bar gives a top of 340.
  EXPECT_EQ(alone.Top(), 22 + (878 - 241) / 2);
  alone.ButtonClose.Push();
}
