#include "plist/plist.h"

#include <new>
#include <system_error>

#include "base/utf8.h"
#include "platform/services.h"
#include "plist/bplist.h"
#include "plist/plistdocument.h"
#include "plist/plistlines.h"
#include "plist/safefile.h"

namespace fs = std::filesystem;

const std::vector<std::string>& plist::StandardHeaders() {
  static const std::vector<std::string> lines = {
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
      "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">",
      "<plist version=\"1.0\">",
      "<dict>",
  };
  return lines;
}

plist::plist(const fs::path& file) { Load(file, std::nullopt); }

plist::plist(const fs::path& file, const fs::path& fallback) { Load(file, fallback); }

void plist::SetFailure(const std::string& message) {
  error = true;
  errorMessage = message;
}

void plist::Load(const fs::path& file, const std::optional<fs::path>& fallback) {
  try {
    Read(file, fallback);
  } catch (const std::bad_alloc&) {
    root.Reset();
    std::error_code ec;
    SetFailure(fs::absolute(file, ec).string() + " could not be read: out of memory");
    unreadable_ = true;
    readError_ = std::make_error_code(std::errc::not_enough_memory);
    headers = StandardHeaders();
    opensPlist_ = true;
    root.Load(nullptr, "root", false, nullptr, this, false);
  }
}

void plist::Read(const fs::path& file, const std::optional<fs::path>& fallback) {
  root.Reset();
  unreadable_ = false;
  refusal_.clear();
  readError_.clear();
  setAsideAs_.clear();
  opensPlist_ = true;
  savePath = file;
  std::error_code ec;
  fs::path readPath = file;
  if (!fs::exists(file, ec) && fallback) readPath = *fallback;

  auto emptyRoot = [this] {
    headers.insert(headers.end(), StandardHeaders().begin(), StandardHeaders().end());
    root.Load(nullptr, "root", false, nullptr, this, false);
  };

  if (!fs::exists(readPath, ec)) {
    SetFailure(fs::absolute(readPath, ec).string() + " does not exist");
    emptyRoot();
    return;
  }

  std::string bytes;
  std::error_code readError;
  if (!plistfiles::ReadFile(readPath, kMaxFileBytes, bytes, readError)) {
    const std::string why = readError == plistfiles::FileRefusal::TooLarge
                                ? "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB"
                                : readError.message();
    SetFailure(fs::absolute(readPath, ec).string() + " could not be read: " + why);
    unreadable_ = true;
    readError_ = readError;
    if (plistfiles::IsNoRegularFile(readError) && readPath == file) refusal_ = readError;
    emptyRoot();
    return;
  }

  if (bplist::IsBinary(bytes)) {
    isBinary = true;
    org = file;
    const fs::path copy = readPath.parent_path() / (readPath.filename().string() + " temp");
    savePath = copy;
    std::string xml, reason;
    const bool converted = bplist::ToXml(bytes, xml, reason);
    if (!converted || plistfiles::WriteFileSafely(copy, xml, reason) != plistfiles::WriteResult::Written) {
      SetFailure(fs::absolute(readPath).string() + " could not be converted: " + reason);
      unreadable_ = true;
      emptyRoot();
      return;
    }
    bytes = std::move(xml);
  }

  // Text that is not UTF-8 could neither be shown nor written back into a well-formed file.
  if (!platform::utf8::IsValid(bytes)) bytes = platform::utf8::Repaired(bytes);
  switch (ReadPlistText(bytes, root, this, headers, opensPlist_)) {
    case PlistText::Read: break;
    case PlistText::Incomplete: SetIncomplete(readPath); break;
    case PlistText::NotAPlist:
      SetFailure("Not a plist file");
      unreadable_ = true;
      break;
  }
}

void plist::SetIncomplete(const fs::path& readPath) {
  std::error_code ec;
  SetFailure(fs::absolute(readPath, ec).string() + " could not be read: the property list is incomplete");
  unreadable_ = true;
  root.Reset();
  root.Load(nullptr, "root", false, nullptr, this, false);
}

fs::path plist::TargetFile() const {
  if (refusal_) return savePath;
  return plistfiles::LinkTarget(isBinary ? org : savePath);
}

fs::path plist::AsideName() const { return plistfiles::FreeNameBeside(TargetFile(), ".unreadable"); }

bool plist::Save(bool cleanup) {
  const bool saved = WriteTree();
  if (cleanup) Cleanup();
  return saved;
}

