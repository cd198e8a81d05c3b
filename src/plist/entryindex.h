#pragma once
// The index of a node's entries by key, letter case ignored (keyfold.h): a table of entry
// positions with open addressing. The keys stay in the entries; a slot holds a position and the
// key's hash only, so a look-up reads one compact array and compares a key only when the hashes
// agree. A node of a hundred thousand elements thus loads in time linear in its size, where a
// table of separately allocated nodes would spend most of it in cache misses.
#include <cstdint>
#include <string_view>
#include <vector>

#include "plist/keyfold.h"

namespace plistkeys {

class EntryIndex {
public:
  // The position of key; -1 when none. keyAt(position) gives the key stored at a position.
  template <class KeyAt>
  std::int32_t Find(std::string_view key, const KeyAt& keyAt) const {
    if (slots_.empty()) return -1;
    const std::uint32_t hash = Hash(key);
    for (size_t i = hash & Mask();; i = (i + 1) & Mask()) {
      const Slot& s = slots_[i];
      if (s.position < 0) return -1;
      if (s.hash == hash && Same(keyAt(s.position), key)) return s.position;
    }
  }

  // Adds a key that is not in the index yet.
  void Add(std::string_view key, std::int32_t position) {
    if (2 * (used_ + 1) > slots_.size()) Grow(2 * (used_ + 1));
    Place(Slot{Hash(key), position});
    ++used_;
  }

  void Clear() {
    slots_.clear();
    used_ = 0;
  }

  // Room for n keys without growing.
  void Reserve(size_t n) {
    if (2 * n > slots_.size()) Grow(2 * n);
  }

private:
  struct Slot {
    std::uint32_t hash = 0;
    std::int32_t position = -1;
  };

  // FoldHash with its bits mixed: the table uses the low bits, which in FoldHash depend only on
  // the low bits of the characters and would crowd keys such as "0" to "99999" together.
  static std::uint32_t Hash(std::string_view key) {
    std::uint64_t h = FoldHash{}(key);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
  }

  size_t Mask() const { return slots_.size() - 1; }

  void Place(Slot slot) {
    size_t i = slot.hash & Mask();
    while (slots_[i].position >= 0) i = (i + 1) & Mask();
    slots_[i] = slot;
  }

  // Rehashes into a power of two of at least n slots, from the hashes kept in the slots.
  void Grow(size_t n) {
    size_t size = 16;
    while (size < n) size *= 2;
    std::vector<Slot> old(size);
    old.swap(slots_);
    for (const Slot& s : old)
      if (s.position >= 0) Place(s);
  }

  std::vector<Slot> slots_;
  size_t used_ = 0;
};

}  // namespace plistkeys
