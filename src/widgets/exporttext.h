#pragma once
// The text of an export, built by appending and read back as plain text, as the styled runs the
// workbook and the document keep, and with the table it holds marked. Each character carries a
// bold flag and a size in points; the style set with SetSelBold and SetSelTextSize applies to
// the text inserted next. Text is inserted at the insertion point, which then stands after it,
// so successive insertions append. The insertion point is where the last insertion ended, or
// the start after the text was emptied.
//
// The main window, the rate-table editor and the life-table viewer each keep one: the export is
// composed into it before the save dialog opens and it is emptied after every save.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "widgets/exportvalue.h"

class ExportText {
public:
  // A stretch of text in one style; byte offsets into Text().
  struct Run {
    std::size_t start = 0;
    std::size_t length = 0;
    bool bold = false;
    double size = 0;
    bool operator==(const Run&) const = default;
  };

  // The text's own style, which SetText writes in and insertions start with: plain, 9 points.
  static constexpr double kOwnSize = 9;

  // The whole text without styles.
  const std::string& Text() const { return text_; }
  // Replaces the whole text, in the text's own style, and puts the insertion point after it
  // (at the start for the empty text).
  void SetText(std::string text);

  bool SelBold() const { return selBold_; }
  void SetSelBold(bool bold) { selBold_ = bold; }
  double SelTextSize() const { return selSize_; }
  void SetSelTextSize(double points) { selSize_ = points; }
  // Inserts text at the insertion point in the current insertion style.
  void SetSelText(std::string_view text);
  // A typed line: one cell each, its text and its value. Inserts the texts joined by TAB and
  // ended by LF, as SetSelText does, and keeps the values for the files that take values.
  struct TypedCell {
    std::string text;
    ExportFormats::CellValue value;
  };
  void SetSelLine(const std::vector<TypedCell>& cells);
  // The values of the typed line that starts at byte `start` of Text(); nullptr when the line
  // there was not typed.
  const std::vector<ExportFormats::CellValue>* TypedLineAt(std::size_t start) const;
  // The insertion point, a byte offset into Text().
  std::size_t SelStart() const { return insertion_; }

  // The styles of the text in order, neighbours of one style merged.
  std::vector<Run> Runs() const;

  // Marks the line that starts at the insertion point as the column headings of a table whose
  // rows are the lines after it, to the end of the text: the spreadsheet and word-processor
  // files show it as a table. Emptying the text drops the mark.
  void MarkTable() { tableStart_ = insertion_; }
  // Where the table's heading line starts (a byte offset into Text()); none when unmarked.
  std::optional<std::size_t> TableStart() const { return tableStart_; }

  // Writes the plain text (UTF-8, line ends as they stand) to file through a temporary file
  // renamed over it, so that a failed write leaves an existing file whole. The flag is the one
  // the callers pass (true); the plain text is written either way. True when the file was
  // written.
  bool Save(const std::filesystem::path& file, bool flag);

private:
  std::string text_;
  std::vector<Run> runs_;
  // The typed lines by the offset where each starts, in order.
  std::vector<std::pair<std::size_t, std::vector<ExportFormats::CellValue>>> typed_;
  std::size_t insertion_ = 0;
  std::optional<std::size_t> tableStart_;
  bool selBold_ = false;
  double selSize_ = kOwnSize;
};
