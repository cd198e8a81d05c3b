// The line reader of property-list bodies: a reader for the text this store writes and for what
// the standard tools write (one element or key per line, indented by TABs). Files are read
// whatever their layout by plistdocument.cpp, which takes every value as this reader does; this
// one reads the text the writer made for the binary converter. It knows keys, the value
// elements and their self-closing forms, <true/> and <false/>, nested <dict> and <array> blocks
// with their empty forms, values over several lines and comments. It converts no number: every
// value is kept as the text between its tags, with its character references decoded.
//
// Lines are cut into pieces between ">" and "<" (unless "/" follows), so adjacent elements on one
// line are read one by one while an element whose closing tag follows at once stays whole.
//
// On an array node every line read counts as one element, blank lines included: a blank line
// leaves a gap in the element numbers, and two elements on one line give only the later one.
//
// Lines are indented by TABs or blanks alike (many editors indent with blanks). A processing
// instruction, a declaration or a CDATA section among the elements ("<?...", "<!...") is no
// part of a property list: it is passed over like a comment and kept nowhere; the entries after
// it are read.
//
// A node is complete when its closing line came, every node inside it is complete and no value
// was left open.
#include <string>
#include <vector>

#include "plist/plistdict.h"
#include "plist/plistlines.h"
#include "plist/xmlentities.h"

using plistkeys::EndsWith;
using plistkeys::Same;
using plistkeys::StartsWith;

namespace {

// Nesting beyond this depth is not descended into, so that a hostile file cannot exhaust the
// stack; the lines of such a block are then read as entries of the node that holds it.
constexpr int kMaxDepth = 200;

void SplitPieces(std::string_view line, std::vector<std::string_view>& pieces) {
  pieces.clear();
  size_t start = 0;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    if (line[i] == '>' && line[i + 1] == '<' && !(i + 2 < line.size() && line[i + 2] == '/')) {
      pieces.push_back(line.substr(start, i + 1 - start));
      start = i + 1;
    }
  }
  pieces.push_back(line.substr(start));
}

// Drops the comments of a line; a comment may run over several lines (inComment carries the
// state). Returns false when the line held no comment and is left as it was.
bool StripComments(std::string_view& line, bool& inComment, std::string& scratch) {
  if (!inComment && line.find("<!--") == std::string_view::npos) return false;
  std::string out;
  size_t i = 0;
  while (i < line.size()) {
    if (inComment) {
      const size_t end = line.find("-->", i);
      if (end == std::string_view::npos) break;
      inComment = false;
      i = end + 3;
    } else {
      const size_t start = line.find("<!--", i);
      if (start == std::string_view::npos) {
        out.append(line.substr(i));
        break;
      }
      out.append(line.substr(i, start - i));
      inComment = true;
      i = start + 4;
    }
  }
  scratch = std::move(out);
  line = plistDict::LStripNonPrintingChars(scratch);
  return true;
}

bool IsContainer(std::string_view type) { return Same(type, "dict") || Same(type, "array"); }

// The line without its indentation: every leading character up to the blank.
std::string_view StripIndent(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ') ++i;
  return line.substr(i);
}

bool IsOutsideGrammar(std::string_view piece) { return StartsWith(piece, "<?") || StartsWith(piece, "<!"); }

}  // namespace

std::string_view plistDict::LStripNonPrintingChars(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 32) ++i;
  return text.substr(i);
}

std::string plistDict::CodeToBrackets(std::string_view text) { return plistxml::Decode(text); }

bool plistDict::Load(PlistLineReader* stream, const std::string& nodeName, bool array, plistDict* parentNode,
                     plist* owner, bool read) {
  return LoadNode(stream, nodeName, array, parentNode, owner, read, 0);
}

