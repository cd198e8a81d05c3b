// The currencies window's behaviour (opening, activation, the close request and its question,
// Save, Cancel, the help button) and its side of the rates download, with a fake HTTP client.
#include <functional>

#include "currencies/currencieswindowfixture.h"
#include "currencies/ecbrates.h"
#include "texts/loccurrencies.h"
#include "texts/lochelp.h"
#include "texts/locmessage.h"
#include "widgets/otbuttonclass.h"

using namespace currencies_test;

namespace {

// The numbers follow the alert's buttons: 1 is the action button, 2 the cancel button and 3 the
// alternate one, as the captions checked in TheQuestionsThreeAnswers show.
enum Answer { kAnswerSave = 1, kAnswerReview = 2, kAnswerDiscard = 3 };

// A page with a dated element but no rates in it. The element names are arbitrary and the page is
// still accepted, so the reader goes by an element's place in the tree and not by its name.
const char* kNoChildren = "<a><b/><c><d time='2010-01-04'/></c></a>";

// Builds the same tree with a single rate inside the dated element. The date is fixed at 4 January
// 2010, which the lists show as 01/04/2010.
std::string Document(const std::string& iso, const std::string& rate) {
  return "<a><b/><c><d time='2010-01-04'><r currency='" + iso + "' rate='" + rate + "'/></d></c></a>";
}

class CurrenciesBehaviourTest : public CurrenciesWindowTest {
protected:
  // Changes a rate in the working copy as a confirmed edit does.
  void EditRate(WCurrencies& w, int index, double rate) {
    // Setting the value alone changes neither the row nor the window's mark. UpdateCurrencyInList
    // does both, and the close request depends on that mark.
    working.conversion[index] = rate;
    w.UpdateCurrencyInList(index);
  }
  // Counts just the alerts about unsaved changes, so a download error does not disturb the number.
  // The count runs over all alerts since the list was last cleared.
  int Questions() const {
    int n = 0;
    for (const auto& a : fakes.alerts.shown) n += a.message == LocMessage::CurrenciesUnsaved();
    return n;
  }
  // Delivers a body with status 200 to the pending request. Callers assert the result, so a test
  // stops if there was no request to answer.
  bool Page(const std::string& body) { return fakes.http.Answer({platform::HttpResponse::Error::None, 200, body}); }
};

}  // namespace

TEST_F(CurrenciesBehaviourTest, OpensOnThePaneShownAtTheLastCloseRequest) {
  WCurrencies& w = Open();
  EXPECT_EQ(w.TabPanelCurrencies.Value(), 1);
  w.TabPanelCurrencies.SetValue(3);
  // An attached sheet makes the window refuse to close, which separates recording the pane from
  // closing.
  w.sheetshown = true;
  EXPECT_FALSE(w.Close());
  EXPECT_EQ(live.lastPane, 3) << "recorded although the close was refused";
  w.sheetshown = false;
  // Pane 2 is shown when the window is dropped without a close request, so it is not recorded and
  // the next window opens on pane 3.
  w.TabPanelCurrencies.SetValue(2);
  windowSlot.Reset();
  working.Take();
  EXPECT_EQ(Open().TabPanelCurrencies.Value(), 3);
}

// A close without changes leaves the live rates alone and writes no preferences, but it does empty
// the working copies. Code that needs them afterwards has to fill them again with Take.
TEST_F(CurrenciesBehaviourTest, ClosingWithoutChangesAsksNothing) {
  WCurrencies& w = Open();
  const auto rates = live.conversion;
  EXPECT_TRUE(w.Close());
  EXPECT_EQ(Questions(), 0);
  EXPECT_EQ(live.conversion, rates);
  EXPECT_TRUE(working.conversion.empty()) << "the working copies are emptied";
  EXPECT_EQ(windowSlot.OpenWindow(), nullptr);
  EXPECT_EQ(preferenceWrites, 0);
}

