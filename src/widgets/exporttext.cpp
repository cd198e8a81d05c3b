/*
 * Keeps three records of one text in step: its bytes, the runs that style them, and the values of
 * typed lines by starting offset. SetSelLine inserts through SetSelText, so plain and typed text
 * take the same path, and SetText starts all the records afresh. The runs cover the text in order
 * without gaps, and none is empty.
 */
#include "widgets/exporttext.h"

#include <algorithm>

#include "plist/safefile.h"

// The insertion style is left alone: text inserted after an emptying still takes the bold flag and
// size set last.
void ExportText::SetText(std::string text) {
  text_ = std::move(text);
  runs_.clear();
  typed_.clear();
  tableStart_.reset();
  if (!text_.empty()) runs_.push_back({0, text_.size(), false, kOwnSize});
  insertion_ = text_.size();
}

void ExportText::SetSelText(std::string_view text) {
  if (text.empty()) return;
  const std::size_t at = insertion_;
  text_.insert(at, text);
  insertion_ = at + text.size();
  // A typed line that starts at or after the insertion point moves with its text; an insertion
  // at the end, the common case, moves none.
  if (insertion_ != text_.size())
    for (auto& line : typed_)
      if (line.first >= at) line.first += text.size();
  // After SetText("abc"), inserting a bold "de" adds a run at 3 of length 2. A further bold "f"
  // finds that run ending at 5, the insertion offset, and lengthens it to 3.
  if (at + text.size() == text_.size() && !runs_.empty() && runs_.back().bold == selBold_ &&
      runs_.back().size == selSize_ && runs_.back().start + runs_.back().length == at) {
    runs_.back().length += text.size();
    return;
  }
  // Split the run that holds the insertion point, shift the runs behind it, put the new run in.
  std::vector<Run> runs;
  // One insertion adds at most two runs: the new one and the second half of a split one.
  runs.reserve(runs_.size() + 2);
  bool placed = false;
  const Run inserted{at, text.size(), selBold_, selSize_};
  for (const Run& run : runs_) {
    const std::size_t end = run.start + run.length;
    if (end <= at) {
      runs.push_back(run);
    } else if (run.start >= at) {
      if (!placed) runs.push_back(inserted), placed = true;
      runs.push_back({run.start + text.size(), run.length, run.bold, run.size});
    } else {
      runs.push_back({run.start, at - run.start, run.bold, run.size});
      runs.push_back(inserted);
      placed = true;
      runs.push_back({at + text.size(), end - at, run.bold, run.size});
    }
  }
  // Reached with nothing placed when all runs end at or before the insertion point, as when
  // appending in a new style.
  if (!placed) runs.push_back(inserted);
  runs_ = std::move(runs);
}

void ExportText::SetSelLine(const std::vector<TypedCell>& cells) {
  std::string line;
  std::vector<ExportFormats::CellValue> values;
  values.reserve(cells.size());
  for (std::size_t c = 0; c < cells.size(); ++c) {
    if (c > 0) line += '\t';
    line += cells[c].text;
    values.push_back(cells[c].value);
  }
  line += '\n';
  // Read before SetSelText, which moves the insertion point past the line.
  const std::size_t start = insertion_;
  SetSelText(line);
  if (typed_.empty() || typed_.back().first < start) {
    typed_.emplace_back(start, std::move(values));
    return;
  }
  auto place = typed_.begin();
  while (place != typed_.end() && place->first < start) ++place;
  typed_.insert(place, {start, std::move(values)});
}

// The pointer goes into typed_, so it holds only until the next insertion or SetText. The binary
// search relies on typed_ being sorted by offset.
const std::vector<ExportFormats::CellValue>* ExportText::TypedLineAt(std::size_t start) const {
  const auto found = std::lower_bound(typed_.begin(), typed_.end(), start,
                                      [](const auto& line, std::size_t at) { return line.first < at; });
  return found != typed_.end() && found->first == start ? &found->second : nullptr;
}

std::vector<ExportText::Run> ExportText::Runs() const {
  std::vector<Run> merged;
  for (const Run& run : runs_) {
    if (!merged.empty() && merged.back().bold == run.bold && merged.back().size == run.size)
      merged.back().length += run.length;
    else
      merged.push_back(run);
  }
  return merged;
}

bool ExportText::Save(const std::filesystem::path& file, bool) {
  // The reason for a failure is dropped here; callers learn only that the file was not written.
  std::string reason;
  return plistfiles::WriteFileSafely(file, text_, reason) == plistfiles::WriteResult::Written;
}
