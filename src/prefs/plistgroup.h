#pragma once
// The dictionary that groups a file's keys ("General", "Popups" ...). A file may hold a plain
// value or an array under a group's name; the store's child lookup would then hand out a
// detached node whose values are never written, so the writers replace such an entry by a
// dictionary to keep every value they save.
#include <string_view>

#include "plist/keyfold.h"
#include "plist/plistdict.h"

namespace MPreferences {

inline plistDict& GroupForWriting(plistDict& parent, std::string_view key) {
  if (parent.Exists(key) && !plistkeys::Same(parent.GetType(key), "dict")) parent.Remove(key);
  return parent.child(key);
}

}  // namespace MPreferences
