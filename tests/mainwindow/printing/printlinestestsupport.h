#pragma once
// The printed input lines of any calculation on a recording surface at 288 dots per inch, read
// back as rows: the left text, the middle ("P0|N0" for a notation, "P0|" for a prefix alone,
// empty for none), the right text and the line advances after the row. A row that draws only
// empty texts is an advance of its own and adds to the row before it.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "mainwindow/export/exportlinestestsupport.h"
#include "mainwindow/printing/inputlines.h"
#include "widgets/mprinting.h"
#include "widgets/mprintingfakes.h"

struct PrintedRow {
  std::string left;
  std::string middle;
  std::string right;
  std::int32_t after = 1;
  bool operator==(const PrintedRow&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const PrintedRow& r) {
  return out << "[" << r.left << " | " << r.middle << " | " << r.right << " | " << r.after << "]";
}

struct PrintLinesFixture : ExportLinesFixture {
  PrintLinesFixture() { FillNotation(); }

  // Prefix(i) "Pi" and Notation(i) "Ni" on the rows that have them.
  void FillNotation() {
    for (int k : {0, 3, 4, 5}) {
      w().Prefix(k).SetText("P" + std::to_string(k));
      w().Notation(k).SetText("N" + std::to_string(k));
    }
  }

  std::vector<PrintedRow> PrintedRows(std::int32_t id) {
    w().values->Calculation = id;
    MPrinting::PrintPage page(MPrinting::PrinterSetup{"letter", 288, 288, 2448, 3168});
    MPrinting::RecordingGraphics g;
    page.SetPrintTextProperties(g, "Lucida Grande", 9, false);
    const std::int32_t top = page.verticalPosition;
    page.MakeNewLine(1);
    const std::int32_t advance = page.verticalPosition - top;
    page.verticalPosition = top;

    PrintInputLines(w(), page, g);

    const std::int32_t scale = page.scale;
    const std::int32_t leftX = page.marginLeft * scale;
    const std::int32_t notationX = (page.middle + 1) * scale;
    const std::int32_t middleEnd = page.middle * scale;
    struct Raw {
      PrintedRow row;
      std::int32_t y;
      bool empty;
    };
    std::vector<Raw> raw;
    for (const auto& t : g.texts) {
      // Every row starts with its left text at the left margin.
      if (t.x == leftX) {
        raw.push_back({{t.text, "", "", 1}, t.y, t.text.empty()});
        continue;
      }
      if (raw.empty()) {
        raw.push_back({{"<no left>", "", t.text, 1}, t.y, false});
        continue;
      }
      Raw& r = raw.back();
      if (t.x == notationX) {
        r.row.middle += "|" + t.text;
      } else if (t.x + static_cast<std::int32_t>(t.text.size()) * t.size / 2 == middleEnd && r.row.right.empty()) {
        r.row.middle = t.text;
      } else {
        r.row.right = t.text;
      }
      r.empty = r.empty && t.text.empty();
    }
    std::vector<PrintedRow> rows;
    for (std::size_t i = 0; i < raw.size(); ++i) {
      const std::int32_t next = i + 1 < raw.size() ? raw[i + 1].y : page.verticalPosition;
      raw[i].row.after = (next - raw[i].y) / advance;
      if (raw[i].empty && !rows.empty())
        rows.back().after += raw[i].row.after;
      else
        rows.push_back(raw[i].row);
    }
    if (raw.empty()) blankAfterNothing = (page.verticalPosition - top) / advance;
    return rows;
  }

  // The advances of a calculation that printed no text at all.
  std::int32_t blankAfterNothing = 0;
};
