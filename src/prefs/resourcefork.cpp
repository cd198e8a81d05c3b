#include "prefs/resourcefork.h"

#include <utility>

namespace {

// Map layout: the 16-byte copy of the header, 4 bytes of handle, 2 of file reference and 2 of
// attributes come before the offsets of the type list and of the name list.
constexpr size_t kTypeListOffsetInMap = 24;
constexpr size_t kTypeEntrySize = 8;
constexpr size_t kReferenceSize = 12;

}  // namespace

std::optional<std::uint32_t> ResourceFork::U32(size_t at) const {
  if (at > bytes_.size() || bytes_.size() - at < 4) return std::nullopt;
  std::uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes_[at + i]);
  return v;
}

std::optional<std::uint32_t> ResourceFork::U16(size_t at) const {
  if (at > bytes_.size() || bytes_.size() - at < 2) return std::nullopt;
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at])) << 8) |
         static_cast<unsigned char>(bytes_[at + 1]);
}

bool ResourceFork::Open(std::string bytes) {
  bytes_ = std::move(bytes);
  auto d = U32(0), m = U32(4), dl = U32(8), ml = U32(12);
  if (!d || !m || !dl || !ml) return false;
  dataOffset_ = *d, mapOffset_ = *m, dataLength_ = *dl, mapLength_ = *ml;
  const std::uint64_t size = bytes_.size();
  if (std::uint64_t{dataOffset_} + dataLength_ > size || std::uint64_t{mapOffset_} + mapLength_ > size) return false;
  auto typeList = U16(mapOffset_ + kTypeListOffsetInMap);
  if (!typeList || *typeList + std::uint64_t{2} > mapLength_) return false;
  typeList_ = mapOffset_ + *typeList;
  return true;
}

ResourceFork::Fetch ResourceFork::Get(std::string_view type, std::int32_t id, std::string& data) const {
  data.clear();
  auto typeCount = U16(typeList_);
  if (!typeCount) return Fetch::Failed;
  // The fork stores the number of types less one; 0xFFFF is an empty list.
  const std::uint32_t types = (*typeCount + 1) & 0xFFFF;
  for (std::uint32_t t = 0; t < types; ++t) {
    const size_t entry = typeList_ + 2 + t * kTypeEntrySize;
    if (entry + kTypeEntrySize > bytes_.size()) return Fetch::Failed;
    if (std::string_view(bytes_).substr(entry, 4) != type) continue;
    const std::uint32_t count = (*U16(entry + 4) + 1) & 0xFFFF;
    const size_t refs = typeList_ + *U16(entry + 6);
    for (std::uint32_t r = 0; r < count; ++r) {
      const size_t ref = refs + r * kReferenceSize;
      if (ref + kReferenceSize > bytes_.size()) return Fetch::Failed;
      const auto refId = static_cast<std::int16_t>(*U16(ref));
      if (refId != id) continue;
      const std::uint32_t offset = *U32(ref + 4) & 0x00FFFFFF;
      const std::uint64_t at = std::uint64_t{dataOffset_} + offset;
      if (at + 4 > std::uint64_t{dataOffset_} + dataLength_) return Fetch::Failed;
      const std::uint32_t length = *U32(static_cast<size_t>(at));
      if (at + 4 + length > std::uint64_t{dataOffset_} + dataLength_) return Fetch::Failed;
      data = bytes_.substr(static_cast<size_t>(at + 4), length);
      return Fetch::Found;
    }
    return Fetch::Absent;
  }
  return Fetch::Absent;
}