bool plistDict::LoadNode(PlistLineReader* in, const std::string& nodeName, bool array, plistDict* parentNode,
                         plist* owner, bool read, int depth) {
  ClearEntries();
  name = nodeName;
  parent = parentNode;
  rootClass = owner;
  isArray = array;
  indexOf = -1;
  if (!read || !in) return true;

  const std::string_view closing = array ? "</array>" : "</dict>";
  std::string currentKey;  // the key the next value belongs to
  std::string tag;         // the element name of the last tag recognised
  std::string openType;    // the type of the element last opened
  std::string buffer;      // a value over several lines, gathered so far
  std::string lastPiece;
  bool multi = false;  // a value element is open whose closing tag has not come
  bool inComment = false;
  bool ended = false;
  bool complete = true;
  std::string scratch;
  std::vector<std::string_view> pieces;

  // A value element sets its entry's type and then its value: the entry found for the type is
  // kept for the value, so that each element costs one look-up in the index.
  size_t lastEntry = 0;
  auto entryOf = [this, &lastEntry](const std::string& key) -> Entry& {
    if (lastEntry < entries_.size() && entries_[lastEntry].key == key) return entries_[lastEntry];
    Entry& e = Ensure(key);
    lastEntry = static_cast<size_t>(&e - entries_.data());
    return e;
  };
  auto storeValue = [&entryOf](const std::string& key, std::string text) {
    Entry& e = entryOf(key);
    e.value = std::move(text);
    e.hasValue = true;
  };
  auto setType = [&entryOf](const std::string& key, std::string_view type) {
    Entry& e = entryOf(key);
    e.type = std::string(type);
    if (IsContainer(type)) {
      e.hasValue = false;
      e.value.clear();
    }
  };

  while (!in->AtEnd() && !ended) {
    std::string_view line = LStripNonPrintingChars(in->ReadLine());
    const bool wasInComment = inComment;
    // A line that is all comment is no line at all, also among the elements of an array.
    if (StripComments(line, inComment, scratch) | wasInComment)
      if (line.empty()) continue;
    // Inside a value over several lines the blanks that begin a line belong to the value.
    if (!multi) {
      line = StripIndent(line);
      if (IsOutsideGrammar(line)) continue;
    }
    if (isArray && !multi) {
      ++indexOf;
      currentKey = std::to_string(indexOf);
    }
    SplitPieces(line, pieces);
    for (std::string_view piece : pieces) {
      lastPiece.assign(piece);
      if (StartsWith(piece, "<key>")) {
        std::string_view rest = piece.substr(5);
        if (EndsWith(rest, "</key>")) rest.remove_suffix(6);
        currentKey = plistxml::Decode(rest);
        lastPiece.assign(rest);
        continue;
      }
      if (Same(piece, closing)) {
        ended = true;
        break;
      }
      if (!multi && IsOutsideGrammar(piece)) continue;
      if (multi && !Same(piece, "</" + tag + ">")) {
        const size_t close = plistkeys::Find(piece, "</" + tag + ">");
        if (close != std::string_view::npos) {
          piece = piece.substr(0, close);
          multi = false;
        }
        buffer += plistxml::Decode(piece);
        if (multi && !Same(tag, "data")) buffer += '\r';
        if (!multi) storeValue(currentKey, buffer);
        lastPiece.assign(piece);
        continue;
      }
      const size_t gt = piece.find('>');
      if (gt == std::string_view::npos) continue;
      std::string_view t = piece.substr(0, gt);
      if (!t.empty() && t.front() == '<') t.remove_prefix(1);
      tag.assign(t);
      if (Same(t, "false/") || Same(t, "true/")) {
        setType(currentKey, "boolean");
        storeValue(currentKey, Same(t, "true/") ? "true" : "false");
        openType = "boolean";
        continue;
      }
      if (!t.empty() && t.front() == '/') {
        // A closing tag on its own line ends a value over several lines; any other closing
        // tag is out of place and is passed over.
        if ((Same(t.substr(1), openType) || Same(t, "/key")) && multi) {
          multi = false;
          storeValue(currentKey, buffer);
        }
        if (Same(t.substr(1), openType) || Same(t, "/key")) buffer.clear();
        continue;
      }
      const bool selfClosing = EndsWith(t, "/");
      if (selfClosing) t.remove_suffix(1);
      openType.assign(t);
      setType(currentKey, openType);
      const std::string_view rest = piece.substr(gt + 1);
      if (IsContainer(openType)) {
        // <dict></dict> on one line is as empty as <dict/>.
        const bool empty = selfClosing || StartsWith(rest, "</" + openType + ">");
        const bool childIsArray = Same(openType, "array");
        plistDict& node = NewChild(currentKey, childIsArray);
        if (!empty && depth >= kMaxDepth) complete = false;
        if (!node.LoadNode(in, currentKey, childIsArray, this, rootClass, !empty && depth < kMaxDepth, depth + 1))
          complete = false;
        if (empty && !childIsArray) lastPiece.clear();
        continue;
      }
      if (selfClosing) {
        storeValue(currentKey, {});
        continue;
      }
      const size_t close = plistkeys::Find(rest, "</" + openType);
      if (close != std::string_view::npos) {
        storeValue(currentKey, plistxml::Decode(rest.substr(0, close)));
      } else {
        multi = true;
        if (rest.find('>') != std::string_view::npos) {
          buffer.clear();
        } else {
          buffer = plistxml::Decode(rest);
          if (!Same(openType, "data")) buffer += '\r';
        }
      }
    }
    if (Same(lastPiece, "<dict/>")) ended = true;
  }
  return complete && ended && !multi;
}
