#pragma once
// Reads an exported workbook (.xlsx) back from its package's XML, as a spreadsheet would: each
// cell's kind (number or text), its value and the number format its style gives it. The package
// is unpacked with the unzip tool; the XML is read with pugixml.
//
//   workbook::Sheet sheet;
//   ASSERT_TRUE(workbook::Read(file, sheet, error)) << error;
//   const workbook::Cell* c = sheet.At("B5");   // nullptr for an empty cell
//   EXPECT_EQ(c->kind, workbook::Cell::Number);
//   EXPECT_EQ(c->format, "#,##0.00");
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace workbook {

struct Cell {
  enum Kind { Number, Text };
  Kind kind = Text;
  std::string text;    // the text of a text cell
  double number = 0;   // the value of a numeric cell
  std::string format;  // the number format ("General" when the style gives none)
  bool bold = false;
  bool right = false;  // aligned right by its style
};

struct Sheet {
  std::string name;
  std::map<std::string, Cell> cells;  // by reference, "A1"
  int rows = 0;                       // the last row that holds a cell, counted from 1
  const Cell* At(const std::string& reference) const {
    auto found = cells.find(reference);
    return found == cells.end() ? nullptr : &found->second;
  }
  // The row whose column A holds the text; 0 when none does.
  int RowOf(const std::string& text) const {
    for (int r = 1; r <= rows; ++r) {
      const Cell* cell = At("A" + std::to_string(r));
      if (cell != nullptr && cell->kind == Cell::Text && cell->text == text) return r;
    }
    return 0;
  }
};

// "A" + row for column 0, "B" for 1 ...
inline std::string Reference(int column, int row) {
  std::string letters;
  for (int c = column + 1; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), char('A' + (c - 1) % 26));
  return letters + std::to_string(row);
}

namespace detail {

inline bool Member(const std::filesystem::path& file, const std::string& member, std::string& xml, std::string& error) {
  std::string quoted = "'";
  for (char c : file.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  const std::string command = "unzip -p " + quoted + " " + member + " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    error = "cannot run unzip";
    return false;
  }
  xml.clear();
  char chunk[4096];
  size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) xml.append(chunk, n);
  const int status = ::pclose(pipe);
  if (status != 0 || xml.empty()) {
    error = "the package has no " + member + " (unzip status " + std::to_string(status) + ")";
    return false;
  }
  return true;
}

inline bool Parse(const std::string& xml, pugi::xml_document& doc, const std::string& member, std::string& error) {
  const pugi::xml_parse_result result = doc.load_string(xml.c_str());
  if (!result) error = member + " is no XML: " + result.description();
  return static_cast<bool>(result);
}

// The number formats that spreadsheets know by their id alone.
inline std::string BuiltInFormat(int id) {
  static const std::map<int, std::string> kFormats{
      {0, "General"}, {1, "0"},      {2, "0.00"},    {3, "#,##0"}, {4, "#,##0.00"},
      {9, "0%"},      {10, "0.00%"}, {14, "m/d/yy"}, {49, "@"},
  };
  auto found = kFormats.find(id);
  return found == kFormats.end() ? "built-in " + std::to_string(id) : found->second;
}

}  // namespace detail

// The first worksheet of the workbook; false with the reason when it cannot be read.
inline bool Read(const std::filesystem::path& file, Sheet& sheet, std::string& error) {
  std::string xml;
  pugi::xml_document book, styles, strings, data;
  if (!detail::Member(file, "xl/workbook.xml", xml, error) || !detail::Parse(xml, book, "workbook.xml", error))
    return false;
  sheet.name = book.child("workbook").child("sheets").child("sheet").attribute("name").value();
  if (!detail::Member(file, "xl/styles.xml", xml, error) || !detail::Parse(xml, styles, "styles.xml", error))
    return false;
  std::map<int, std::string> formatCodes;
  for (pugi::xml_node f : styles.child("styleSheet").child("numFmts").children("numFmt"))
    formatCodes[f.attribute("numFmtId").as_int()] = f.attribute("formatCode").value();
  struct Style {
    std::string format;
    bool bold, right;
  };
  std::vector<Style> xfs;
  std::vector<bool> boldFonts;
  for (pugi::xml_node font : styles.child("styleSheet").child("fonts").children("font"))
    boldFonts.push_back(static_cast<bool>(font.child("b")));
  for (pugi::xml_node xf : styles.child("styleSheet").child("cellXfs").children("xf")) {
    const int id = xf.attribute("numFmtId").as_int();
    const auto found = formatCodes.find(id);
    const size_t font = xf.attribute("fontId").as_uint();
    xfs.push_back({found != formatCodes.end() ? found->second : detail::BuiltInFormat(id),
                   font < boldFonts.size() && boldFonts[font],
                   std::string(xf.child("alignment").attribute("horizontal").value()) == "right"});
  }
  std::vector<std::string> shared;
  if (detail::Member(file, "xl/sharedStrings.xml", xml, error)) {
    if (!detail::Parse(xml, strings, "sharedStrings.xml", error)) return false;
    for (pugi::xml_node si : strings.child("sst").children("si")) {
      // A plain string is one <t>; a string with runs has a <t> in each <r>.
      std::string text = si.child("t").text().get();
      for (pugi::xml_node r : si.children("r")) text += r.child("t").text().get();
      shared.push_back(text);
    }
  }
  error.clear();
  if (!detail::Member(file, "xl/worksheets/sheet1.xml", xml, error) || !detail::Parse(xml, data, "sheet1.xml", error))
    return false;
  for (pugi::xml_node row : data.child("worksheet").child("sheetData").children("row")) {
    for (pugi::xml_node c : row.children("c")) {
      Cell cell;
      const size_t style = c.attribute("s").as_uint();
      cell.format = style < xfs.size() ? xfs[style].format : "General";
      cell.bold = style < xfs.size() && xfs[style].bold;
      cell.right = style < xfs.size() && xfs[style].right;
      const std::string type = c.attribute("t").value();
      if (type == "s") {
        const size_t index = c.child("v").text().as_uint();
        cell.text = index < shared.size() ? shared[index] : "";
      } else if (type == "inlineStr" || type == "str") {
        cell.text = type == "str" ? c.child("v").text().get() : c.child("is").child("t").text().get();
      } else {
        cell.kind = Cell::Number;
        cell.number = c.child("v").text().as_double();
      }
      sheet.cells[c.attribute("r").value()] = cell;
    }
    sheet.rows = std::max(sheet.rows, row.attribute("r").as_int());
  }
  return true;
}

}  // namespace workbook
