// The property-list reader of whole files. The text is cut into markup items and character
// data, never into lines, so that the layout of a file does not matter; the nesting of the
// dictionaries and arrays is followed with a list of the open nodes rather than by recursion, so
// that a file nested too deep is refused as soon as it passes the limit.
//
// What the reader takes from the items:
// - in a dictionary, a key element names the value element after it; a value element without a
//   key before it is stored under the last key seen (the empty text at first);
// - in an array, every value element is the next element, numbered from 0;
// - <dict> and <array> open child nodes, <dict/> and <array/> (or an element closed at once) are
//   empty ones; <true/> and <false/> are booleans;
// - any other element is a value of the type its name gives, kept as written: a name that is
//   none of the property-list types is kept as the entry's type;
// - element names compare without regard to letter case; attributes are passed over;
// - comments, processing instructions, declarations, character data and closing tags that
//   stand between elements are passed over.
//
// A value keeps its text as the line reader of the store's own format would: references
// decoded, lines joined by CR, each line after a line break without its leading TABs and other
// characters below code 32. A "data" value, Base64 text, is kept without any blank or line
// break. A CDATA section inside a value is taken as it stands.
//
// Older releases wrote keys unencoded and "&" as it stands, so their files may hold a "<" that
// opens no markup ("<key>old<raw</key>", "<string>1 < 2</string>"). Such a "<" is text of the
// key or value, as it was for the line reader: one followed by no name (nor by "/", "?" or "!"
// and a name, nor by "!--" or "![CDATA["), and one whose tag meets another "<" outside its
// quoted text before its ">". No well-formed file holds either, so the rule changes nothing in
// how those are read.
#include "plist/plistdocument.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "plist/plistdict.h"
#include "plist/plistlines.h"
#include "plist/xmlentities.h"

using plistkeys::Same;

// Named, so that its helpers stay apart from those of the other files of a unity build.
namespace plistdocument {
namespace {

constexpr size_t npos = std::string_view::npos;

enum class Kind {
  Text,   // character data
  Start,  // <name ...>
  Empty,  // <name .../>
  End,    // </name>
  CData,  // <![CDATA[...]]>
  Other,  // a comment, processing instruction or declaration
  Cut,    // markup that the text ends inside
};

struct Item {
  Kind kind = Kind::Cut;
  std::string_view name;  // of an element
  std::string_view body;  // of character data and of a CDATA section
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == npos; }

// Whether the character at pos can begin an XML name: a letter, "_", ":" or any character
// beyond ASCII (the first byte of its UTF-8 form).
bool StartsName(std::string_view text, size_t pos) {
  if (pos >= text.size()) return false;
  const auto c = static_cast<unsigned char>(text[pos]);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

// MarkupEnd's answer for a "<" that opens no markup.
constexpr size_t kNoMarkup = npos - 1;

// The position after the ">" that ends the markup begun at from: quoted text is passed over,
// and in a declaration a bracketed internal subset; npos when the text ends first, kNoMarkup
// when a "<" outside them comes first.
size_t MarkupEnd(std::string_view text, size_t from, bool declaration) {
  // Most tags hold no quote before their ">": found with one search for each.
  if (!declaration) {
    const size_t close = text.find_first_of("<>", from);
    if (close == npos) return npos;
    const std::string_view tag = text.substr(from, close - from);
    if (tag.find('"') == npos && tag.find('\'') == npos) return text[close] == '<' ? kNoMarkup : close + 1;
  }
  char quote = 0;
  int brackets = 0;
  for (size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '<' && quote == 0 && brackets == 0) return kNoMarkup;
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (declaration && c == '[') {
      ++brackets;
    } else if (declaration && c == ']') {
      if (brackets > 0) --brackets;
    } else if (c == '>' && brackets == 0) {
      return i + 1;
    }
  }
  return npos;
}

// The element tag that begins at pos, "<name ...>", "<name .../>" or "</name>"; pos moves past
// it. Kind::Text, with pos unchanged, when the "<" opens no tag.
Item Tag(std::string_view text, size_t& pos, bool closing) {
  Item item;
  const size_t end = MarkupEnd(text, pos + 1, false);
  if (end == kNoMarkup) {
    item.kind = Kind::Text;
    return item;
  }
  if (end == npos) return item;
  std::string_view inner = text.substr(pos + 1, end - pos - 2);
  pos = end;
  if (closing) inner.remove_prefix(1);
  const bool empty = !closing && !inner.empty() && inner.back() == '/';
  if (empty) inner.remove_suffix(1);
  size_t n = 0;
  while (n < inner.size() && !IsBlank(inner[n]) && inner[n] != '/') ++n;
  item.name = inner.substr(0, n);
  if (item.name.empty())
    item.kind = Kind::Other;
  else
    item.kind = closing ? Kind::End : empty ? Kind::Empty : Kind::Start;
  return item;
}

// The markup that begins with the "<" at pos; pos moves past it. Kind::Text, with pos
// unchanged, when the "<" opens no markup.
Item Markup(std::string_view text, size_t& pos) {
  Item item;
  const char second = pos + 1 < text.size() ? text[pos + 1] : '<';
  // An element's tag, the common case, needs none of the tests for the other kinds of markup.
  if (second != '!' && second != '?') {
    const bool closing = second == '/';
    if (!StartsName(text, closing ? pos + 2 : pos + 1)) {
      item.kind = Kind::Text;
      return item;
    }
    return Tag(text, pos, closing);
  }
  const std::string_view rest = text.substr(pos);
  auto delimited = [&](std::string_view open, std::string_view close, Kind kind) {
    const size_t end = text.find(close, pos + open.size());
    if (end == npos) return Item{};
    item.kind = kind;
    item.body = text.substr(pos + open.size(), end - pos - open.size());
    pos = end + close.size();
    return item;
  };
  if (rest.starts_with("<!--")) return delimited("<!--", "-->", Kind::Other);
  if (rest.starts_with("<![CDATA[")) return delimited("<![CDATA[", "]]>", Kind::CData);
  // A processing instruction or a declaration begins with a name: "<?xml", "<!DOCTYPE".
  if (!StartsName(text, pos + 2)) {
    item.kind = Kind::Text;
    return item;
  }
  if (second == '?') return delimited("<?", "?>", Kind::Other);

  // A declaration.
  const size_t end = MarkupEnd(text, pos + 1, true);
  if (end == kNoMarkup) {
    item.kind = Kind::Text;
    return item;
  }
  if (end == npos) return item;
  pos = end;
  item.kind = Kind::Other;
  return item;
}

// The item that begins at pos (below the end of the text); pos moves past it.
Item Next(std::string_view text, size_t& pos) {
  if (text[pos] == '<') {
    const Item markup = Markup(text, pos);
    if (markup.kind != Kind::Text) return markup;
  }
  // Character data up to the next "<" (a "<" at pos that opens no markup among it).
  Item item;
  const size_t stop = std::min(text.find('<', pos + 1), text.size());
  item.kind = Kind::Text;
  item.body = text.substr(pos, stop - pos);
  pos = stop;
  return item;
}

// The position of the first CR or LF at or after from; npos when none.
size_t LineBreak(std::string_view chars, size_t from) {
  for (size_t i = from; i < chars.size(); ++i)
    if (chars[i] == '\r' || chars[i] == '\n') return i;
  return npos;
}

// The text of a key or value element, gathered from its character data.
class ElementText {
public:
  explicit ElementText(bool data) : data_(data) {}

