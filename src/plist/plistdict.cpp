/*
 * Keeps one tree node's entries in stored order beside two lookup aids: entryIndex_ leads from a
 * key to its entry's position, childIndex_ from a name to child positions. A dict or array entry
 * finds its node in children_ by name alone, since the two lists are numbered separately. Lookups
 * go through EntryPosition and ChildIndexes, additions through Ensure and NewChild. Removals shift
 * positions, so they rebuild the entry index at once and mark the child index stale for the next
 * lookup to rebuild. Errors go to the plist that rootClass points to.
 */
#include "plist/plistdict.h"

#include <charconv>

#include "platform/services.h"
#include "plist/plist.h"

using plistkeys::Same;

plistDict::plistDict() = default;
plistDict::~plistDict() = default;

std::int32_t plistDict::EntryPosition(std::string_view key) const {
  // The index holds positions and the lambda supplies the key standing at one, so after an erase
  // or a renamed key the index must be rebuilt before the next lookup.
  return entryIndex_.Find(key,
                          [this](std::int32_t i) -> std::string_view { return entries_[static_cast<size_t>(i)].key; });
}

plistDict::Entry* plistDict::Find(std::string_view key) {
  const std::int32_t i = EntryPosition(key);
  return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)];
}

const plistDict::Entry* plistDict::Find(std::string_view key) const {
  const std::int32_t i = EntryPosition(key);
  return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)];
}

// The reference lasts only until another entry is added or erased, since entries_ may move its
// elements. A new entry has an empty type and no value or search flag; the caller fills in what it
// needs.
plistDict::Entry& plistDict::Ensure(std::string_view key) {
  if (Entry* e = Find(key)) return *e;
  entries_.push_back(Entry{std::string(key), {}, {}, false, false, false});
  entryIndex_.Add(key, static_cast<std::int32_t>(entries_.size() - 1));
  return entries_.back();
}

void plistDict::Store(std::string_view key, std::string_view type, std::string text) {
  Entry& e = Ensure(key);
  e.type = std::string(type);
  e.value = std::move(text);
  e.hasValue = true;
  // Set on an overwrite too, so a mark left by a search on the old value does not pass to the new
  // one.
  e.hasSearchFlag = true;
  e.searched = false;
}

void plistDict::RebuildEntryIndex() {
  entryIndex_.Clear();
  entryIndex_.Reserve(entries_.size());
  for (size_t i = 0; i < entries_.size(); ++i) entryIndex_.Add(entries_[i].key, static_cast<std::int32_t>(i));
}

void plistDict::ClearEntries() {
  entries_.clear();
  entryIndex_.Clear();
}

// Positions are pushed in child order, so the front of a list is the first child of that name and
// the back the last. The pointer must not be used after the next rebuild.
const std::vector<std::int32_t>* plistDict::ChildIndexes(std::string_view key) const {
  if (childIndexStale_) {
    childIndex_.clear();
    for (size_t i = 0; i < childrenNames_.size(); ++i)
      childIndex_[childrenNames_[i]].push_back(static_cast<std::int32_t>(i));
    childIndexStale_ = false;
  }
  auto it = childIndex_.find(key);
  return it == childIndex_.end() ? nullptr : &it->second;
}

std::int32_t plistDict::ChildIndex(std::string_view key) const {
  const auto* found = ChildIndexes(key);
  return found ? found->front() : -1;
}

plistDict& plistDict::NewChild(std::string_view key, bool array) {
  auto node = std::make_unique<plistDict>();
  node->name = std::string(key);
  node->isArray = array;
  node->parent = this;
  node->rootClass = rootClass;
  children_.push_back(std::move(node));
  childrenNames_.emplace_back(key);
  // A current index is extended in place; a stale one is left alone, because its rebuild reads
  // childrenNames_, this child included.
  if (!childIndexStale_) childIndex_[childrenNames_.back()].push_back(static_cast<std::int32_t>(children_.size() - 1));
  return *children_.back();
}

// Destroys the node with everything below it, so references into that subtree end here. Both lists
// are erased at the same position to stay parallel.
void plistDict::RemoveChildAt(std::int32_t i) {
  children_.erase(children_.begin() + i);
  childrenNames_.erase(childrenNames_.begin() + i);
  childIndexStale_ = true;
}

const plistDict* plistDict::ChildNamed(std::string_view key) const {
  const std::int32_t i = ChildIndex(key);
  return i < 0 ? nullptr : children_[static_cast<size_t>(i)].get();
}

void plistDict::Reset() {
  ClearEntries();
  children_.clear();
  childrenNames_.clear();
  childIndex_.clear();
  // An empty map matches an empty child list, so no rebuild is due.
  childIndexStale_ = false;
  detached_.reset();
  name.clear();
  path.clear();
  indexOf = -1;
  isArray = false;
  parent = nullptr;
  rootClass = nullptr;
  currentIndex = 0;
  eof = false;
}

bool plistDict::Exists(std::string_view key) const { return Find(key) != nullptr; }

void plistDict::AddChild(std::string_view key) {
  SetError(false, "");
  if (Exists(key)) {
    SetError(true, "Child exists: " + std::string(key) + " already exists");
    return;
  }
  Entry& e = Ensure(key);
  e.type = "dict";
  e.hasSearchFlag = true;
  e.searched = false;
  NewChild(key, false);
}

