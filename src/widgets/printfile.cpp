#include "widgets/printfile.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <sys/stat.h>

#include "platform/services.h"
#include "plist/safefile.h"
#include "widgets/exportfile.h"

namespace fs = std::filesystem;

namespace MPrinting {

namespace {

// The end of a PDF that is read for its trailer: the offset of the cross-reference section and
// the end-of-file mark lie well inside it.
constexpr std::streamoff kTrailerBytes = 1024;

// The printout on its way to the file: shared with the worker while its bytes go to the disk.
class PrintOutput {
public:
  explicit PrintOutput(fs::path file) : file_(std::move(file)), out_(file_) {
    // A folder that takes no new file takes no printout either.
    if (!out_.IsOpen()) ExportFile::ShowNotSaved(file_, ErrorOf());
  }

  bool IsOpen() const { return out_.IsOpen(); }
  bool IsFinished() const { return finished_; }

  bool Write(const char* bytes, std::size_t size) { return out_.Write(std::string_view(bytes, size)); }

  // The wait for the disk: the bytes written out and synced, and read back as a whole PDF. Runs
  // on the worker as well.
  bool Settle() {
    if (!settled_) {
      whole_ = out_.IsOpen() && out_.SyncData() && IsWholePdf(out_.Temporary());
      // A temporary file that is gone (its folder was removed while the printout printed) is not
      // read back for that reason, not for a fault of the disk.
      struct stat st;
      if (!whole_ && !out_.Error() && ::stat(out_.Temporary().c_str(), &st) != 0)
        gone_ = {errno, std::generic_category()};
    }
    settled_ = true;
    return whole_;
  }

  bool Finish(bool complete) {
    if (finished_ || !out_.IsOpen()) return false;
    finished_ = true;
    if (!complete) {
      out_.Discard();
      return false;
    }
    // Settled, its data are on the disk already.
    if (Settle() && out_.PutInPlace(plistfiles::Sync::No)) return true;
    const std::error_code error = ErrorOf();
    out_.Discard();
    // A temporary file that could not be removed either is named.
    ExportFile::ShowNotSaved(file_, error, out_.LeftBehind());
    return false;
  }

private:
  // The system's error of the failed step, or why the temporary file is gone; a printout that is
  // not whole without either failed as a device does that loses what it was given.
  std::error_code ErrorOf() const {
    if (out_.Error()) return out_.Error();
    return gone_ ? gone_ : std::make_error_code(std::errc::io_error);
  }

  fs::path file_;
  plistfiles::SafeFileWriter out_;
  bool settled_ = false;
  bool whole_ = false;
  std::error_code gone_;
  bool finished_ = false;
};

class SafePrintFile : public PrintFile {
public:
  explicit SafePrintFile(fs::path file) : output_(std::make_shared<PrintOutput>(std::move(file))) {}

  bool IsOpen() const override { return output_->IsOpen(); }
  bool Write(const char* bytes, std::size_t size) override { return output_->Write(bytes, size); }
  bool Finish(bool complete) override { return output_->Finish(complete); }

  // The sync on the worker, the putting in place (or the alert) back on the event loop. A run
  // cancelled as the program ends takes the printout with it, and its temporary file.
  void FinishLater(bool complete, std::function<void(bool inPlace)> done) override {
    if (!complete || output_->IsFinished() || !output_->IsOpen()) {
      done(Finish(complete));
      return;
    }
    std::shared_ptr<PrintOutput> output = output_;
    platform::TheWorker().Run([output](const std::atomic<bool>&) { output->Settle(); },
                              [output, done = std::move(done)] { done(output->Finish(true)); });
  }

private:
  std::shared_ptr<PrintOutput> output_;
};

// The white-space characters of the PDF format, as a file read back may hold them: its line ends
// may be CR, LF or both, whichever program wrote it.
bool IsPdfBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0'; }

// count bytes of in from at; fewer at the end of the file.
std::string ReadAt(std::ifstream& in, std::streamoff at, std::streamoff count) {
  std::string bytes(static_cast<size_t>(count), '\0');
  in.clear();
  in.seekg(at);
  in.read(bytes.data(), count);
  bytes.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
  return bytes;
}

}  // namespace

std::unique_ptr<PrintFile> OpenPrintFile(const fs::path& file) { return std::make_unique<SafePrintFile>(file); }

bool IsWholePdf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size <= 0 || ReadAt(in, 0, 5) != "%PDF-") return false;
  const std::streamoff tailSize = std::min(size, kTrailerBytes);
  std::string tail = ReadAt(in, size - tailSize, tailSize);
  // The end-of-file mark, then nothing but blanks.
  while (!tail.empty() && IsPdfBlank(tail.back())) tail.pop_back();
  if (!tail.ends_with("%%EOF")) return false;
  tail.resize(tail.size() - 5);
  // "startxref", the offset, the mark.
  const size_t keyword = tail.rfind("startxref");
  if (keyword == std::string::npos) return false;
  size_t at = keyword + std::string_view("startxref").size();
  while (at < tail.size() && IsPdfBlank(tail[at])) ++at;
  std::streamoff offset = 0;
  const size_t digits = at;
  for (; at < tail.size() && std::isdigit(static_cast<unsigned char>(tail[at])) && offset < size; ++at)
    offset = offset * 10 + (tail[at] - '0');
  if (at == digits || offset >= size) return false;
  while (at < tail.size() && IsPdfBlank(tail[at])) ++at;
  if (at != tail.size()) return false;
  // A cross-reference table, or the object of a cross-reference stream.
  const std::string section = ReadAt(in, offset, 4);
  return section == "xref" || (!section.empty() && std::isdigit(static_cast<unsigned char>(section[0])));
}

}  // namespace MPrinting
