#pragma once
// Whole-file reading and safe writing. A file is never rewritten in place: the new content goes
// to a temporary file in the same folder, every write is checked, the data reach the disk, and
// only then is the temporary file renamed over the old one. A failure at any step leaves the old
// file as it was, so a crash or a full disk in the middle of a save costs the new content only.
//
// A file kept as a symbolic link is saved through the link: the temporary file is made beside
// the file the link leads to and renamed over that file, so the link stays. The temporary files
// carry a name of the program's own (".NAME.corvexsave-XXXXXX"), so that the leftovers of a
// save killed halfway can be told apart from anything else in the folder and removed. A name too
// long for that pattern within the folder's limit of a name's length gives the pattern a
// shortened copy of itself, cut at a whole UTF-8 character.
//
// Every name is followed through its links, and only a regular file is read or replaced: a
// folder, a named pipe, a socket or a device is refused at once, with a reason that says what it
// is (FileRefusal). A reader opens the name without waiting (a pipe with nobody writing would hold
// it for ever) and holds at most its limit of bytes, whatever size the system reports (a device
// reports none and never ends). A save whose name leads to such a thing replaces nothing.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace plistfiles {

// Why a file is refused although the system could open it: what its name leads to is no regular
// file, or it is larger than its reader's limit (or, for a save, than the reader of the file
// accepts); or, where a folder is wanted, a file in its place. Their codes are errors of a category
// of their own (FileRefusalCategory), beside the system's error numbers in the std::error_code that
// readers and writers report.
enum class FileRefusal { IsAFolder = 1, NotARegularFile, TooLarge, NotAFolder };
const std::error_category& FileRefusalCategory();
std::error_code make_error_code(FileRefusal refusal);
// Whether error refuses a name for what it leads to: a folder, or no regular file.
bool IsNoRegularFile(const std::error_code& error);
// The system's error number of error; 0 for a refusal and for no error.
int SystemErrorNumber(const std::error_code& error);

// A file opened for reading as every reader of a file the user or another program may have put
// in place opens it: links followed, opened without waiting, and refused unless it is a regular
// file.
class FileForReading {
public:
  explicit FileForReading(const std::filesystem::path& file);
  ~FileForReading();
  FileForReading(const FileForReading&) = delete;
  FileForReading& operator=(const FileForReading&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // Why the file could not be opened or read: a system error (ENOENT ...) or a FileRefusal.
  const std::error_code& Error() const { return error_; }
  // The size the system reports for the file opened.
  std::uintmax_t ReportedSize() const { return size_; }
  // Appends up to count bytes more to bytes (fewer at the end of the file); false on a read error.
  bool Read(std::size_t count, std::string& bytes);
  // The rest of the file in place of bytes, at most limit bytes: refused as TooLarge at once when
  // the system reports more, and as soon as more come (bytes then emptied).
  bool ReadAll(std::uintmax_t limit, std::string& bytes);

private:
  int fd_ = -1;
  std::uintmax_t size_ = 0;
  std::error_code error_;
};

// The whole file, at most limit bytes (FileForReading); false with the error when it cannot be
// read or is refused.
bool ReadFile(const std::filesystem::path& file, std::uintmax_t limit, std::string& bytes, std::error_code& error);

// What the name leads to once its links are followed, when that is no regular file and no name
// that a new file can take: a FileRefusal; no error for a regular file, a name free for a new file
// and a name the system cannot look at (the save then fails with the system's own reason).
std::error_code RefusedForReplacing(const std::filesystem::path& file);

enum class WriteResult { Written, CannotCreate, WriteFailed };

// Whether the data reach the disk before the new file takes the name. Without, the file is still
// whole or as it was when the program dies, but a failure of the system itself may leave it empty:
// only for a file the program makes again when it is missing or unreadable (the default table).
enum class Sync { BeforeRename, No };

// Replaces file by bytes as described above. The new file keeps the old one's permissions.
// On failure, reason tells the step and the system's message, and systemError (when given) the
// system's error number (0 for a refusal).
WriteResult WriteFileSafely(const std::filesystem::path& file, std::string_view bytes, std::string& reason,
                            int* systemError = nullptr, Sync sync = Sync::BeforeRename);
// The same, with the error of a failed step as a code: the system's, or the refusal of a name
// that leads to no regular file (for the reason in the user's words).
WriteResult WriteFileSafely(const std::filesystem::path& file, std::string_view bytes, std::string& reason,
                            std::error_code& error, Sync sync = Sync::BeforeRename);

// A file written a chunk at a time and put in place as WriteFileSafely puts a whole one: the
// chunks go to the temporary file, every write is checked, and the file is replaced only by
// PutInPlace after writes that all succeeded. A writer that is not put in place removes its
// temporary file.
class SafeFileWriter {
public:
  // Makes the temporary file for file; when that fails, or file leads to something that is
  // neither a regular file nor absent (RefusedForReplacing), IsOpen is false and the reason and
  // error tell why.
  explicit SafeFileWriter(const std::filesystem::path& file);
  ~SafeFileWriter();
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // Adds bytes to the file; false once a write failed, after which nothing more is written.
  bool Write(std::string_view bytes);
  // The temporary file with every byte written (its data on the disk unless sync says otherwise),
  // renamed over the file; false, the temporary file removed, when that or a write failed.
  bool PutInPlace(Sync sync = Sync::BeforeRename);
  // Every byte written so far on the disk: the buffer written out, then the system's sync of the temporary file;
  // false when either failed. May run on another thread while nothing else uses the writer; a
  // PutInPlace without sync then puts a file in place whose data are on the disk.
  bool SyncData();
  // Removes the temporary file; the file stays as it was.
  void Discard();

