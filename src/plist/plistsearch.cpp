#include <string>

#include "plist/plist.h"

using plistkeys::Same;

namespace {
bool IsSearchContainer(std::string_view type) { return Same(type, "dict") || Same(type, "array"); }
bool Contains(std::string_view text, std::string_view part) {
  return plistkeys::Find(text, part) != std::string_view::npos;
}
}  // namespace

bool plist::ReadStructure(plistDict& node, std::string_view text, std::string_view mode) {
  for (node.MoveFirst(); !node.eof; node.MoveNext()) {
    const std::string key = node.CurrentKey();
    if (node.eof) break;  // an empty node
    const std::string type = node.GetType(key);
    if (IsSearchContainer(type)) {
      if (ReadStructure(node.child(key), text, mode)) return true;
      continue;
    }
    const std::string value = node.GetValue(key);
    const bool match = (mode == "valueSearch" && Contains(value, text)) || (mode == "keySearch" && Contains(key, text));
    if (!match) continue;
    const std::optional<bool> flag = node.SearchFlag(key);
    if (!flag) node.SetSearchFlag(key, false);
    if (!flag.value_or(false)) {
      foundDict = &node;
      foundKey = key;
      foundValue = value;
      foundType = type;
      node.SetSearchFlag(key, true);
      return true;
    }
  }
  return false;
}

bool plist::Find(std::string_view text) {
  foundDict = nullptr;
  foundKey.clear();
  foundValue.clear();
  foundType.clear();
  ClearSearch(root);
  lastSearch = std::string(text);
  return ReadStructure(root, text, "valueSearch");
}

bool plist::FindNext(std::string_view text) {
  if (!Same(text, lastSearch)) {
    ClearSearch(root);
    lastSearch = std::string(text);
  }
  return ReadStructure(root, text, "valueSearch");
}

void plist::ClearSearch(plistDict& node) {
  for (node.MoveFirst(); !node.eof; node.MoveNext()) {
    const std::string key = node.CurrentKey();
    if (node.eof) break;
    if (IsSearchContainer(node.GetType(key)))
      ClearSearch(node.child(key));
    else
      node.SetSearchFlag(key, false);
  }
}
