#pragma once
// Reading the whole text of an XML property-list file, whatever its line breaks and
// indentation: elements may stand one to a line, several to a line or all on one line, lines
// may end in LF, CR or CR LF, and be indented by TABs or blanks. Attributes are passed over, as
// are comments, processing instructions and declarations among the elements.
//
// Only a whole list is read: the text must close the root dictionary and every element in it
// (and the "<plist>" element that holds it, when it has one), and nest no deeper than
// kPlistMaxNesting dictionaries and arrays. Anything else is refused at once, and the caller
// keeps nothing of it.
#include <string>
#include <string_view>
#include <vector>

class plist;
class plistDict;

// The deepest nesting of dictionaries and arrays read, the root dictionary counting as one.
constexpr int kPlistMaxNesting = 512;

enum class PlistText {
  Read,        // the root and every entry were read
  NotAPlist,   // no root dictionary
  Incomplete,  // cut short, nested too deep, or followed by more than the closing "</plist>"
};

// Reads text into root, owned by owner. headers receive the lines before the root dictionary,
// one markup item to a line, and then the line "<dict>" (for a root written "<dict/>" too);
// opensPlist is set when they open a "<plist>" element, which a save must then close. When no
// root dictionary is found, headers hold every line of the text.
PlistText ReadPlistText(std::string_view text, plistDict& root, plist* owner, std::vector<std::string>& headers,
                        bool& opensPlist);
