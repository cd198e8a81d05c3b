#pragma once
// What the fuzz targets share: fake services (no dialogs, folders in a private temporary
// folder) and writing an input to a file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/fakes.h"

namespace fuzzsupport {

inline platform::FakeServices& Services() {
  static platform::FakeServices* fakes = new platform::FakeServices;
  return *fakes;
}

inline void WriteFile(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzzsupport
