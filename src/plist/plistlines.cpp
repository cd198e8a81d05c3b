#include "plist/plistlines.h"

#include "plist/keyfold.h"

std::string_view PlistLineReader::ReadLine() {
  if (AtEnd()) return {};
  const size_t start = pos_;
  size_t stop = start;
  while (stop < text_.size() && text_[stop] != '\n' && text_[stop] != '\r') ++stop;
  if (stop == text_.size()) {
    pos_ = stop;
    return text_.substr(start);
  }
  pos_ = stop + 1;
  if (text_[stop] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  return text_.substr(start, stop - start);
}

PlistRootLine ReadHeaderLines(PlistLineReader& in, std::vector<std::string>& headers) {
  while (!in.AtEnd()) {
    const std::string_view line = in.ReadLine();
    if (plistkeys::Same(line, "<dict/>")) {
      headers.emplace_back("<dict>");
      return PlistRootLine::EmptyDict;
    }
    headers.emplace_back(line);
    if (plistkeys::Same(line, "<dict>")) return PlistRootLine::Dict;
  }
  return PlistRootLine::None;
}