TEST_F(CurrenciesBehaviourTest, TheQuestionsThreeAnswers) {
  const int usd = Index("USD");
  const double rate = live.conversion[usd];
  struct Case {
    int answer;
    bool closed;
    double liveAfter;
    int writes;
  };
  // Only Save carries 7.5 into the live table and writes the preferences once. Discard closes with
  // the old rate, and Review keeps the window open.
  const Case cases[] = {{kAnswerSave, true, 7.5, 1}, {kAnswerDiscard, true, rate, 0}, {kAnswerReview, false, rate, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // The Save case leaves 7.5 in the live table, so the old rate is restored before Take copies
    // it. Otherwise the next edit to 7.5 would be no change and no question would come.
    live.conversion[usd] = rate;
    working.Take();
    preferenceWrites = 0;
    fakes.alerts.shown.clear();
    WCurrencies& w = Open();
    EditRate(w, usd, 7.5);
    fakes.alerts.answers = {c.answer};
    EXPECT_EQ(w.Close(), c.closed);
    ASSERT_EQ(Questions(), 1);
    const platform::AlertRequest& q = fakes.alerts.shown[0];
    EXPECT_EQ(q.explanation, LocMessage::CurrenciesUnsavedAskSave());
    EXPECT_EQ(q.actionCaption, "Save Changes");
    EXPECT_EQ(q.cancelCaption, "Review Changes");
    EXPECT_EQ(q.alternateCaption, "Discard Changes");
    EXPECT_EQ(live.conversion[usd], c.liveAfter);
    EXPECT_EQ(preferenceWrites, c.writes);
    if (!c.closed) {
      EXPECT_TRUE(w.Modified());
      EXPECT_EQ(working.conversion[usd], 7.5);
      EXPECT_TRUE(w.reviewingchanges);
    }
    // After Review the window is still open with its flag set. Dropping it gives the next case a
    // fresh one.
    windowSlot.Reset();
  }
}

TEST_F(CurrenciesBehaviourTest, AfterReviewTheWindowsOwnNextCloseIsRefusedQuietlyAndTheOneAfterAsks) {
  const int usd = Index("USD");
  WCurrencies& w = Open();
  EditRate(w, usd, 9);
  fakes.alerts.answers = {kAnswerReview};
  // Review sets reviewingchanges. The next plain close uses that flag up: it is refused without a
  // question and clears the flag, so the third close asks again.
  EXPECT_FALSE(w.Close());
  EXPECT_FALSE(w.Close());
  EXPECT_EQ(Questions(), 1) << "the close after Review asks nothing";
  EXPECT_FALSE(w.reviewingchanges);
  fakes.alerts.answers = {kAnswerDiscard};
  EXPECT_TRUE(w.Close());
  EXPECT_EQ(Questions(), 2);
}

// A quit comes from elsewhere (the Quit command, the main window, a session that ends): after
// Review it asks again rather than end without a word, and a second Review keeps the window.
TEST_F(CurrenciesBehaviourTest, AfterReviewAQuitAsksAgain) {
  // The answers are taken in order, one for each question. Close(true) does not take the quiet
  // refusal that the flag gives a plain close, so all three requests ask, and the second Review
  // sets the flag again.
  const int usd = Index("USD");
  const double rate = live.conversion[usd];
  WCurrencies& w = Open();
  EditRate(w, usd, 9);
  fakes.alerts.answers = {kAnswerReview, kAnswerReview, kAnswerSave};
  EXPECT_FALSE(w.Close());
  EXPECT_FALSE(w.Close(true));
  EXPECT_EQ(Questions(), 2) << "the quit after Review asks again";
  EXPECT_TRUE(w.reviewingchanges);
  EXPECT_EQ(live.conversion[usd], rate);
  EXPECT_TRUE(w.Close(true));
  EXPECT_EQ(Questions(), 3);
  EXPECT_EQ(live.conversion[usd], 9);
}

TEST_F(CurrenciesBehaviourTest, CancelAsksWithChangesAndAtOnceAfterReview) {
  WCurrencies& w = Open();
  const int usd = Index("USD");
  EditRate(w, usd, 9);
  fakes.alerts.answers = {kAnswerReview};
  // The window opens on pane 1, so this is the Cancel button that can be clicked. Like a close
  // request it asks first, and Review keeps the window open.
  w.ButtonCancel[1]->Push();
  EXPECT_EQ(Questions(), 1);
  EXPECT_TRUE(w.IsOpen());
  // After Review, Cancel asks again at once.
  fakes.alerts.answers = {kAnswerReview};
  w.ButtonCancel[1]->Push();
  EXPECT_EQ(Questions(), 2);
  EXPECT_TRUE(w.IsOpen());
  // Without changes Cancel closes without a question.
  EditRate(w, usd, live.conversion[usd]);
  // The second Review left the flag set. Clearing it makes the next push a Cancel with neither a
  // change nor a review pending.
  w.reviewingchanges = false;
  w.ButtonCancel[1]->Push();
  EXPECT_EQ(Questions(), 2);
  EXPECT_FALSE(w.IsOpen());
}

TEST_F(CurrenciesBehaviourTest, SaveMakesTheWorkingCopiesLiveAndCloses) {
  WCurrencies& w = Open();
  const int usd = Index("USD");
  EditRate(w, usd, 3.25);
  // The current currency is hidden in the same edit. Saving must not leave a hidden currency
  // current, so gCurrency falls back to 1.
  working.currency = usd;
  working.show[usd] = false;
  w.TabPanelCurrencies.SetValue(2);
  w.ButtonSave[1]->Push();
  EXPECT_TRUE(w.IsOpen()) << "a button of a pane not shown takes no click";
  w.ButtonSave[2]->Push();
  EXPECT_FALSE(w.IsOpen());
  EXPECT_EQ(Questions(), 0);
  EXPECT_EQ(live.conversion[usd], 3.25);
  EXPECT_EQ(C::gCurrency, 1) << "a hidden current currency gives way to no currency";
  EXPECT_EQ(preferenceWrites, 1);
  // Saving records the pane as well, just as a close request does.
  EXPECT_EQ(live.lastPane, 2);
}

// The flag left by Review holds back one plain close. Save must not be caught by it: the first
// push stores the rate and closes the window.
TEST_F(CurrenciesBehaviourTest, SaveAfterReviewSavesAndCloses) {
  WCurrencies& w = Open();
  const int usd = Index("USD");
  EditRate(w, usd, 4);
  fakes.alerts.answers = {kAnswerReview};
  EXPECT_FALSE(w.Close());
  w.ButtonSave[1]->Push();
  EXPECT_FALSE(w.IsOpen());
  EXPECT_EQ(live.conversion[usd], 4);
}

TEST_F(CurrenciesBehaviourTest, SaveOnAnotherPaneDuringADownloadEndsIt) {
  WCurrencies& w = Open();
  // The download disables Save on the online pane only. Pane 0 keeps its button, so the user can
  // save and close while a request is still open.
  w.ButtonECB.Push();
  ASSERT_EQ(fakes.http.open.size(), 1u);
  EXPECT_FALSE(w.ButtonSave[1]->Enabled());
  EXPECT_TRUE(w.ButtonSave[0]->Enabled());
  w.TabPanelCurrencies.SetValue(0);
  const int usd = Index("USD");
  EditRate(w, usd, 2);
  w.ButtonSave[0]->Push();
  EXPECT_FALSE(w.IsOpen());
  EXPECT_TRUE(fakes.http.open.empty()) << "the request ended with the window";
  EXPECT_EQ(live.conversion[usd], 2);
  // The window must drop its request when it goes, or a late answer would reach a window that has
  // closed. The edit of 2 is saved, while the download date stays 0.
  EXPECT_EQ(live.ecbDate, 0) << "rates that had not arrived are not saved";
}

TEST_F(CurrenciesBehaviourTest, AnAttachedSheetRefusesCloseAndQuit) {
  WCurrencies& w = Open();
  w.sheetshown = true;
  EXPECT_FALSE(w.Close());
  EXPECT_FALSE(w.Close(true));
  EXPECT_EQ(Questions(), 0);
  // Another window is brought to the front first, so the check below proves that CancelQuit
  // fetches this window back and does not just leave it there.
  platform::Window other("Other");
  other.Show();
  w.CancelQuit();
  EXPECT_EQ(fakes.sound.beeps, 1);
  EXPECT_EQ(platform::Desktop::Front(), &w);
  w.sheetshown = false;
}

TEST_F(CurrenciesBehaviourTest, ActivationRendersAnewOnlyAfterADecimalSeparatorOrDateFormatChange) {
  WCurrencies& w = Open();
  const int row = RowOf(w.ListBoxECB, Index("USD"));
  platform::Window other("Other");
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool rendered;
  };
  // The cases build on each other, since the fake formats keep their changes. The third one shows
  // that the window remembers the separator it last rendered with: returning to it without a new
  // change renders nothing.
  const Case cases[] = {
      {"thousands separator alone", [&] { fakes.numberFormat.thousands = "'"; }, false},
      {"decimal separator", [&] { fakes.numberFormat.decimal = ","; }, true},
      {"no further change", [] {}, false},
      {"date order", [&] { fakes.dateFormat.order = "DMY"; }, true},
  };
  for (const Case& c : cases) {
    // The marker stands in for rendered text. It survives an activation that renders nothing and
    // is overwritten by one that does.
    w.ListBoxECB.SetCell(row, 3, "marker");
    w.LabelECB.SetText("marker");
    // Showing the other window deactivates this one. The format changes while it is inactive, and
    // BringToFront then triggers the comparison.
    other.Show();
    EXPECT_EQ(w.OTButtonHelp.State(), OTButtonClass::StateDisabled) << "drawn disabled while inactive";
    c.apply();
    platform::Desktop::BringToFront(w);
    EXPECT_EQ(w.ListBoxECB.Cell(row, 3) != "marker", c.rendered) << c.change;
    EXPECT_EQ(w.LabelECB.Text() != "marker", c.rendered) << c.change;
    if (c.rendered) {
      // The line rendered on activation ends in a period, unlike the line shown when the window
      // opens.
      EXPECT_EQ(w.LabelECB.Text().back(), '.') << c.change;
    }
    EXPECT_EQ(w.OTButtonHelp.State(), OTButtonClass::StateNormal);
  }
}

