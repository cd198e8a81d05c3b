#pragma once
// The PDF file a printout is printed into (the file the print dialog chose). The printing engine
// hands the file its bytes; they go to a temporary file beside it, and the printout takes the
// file's place only when the job printed every page, every write succeeded and what was written
// reads as a whole PDF: an engine that does not tell a failed write (a disk that fills halfway)
// leaves an earlier file of the name as it was. A printout that cannot be put in place removes
// its temporary file and tells the user so, with the file, its folder and the reason, in the
// alert of a failed export.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>

namespace MPrinting {

class PrintFile {
public:
  virtual ~PrintFile() = default;
  // Whether the printout can be written: false when no temporary file could be made, after the
  // alert that says why.
  virtual bool IsOpen() const = 0;
  // Adds the next bytes of the printout; false once a write failed.
  virtual bool Write(const char* bytes, std::size_t size) = 0;
  // Ends the printout. complete: the job printed every page; the printout then takes the file's
  // place, or the alert says why it could not. Otherwise (a cancelled job) the temporary file
  // is removed without a word. Whether the file is in place.
  virtual bool Finish(bool complete) = 0;
  // Ends the printout as Finish does, without the window's thread waiting for the disk: done gets
  // whether the file is in place, on the event loop (after the alert, if any). Meanwhile nothing
  // else uses the print file; it may go before done.
  virtual void FinishLater(bool complete, std::function<void(bool inPlace)> done) = 0;
};

// The print file for file (followed through its symbolic links, as a safe save follows them).
std::unique_ptr<PrintFile> OpenPrintFile(const std::filesystem::path& file);

// Whether file reads as a whole PDF: its header first, and at its end the offset of its
// cross-reference section, which lies inside the file and starts there, and the end-of-file
// mark. A file cut short after its header fails.
bool IsWholePdf(const std::filesystem::path& file);

}  // namespace MPrinting
