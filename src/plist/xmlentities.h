#pragma once
// Character references in the keys and values of XML property lists.
#include <string>
#include <string_view>

namespace plistxml {

// "&", "<" and ">" as "&amp;", "&lt;" and "&gt;", the ampersand first so that the other two
// are not encoded twice. Quotation marks stay: they need no encoding in element text. What
// cannot stand in an XML file becomes U+FFFD: a control character other than TAB, LF and CR,
// and each ill-formed UTF-8 sequence. A CR or CR LF line break is written as LF.
std::string Encode(std::string_view text);

// The five named entities and the decimal and hexadecimal character references turned into
// their characters. An ampersand that begins none of them stays as it is, so text written by
// older releases, which left "&" unencoded, still reads as it was written.
std::string Decode(std::string_view text);

// Appends the UTF-8 form of a code point; a value that is no Unicode scalar gives U+FFFD.
void AppendUtf8(std::string& out, unsigned long codePoint);

}  // namespace plistxml