TEST_F(CurrenciesBehaviourTest, HelpButtonOpensThePageOfThePaneShown) {
  WCurrencies& w = Open();
  EXPECT_EQ(w.OTButtonHelp.Caption(), "?");
  EXPECT_EQ(w.OTButtonHelp.ButtonStyle, 2);
  const char* anchors[] = {"cuEMU", "cuECB", "cuOther", "cuOnline"};
  // The anchor follows the pane number from 0 to 3. HelpAnchor gives an empty text for 4, the
  // first number past the panes.
  for (int pane = 0; pane < 4; ++pane) {
    w.TabPanelCurrencies.SetValue(pane);
    fakes.urls.opened.clear();
    w.OTButtonHelp.Action(0);
    ASSERT_EQ(fakes.urls.opened.size(), 1u) << pane;
    EXPECT_NE(fakes.urls.opened[0].find(anchors[pane]), std::string::npos) << fakes.urls.opened[0];
  }
  EXPECT_EQ(WCurrencies::HelpAnchor(4), "");
}

TEST_F(CurrenciesBehaviourTest, TheOnlineLineShowsTheDownloadDateOrNever) {
  EXPECT_EQ(Open().LabelECB.Text(), "Euro exchange rates were last updated online on: never");
  windowSlot.Reset();
  // The date has to be live before Take, since the new window shows the working copy. Day 9 of
  // month 5 reads 05/09/2008 in the month-first format.
  live.ecbDate = MDates::DaynumberFromDayMonthYear(9, 5, 2008);
  working.Take();
  EXPECT_EQ(Open().LabelECB.Text(), "Euro exchange rates were last updated online on: 05/09/2008");
}

