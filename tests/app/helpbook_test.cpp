// The help book as a browser reads it: every page well-formed, every link inside the book and
// resolving to a page and an anchor that exist, one shared style sheet, no scripts; the Help
// menu's pages and the currency panes' sections headed by their captions.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/helpmenu.h"
#include "support/helpbook.h"
#include "texts/loccurrencies.h"

namespace fs = std::filesystem;

namespace {

// Parses the .html files of the help book's folder into one shared Book and checks them as a set
// of linked pages. The tests cover the form of each page, the targets of its links, whether a walk
// from index.html reaches it, and the headings that the program's menu and currency panes rely on.
// The heading tests go from an anchor through helpbook::Index() to a file name, from there to the
// parsed page in TheBook(), and then to the element with that id.
struct Book {
  std::map<std::string, std::unique_ptr<helpbook::Page>> pages;  // by file name
  std::map<std::string, std::set<std::string>> ids;              // by file name
};

// The folder is read on the first call and the result kept for the rest of the process, so the
// tests share one parse and must not change it.
const Book& TheBook() {
  static const Book book = [] {
    Book b;
    for (const auto& entry : fs::directory_iterator(helpbook::Folder())) {
      if (entry.path().extension() != ".html") continue;
      const std::string name = entry.path().filename().string();
      auto page = helpbook::Parse(entry.path());
      // Indexing creates the entry even for a page without ids, so the link test's ids.at() finds
      // a set for every page in the book.
      std::set<std::string>& ids = b.ids[name];
      // The ids are gathered before the page is moved into the map. A page that failed to parse is
      // stored too; its status is judged by the first test.
      for (pugi::xpath_node n : page->doc.select_nodes("//*[@id]")) ids.insert(n.node().attribute("id").value());
      b.pages.emplace(name, std::move(page));
    }
    return b;
  }();
  return book;
}

TEST(HelpBookPages, EveryPageIsWellFormedXhtmlWithTheSharedStyleSheetAndNoScript) {
  // A lower bound, so that a wrong or nearly empty folder cannot pass because the loop had little
  // to check.
  ASSERT_GE(TheBook().pages.size(), 66u);
  for (const auto& [name, page] : TheBook().pages) {
    ASSERT_TRUE(page->status) << name << ": " << page->status.description() << " at byte " << page->status.offset;
    const pugi::xml_node html = page->doc.child("html");
    EXPECT_STREQ(html.attribute("xmlns").value(), "http://www.w3.org/1999/xhtml") << name;
    EXPECT_TRUE(page->doc.select_nodes("//script").empty()) << name << " carries a script";
    EXPECT_TRUE(page->doc.select_nodes("//style").empty()) << name << " carries a style of its own";
    EXPECT_TRUE(page->doc.select_nodes("//*[@style]").empty()) << name << " carries a style attribute";
    const auto sheets = page->doc.select_nodes("/html/head/link[@rel='stylesheet']");
    ASSERT_EQ(sheets.size(), 1u) << name;
    const std::string href = sheets.first().node().attribute("href").value();
    // A colon would mean a scheme such as "https:", and a leading slash a path from the root;
    // either leads out of the book's folder.
    EXPECT_EQ(href.find(':'), std::string::npos) << name << " loads its style sheet from outside: " << href;
    EXPECT_NE(href.front(), '/') << name << ": " << href;
    EXPECT_TRUE(fs::exists(helpbook::Folder() / href)) << name << ": style sheet " << href << " is missing";
    EXPECT_EQ(page->doc.select_nodes("//h1").size(), 1u) << name << " needs one heading";
  }
}

TEST(HelpBookPages, EveryLinkStaysInTheBookAndReachesAPageAndAnAnchor) {
  const Book& book = TheBook();
  for (const auto& [name, page] : book.pages) {
    for (pugi::xpath_node n : page->doc.select_nodes("//*[@href or @src]")) {
      std::string target =
          n.node().attribute("href") ? n.node().attribute("href").value() : n.node().attribute("src").value();
      ASSERT_EQ(target.find(':'), std::string::npos) << name << " links outside the book: " << target;
      ASSERT_FALSE(target.empty()) << name;
      ASSERT_NE(target.front(), '/') << name << ": " << target;
      // "a.html#b" splits into file "a.html" and fragment "b". A bare "#b" leaves the file empty
      // and means the current page.
      const auto hash = target.find('#');
      const std::string file = hash == std::string::npos ? target : target.substr(0, hash);
      const std::string fragment = hash == std::string::npos ? "" : target.substr(hash + 1);
      const std::string page_name = file.empty() ? name : file;
      // Style sheets are not in the page map; the first test checks that they exist.
      if (file.ends_with(".css")) continue;
      ASSERT_TRUE(book.pages.count(page_name)) << name << " links to a missing page: " << target;
      if (!fragment.empty()) {
        EXPECT_TRUE(book.ids.at(page_name).count(fragment)) << name << " links to a missing anchor: " << target;
      }
    }
  }
}

TEST(HelpBookPages, EveryPageCanBeReachedFromTheContents) {
  const Book& book = TheBook();
  // A name enters reached when it is queued, and insert reports false for one already there, so
  // pages that link to each other are visited once and the walk ends.
  std::set<std::string> reached{"index.html"};
  std::vector<std::string> todo{"index.html"};
  while (!todo.empty()) {
    const std::string name = todo.back();
    todo.pop_back();
    for (pugi::xpath_node n : book.pages.at(name)->doc.select_nodes("//a[@href]")) {
      std::string file = n.node().attribute("href").value();
      file = file.substr(0, file.find('#'));
      // Targets that are no page of the book are skipped, since at() above would throw on them;
      // the link test reports them.
      if (!file.empty() && book.pages.count(file) && reached.insert(file).second) todo.push_back(file);
    }
  }
  for (const auto& [name, page] : book.pages) EXPECT_TRUE(reached.count(name)) << name << " is linked from no page";
}

TEST(HelpBookPages, TheHelpMenuPagesAreHeadedByTheirMenuCaptions) {
  const auto index = helpbook::Index();
  for (const App::HelpPage& item : App::HelpPages()) {
    // Both at() calls below throw on an unknown key, so a missing anchor has to end the test here
    // with its name.
    ASSERT_TRUE(index.count(item.anchor)) << item.anchor;
    const auto& page = TheBook().pages.at(index.at(item.anchor));
    const pugi::xml_node heading = helpbook::ById(page->doc, item.anchor);
    EXPECT_STREQ(heading.name(), "h1") << item.anchor;
    EXPECT_EQ(helpbook::Text(heading), item.caption) << item.anchor;
  }
}

TEST(HelpBookPages, TheCurrencySectionsAreHeadedByThePaneCaptions) {
  // The captions are requested in English by argument, whatever language is current, because the
  // book's headings are compared with them word for word.
  const struct {
    const char* anchor;
    std::string caption;
  } panes[] = {
      {"cuEMU", LocWindowCurrencies::PaneEMU("en")},
      {"cuECB", LocWindowCurrencies::PaneECB("en")},
      {"cuOther", LocWindowCurrencies::PaneOther("en")},
      {"cuOnline", LocWindowCurrencies::PaneOnline("en")},
  };
  const auto index = helpbook::Index();
  for (const auto& pane : panes) {
    ASSERT_TRUE(index.count(pane.anchor)) << pane.anchor;
    const auto& page = TheBook().pages.at(index.at(pane.anchor));
    const pugi::xml_node heading = helpbook::ById(page->doc, pane.anchor);
    // The panes are sections within a page, so their anchors sit on h2, whereas the Help menu's
    // anchors sit on the h1 of a page.
    EXPECT_STREQ(heading.name(), "h2") << pane.anchor;
    EXPECT_EQ(helpbook::Text(heading), pane.caption) << pane.anchor;
  }
}

}  // namespace
