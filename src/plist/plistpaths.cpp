// Whole entries: paths, moves, copies and renames. A copy writes every value anew through the
// setters, so a real is rewritten in the store's real-number form and a date as dates are
// written. A move removes its source only once the copy has succeeded, a move onto itself
// changes nothing, and a container is never copied into its own subtree (the copy would walk
// the entries it is adding, without end).
#include <string>

#include "plist/plistdict.h"
#include "plist/plistnumbers.h"

using plistkeys::Same;

std::string plistDict::AbsolutePath() {
  path = ":" + name;
  BuildPath(parent, path);
  return path;
}

void plistDict::BuildPath(const plistDict* node, std::string& pathText) const {
  // The root itself, and a node outside any tree, end the walk where they stand.
  for (; node; node = node->parent) {
    if (Same(node->name, "root")) {
      pathText.insert(0, ":root");
      return;
    }
    pathText.insert(0, ":" + node->name);
  }
}

void plistDict::Move(std::string_view key, plistDict* destination, bool removeSource, std::string_view newName) {
  SetError(false, "");
  if (!destination) {
    SetError(true, "Destination is nil");
    return;
  }
  MoveEntry(key, *destination, removeSource, newName);
}

void plistDict::Move(std::string_view key, plistDict* destination) { Move(key, destination, true, ""); }

void plistDict::Copy(std::string_view key, plistDict* destination) { Move(key, destination, false, ""); }

void plistDict::Rename(std::string_view key, std::string_view newName) {
  SetError(false, "");
  if (Exists(newName)) {
    SetError(true, "Key " + std::string(newName) + " already exists.");
    return;
  }
  Move(key, this, true, newName);
}

bool plistDict::CopyValue(const std::string& key, const std::string& type, plistDict& dest, const std::string& target) {
  // A plain value goes to the end of an array, or under target when the type there allows.
  const bool toArray = dest.isArray;
  if (!toArray && !Same(type, "data") && dest.CheckType(target, type) == 0) return false;
  if (Same(type, "string")) {
    const std::string v = GetString(key);
    toArray ? dest.AppendString(v) : dest.SetString(target, v);
  } else if (Same(type, "boolean")) {
    const bool v = GetBoolean(key);
    toArray ? dest.AppendBoolean(v) : dest.SetBoolean(target, v);
  } else if (Same(type, "real")) {
    const double v = GetDouble(key);
    toArray ? dest.AppendDouble(v) : dest.SetDouble(target, v);
  } else if (Same(type, "integer")) {
    // Read as a real, so that a whole number beyond 32 bits is copied as it stands.
    const double v = GetDouble(key);
    toArray ? dest.AppendElement("integer", plistnum::IntegerText(v)) : dest.SetInteger(target, v);
  } else if (Same(type, "data")) {
    const std::string v = GetString(key);
    toArray ? dest.AppendData(v) : dest.SetData(target, v);
  } else if (Same(type, "date")) {
    const std::optional<plistDate> v = GetDate(key);
    if (!v) return false;
    toArray ? dest.AppendDate(*v) : dest.SetDate(target, *v);
  } else {
    return false;  // a type this store cannot write anew
  }
  return true;
}

bool plistDict::MoveEntry(std::string_view keyText, plistDict& dest, bool removeSource, std::string_view newName) {
  const std::string key(keyText);
  if (!Exists(key)) {
    SetError(true, "Source does not exist.");
    return false;
  }
  const std::string type = GetType(key);
  const std::string target = newName.empty() ? key : std::string(newName);
  if (&dest == this && Same(target, key)) return true;

  bool copied = false;
  if (Same(type, "dict") || Same(type, "array")) {
    plistDict& source = child(key);
    for (const plistDict* n = &dest; n; n = n->parent)
      if (n == &source) {
        SetError(true, "Destination is inside " + key);
        return false;
      }
    const bool array = Same(type, "array");
    plistDict* container = nullptr;
    if (dest.isArray) {
      if (array)
        dest.AppendArray();
      else
        dest.AppendDict();
      container = dest.index(dest.indexOf);
    } else {
      // A container of that name in the destination receives the entries (the copy merges
      // into it); a plain value there refuses the copy.
      if (array)
        dest.AddArray(target);
      else
        dest.AddChild(target);
      const std::string there = dest.GetType(target);
      if (Same(there, "dict") || Same(there, "array")) container = &dest.child(target);
    }
    if (container) {
      copied = true;
      for (source.MoveFirst(); !source.eof; source.MoveNext()) {
        const std::string inner = source.CurrentKey();
        if (source.eof) break;  // an empty container
        copied = source.MoveEntry(inner, *container, false, "") && copied;
      }
    }
  } else {
    copied = CopyValue(key, type, dest, target);
  }
  if (removeSource && copied) {
    // An element leaves its array with the later ones renumbered; a dictionary entry goes by
    // its key, also when the key reads as a number (a year, say).
    if (isArray)
      Remove(key);
    else
      RemoveKeyed(key);
  }
  return copied;
}
