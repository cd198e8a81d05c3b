// The property-list writer: a node's entries as lines, one element or key per line, indented by
// TABs, keys and values with "&", "<" and ">" encoded. What it writes is what the reader reads.
// Element names are the property-list types only: a value of a type met in a file that is none
// of them is written as a string.
// A value holding line breaks keeps them inside its one element line; the reader joins such
// lines again with CR, the line separator of the system's texts.
#include <string>

#include "platform/services.h"
#include "plist/plistdict.h"
#include "plist/plistlines.h"
#include "plist/xmlentities.h"

using plistkeys::Same;

namespace {

// The element of a plain value: its type when that is a property-list type, else "string", so
// that a tag read from a damaged file never becomes an element name.
std::string_view ValueElement(std::string_view type) {
  for (std::string_view known : {"string", "integer", "real", "date"})
    if (Same(type, known)) return known;
  return "string";
}

}  // namespace

std::string plistDict::BracketsToCode(std::string_view text) { return plistxml::Encode(text); }

void plistDict::Write(PlistLineWriter& stream, std::int32_t level) const { WriteLines(stream, level, false); }

void plistDict::WriteLines(PlistLineWriter& out, std::int32_t level, bool dump) const {
  const int tabs = level > 0 ? level : 0;
  for (const Entry& e : entries_) {
    if (!isArray) {
      out.WriteIndented(tabs, "<key>", plistxml::Encode(e.key), "</key>");
      if (dump) out.WriteIndented(tabs, e.hasSearchFlag ? "<search/>" : "<nosearch/>");
    }
    const bool dict = Same(e.type, "dict");
    if (dict || Same(e.type, "array")) {
      const char* element = dict ? "dict" : "array";
      if (const auto* found = ChildIndexes(e.key)) {
        for (std::int32_t i : *found) {
          const plistDict& node = *children_[static_cast<size_t>(i)];
          if (node.count() == 0) {
            out.WriteIndented(tabs, "<", element, "/>");
          } else {
            out.WriteIndented(tabs, "<", element, ">");
            node.WriteLines(out, level + 1, dump);
            out.WriteIndented(tabs, "</", element, ">");
          }
        }
      }
      continue;
    }
    const std::string value = plistxml::Encode(e.value);
    if (Same(e.type, "data")) {
      out.WriteIndented(tabs, "<data>");
      out.WriteIndented(tabs, value);
      out.WriteIndented(tabs, "</data>");
    } else if (Same(e.type, "boolean")) {
      out.WriteIndented(tabs, e.value == "true" ? "<true/>" : "<false/>");
    } else {
      const std::string_view element = ValueElement(e.type);
      out.WriteIndented(tabs, "<", element, ">", value, "</", element, ">");
    }
  }
}

void plistDict::Dump(std::int32_t level) const {
  PlistLineWriter out('\n');
  WriteLines(out, level, true);
  platform::Clipboard& clipboard = platform::TheClipboard();
  clipboard.SetText(clipboard.Text() + out.Text());
}
