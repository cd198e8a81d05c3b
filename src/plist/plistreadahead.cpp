#include "plist/plistreadahead.h"

#include <system_error>
#include <utility>

PlistReadAhead::~PlistReadAhead() {
  if (reading_.valid()) reading_.wait();
}

void PlistReadAhead::Start(const std::filesystem::path& file) {
  if (reading_.valid()) {
    if (file == file_) return;
    reading_.wait();
  }
  file_ = file;
  try {
    reading_ = std::async(std::launch::async, [file] { return std::make_unique<plist>(file); });
  } catch (const std::system_error&) {
    reading_ = {};
  }
}

std::unique_ptr<plist> PlistReadAhead::Take(const std::filesystem::path& file) {
  if (reading_.valid()) {
    std::unique_ptr<plist> document = reading_.get();
    if (file == file_) return document;
  }
  return std::make_unique<plist>(file);
}