// Looks the child up, adds it, then looks again; the second lookup fails when AddChild refused the
// key. An existing child is returned with the error state untouched. Each detached node replaces
// the one handed out before, ending references to it.
plistDict& plistDict::child(std::string_view key) {
  if (std::int32_t i = ChildIndex(key); i >= 0) return *children_[static_cast<size_t>(i)];
  AddChild(key);
  if (std::int32_t i = ChildIndex(key); i >= 0) return *children_[static_cast<size_t>(i)];
  // The key holds a plain value: hand out an empty node outside the tree, so that callers that
  // go on reading from it get their defaults and nothing reaches the file.
  detached_ = std::make_unique<plistDict>();
  detached_->name = std::string(key);
  detached_->rootClass = rootClass;
  return *detached_;
}

plistDict* plistDict::index(std::int32_t n) {
  const std::int32_t i = ChildIndex(std::to_string(n));
  return i < 0 ? nullptr : children_[static_cast<size_t>(i)].get();
}

void plistDict::Remove(std::string_view key) {
  std::int32_t n = 0;
  const char* first = key.data();
  const char* last = key.data() + key.size();
  if (!key.empty()) {
    auto [ptr, ec] = std::from_chars(first, last, n);
    // The whole text must be read and fit 32 bits: "12" and "-1" go to Remove(n), while "12a" and
    // "99999999999" are removed as keys.
    if (ec == std::errc() && ptr == last) {
      Remove(n);
      return;
    }
  }
  RemoveKeyed(key);
}

void plistDict::RemoveKeyed(std::string_view keyText) {
  const std::string key(keyText);  // keyText may be the entry's own key, erased below
  const std::int32_t position = EntryPosition(key);
  if (position < 0) return;
  entries_.erase(entries_.begin() + position);
  RebuildEntryIndex();
  if (const auto* found = ChildIndexes(key)) RemoveChildAt(found->back());
}

void plistDict::Remove(std::int32_t n) {
  if (!CheckArray()) return;
  // Taken before the erase, so that the old last element is still among those shifted.
  const std::int32_t last = count() - 1;
  if (n < 0 || n > last) {
    SetError(true, "Subscript out of range");
    return;
  }
  const std::string removed = std::to_string(n);
  // The element goes before the shift, so its number is free when the next one takes it. No entry
  // lookup may come between this erase and the rebuild at the end.
  if (const std::int32_t position = EntryPosition(removed); position >= 0) entries_.erase(entries_.begin() + position);
  if (const std::int32_t c = ChildIndex(removed); c >= 0) RemoveChildAt(c);
  // Every later element moves down by one, in one pass over the entries and the children.
  auto shifted = [n, last](const std::string& key, std::string& to) {
    std::int32_t k = 0;
    auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), k);
    // With n = 1 and last = 3, "2" becomes "1" and "3" becomes "2", while "0", "4" and the
    // non-canonical "03" stay.
    if (ec != std::errc() || ptr != key.data() + key.size() || k <= n || k > last || key != std::to_string(k))
      return false;
    to = std::to_string(k - 1);
    return true;
  };
  std::string to;
  for (Entry& e : entries_)
    if (shifted(e.key, to)) e.key = to;
  for (size_t c = 0; c < childrenNames_.size(); ++c)
    if (shifted(childrenNames_[c], to)) {
      childrenNames_[c] = to;
      children_[c]->name = to;
    }
  // The names changed in place, so the map still files the children under their old ones.
  childIndexStale_ = true;
  RebuildEntryIndex();
}

void plistDict::MoveFirst() {
  currentIndex = 0;
  eof = false;
}

// With three entries, a step from position 2 gives 3, so the cursor returns to 0 and eof is set. A
// loop must end on eof, since the position simply starts over.
void plistDict::MoveNext() {
  ++currentIndex;
  if (currentIndex > count() - 1) {
    currentIndex = 0;
    eof = true;
  }
}

// Leaves eof as it was. An empty node gives -1, which CurrentKey turns into 0 with eof set.
void plistDict::MoveLast() { currentIndex = count() - 1; }

std::string plistDict::CurrentKey() {
  if (currentIndex < 0 || currentIndex > count() - 1) {
    eof = true;
    currentIndex = 0;
    return {};
  }
  return entries_[static_cast<size_t>(currentIndex)].key;
}

std::string plistDict::KeyAt(std::int32_t i) const {
  if (i < 0 || i >= count()) return {};
  return entries_[static_cast<size_t>(i)].key;
}

bool plistDict::HasValue(std::string_view key) const {
  const Entry* e = Find(key);
  return e && e->hasValue;
}

std::string plistDict::RawValue(std::string_view key) const {
  const Entry* e = Find(key);
  return e && e->hasValue ? e->value : std::string();
}

std::optional<bool> plistDict::SearchFlag(std::string_view key) const {
  const Entry* e = Find(key);
  // Entries that ReadXml adds through Ensure have no flag, which is distinct from a flag of false.
  if (!e || !e->hasSearchFlag) return std::nullopt;
  return e->searched;
}

void plistDict::SetSearchFlag(std::string_view key, bool flag) {
  // A missing key is ignored; no entry is added for it.
  if (Entry* e = Find(key)) {
    e->hasSearchFlag = true;
    e->searched = flag;
  }
}

void plistDict::SetError(bool flag, const std::string& message) const {
  // A call with flag false overwrites the earlier error and message, which is how AddChild clears
  // them. The alert appears only for a real error in debug mode.
  if (!rootClass) return;
  rootClass->error = flag;
  rootClass->errorMessage = message;
  if (flag && rootClass->debug) {
    platform::AlertRequest request;
    request.icon = platform::AlertRequest::Icon::Note;
    request.message = message;
    platform::Alerts().Show(request);
  }
}