bool plist::SetAside() {
  if (!unreadable_) return true;
  saveError_.clear();
  std::error_code ec;
  if (refusal_) {
    // The name leads to a folder, a pipe, a socket or a device, which the program never moves: a
    // symbolic link is set aside itself, and a name that is such a thing keeps the file unsaved
    // until the user moves it away, when the name takes a new file.
    if (fs::is_symlink(savePath, ec)) return RenameAside(savePath);
    if (plistfiles::RefusedForReplacing(savePath)) {
      saveError_ = refusal_;
      SetFailure("Could not save over " + savePath.string() + ": " + refusal_.message());
      return false;
    }
    headers = StandardHeaders();
    opensPlist_ = true;
    unreadable_ = false;
    return true;
  }
  // A file kept as a symbolic link is set aside where the link leads, and written there.
  const fs::path target = TargetFile();
  if (fs::exists(target, ec) || fs::is_symlink(target, ec)) return RenameAside(target);
  headers = StandardHeaders();
  opensPlist_ = true;
  unreadable_ = false;
  return true;
}

bool plist::RenameAside(const fs::path& file) {
  const fs::path aside = plistfiles::FreeNameBeside(file, ".unreadable");
  if (const std::error_code ec = plistfiles::SetAside(file, aside)) {
    saveError_ = ec;
    SetFailure("Could not set aside " + file.string() + ": " + ec.message());
    return false;
  }
  setAsideAs_ = aside;
  headers = StandardHeaders();
  opensPlist_ = true;
  unreadable_ = false;
  return true;
}

int plist::SystemError() const { return plistfiles::SystemErrorNumber(saveError_); }

bool plist::WriteTree() {
  saveError_.clear();
  if (!SetAside()) return false;

  PlistLineWriter out;
  for (const std::string& line : headers) out.WriteLine(line);
  root.Write(out, 1);
  out.WriteLine("</dict>");
  if (opensPlist_) out.WriteLine("</plist>");

  std::string reason, binary;
  if (isBinary && !bplist::FromXml(out.Text(), binary, reason)) {
    SetFailure("Could not convert file to binary: " + reason);
    return false;
  }
  // What the next start would refuse to read is not written: the old file stays.
  if ((isBinary ? binary.size() : out.Text().size()) > kMaxFileBytes) {
    saveError_ = plistfiles::FileRefusal::TooLarge;
    SetFailure("Could not save " + savePath.string() + ": larger than " + std::to_string(kMaxFileBytes >> 20) + " MB");
    return false;
  }
  // A binary list's copy holds what its file gets.
  if (!isBinary) return Written(savePath, out.Text());
  return Written(savePath, binary) && Written(org, binary);
}

bool plist::Written(const fs::path& file, std::string_view bytes) {
  // A file that holds these bytes already is left as it is: a save that changes nothing needs no
  // room on the disk.
  std::string held;
  std::error_code readError;
  if (plistfiles::ReadFile(file, bytes.size(), held, readError) && held == bytes) {
    saveError_.clear();
    return true;
  }
  std::string reason;
  plistfiles::WriteResult result = plistfiles::WriteFileSafely(file, bytes, reason, saveError_);
  if (result == plistfiles::WriteResult::CannotCreate && saveError_ == std::errc::no_such_file_or_directory &&
      file.has_parent_path()) {
    // The file's folder is missing (not made yet, or removed meanwhile): it is made, as start-up
    // makes it, and the reason it cannot be made is the save's.
    if (const std::error_code made = plistfiles::MakeFolder(file.parent_path()))
      saveError_ = made;
    else
      result = plistfiles::WriteFileSafely(file, bytes, reason, saveError_);
  }
  switch (result) {
    case plistfiles::WriteResult::Written: return true;
    case plistfiles::WriteResult::CannotCreate: SetFailure("Could not open file for saving"); break;
    case plistfiles::WriteResult::WriteFailed: SetFailure("Could not write file for saving: " + reason); break;
  }
  return false;
}

bool plist::SaveAsInvisible(const fs::path&, bool cleanup) { return Save(cleanup); }

void plist::Cleanup() {
  if (!isBinary) return;
  std::error_code ec;
  fs::remove(savePath, ec);
}

void plist::Dump() {
  platform::Clipboard& clipboard = platform::TheClipboard();
  std::string text;
  for (const std::string& line : headers) text += line + "\n";
  clipboard.SetText(text);
  root.Dump(1);
  clipboard.SetText(clipboard.Text() + (opensPlist_ ? "</dict>\n</plist>\n" : "</dict>\n"));
}
