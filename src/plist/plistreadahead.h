#pragma once
// A property-list file read on a thread of its own while the program goes on with other work:
// start-up reads the bundle's largest lists this way while the toolkit sets itself up and the
// main window is built. What is taken is the document that reading the file then would give;
// the bundle's files do not change while the program runs.
#include <filesystem>
#include <future>
#include <memory>

#include "plist/plist.h"

class PlistReadAhead {
public:
  PlistReadAhead() = default;
  // A reading not taken is waited for: the thread never outlives its document.
  ~PlistReadAhead();
  PlistReadAhead(const PlistReadAhead&) = delete;
  PlistReadAhead& operator=(const PlistReadAhead&) = delete;

  // Starts reading file; without a thread to read on, the file is read when taken. A reading of
  // the same file under way is kept; one of another file is waited for and dropped.
  void Start(const std::filesystem::path& file);
  // The document of file: the one read ahead when file is the one started (waiting for it to be
  // read), else one read now. A reading is taken once.
  std::unique_ptr<plist> Take(const std::filesystem::path& file);

private:
  std::filesystem::path file_;
  std::future<std::unique_ptr<plist>> reading_;
};
