/*
 * Fills the empty Help menu that the menubar builder leaves. SetupHelpMenu() finds the menu by
 * name and decides from the system whether the help pages are offered; AppendHelpMenuItems() then
 * appends the items in order. Both only append, so a second call on the same menu would double its
 * items.
 */
#include "app/helpmenu.h"

#include <memory>

#include "texts/locmenus.h"
#include "texts/programrelease.h"
#include "widgets/othelpmenuitem.h"
#include "widgets/platformrequests.h"

namespace App {

const std::vector<HelpPage>& HelpPages() {
  static const std::vector<HelpPage> pages{
      {"Getting Started", "stToc"},
      {"Calculations", "caToc"},
      {"Combining Calculations", "exToc"},
      {"Variable Interest Tables", "taToc"},
      {"Life Tables", "ltToc"},
      {"Currencies", "cuToc"},
      {"Preferences", "prToc"},
      {"Menus", "mnToc"},
      {"Glossary", "glToc"},
      {"Frequently Asked Questions", "faqToc"},
  };
  return pages;
}

// The leading std::string makes the following + signs join text; two plain character pointers
// could not be added.
std::string SupportMailAddress() {
  return std::string("mailto:") + kSupportMailbox + "?subject=Corvex " + std::string(MacPADConstants::kRunningVersion);
}

// With the pages the menu gains 14 items (ten pages, a separator, two links, a closing separator),
// without them only the last three.
void AppendHelpMenuItems(platform::MenuItem& helpMenu, bool withHelpPages) {
  auto add = [&](std::unique_ptr<platform::MenuItem> item) {
    item->SetAutoEnable(true);
    helpMenu.Append(std::move(item));
  };
  if (withHelpPages) {
    // The last argument tells the two uses apart: false with a help book anchor, true with a link
    // address.
    for (const HelpPage& page : HelpPages()) add(std::make_unique<OTHelpMenuItem>(page.caption, page.anchor, false));
    add(std::make_unique<platform::MenuItem>("-", "-"));
  }
  add(std::make_unique<OTHelpMenuItem>(LocLinks::EmailSupport(), SupportMailAddress(), true));
  add(std::make_unique<OTHelpMenuItem>(LocLinks::Orvantek(), kMakerSite, true));
  add(std::make_unique<OTHelpMenuItem>("-", "", true));
}

void SetupHelpMenu(platform::MenuBar& bar) {
  platform::MenuItem* help = nullptr;
  for (size_t i = 0; i < bar.Count() && !help; ++i)
    if (bar.Item(i).Name() == "HelpMenu") help = &bar.Item(i);
  // A bar without a "HelpMenu" is left as it is.
  if (!help) return;
  // The help viewer that shows the pages came with Mac OS X 10.4.
  const bool helpViewer =
      MCarbonDeclares::SystemTiger() || MCarbonDeclares::SystemLeopard() || MCarbonDeclares::SystemSnowLeopardOrLater();
  AppendHelpMenuItems(*help, helpViewer);
}

}  // namespace App