  void Append(std::string_view chars, bool decode) {
    if (data_) {
      // Base64 text: its blanks and line breaks are layout.
      for (char c : chars)
        if (static_cast<unsigned char>(c) > ' ') text_ += c;
      return;
    }
    size_t i = 0;
    for (;;) {
      const size_t stop = LineBreak(chars, i);
      std::string_view line = chars.substr(i, stop == npos ? npos : stop - i);
      if (atLineStart_) {
        line = plistDict::LStripNonPrintingChars(line);
        if (!line.empty()) atLineStart_ = false;
      }
      if (decode && line.find('&') != npos)
        text_ += plistxml::Decode(line);
      else
        text_.append(line);
      if (stop == npos) return;
      i = stop + 1;
      if (chars[stop] == '\r' && i < chars.size() && chars[i] == '\n') ++i;
      // A value written over several lines is kept with CR between its lines, the line break of
      // the program's texts in memory (the windows show it as a new line); the writer writes it
      // back as LF.
      text_ += '\r';
      atLineStart_ = true;
    }
  }

  std::string Take() { return std::move(text_); }

private:
  bool data_;
  bool atLineStart_ = false;
  std::string text_;
};

// Reads the content of the element named element, whose opening tag ends at pos, up to and
// including its closing tag. False when the text ends first.
bool ReadElementText(std::string_view text, size_t& pos, std::string_view element, std::string& out) {
  ElementText gathered(Same(element, "data"));
  while (pos < text.size()) {
    const Item item = Next(text, pos);
    switch (item.kind) {
      case Kind::Cut: return false;
      case Kind::Text: gathered.Append(item.body, true); break;
      case Kind::CData: gathered.Append(item.body, false); break;
      case Kind::End:
        if (Same(item.name, element)) {
          out = gathered.Take();
          return true;
        }
        break;
      case Kind::Start:
      case Kind::Empty:
      case Kind::Other: break;
    }
  }
  return false;
}

// After the root dictionary: blanks, comments and processing instructions, then "</plist>";
// the end of the text instead when no "<plist>" element was opened. What follows "</plist>" is
// not read.
bool EndsList(std::string_view text, size_t pos, bool opensPlist) {
  while (pos < text.size()) {
    const Item item = Next(text, pos);
    switch (item.kind) {
      case Kind::Text:
        if (!IsBlank(item.body)) return false;
        break;
      case Kind::Other: break;
      case Kind::End: return Same(item.name, "plist");
      default: return false;
    }
  }
  return !opensPlist;
}

// The lines before the root dictionary, as a save writes them back: a line ends at LF, CR or
// CR LF; a line of several markup items separated by blanks gives one line per item; the blanks
// before the root's opening tag on its own line are no line.
void AppendHeaderLines(std::string_view prefix, std::vector<std::string>& headers) {
  PlistLineReader in(prefix);
  const bool lastLineOpen = !prefix.empty() && prefix.back() != '\n' && prefix.back() != '\r';
  while (!in.AtEnd()) {
    const std::string_view line = in.ReadLine();
    if (in.AtEnd() && lastLineOpen && IsBlank(line)) break;
    std::vector<std::string_view> items;
    bool split = true;
    for (size_t pos = 0; pos < line.size() && split;) {
      const size_t at = pos;
      const Item item = Next(line, pos);
      if (item.kind == Kind::Cut || (item.kind == Kind::Text && !IsBlank(item.body)))
        split = false;
      else if (item.kind != Kind::Text)
        items.push_back(line.substr(at, pos - at));
    }
    if (split && items.size() > 1)
      headers.insert(headers.end(), items.begin(), items.end());
    else
      headers.emplace_back(line);
  }
}

}  // namespace
}  // namespace plistdocument

