#pragma once
// The committed help book for tests: its folder, its index of anchors and its pages parsed as
// XML, with the text of an element and the element that carries an id.
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "testpaths.h"

namespace helpbook {

inline std::filesystem::path Folder() { return std::filesystem::path(CORVEX_RESOURCES_DIR) / "help"; }

// anchors.txt: anchor -> page file, comment lines left out.
inline std::map<std::string, std::string> Index() {
  std::map<std::string, std::string> index;
  std::ifstream in(Folder() / "anchors.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    if (tab != std::string::npos) index[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return index;
}

// A page of the book parsed as XML; `status` says why it is not well-formed.
struct Page {
  pugi::xml_document doc;
  pugi::xml_parse_result status;
};
inline std::unique_ptr<Page> Parse(const std::filesystem::path& file) {
  auto page = std::make_unique<Page>();
  page->status = page->doc.load_file(file.c_str(), pugi::parse_default | pugi::parse_doctype);
  return page;
}

// Every character of the element and its descendants, each run of white space made one blank
// and none at either end.
inline std::string Text(const pugi::xml_node& node) {
  struct Collect : pugi::xml_tree_walker {
    std::string raw;
    bool for_each(pugi::xml_node& n) override {
      if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) raw += n.value();
      return true;
    }
  } collect;
  pugi::xml_node root = node;
  root.traverse(collect);
  std::string text;
  for (char c : collect.raw) {
    const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
    if (blank) {
      if (!text.empty() && text.back() != ' ') text += ' ';
    } else {
      text += c;
    }
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The element whose id attribute is `id`, or an empty node.
inline pugi::xml_node ById(const pugi::xml_document& doc, const std::string& id) {
  return doc.find_node([&](const pugi::xml_node& n) { return id == n.attribute("id").value(); });
}

}  // namespace helpbook
