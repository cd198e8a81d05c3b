#pragma once
// A reader of the resource-fork format of the older preferences file: a 16-byte header (offsets
// and lengths of the data and of the map), the map with its type list and reference lists, and
// the data area where each resource is a 4-byte length followed by its bytes. Every number is
// big-endian. This platform keeps no resource forks, so the fork's bytes are read from a plain
// file by the caller.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ResourceFork {
public:
  enum class Fetch { Found, Absent, Failed };

  // Takes the fork's bytes and checks its header and map; false when they are no resource fork.
  bool Open(std::string bytes);
  void Close() { bytes_.clear(); }

  // The data of resource (type, id): Found with its bytes, Absent when the fork has no such
  // resource, Failed when its reference or length points outside the fork.
  Fetch Get(std::string_view type, std::int32_t id, std::string& data) const;

private:
  std::optional<std::uint32_t> U32(size_t at) const;
  std::optional<std::uint32_t> U16(size_t at) const;
  std::string bytes_;
  std::uint32_t dataOffset_ = 0, mapOffset_ = 0, dataLength_ = 0, mapLength_ = 0;
  std::uint32_t typeList_ = 0;
};
