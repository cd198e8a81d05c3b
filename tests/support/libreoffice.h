#pragma once
// What LibreOffice makes of exported files: the rows Calc reads from a TAB-separated file, the
// text Writer reads from a text file. The readings are recorded once, where LibreOffice is
// installed, and committed under tests/data/libreoffice/, one file per reading, named by the
// kind of reading and a hash of the file's bytes. A test that exports a file the recorded one
// does not match fails and says how to record it again:
//
//   CORVEX_RECORD_LIBREOFFICE=1 ctest -R <test>     (runs soffice headless; commit the new files)
//
// so the tests need no office suite, and a change of the exported bytes is never passed
// unnoticed.
//
//   std::vector<std::vector<std::string>> rows;
//   ASSERT_TRUE(libreoffice::SpreadsheetRows(file, rows));    // a TAB-separated text file
//   std::string text;
//   ASSERT_TRUE(libreoffice::WriterText(file, text));          // a file Writer opens
//   EXPECT_EQ(libreoffice::Lines(text), libreoffice::Lines(expected));
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testpaths.h"

namespace libreoffice {

namespace detail {

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A temporary folder with soffice's home and profile, removed when it goes.
class Scratch {
public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvex-lo-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

// Runs soffice --headless with the arguments; the converted file lands in outdir. Reports the
// program's output in a test failure when the conversion fails.
inline bool Convert(const Scratch& scratch, const std::string& arguments, const std::filesystem::path& outdir,
                    const std::filesystem::path& expected) {
  const std::string log = (scratch.path / "soffice.log").string();
  const std::string command = "HOME=" + Quoted((scratch.path / "home").string()) +
                              " soffice -env:UserInstallation=file://" + (scratch.path / "profile").string() +
                              " --headless --norestore " + arguments + " --outdir " + Quoted(outdir.string()) +
                              " > " + Quoted(log) + " 2>&1";
  const int status = std::system(command.c_str());
  if (status != 0 || !std::filesystem::exists(expected)) {
    ADD_FAILURE() << "LibreOffice did not convert (status " << status
                  << "; recording needs LibreOffice's soffice):\n" << command << "\n" << ReadAll(log);
    return false;
  }
  return true;
}

// 64-bit FNV-1a of the bytes, in hexadecimal: names a recorded reading after the file it read.
inline std::string Hash(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

// The recorded reading of `kind` for the file, or a fresh one from soffice when
// CORVEX_RECORD_LIBREOFFICE is set (then also written to the recorded folder).
template <typename Read>
bool Recorded(const std::string& kind, const std::filesystem::path& file, std::string& reading, Read read) {
  const std::filesystem::path folder = std::filesystem::path(CORVEX_TEST_DATA_DIR) / "libreoffice";
  const std::filesystem::path recorded = folder / (kind + "-" + Hash(ReadAll(file)) + ".txt");
  const char* record = std::getenv("CORVEX_RECORD_LIBREOFFICE");
  if (record != nullptr && *record != '\0') {
    if (!read(reading)) return false;
    std::filesystem::create_directories(folder);
    std::ofstream(recorded, std::ios::binary) << reading;
    return true;
  }
  if (!std::filesystem::exists(recorded)) {
    ADD_FAILURE() << "No recorded LibreOffice reading (" << kind << ") of the exported file " << file
                  << "; its bytes changed. Where LibreOffice is installed, record it with\n"
                  << "  CORVEX_RECORD_LIBREOFFICE=1 ctest -R <this test>\n"
                  << "check the new file " << recorded << " and commit it (remove the stale ones).\n"
                  << "The exported file holds:\n" << ReadAll(file);
    return false;
  }
  reading = ReadAll(recorded);
  return true;
}

}  // namespace detail

// The rows of a TAB-separated text file as LibreOffice Calc reads it: the CSV filter with TAB
// as separator, UTF-8, every column as text. Each row holds the sheet's cells up to its last
// used column (empty cells included).
inline bool SpreadsheetRows(const std::filesystem::path& file, std::vector<std::vector<std::string>>& rows) {
  std::string csvText;
  const bool read = detail::Recorded("calc", file, csvText, [&](std::string& out) {
    detail::Scratch scratch;
    const std::filesystem::path outdir = scratch.path / "out";
    // Columns 1 to 20 as text (type 2), so that no cell is read as a number or a date.
    std::string columns;
    for (int c = 1; c <= 20; ++c) columns += (c > 1 ? "/" : "") + std::to_string(c) + "/2";
    const std::string filter = "Text - txt - csv (StarCalc)";
    const std::string arguments = "--infilter=" + detail::Quoted(filter + ":9,34,76,1," + columns) +
                                  " --convert-to " + detail::Quoted("csv:" + filter + ":9,34,76,1") + " " +
                                  detail::Quoted(file.string());
    const std::filesystem::path csv = outdir / (file.stem().string() + ".csv");
    if (!detail::Convert(scratch, arguments, outdir, csv)) return false;
    out = detail::ReadAll(csv);
    return true;
  });
  if (!read) return false;
  rows.clear();
  std::istringstream in(csvText);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (size_t i = 0; i <= line.size(); ++i) {
      const char c = i < line.size() ? line[i] : '\t';
      if (quoted) {
        if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') cell += '"', ++i;
        else if (c == '"') quoted = false;
        else cell += c;
      } else if (c == '"') {
        quoted = true;
      } else if (c == '\t') {
        cells.push_back(cell);
        cell.clear();
      } else {
        cell += c;
      }
    }
    rows.push_back(cells);
  }
  return true;
}

// The text of a file as LibreOffice Writer reads it through its text import (UTF-8, CR line
// ends), saved as UTF-8 text. The import is named: Writer's own detection reads a ".doc" file of
// plain text with another filter, which loses its line breaks.
inline bool WriterText(const std::filesystem::path& file, std::string& text) {
  const bool read = detail::Recorded("writer", file, text, [&](std::string& out) {
    detail::Scratch scratch;
    const std::filesystem::path outdir = scratch.path / "out";
    const std::string arguments = "--infilter=" + detail::Quoted("Text (encoded):UTF8,CR,,") + " --convert-to " +
                                  detail::Quoted("txt:Text (encoded):UTF8") + " " + detail::Quoted(file.string());
    const std::filesystem::path txt = outdir / (file.stem().string() + ".txt");
    if (!detail::Convert(scratch, arguments, outdir, txt)) return false;
    out = detail::ReadAll(txt);
    return true;
  });
  if (!read) return false;
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return true;
}

// The lines of a text whatever its line ends (CR, LF or CR LF), without a last empty line.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(line);
      line.clear();
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += text[i];
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The cells of each line of a TAB-separated text, padded with empty cells to `width`.
inline std::vector<std::vector<std::string>> Cells(const std::string& text, size_t width) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : Lines(text)) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
      const size_t tab = line.find('\t', start);
      cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    if (cells.size() < width) cells.resize(width);
    rows.push_back(cells);
  }
  return rows;
}

}  // namespace libreoffice
