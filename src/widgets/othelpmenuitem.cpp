/*
 * Builds a help item and, when it is chosen, hands its stored address to the URL opener or the
 * help lookup.
 */
#include "widgets/othelpmenuitem.h"

#include "platform/services.h"
#include "widgets/platformrequests.h"

OTHelpMenuItem::OTHelpMenuItem(std::string caption, std::string address, bool isExternal, std::string name)
    // A caption of "-" makes the item a separator line.
    : MenuItem(caption == "-" ? std::string("-") : std::move(name)) {
  url = std::move(address);
  // Moved only here, because the base initialiser compares caption first.
  SetText(std::move(caption));
  external = isExternal;
}

bool OTHelpMenuItem::Event_Action() {
  if (url.empty()) return false;
  if (external)
    platform::Urls().Open(url);
  else
    MCarbonDeclares::AppleHelpLookupAnchor(url);
  return false;
}
