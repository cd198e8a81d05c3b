#pragma once
// One property-list file: constructed on a file, it reads the file into a tree of plistDict
// nodes under one root dictionary, `root`; callers read and change values through `root` and
// write the whole tree back with Save. An XML file is read whatever its line breaks and
// indentation (plistdocument.h); it is always written one element per line. The lines before
// the root dictionary are kept as they were read and written back unchanged, so a file keeps
// its own declaration lines.
//
// Only a complete file is read: an XML list cut short (the root dictionary or "</plist>" never
// closed, a value left open), one nested deeper than kPlistMaxNesting, and a file above
// kMaxFileBytes (refused before it is read) hold no property list for this object, so that no
// file is ever read in part and then written back shorter.
//
// A binary property list is read and written by way of a copy beside it, named after it with
// " temp" appended, converted to XML at load and back to binary at save (bplist.h).
//
// Failures never reach the caller as exceptions: they set `error` and `errorMessage`. A save
// replaces the file only once the new content is completely on disk (safefile.h), so a failed
// or interrupted save leaves the previous file readable. A save whose bytes the file holds already
// writes nothing, so that it needs no room on the disk; one whose folder is missing makes the
// folder first, and fails with the reason the folder cannot be made. A file that exists but holds no
// property list, or a binary list that cannot be converted, is never overwritten: loading
// leaves it alone, and SetAside, or else the first save, renames it aside (".unreadable"
// appended to its name) before the fresh tree is written with the standard header lines. While
// the rename fails, every save fails with it and the file stays as it is under its own name.
//
// A name that leads to no regular file (a folder, a named pipe, a socket, a device) is refused
// without waiting and never moved nor written through: when the name itself is a symbolic link,
// the link is set aside, so that the save writes a new file under the name; any other such name
// stays as it is, and every save of it fails with the refusal (ReadRefusal, SaveError). A save
// whose text would be larger than kMaxFileBytes fails too, so that no file is written that the
// next read refuses.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "plist/plistdict.h"

class plist {
public:
  explicit plist(const std::filesystem::path& file);
  // Reads fallback instead when file does not exist; a save still writes file.
  plist(const std::filesystem::path& file, const std::filesystem::path& fallback);
  plist(const plist&) = delete;
  plist& operator=(const plist&) = delete;

  // The largest file read; a larger one is handled as a file that cannot be read.
  static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{16} << 20;

  // The header lines of a file this object creates.
  static const std::vector<std::string>& StandardHeaders();

  plistDict root;
  bool error = false;
  std::string errorMessage;
  // The error of the last failed save: the system's, or a refusal of plistfiles::FileRefusal
  // (the name is a folder or no regular file, the text too large); none when it had neither.
  const std::error_code& SaveError() const { return saveError_; }
  // The system's error number of the last failed save; 0 when the failure had none (a refusal).
  int SystemError() const;
  // The file that Save writes: the file asked for, or for a binary list its XML copy.
  std::filesystem::path savePath;
  bool isBinary = false;
  // For a binary list, the file whose place the saved copy takes: the file asked for.
  std::filesystem::path org;
  // When set, every error a node reports is also shown in a message box.
  bool debug = false;

  void Load(const std::filesystem::path& file, const std::optional<std::filesystem::path>& fallback);
  // True when the file was written; otherwise error, errorMessage and SaveError tell why.
  bool Save(bool cleanup = false);
  // Writes as Save does; this platform has no invisible files, so file and visibility are not
  // used.
  bool SaveAsInvisible(const std::filesystem::path& file, bool cleanup = false);
  // Deletes the temporary copy of a binary list.
  void Cleanup();
  // Puts the text of the file, as a save would write it, on the clipboard (lines ended by LF,
  // a search marker after every key line): a debugging aid.
  void Dump();

  const std::vector<std::string>& Headers() const { return headers; }

  // The file read holds no property list this object could read: the tree started empty, and
  // the file is not yet set aside (SetAside, or the first save, sets it aside under the name
  // AsideName gives then).
  bool Unreadable() const { return unreadable_; }
  std::filesystem::path AsideName() const;
  // Sets the unreadable file aside now, as the first save would. False when the rename failed:
  // the file stays where it is under its own name, Unreadable stays true, and error,
  // errorMessage and SaveError tell why. True too when there was nothing to set aside.
  bool SetAside();
  // The name the unreadable file was set aside under in this object's life; empty when none was.
  const std::filesystem::path& SetAsideAs() const { return setAsideAs_; }
  // The file Save replaces: the file asked for, followed through its symbolic links; while the
  // name is refused (ReadRefusal), the name itself.
  std::filesystem::path TargetFile() const;
  // Why the file asked for was not read when its name leads to no regular file
  // (plistfiles::FileRefusal::IsAFolder, NotARegularFile), also once the link that led there is
  // set aside; none otherwise.
  const std::error_code& ReadRefusal() const { return refusal_; }
  // Why the file asked for could not be read at all: the system's error, or a refusal
  // (plistfiles::FileRefusal: TooLarge for a file above kMaxFileBytes); none when its bytes were
  // read, also when they held no property list.
  const std::error_code& ReadError() const { return readError_; }

  // Search (plistsearch.cpp): the entries whose value text contains a text (letter case
  // ignored), one per call in walk order: the entries of a node in entry order, and the whole
  // content of a dict or array entry before the next entry. Each entry returned is flagged in
  // its node and passed over by the following calls; Find starts afresh, FindNext with another
  // text too. Dict and array entries are never results; an array element is found under its
  // index text.
  bool Find(std::string_view text);
  bool FindNext(std::string_view text);
  // Sets the search flag of every entry of node and its descendants to false.
  void ClearSearch(plistDict& node);
  plistDict* foundDict = nullptr;
  std::string foundKey;
  std::string foundValue;
  std::string foundType;

protected:
  std::vector<std::string> headers;

private:
  // Walks node and its descendants to the first unflagged entry whose value ("valueSearch") or
  // key ("keySearch") contains text.
  bool ReadStructure(plistDict& node, std::string_view text, std::string_view mode);
  std::string lastSearch;
  void SetFailure(const std::string& message);
  // Load's work; it may run out of memory on a huge file, which Load then treats as a file that
  // cannot be read.
  void Read(const std::filesystem::path& file, const std::optional<std::filesystem::path>& fallback);
  bool WriteTree();
  // Renames file (the unreadable file, or the link to what is refused) aside; false, with the
  // failure set, when the rename failed.
  bool RenameAside(const std::filesystem::path& file);
  // bytes written safely to file; false, with the failure set, when that failed.
  bool Written(const std::filesystem::path& file, std::string_view bytes);
  // The file read was incomplete: the tree starts empty and the file is set aside at save.
  void SetIncomplete(const std::filesystem::path& readPath);
  // The file read held no property list (or could not be read or converted): the first save
  // renames it aside before it writes.
  bool unreadable_ = false;
  std::filesystem::path setAsideAs_;
  std::error_code refusal_;
  std::error_code readError_;
  std::error_code saveError_;
  // The header lines open a "<plist>" element, which a save closes after the root; a file read
  // without one is written back without one, so that it stays well-formed.
  bool opensPlist_ = true;
};