TEST_F(CurrenciesBehaviourTest, ADownloadFromUpdateToThePage) {
  WCurrencies& w = Open();
  w.ButtonECB.MouseEnter();
  EXPECT_EQ(w.ButtonECB.HelpTag(), LocHelp::CurrenciesClickToUpdate());
  // A selected row serves as a probe: rebuilding the list loses the selection, so a count of 0
  // after the page arrives shows that the rebuild took place.
  w.ListBoxECB.SetListIndex(0);
  w.ButtonECB.Push();
  EXPECT_TRUE(w.gConnecting);
  EXPECT_TRUE(w.ChasingArrowsECB.Visible());
  EXPECT_EQ(w.LabelECB.Text(), "Connecting...");
  EXPECT_EQ(w.ButtonECB.Caption(), "Stop");
  EXPECT_FALSE(w.ButtonCancel[1]->Enabled());
  ASSERT_EQ(fakes.http.asked.size(), 1u);
  EXPECT_EQ(fakes.http.asked[0], HTTPSocketECB::RatesAddress());
  w.ButtonECB.MouseEnter();
  EXPECT_EQ(w.ButtonECB.HelpTag(), LocHelp::CurrenciesClickToStop());
  ASSERT_TRUE(fakes.http.Connect());
  EXPECT_EQ(w.LabelECB.Text(), "Connected.");

  // A dated element without children: the date alone, and the lists refreshed.
  ASSERT_TRUE(Page(kNoChildren));
  EXPECT_EQ(working.ecbDate, MDates::DaynumberFromDayMonthYear(4, 1, 2010));
  EXPECT_EQ(w.LabelECB.Text(), LocWindowCurrencies::InfoECB() + "01/04/2010") << "no final period";
  EXPECT_EQ(w.ListBoxECB.SelCount(), 0) << "the online list was rebuilt";
  // The page held no rates, so the new download date by itself is enough to mark the window as
  // changed.
  EXPECT_TRUE(w.Modified());
  EXPECT_FALSE(w.gConnecting);
  EXPECT_FALSE(w.ChasingArrowsECB.Visible());
  EXPECT_EQ(w.ButtonECB.Caption(), "Update");
  EXPECT_TRUE(w.ButtonCancel[1]->Enabled());
  EXPECT_TRUE(w.ButtonSave[1]->Enabled());
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

TEST_F(CurrenciesBehaviourTest, AManualCurrencyNamedInTheDocumentShowsItsNewRate) {
  WCurrencies& w = Open();
  // Looks for a row of the manual list that has an ISO code a document can name. The upper bound
  // leaves out index 184, the list's last row. A result of 0 means that none was found, and the
  // test stops.
  int manual = 0;
  for (int i : Indexes(w.ListBoxOthers))
    if (i >= 14 && i <= 183 && !live.iso[static_cast<size_t>(i)].empty()) {
      manual = i;
      break;
    }
  ASSERT_NE(manual, 0);
  w.ButtonECB.Push();
  // A downloaded rate goes to the currency its ISO code names, even one kept in the manual list,
  // and that row takes the document's date too.
  ASSERT_TRUE(Page(Document(live.iso[static_cast<size_t>(manual)], "123.25")));
  const int row = RowOf(w.ListBoxOthers, manual);
  EXPECT_EQ(w.ListBoxOthers.Cell(row, 3), "123.25");
  EXPECT_EQ(w.ListBoxOthers.Cell(row, 4), "01/04/2010");
}

TEST_F(CurrenciesBehaviourTest, AConnectionErrorSaysWhyAndChangesNothing) {
  WCurrencies& w = Open();
  w.ButtonECB.Push();
  // An error without a status or body. The working data stays untouched and the buttons return to
  // their idle state, but the date line now ends in a period.
  ASSERT_TRUE(fakes.http.Answer({platform::HttpResponse::Error::Timeout, 0, ""}));
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].message, LocMessage::ConnectionFailed());
  EXPECT_EQ(fakes.alerts.shown[0].explanation, "The euro reference rates could not be downloaded from " +
                                                   HTTPSocketECB::RatesAddress() +
                                                   ".\rReason: the server did not answer in time.");
  EXPECT_EQ(w.LabelECB.Text(), LocWindowCurrencies::InfoECB() + "never.");
  EXPECT_FALSE(w.Modified());
  EXPECT_FALSE(w.gConnecting);
  EXPECT_EQ(w.ButtonECB.Caption(), "Update");
}

