// The help book's page of each calculation against the caption tables: the page is headed by
// the calculation's name and names every input and result that the window captions for the
// calculation's default options, so a page that names the wrong inputs fails.
#include <string>
#include <vector>

#include "dates/datetexts.h"
#include "mainwindow/captions/captionstestsupport.h"
#include "support/helpbook.h"
#include "texts/locmenucalculation.h"

namespace {

struct HelpPages : ::testing::Test, CaptionsFixture {};

// A caption as the page names it: without the date format that date captions carry, its
// closing colon and the blanks around it.
std::string Named(std::string caption) {
  const std::string format = MDates::DisplayDateFormat();
  if (const auto at = caption.find(format); !format.empty() && at != std::string::npos)
    caption.erase(at, format.size());
  while (!caption.empty() && (caption.back() == ' ' || caption.back() == ':')) caption.pop_back();
  while (!caption.empty() && caption.front() == ' ') caption.erase(0, 1);
  return caption;
}

TEST_F(HelpPages, EachCalculationPageNamesTheCalculationItsInputsAndItsResults) {
  WMain& w = OpenCaptions();
  const auto index = helpbook::Index();
  int pages = 0;
  for (std::int32_t id = 1; id <= 57; ++id) {
    if (WMain::UnknownCalculation(id)) continue;
    ++pages;
    const std::string anchor = WMain::HelpAnchorOf(id);
    ASSERT_TRUE(index.count(anchor)) << "id " << id << ": anchor " << anchor << " has no page";
    const auto page = helpbook::Parse(helpbook::Folder() / index.at(anchor));
    ASSERT_TRUE(page->status) << index.at(anchor) << ": " << page->status.description();
    EXPECT_EQ(helpbook::Text(helpbook::ById(page->doc, anchor)), LocMenuCalculation::LocCalculationName(id))
        << "id " << id << ": the heading of " << index.at(anchor);
    const std::string text = helpbook::Text(page->doc.child("html").child("body"));

    // A text that the calculation's row leaves to another step (the life annuities' payment caption,
    // which follows their frequency pop-up) keeps the mark and is not looked for.
    MarkAll();
    Show(id);
    std::vector<std::string> named;
    const auto wanted = [&](const std::string& text) { return !Named(text).empty() && !text.starts_with("old "); };
    for (int i = 0; i < 6; ++i)
      if (wanted(Label(i))) named.push_back(Named(Label(i)));
    for (int i = 0; i < 4; ++i)
      if (w.BevelButtonResult(i).Visible() && wanted(Caption(i))) named.push_back(Named(Caption(i)));
    for (const std::string& caption : named)
      EXPECT_NE(text.find(caption), std::string::npos)
          << "id " << id << " (" << anchor << "): the page does not name \"" << caption << "\"";
  }
  EXPECT_EQ(pages, 55);
}

}  // namespace
