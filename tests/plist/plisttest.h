#pragma once
// Helpers of the property-list tests: a temporary folder, whole-file reading and writing, and
// trees read from the lines of a body given in the test.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "plist/plist.h"
#include "plist/plistlines.h"

namespace plisttest {

namespace fs = std::filesystem;

class TempFolder {
public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "corvex-plist-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path operator/(const std::string& name) const { return path / name; }
  fs::path path;
};

inline std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteAll(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A plist owning an empty root, with no file behind it (its error state cleared).
inline std::unique_ptr<plist> EmptyTree(const TempFolder& folder) {
  auto p = std::make_unique<plist>(folder / "missing.plist");
  p->error = false;
  p->errorMessage.clear();
  return p;
}

// The root of p read from the body lines given (the root's entries, without "<dict>").
inline void ReadBody(plist& p, const std::string& body) {
  const std::string text = body + "\n</dict>\n";
  PlistLineReader in(text);
  p.root.Load(&in, "root", false, nullptr, &p, true);
}

// The lines a node writes at the level given.
inline std::string Written(const plistDict& node, int level = 1) {
  PlistLineWriter out;
  node.Write(out, level);
  return out.Text();
}

// A test with an owned, empty tree: p->root, reporting into p.
class TreeTest : public ::testing::Test {
protected:
  TempFolder folder;
  std::unique_ptr<plist> p = EmptyTree(folder);
  plistDict& root = p->root;
};

}  // namespace plisttest