bool plistDict::ReadXml(std::string_view text, size_t& pos, const std::string& nodeName, plist* owner) {
  using namespace plistdocument;
  Reset();
  name = nodeName;
  rootClass = owner;

  // The open nodes, the root first, each with the key its next value belongs to.
  struct Open {
    plistDict* node;
    std::string key;
  };
  std::vector<Open> open{{this, {}}};
  while (pos < text.size()) {
    const Item item = Next(text, pos);
    plistDict& node = *open.back().node;
    switch (item.kind) {
      case Kind::Cut: return false;
      case Kind::End:
        if (Same(item.name, node.isArray ? "array" : "dict")) {
          open.pop_back();
          if (open.empty()) return true;
        }
        continue;
      case Kind::Text:
      case Kind::CData:
      case Kind::Other: continue;
      case Kind::Start:
      case Kind::Empty: break;
    }
    const bool empty = item.kind == Kind::Empty;
    if (Same(item.name, "key")) {
      std::string key;
      if (!empty && !ReadElementText(text, pos, item.name, key)) return false;
      if (!node.isArray) open.back().key = std::move(key);
      continue;
    }
    const std::string key = node.isArray ? std::to_string(++node.indexOf) : open.back().key;
    const bool dict = Same(item.name, "dict");
    if (dict || Same(item.name, "array")) {
      if (open.size() >= static_cast<size_t>(kPlistMaxNesting)) return false;
      Entry& e = node.Ensure(key);
      e.type = dict ? "dict" : "array";
      e.hasValue = false;
      e.value.clear();
      plistDict& child = node.NewChild(key, !dict);
      if (!empty) open.push_back({&child, {}});
      continue;
    }
    const bool isTrue = Same(item.name, "true");
    const bool boolean = isTrue || Same(item.name, "false");
    Entry& e = node.Ensure(key);
    e.type = boolean ? "boolean" : std::string(item.name);
    std::string value;
    if (!empty && !ReadElementText(text, pos, item.name, value)) return false;
    e.value = boolean ? (isTrue ? "true" : "false") : std::move(value);
    e.hasValue = true;
  }
  return false;
}

PlistText ReadPlistText(std::string_view text, plistDict& root, plist* owner, std::vector<std::string>& headers,
                        bool& opensPlist) {
  using namespace plistdocument;
  opensPlist = false;
  size_t pos = 0;
  size_t rootAt = npos;
  bool rootEmpty = false;
  while (pos < text.size()) {
    const size_t at = pos;
    const Item item = Next(text, pos);
    if (item.kind == Kind::Cut) break;
    if (item.kind != Kind::Start && item.kind != Kind::Empty) continue;
    if (Same(item.name, "dict")) {
      rootAt = at;
      rootEmpty = item.kind == Kind::Empty;
      break;
    }
    if (Same(item.name, "plist") && item.kind == Kind::Start) opensPlist = true;
  }
  if (rootAt == npos) {
    PlistLineReader in(text);
    while (!in.AtEnd()) headers.emplace_back(in.ReadLine());
    opensPlist = false;
    root.Load(nullptr, "root", false, nullptr, owner, false);
    return PlistText::NotAPlist;
  }
  AppendHeaderLines(text.substr(0, rootAt), headers);
  headers.emplace_back("<dict>");
  if (rootEmpty)
    root.Load(nullptr, "root", false, nullptr, owner, false);
  else if (!root.ReadXml(text, pos, "root", owner))
    return PlistText::Incomplete;
  return EndsList(text, pos, opensPlist) ? PlistText::Read : PlistText::Incomplete;
}
