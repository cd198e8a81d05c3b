#pragma once
// The Help menu, filled once at start-up: the pages of the help book (on systems that have the
// help viewer), a separator, the support mail link, the maker's web site and a closing
// separator.
#include <string>
#include <vector>

#include "platform/menu.h"

namespace App {

// The maker's support mailbox and web site, which the two links of the Help menu open.
inline constexpr const char* kSupportMailbox = "support@orvantek.example";
inline constexpr const char* kMakerSite = "https://www.orvantek.example/";

struct HelpPage {
  // Fixed English captions in every language, like the help book itself.
  const char* caption;
  const char* anchor;
};
// The ten help pages in menu order.
const std::vector<HelpPage>& HelpPages();

// The support link's address: "mailto:", the mailbox and the subject naming the running version.
std::string SupportMailAddress();

// Appends the Help menu's items to the menu named "HelpMenu" of the menubar.
void SetupHelpMenu(platform::MenuBar& bar);
// The same items for a help menu, with or without the pages of the help book.
void AppendHelpMenuItems(platform::MenuItem& helpMenu, bool withHelpPages);

}  // namespace App
