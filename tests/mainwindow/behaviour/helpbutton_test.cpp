// The help button opens the help book's page of the current calculation through the URL service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/calculationmenu.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowfixture.h"
#include "widgets/platformrequests.h"

namespace {
// Needs nothing beyond the shared fixture, whose fakes record opened addresses and alerts.
struct HelpButton : ::testing::Test, MainWindowFixture {};
}  // namespace

TEST_F(HelpButton, OpensThePageOfTheCurrentCalculationsAnchor) {
  WMain& w = Open();
  const std::vector<std::pair<std::int32_t, std::string>> cases{
      {7, "caAmortization"},        {10, "caInterestDatesCompound"}, {47, "caHolidays"},
      {50, "caWholeLifeInsurance"}, {51, "caTempLifeInsurance"},     {52, "caTempEndowmentInsurance"}};
  for (const auto& [id, anchor] : cases) {
    w.ChangeCalculation(id);
    fakes.urls.opened.clear();
    // Must follow ChangeCalculation, whose own steps would otherwise count as caused by the click.
    log.Clear();
    w.OTButtonHelp.Action(0);
    // A fatal check, because the next lines read the first entry.
    ASSERT_EQ(fakes.urls.opened.size(), 1u) << id;
    EXPECT_EQ(fakes.urls.opened[0], MCarbonDeclares::HelpAddressOf(anchor)) << id;
    EXPECT_TRUE(fakes.urls.opened[0].ends_with("#" + anchor)) << fakes.urls.opened[0];
    // Reading front() is sound here: the message is built only when the check fails, and then the
    // list has an entry.
    EXPECT_TRUE(log.calls.empty()) << "a click changes nothing in the window: " << log.calls.front();
    EXPECT_EQ(w.values->Calculation, id);
  }
  // Covers all the clicks above, as the alerts are not cleared between them.
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

TEST_F(HelpButton, APageThatCannotBeOpenedGivesTheHelpAlertOnce) {
  WMain& w = Open();
  w.ChangeCalculation(Calc::Amortization);
  w.FieldInput(0).SetText("1200");
  // Only the answer of the URL service changes, so the alert must come from the failed opening.
  fakes.urls.succeed = false;
  log.Clear();
  w.OTButtonHelp.Action(0);
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].message, "Error");
  EXPECT_EQ(fakes.alerts.shown[0].explanation, "The Corvex Help could not be opened.");
  EXPECT_TRUE(log.calls.empty());
  EXPECT_EQ(w.values->Calculation, Calc::Amortization);
  // The typed amount must survive the alert.
  EXPECT_EQ(w.FieldInput(0).Text(), "1200");
}

TEST_F(HelpButton, EveryCalculationHasAnAnchorWithAPageInTheHelpBook) {
  std::vector<std::string> anchors;
  for (std::int32_t id : MCalculationMenu::CalculationOrder()) {
    const std::string anchor = WMain::HelpAnchorOf(id);
    EXPECT_TRUE(anchor.starts_with("ca")) << id;
    EXPECT_TRUE(MCarbonDeclares::HelpPageOf(anchor).has_value()) << id << " " << anchor;
    anchors.push_back(anchor);
  }
  // std::unique drops only neighbouring duplicates, so equal anchors have to be sorted together
  // first. Getting back the end iterator means none was dropped.
  std::sort(anchors.begin(), anchors.end());
  EXPECT_EQ(std::unique(anchors.begin(), anchors.end()), anchors.end()) << "two calculations share an anchor";
  // Ids without a help page answer with an empty anchor.
  for (std::int32_t id : {0, 54, 55, 58}) EXPECT_EQ(WMain::HelpAnchorOf(id), "") << id;
}
