#pragma once
// Opens exported files in LibreOffice, headless, for tests that check what a spreadsheet or a
// word processor makes of them. Each call starts soffice with a temporary home folder and user
// profile (its first start there takes several seconds) and removes them afterwards. The
// packages libreoffice-calc-nogui and libreoffice-writer-nogui provide soffice
// (scripts/install-deps.sh installs them); without it the calls fail the test.
//
//   std::vector<std::vector<std::string>> rows;
//   ASSERT_TRUE(libreoffice::SpreadsheetRows(file, rows));    // a TAB-separated text file
//   std::string text;
//   ASSERT_TRUE(libreoffice::WriterText(file, text));          // a file Writer opens
//   EXPECT_EQ(libreoffice::Lines(text), libreoffice::Lines(expected));
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
    ADD_FAILURE() << "LibreOffice did not convert (status " << status << "; install it with "
                  << "scripts/install-deps.sh):\n" << command << "\n" << ReadAll(log);
    return false;
  }
  return true;
}

}  // namespace detail

// The rows of a TAB-separated text file as LibreOffice Calc reads it: the CSV filter with TAB
// as separator, UTF-8, every column as text. Each row holds the sheet's cells up to its last
// used column (empty cells included).
inline bool SpreadsheetRows(const std::filesystem::path& file, std::vector<std::vector<std::string>>& rows) {
  detail::Scratch scratch;
  const std::filesystem::path out = scratch.path / "out";
  // Columns 1 to 20 as text (type 2), so that no cell is read as a number or a date.
  std::string columns;
  for (int c = 1; c <= 20; ++c) columns += (c > 1 ? "/" : "") + std::to_string(c) + "/2";
  const std::string filter = "Text - txt - csv (StarCalc)";
  const std::string arguments = "--infilter=" + detail::Quoted(filter + ":9,34,76,1," + columns) +
                                " --convert-to " + detail::Quoted("csv:" + filter + ":9,34,76,1") + " " +
                                detail::Quoted(file.string());
  const std::filesystem::path csv = out / (file.stem().string() + ".csv");
  if (!detail::Convert(scratch, arguments, out, csv)) return false;
  rows.clear();
  std::istringstream in(detail::ReadAll(csv));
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
  detail::Scratch scratch;
  const std::filesystem::path out = scratch.path / "out";
  const std::string arguments = "--infilter=" + detail::Quoted("Text (encoded):UTF8,CR,,") + " --convert-to " +
                                detail::Quoted("txt:Text (encoded):UTF8") + " " + detail::Quoted(file.string());
  const std::filesystem::path txt = out / (file.stem().string() + ".txt");
  if (!detail::Convert(scratch, arguments, out, txt)) return false;
  text = detail::ReadAll(txt);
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
