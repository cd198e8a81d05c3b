#pragma once
// An item of the Help menu: a page of the help book, given by its anchor, or a web address
// (the support mail link, the maker's site) opened with the system's default handler.
#include <string>

#include "platform/menu.h"

class OTHelpMenuItem : public platform::MenuItem {
public:
  // external: address is a web address; otherwise a help anchor. name is the item's name in
  // the menubar.
  OTHelpMenuItem(std::string caption, std::string address, bool external, std::string name = "HelpMenuItem");
  void SetUrl(std::string address) { url = std::move(address); }
  const std::string& Url() const { return url; }
  bool External() const { return external; }
  // Opens the address or the help page. Returns false, so the command goes on to the handlers.
  bool Event_Action();
  bool Action() override { return Event_Action(); }

protected:
  std::string url;
  bool external = false;
};
