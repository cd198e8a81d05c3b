#pragma once
// A bundle of life tables for a test: the fakes' resources point at a fresh folder whose
// "LifeTables" folder holds the files the test writes; everything is removed at the end.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/fakes.h"

class LifeTableFolder {
public:
  explicit LifeTableFolder(platform::FakeServices& fakes) : root_(fakes.folders.root) {
    fakes.folders.resources = root_ / "Resources";
    std::filesystem::create_directories(Folder());
  }
  ~LifeTableFolder() {
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }
  std::filesystem::path Folder() const { return root_ / "Resources" / "LifeTables"; }
  void Write(const std::string& name, const std::string& content) const {
    std::ofstream(Folder() / name, std::ios::binary) << content;
  }
  void Remove(const std::string& name) const { std::filesystem::remove(Folder() / name); }

private:
  std::filesystem::path root_;
};