TEST_F(CurrenciesBehaviourTest, StopBeforeAnyEvent) {
  WCurrencies& w = Open();
  w.ButtonECB.Push();
  // The second push means Stop, as the button's caption has changed. No network event has arrived,
  // so the window has to restore its buttons, arrows and label by itself.
  w.ButtonECB.Push();
  EXPECT_EQ(w.LabelECB.Text(), "Canceled.");
  EXPECT_EQ(w.ButtonECB.Caption(), "Update");
  EXPECT_TRUE(w.ButtonSave[1]->Enabled());
  EXPECT_TRUE(w.ButtonCancel[1]->Enabled());
  EXPECT_FALSE(w.ChasingArrowsECB.Visible());
  EXPECT_TRUE(fakes.http.open.empty());
  EXPECT_FALSE(w.Modified());
  EXPECT_EQ(working.ecbDate, 0);
}

TEST_F(CurrenciesBehaviourTest, ARefusedPageSaysSoAndLeavesTheMarkAsItWas) {
  struct Case {
    const char* what;
    std::string body;
    std::string message;  // the message line of the one alert
  };
  // The first two bodies are not well-formed XML: the br element is never closed, and an empty
  // text has no root. The last two parse, but have the wrong shape or a rate that is no number,
  // and get the general failure message.
  const Case cases[] = {
      {"html page", "<html><body>Moved<br></body></html>", "XML Error: "},
      {"empty body", "", "XML Error: "},
      {"another shape", "<a/>", LocMessage::ConnectionFailed()},
      {"a bad rate", Document("USD", "n/a"), LocMessage::ConnectionFailed()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    working.Take();
    fakes.alerts.shown.clear();
    WCurrencies& w = Open();
    const auto rates = working.conversion;
    w.ButtonECB.Push();
    ASSERT_TRUE(Page(c.body));
    ASSERT_EQ(fakes.alerts.shown.size(), 1u);
    // Searching backwards from position 0 tests for a prefix, since an XML error message goes on
    // with details after its opening words.
    EXPECT_EQ(fakes.alerts.shown[0].message.rfind(c.message, 0), 0u) << fakes.alerts.shown[0].message;
    // The whole array is compared, so a refused page may not leave even one rate changed.
    EXPECT_EQ(working.conversion, rates);
    EXPECT_FALSE(w.Modified());
    EXPECT_EQ(w.LabelECB.Text(), LocWindowCurrencies::InfoECB() + "never");
    EXPECT_EQ(w.ButtonECB.Caption(), "Update");
    windowSlot.Reset();
  }
}

TEST_F(CurrenciesBehaviourTest, LinksOpenTheirPageOnAReleaseInsideThem) {
  WCurrencies& w = Open();
  w.TabPanelCurrencies.SetValue(3);
  platform::Label& link = w.WebsiteECB;
  link.MouseEnter();
  EXPECT_EQ(w.Cursor(), platform::MouseCursor::PointingHand);
  link.MouseExit();
  EXPECT_EQ(w.Cursor(), platform::MouseCursor::Arrow);
  struct Case {
    int x, y;
    bool opens;
  };
  // The edges count as inside: a release at exactly the width and height opens the page, and one
  // pixel further does not.
  const Case cases[] = {{0, 0, true},
                        {link.Width(), link.Height(), true},
                        {link.Width() + 1, 3, false},
                        {5, -1, false},
                        {5, link.Height() + 1, false}};
  for (const Case& c : cases) {
    fakes.urls.opened.clear();
    // The press is accepted wherever it falls. The position of the release alone decides whether
    // the page opens.
    EXPECT_TRUE(link.MouseDown(c.x, c.y));
    link.MouseUp(c.x, c.y);
    EXPECT_EQ(fakes.urls.opened.size(), c.opens ? 1u : 0u) << c.x << ", " << c.y;
  }
  fakes.urls.opened.clear();
  // A release inside the link opens its page even without a press before it.
  w.WebsiteOANDA.MouseUp(1, 1);
  ASSERT_EQ(fakes.urls.opened.size(), 1u);
  EXPECT_EQ(fakes.urls.opened[0], WCurrencies::WebsiteOANDAAddress());
  EXPECT_EQ(WCurrencies::WebsiteECBAddress().rfind("https://", 0), 0u);
}
