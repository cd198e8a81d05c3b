// Array nodes: elements named by their position, appended at the end. The element's key is the
// entry count before the append; appending never checks that the key is free, so after a gap
// (a blank line read inside an array) the next append replaces the element under that key.
#include <string>

#include "plist/plistdict.h"
#include "plist/plistnumbers.h"

bool plistDict::CheckArray() const {
  SetError(false, "");
  if (isArray) return true;
  SetError(true, name + " is not an array");
  return false;
}

bool plistDict::AddArray(std::string_view key) {
  SetError(false, "");
  if (Exists(key)) {
    SetError(true, "Array exists: " + std::string(key) + " already exists");
    return false;
  }
  Entry& e = Ensure(key);
  e.type = "array";
  e.hasSearchFlag = true;
  e.searched = false;
  NewChild(key, true);
  return true;
}

void plistDict::AppendElement(std::string_view type, std::string text) {
  if (!CheckArray()) return;
  indexOf = count();
  const std::string key = std::to_string(indexOf);
  Store(key, type, std::move(text));
  // Appended elements carry no search flag.
  Find(key)->hasSearchFlag = false;
}

void plistDict::AppendContainer(bool array) {
  if (!CheckArray()) return;
  indexOf = count();
  const std::string key = std::to_string(indexOf);
  Entry& e = Ensure(key);
  e.type = array ? "array" : "dict";
  e.hasValue = false;
  e.value.clear();
  NewChild(key, array);
}

void plistDict::AppendInteger(std::int32_t n) { AppendElement("integer", std::to_string(n)); }

void plistDict::AppendDouble(double x) { AppendElement("real", plistnum::ShortestText(x)); }

void plistDict::AppendString(std::string_view text) { AppendElement("string", std::string(text)); }

void plistDict::AppendData(std::string_view text) { AppendElement("data", std::string(text)); }

void plistDict::AppendBoolean(bool b) { AppendElement("boolean", b ? "true" : "false"); }

void plistDict::AppendDict() { AppendContainer(false); }

void plistDict::AppendArray() { AppendContainer(true); }
