#pragma once
// The text streams the property-list reader and writer work on. A whole file is held in memory:
// the preferences, values and bundle lists are small, and reading from a buffer keeps a load of
// a large list fast.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Reads one line at a time; a line ends at LF, CR or CR LF, and the ending is not part of it.
// The reader keeps a view of the text, which must outlive it.
class PlistLineReader {
public:
  explicit PlistLineReader(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ >= text_.size(); }
  // The next line; the empty text at the end of the stream.
  std::string_view ReadLine();

private:
  std::string_view text_;
  size_t pos_ = 0;
};

// Collects lines, each ended by the line end given (LF for files and the clipboard dump).
class PlistLineWriter {
public:
  explicit PlistLineWriter(char lineEnd = '\n') : end_(lineEnd) {}
  void WriteLine(std::string_view line) {
    text_.append(line);
    text_.push_back(end_);
  }
  // Appends a line made of level TABs and then the pieces given.
  template <class... Pieces>
  void WriteIndented(int level, const Pieces&... pieces) {
    if (level > 0) text_.append(static_cast<size_t>(level), '\t');
    (text_.append(pieces), ...);
    text_.push_back(end_);
  }
  const std::string& Text() const { return text_; }
  std::string Take() { return std::move(text_); }

private:
  std::string text_;
  char end_;
};

// How the root dictionary of a property-list file opens.
enum class PlistRootLine { Dict, EmptyDict, None };

// Reads the lines before the root dictionary into headers, up to and including the line
// "<dict>". A root written "<dict/>" is an empty dictionary: headers then end with the line
// "<dict>" that a save writes for it. None when neither line comes before the end of the text;
// headers then hold every line read.
PlistRootLine ReadHeaderLines(PlistLineReader& in, std::vector<std::string>& headers);
