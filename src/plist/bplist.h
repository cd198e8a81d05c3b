#pragma once
// Binary property lists ("bplist00") converted to and from the XML lines of this store. The
// store never reads the binary form itself: a binary file is converted to XML, kept in a copy
// beside it and read, and at save the XML is converted back. The XML produced is what the standard converter
// writes: the four header lines, the objects one per line indented by TABs, dates in UTC.
//
// Both directions check every length, offset and reference against the data, refuse reference
// cycles and nesting beyond what the reader descends into, and cap the size of the result, so
// damaged or hostile input gives an error and never a crash or a hang.
#include <string>
#include <string_view>

namespace bplist {

// Whether the data begin as a binary property list does ("bplist").
bool IsBinary(std::string_view bytes);

// Binary property list to the text of an XML property-list file; false with the reason.
bool ToXml(std::string_view binary, std::string& xml, std::string& reason);

// The text of an XML property-list file (its root a dictionary) to a binary property list;
// false with the reason. Every entry keeps its type; a type this store does not know is kept
// as a string.
bool FromXml(std::string_view xml, std::string& binary, std::string& reason);

}  // namespace bplist