  // The temporary file while it exists. A library that writes only to a file it opens by name
  // may write this one (nothing else through the writer); PutInPlace then syncs and renames
  // what it wrote, and the writer's lock keeps it from being taken for a leftover meanwhile.
  const std::filesystem::path& Temporary() const { return temporary_; }
  // The error of the failed step: the system's or a refusal (none when it had neither).
  const std::error_code& Error() const { return error_; }
  // The temporary file of a save that failed, when it could not be removed either (its folder was
  // made read-only meanwhile); empty otherwise.
  const std::filesystem::path& LeftBehind() const { return leftBehind_; }
  // The system's error number of the failed step (0 when it had none) and the step with its
  // message.
  int SystemError() const { return SystemErrorNumber(error_); }
  const std::string& Reason() const { return reason_; }

private:
  // Every byte written so far in the temporary file (false when a write failed).
  bool Flush();
  bool WriteOut(std::string_view bytes);
  bool Fail(const char* step);
  // Removes the temporary file, or keeps its name in leftBehind_ when it cannot.
  void RemoveTemporary();
  std::filesystem::path file_;
  std::filesystem::path temporary_;
  std::filesystem::path leftBehind_;
  int fd_ = -1;
  std::string pending_;
  std::uintmax_t written_ = 0;
  std::error_code error_;
  std::string reason_;
};

// Makes folder, with the folders it lies in, where it is missing, as the program makes the folders
// it keeps its files in. A folder on the way that is a symbolic link (the user's or root's) to a
// folder not made yet, as a set of dotfiles kept elsewhere may leave ~/.config, is made where the
// link leads, and the link stays. None when it is a folder now; otherwise why it is not: the
// system's reason of the first folder that could not be made (a read-only disk, no permission, a
// full disk), or a file under the name of one of the folders (ENOTDIR). A save of a file whose
// folder is missing, and the lock beside the settings, tell that reason rather than that the folder
// does not exist.
std::error_code MakeFolder(const std::filesystem::path& folder);

// A name beside file that no file has yet: the file's name followed by suffix, then by suffix
// and " 2", " 3" ...
std::filesystem::path FreeNameBeside(const std::filesystem::path& file, std::string_view suffix);

// The file a path leads to once every symbolic link on the way is followed (the path itself
// when it is no link; the last link's target when it leads nowhere yet).
std::filesystem::path LinkTarget(const std::filesystem::path& file);

// Renames file to aside (a name FreeNameBeside gave): how a file that cannot be read is set
// aside before a fresh one takes its name. The system's error when the rename failed.
std::error_code SetAside(const std::filesystem::path& file, const std::filesystem::path& aside);

// While one lives, every save fails at the step given with the system's error given, as a disk
// that is full (ENOSPC at Write) or a folder that refuses writes (EACCES at Create, or at SetAside
// for the rename of SetAside above) would make it fail, and MakeFolder fails at MakeFolder (EROFS
// for a missing folder on a read-only disk); at Replace, the temporary file, once written, can be
// neither renamed over the file nor removed, as in a folder made read-only while the file was
// written (EACCES): how tests reach those failures without such a disk or folder, and whatever
// user runs them. Given a file name, only the saves of files
// of that name fail. Given a number of bytes, the writes fail only once the file holds that many,
// as on a disk that fills while the file is written.
class SaveFault {
public:
  enum class Step { Create, Write, SetAside, MakeFolder, Replace };
  SaveFault(Step step, int systemError, std::string onlyFileName = {}, std::uintmax_t bytesBefore = 0);
  ~SaveFault();
  SaveFault(const SaveFault&) = delete;
  SaveFault& operator=(const SaveFault&) = delete;

  Step step;
  int systemError;
  std::string onlyFileName;
  std::uintmax_t bytesBefore;

private:
  SaveFault* outer_;
};

// Whether a name is one of the temporary files of a save (see above).
bool IsSaveTemporary(std::string_view name);
// Removes the temporary files that interrupted saves left in folder; the number removed. A
// temporary file that a save (of this program or another) is still writing is locked by it and
// stays.
int RemoveLeftoverTemporaries(const std::filesystem::path& folder);
// The same for the saves of one file only (file as a writer finds it, its links followed): what
// every save and printout into a file does first, so that the leftovers of an earlier write of
// it that was killed halfway do not stay for good. A name shortened for the pattern is
// recognised in its shortened form.
int RemoveLeftoverTemporariesOf(const std::filesystem::path& file);
// The name of file as its temporary files carry it: the whole name, or for a name too long for
// the pattern in its folder (NAME_MAX of the folder, 255 where the system names none), its start
// cut before a whole UTF-8 character.
std::string TemporaryStem(const std::filesystem::path& file);

}  // namespace plistfiles

template <>
struct std::is_error_code_enum<plistfiles::FileRefusal> : std::true_type {};
