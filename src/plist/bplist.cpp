#include "plist/bplist.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "base/convert.h"
#include "base/utf8.h"
#include "plist/base64.h"
#include "plist/plistdict.h"
#include "plist/plistlines.h"
#include "plist/plistnumbers.h"
#include "plist/xmlentities.h"

using plistkeys::Same;

namespace bplist {

namespace {

// Deeper nesting is refused: the XML reader would not descend into it.
constexpr int kMaxDepth = 200;
// A small binary list can name one object many times over, so the XML written for it is
// capped: 1 MiB plus 256 bytes for each byte of the list, never more than 64 MiB. A list of
// shared references is then refused after little work, while no real list comes near the cap.
constexpr size_t kMaxXmlSize = 64u << 20;
size_t XmlSizeLimit(size_t binarySize) {
  constexpr size_t kBase = 1u << 20;
  constexpr size_t kPerByte = 256;
  if (binarySize >= (kMaxXmlSize - kBase) / kPerByte) return kMaxXmlSize;
  return kBase + kPerByte * binarySize;
}

// Seconds from 1970-01-01 to 2001-01-01, the epoch of binary dates.
constexpr double kEpoch2001 = 978307200.0;
// The dates the converter writes as text, from 0001-01-01 up to the end of year 999999: the
// years that a date text of the other direction holds. Seconds from 1970-01-01.
constexpr double kFirstDateSeconds = -62135596800.0;
constexpr double kEndDateSeconds = 31494784780800.0;

// Days from 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
}

std::string Two(unsigned n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Binary to XML

class Reader {
public:
  explicit Reader(std::string_view data) : data_(data), maxXml_(XmlSizeLimit(data.size())) {}

  bool Convert(std::string& xml, std::string& reason) {
    if (!ReadTrailer(reason)) return false;
    out_ = PlistLineWriter('\n');
    out_.WriteLine("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    out_.WriteLine(
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">");
    out_.WriteLine("<plist version=\"1.0\">");
    onStack_.assign(static_cast<size_t>(numObjects_), false);
    if (!WriteObject(top_, 0, 0, reason)) return false;
    out_.WriteLine("</plist>");
    xml = out_.Take();
    return true;
  }

private:
  std::uint64_t ReadUInt(size_t at, size_t width) const {
    std::uint64_t v = 0;
    for (size_t i = 0; i < width; ++i) v = (v << 8) | static_cast<unsigned char>(data_[at + i]);
    return v;
  }

  bool ReadTrailer(std::string& reason) {
    if (data_.size() < 8 + 32 || data_.substr(0, 6) != "bplist") {
      reason = "too short for a binary property list";
      return false;
    }
    // Other versions lay their objects out differently; reading them as this one would misread.
    if (data_.substr(6, 2) != "00") {
      reason = "unsupported binary property list version";
      return false;
    }
    const size_t t = data_.size() - 32;
    offsetSize_ = static_cast<unsigned char>(data_[t + 6]);
    refSize_ = static_cast<unsigned char>(data_[t + 7]);
    const std::uint64_t num = ReadUInt(t + 8, 8);
    const std::uint64_t top = ReadUInt(t + 16, 8);
    const std::uint64_t table = ReadUInt(t + 24, 8);
    if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8) {
      reason = "bad trailer";
      return false;
    }
    if (num == 0 || top >= num || table < 8 || table > t || num > (t - table) / offsetSize_) {
      reason = "bad object table";
      return false;
    }
    numObjects_ = num;
    top_ = top;
    table_ = static_cast<size_t>(table);
    limit_ = table_;
    return true;
  }

  bool Offset(std::uint64_t object, size_t& at, std::string& reason) const {
    if (object >= numObjects_) {
      reason = "reference to a missing object";
      return false;
    }
    const std::uint64_t off = ReadUInt(table_ + static_cast<size_t>(object) * offsetSize_, offsetSize_);
    if (off < 8 || off >= limit_) {
      reason = "object outside the data";
      return false;
    }
    at = static_cast<size_t>(off);
    return true;
  }

  bool Need(size_t at, std::uint64_t bytes, std::string& reason) const {
    if (at > limit_ || bytes > limit_ - at) {
      reason = "object runs past the data";
      return false;
    }
    return true;
  }

  // The element count of the object at `at`; `at` moves past the marker and count.
  bool Count(size_t& at, std::uint64_t& n, std::string& reason) const {
    const unsigned low = static_cast<unsigned char>(data_[at]) & 0x0F;
    ++at;
    if (low != 0x0F) {
      n = low;
      return true;
    }
    if (!Need(at, 1, reason)) return false;
    const unsigned marker = static_cast<unsigned char>(data_[at]);
    if ((marker & 0xF0) != 0x10 || (marker & 0x0F) > 3) {
      reason = "bad count";
      return false;
    }
    const size_t width = size_t{1} << (marker & 0x0F);
    if (!Need(at + 1, width, reason)) return false;
    n = ReadUInt(at + 1, width);
    at += 1 + width;
    return true;
  }

  bool Grow(std::string& reason) {
    if (out_.Text().size() <= maxXml_) return true;
    reason = "property list too large";
    return false;
  }

  bool ReadString(size_t at, bool& isString, std::string& text, std::string& reason) const {
    const unsigned kind = static_cast<unsigned char>(data_[at]) >> 4;
    isString = kind == 0x5 || kind == 0x6;
    if (!isString) return true;
    std::uint64_t n = 0;
    if (!Count(at, n, reason)) return false;
    text.clear();
    if (kind == 0x5) {
      if (!Need(at, n, reason)) return false;
      for (size_t i = 0; i < n; ++i) plistxml::AppendUtf8(text, static_cast<unsigned char>(data_[at + i]));
      return true;
    }
    if (n > limit_ / 2 || !Need(at, n * 2, reason)) {
      if (reason.empty()) reason = "object runs past the data";
      return false;
    }
    for (size_t i = 0; i < n; ++i) {
      unsigned long cu = static_cast<unsigned long>(ReadUInt(at + 2 * i, 2));
      if (cu >= 0xD800 && cu <= 0xDBFF && i + 1 < n) {
        const unsigned long lo = static_cast<unsigned long>(ReadUInt(at + 2 * (i + 1), 2));
        if (lo >= 0xDC00 && lo <= 0xDFFF) {
          cu = 0x10000 + ((cu - 0xD800) << 10) + (lo - 0xDC00);
          ++i;
        }
      }
      plistxml::AppendUtf8(text, cu);
    }
    return true;
  }

  bool WriteObject(std::uint64_t object, int level, int depth, std::string& reason) {
    if (depth > kMaxDepth) {
      reason = "nesting too deep";
      return false;
    }
    if (!Grow(reason)) return false;
    size_t at = 0;
    if (!Offset(object, at, reason)) return false;
    const unsigned marker = static_cast<unsigned char>(data_[at]);
    const unsigned kind = marker >> 4;
    const unsigned low = marker & 0x0F;
    switch (kind) {
      case 0x0:
        if (marker == 0x08 || marker == 0x09) {
          out_.WriteIndented(level, marker == 0x09 ? "<true/>" : "<false/>");
          return true;
        }
        reason = "unsupported object";
        return false;
      case 0x1: {
        if (low > 4) break;
        const size_t width = size_t{1} << low;
        if (!Need(at + 1, width, reason)) return false;
        std::string text;
        if (width == 16) {
          const std::uint64_t hi = ReadUInt(at + 1, 8);
          const std::uint64_t lo = ReadUInt(at + 9, 8);
          if (hi == 0)
            text = std::to_string(lo);
          else if (hi == ~std::uint64_t{0} && (lo >> 63))
            text = std::to_string(static_cast<std::int64_t>(lo));
          else {
            reason = "integer too large";
            return false;
          }
        } else if (width == 8) {
          text = std::to_string(static_cast<std::int64_t>(ReadUInt(at + 1, 8)));
        } else {
          text = std::to_string(ReadUInt(at + 1, width));
        }
        out_.WriteIndented(level, "<integer>", text, "</integer>");
        return true;
      }
      case 0x2: {
        if (low != 2 && low != 3) break;
        const size_t width = size_t{1} << low;
        if (!Need(at + 1, width, reason)) return false;
        double x;
        if (width == 4) {
          const std::uint32_t bits = static_cast<std::uint32_t>(ReadUInt(at + 1, 4));
          float f;
          std::memcpy(&f, &bits, 4);
          x = f;
        } else {
          const std::uint64_t bits = ReadUInt(at + 1, 8);
          std::memcpy(&x, &bits, 8);
        }
        std::string text = std::isnan(x)   ? "nan"
                           : std::isinf(x) ? (x > 0 ? "+infinity" : "-infinity")
                                           : plistnum::ShortestText(x);
        out_.WriteIndented(level, "<real>", text, "</real>");
        return true;
      }
      case 0x3: {
        if (marker != 0x33 || !Need(at + 1, 8, reason)) break;
        const std::uint64_t bits = ReadUInt(at + 1, 8);
        double seconds;
        std::memcpy(&seconds, &bits, 8);
        seconds += kEpoch2001;
        // A date no text can express stays an entry of its type, empty, which reads as an
        // unreadable date: one such value does not make the whole file unreadable.
        if (!(seconds >= kFirstDateSeconds && seconds < kEndDateSeconds)) {
          out_.WriteIndented(level, "<date></date>");
          return true;
        }
        const std::int64_t sinceEpoch = platform::CInt64(std::floor(seconds));
        std::int64_t days = sinceEpoch / 86400;
        std::int64_t rest = sinceEpoch % 86400;
        if (rest < 0) {
          rest += 86400;
          --days;
        }
        std::int64_t y;
        unsigned m, d;
        CivilFromDays(days, y, m, d);
        const unsigned s = static_cast<unsigned>(rest);
        out_.WriteIndented(level, "<date>", std::to_string(y), "-", Two(m), "-", Two(d), "T", Two(s / 3600), ":",
                           Two(s / 60 % 60), ":", Two(s % 60), "Z</date>");
        return true;
      }
      case 0x4: {
        std::uint64_t n = 0;
        if (!Count(at, n, reason) || !Need(at, n, reason)) return false;
        out_.WriteIndented(level, "<data>");
        out_.WriteIndented(level, plistbase64::Encode(data_.substr(at, static_cast<size_t>(n))));
        out_.WriteIndented(level, "</data>");
        return true;
      }
      case 0x5:
      case 0x6: {
        bool isString = false;
        std::string text;
        if (!ReadString(at, isString, text, reason)) return false;
        out_.WriteIndented(level, "<string>", plistxml::Encode(text), "</string>");
        return true;
      }
      case 0x8: {
        const size_t width = low + 1;
        if (width > 8 || !Need(at + 1, width, reason)) break;
        out_.WriteIndented(level, "<dict>");
        out_.WriteIndented(level + 1, "<key>CF$UID</key>");
        out_.WriteIndented(level + 1, "<integer>", std::to_string(ReadUInt(at + 1, width)), "</integer>");
        out_.WriteIndented(level, "</dict>");
        return true;
      }
      case 0xA:
      case 0xC:
      case 0xD: return WriteContainer(object, at, kind == 0xD, level, depth, reason);
      default: break;
    }
    if (reason.empty()) reason = "unsupported object";
    return false;
  }

  bool WriteContainer(std::uint64_t object, size_t at, bool dict, int level, int depth, std::string& reason) {
    std::uint64_t n = 0;
    if (!Count(at, n, reason)) return false;
    const std::uint64_t refs = dict ? n * 2 : n;
    if (n > limit_ || !Need(at, refs * refSize_, reason)) {
      if (reason.empty()) reason = "object runs past the data";
      return false;
    }
    const char* element = dict ? "dict" : "array";
    if (n == 0) {
      out_.WriteIndented(level, "<", element, "/>");
      return true;
    }
    if (onStack_[static_cast<size_t>(object)]) {
      reason = "object refers to itself";
      return false;
    }
    onStack_[static_cast<size_t>(object)] = true;
    out_.WriteIndented(level, "<", element, ">");
    for (std::uint64_t i = 0; i < n; ++i) {
      if (dict) {
        const std::uint64_t keyRef = ReadUInt(at + static_cast<size_t>(i) * refSize_, refSize_);
        size_t keyAt = 0;
        if (!Offset(keyRef, keyAt, reason)) return false;
        bool isString = false;
        std::string key;
        if (!ReadString(keyAt, isString, key, reason)) return false;
        if (!isString) {
          reason = "dictionary key is not a string";
          return false;
        }
        out_.WriteIndented(level + 1, "<key>", plistxml::Encode(key), "</key>");
      }
      const std::uint64_t valueRef = ReadUInt(at + static_cast<size_t>((dict ? n : 0) + i) * refSize_, refSize_);
      if (!WriteObject(valueRef, level + 1, depth + 1, reason)) return false;
    }
    out_.WriteIndented(level, "</", element, ">");
    onStack_[static_cast<size_t>(object)] = false;
    return true;
  }

  std::string_view data_;
  size_t maxXml_;
  PlistLineWriter out_;
  std::vector<bool> onStack_;
  std::uint64_t numObjects_ = 0;
  std::uint64_t top_ = 0;
  size_t table_ = 0;
  size_t limit_ = 0;
  unsigned offsetSize_ = 0;
  unsigned refSize_ = 0;
};

// XML to binary

class Writer {
public:
  bool Convert(const plistDict& root, std::string& binary, std::string& reason) {
    binary_.assign("bplist00");
    // Objects are numbered before they are written, so that a container can name its members.
    if (!Collect(root, 0, reason)) return false;
    refSize_ = objects_.size() < 0x100 ? 1 : objects_.size() < 0x10000 ? 2 : 4;
    std::vector<std::uint64_t> offsets;
    offsets.reserve(objects_.size());
    for (const Object& o : objects_) {
      offsets.push_back(binary_.size());
      if (!Emit(o, reason)) return false;
    }
    const std::uint64_t table = binary_.size();
    const unsigned offsetSize = table < 0x100 ? 1 : table < 0x10000 ? 2 : table < 0x100000000ull ? 4 : 8;
    for (std::uint64_t off : offsets) PutUInt(off, offsetSize);
    binary_.append(6, '\0');
    binary_ += static_cast<char>(offsetSize);
    binary_ += static_cast<char>(refSize_);
    PutUInt(objects_.size(), 8);
    PutUInt(0, 8);
    PutUInt(table, 8);
    binary = std::move(binary_);
    return true;
  }

private:
  enum class Kind { Dict, Array, String, Integer, Real, True, False, Date, Data };
  struct Object {
    Kind kind;
    std::string text;  // strings, data (decoded), the integer or real text, the date text
    std::vector<std::uint64_t> refs;
  };

  std::uint64_t Add(Kind kind, std::string text) {
    objects_.push_back(Object{kind, std::move(text), {}});
    return objects_.size() - 1;
  }

  bool Collect(const plistDict& node, int depth, std::string& reason) {
    if (depth > kMaxDepth) {
      reason = "nesting too deep";
      return false;
    }
    const std::uint64_t self = Add(node.isArray ? Kind::Array : Kind::Dict, {});
    std::vector<std::uint64_t> keys, values;
    for (std::int32_t i = 0; i < node.count(); ++i) {
      const std::string key = node.KeyAt(i);
      if (!node.isArray) keys.push_back(Add(Kind::String, key));
      const std::string type = node.GetType(key);
      if (Same(type, "dict") || Same(type, "array")) {
        const plistDict* child = node.ChildNamed(key);
        if (!child) {
          values.push_back(Add(Same(type, "dict") ? Kind::Dict : Kind::Array, {}));
          continue;
        }
        values.push_back(objects_.size());
        if (!Collect(*child, depth + 1, reason)) return false;
        continue;
      }
      const std::string text = node.RawValue(key);
      Kind kind = Kind::String;
      std::string payload = text;
      if (Same(type, "integer"))
        kind = Kind::Integer;
      else if (Same(type, "real"))
        kind = Kind::Real;
      else if (Same(type, "boolean"))
        kind = text == "true" ? Kind::True : Kind::False;
      else if (Same(type, "date"))
        kind = Kind::Date;
      else if (Same(type, "data")) {
        kind = Kind::Data;
        if (!plistbase64::Decode(text, payload)) {
          reason = "data of " + key + " is not Base64";
          return false;
        }
      }
      values.push_back(Add(kind, std::move(payload)));
    }
    Object& o = objects_[self];
    o.refs = std::move(keys);
    o.refs.insert(o.refs.end(), values.begin(), values.end());
    return true;
  }

  void PutUInt(std::uint64_t v, unsigned width) {
    for (unsigned i = width; i-- > 0;) binary_ += static_cast<char>((v >> (8 * i)) & 0xFF);
  }

  void PutMarker(unsigned kind, std::uint64_t count) {
    if (count < 15) {
      binary_ += static_cast<char>((kind << 4) | count);
      return;
    }
    binary_ += static_cast<char>((kind << 4) | 0x0F);
    PutInteger(static_cast<std::int64_t>(count));
  }

  void PutInteger(std::int64_t v) {
    if (v >= 0 && v <= 0xFF) {
      binary_ += '\x10';
      PutUInt(static_cast<std::uint64_t>(v), 1);
    } else if (v >= 0 && v <= 0xFFFF) {
      binary_ += '\x11';
      PutUInt(static_cast<std::uint64_t>(v), 2);
    } else if (v >= 0 && v <= 0xFFFFFFFFll) {
      binary_ += '\x12';
      PutUInt(static_cast<std::uint64_t>(v), 4);
    } else {
      binary_ += '\x13';
      PutUInt(static_cast<std::uint64_t>(v), 8);
    }
  }

  void PutReal(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, 8);
    binary_ += '\x23';
    PutUInt(bits, 8);
  }

  static std::int64_t IntegerOf(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec == std::errc() && ptr == text.data() + text.size()) return v;
    return platform::CInt64(plistnum::ReadNumber(text));
  }

  // A date text year-MM-DDTHH:MM:SSZ, read as UTC, in seconds from 2001-01-01.
  static bool DateSeconds(std::string_view text, double& seconds) {
    int f[6] = {0, 0, 0, 0, 0, 0};
    int field = 0;
    bool digits = false;
    for (char c : text) {
      if (c >= '0' && c <= '9') {
        if (f[field] > 99999) return false;
        f[field] = f[field] * 10 + (c - '0');
        digits = true;
      } else if ((c == '-' && field < 2) || (c == 'T' && field == 2) || (c == ':' && field >= 3 && field < 5)) {
        if (!digits) return false;
        ++field;
        digits = false;
      } else if (c == 'Z' && field >= 2) {
        break;
      } else {
        return false;
      }
    }
    if (field < 2 || f[1] < 1 || f[1] > 12 || f[2] < 1 || f[2] > 31) return false;
    const std::int64_t days = DaysFromCivil(f[0], static_cast<unsigned>(f[1]), static_cast<unsigned>(f[2]));
    seconds = static_cast<double>(days * 86400 + f[3] * 3600 + f[4] * 60 + f[5]) - kEpoch2001;
    return true;
  }

  void PutString(const std::string& utf8) {
    bool ascii = true;
    for (char c : utf8)
      if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
    if (ascii) {
      PutMarker(0x5, utf8.size());
      binary_ += utf8;
      return;
    }
    std::vector<std::uint16_t> units;
    for (size_t i = 0; i < utf8.size();) {
      char32_t cp;
      i += platform::utf8::Next(utf8, i, cp);
      if (cp == platform::utf8::kIllFormed) cp = platform::utf8::kReplacement;
      if (cp >= 0x10000) {
        cp -= 0x10000;
        units.push_back(static_cast<std::uint16_t>(0xD800 + (cp >> 10)));
        units.push_back(static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF)));
      } else {
        units.push_back(static_cast<std::uint16_t>(cp));
      }
    }
    PutMarker(0x6, units.size());
    for (std::uint16_t u : units) PutUInt(u, 2);
  }

  bool Emit(const Object& o, std::string& reason) {
    switch (o.kind) {
      case Kind::Dict:
        PutMarker(0xD, o.refs.size() / 2);
        for (std::uint64_t r : o.refs) PutUInt(r, refSize_);
        return true;
      case Kind::Array:
        PutMarker(0xA, o.refs.size());
        for (std::uint64_t r : o.refs) PutUInt(r, refSize_);
        return true;
      case Kind::String: PutString(o.text); return true;
      case Kind::Integer: PutInteger(IntegerOf(o.text)); return true;
      case Kind::Real: PutReal(plistnum::ReadNumber(o.text)); return true;
      case Kind::True: binary_ += '\x09'; return true;
      case Kind::False: binary_ += '\x08'; return true;
      case Kind::Date: {
        // The empty date stands for a date that no text could express: it goes back as no date.
        double seconds = std::numeric_limits<double>::quiet_NaN();
        if (!o.text.empty() && !DateSeconds(o.text, seconds)) {
          reason = "not a date: " + o.text;
          return false;
        }
        std::uint64_t bits;
        std::memcpy(&bits, &seconds, 8);
        binary_ += '\x33';
        PutUInt(bits, 8);
        return true;
      }
      case Kind::Data:
        PutMarker(0x4, o.text.size());
        binary_ += o.text;
        return true;
    }
    return false;
  }

  std::vector<Object> objects_;
  std::string binary_;
  unsigned refSize_ = 1;
};

}  // namespace

bool IsBinary(std::string_view bytes) { return bytes.substr(0, 6) == "bplist"; }

bool ToXml(std::string_view binary, std::string& xml, std::string& reason) {
  reason.clear();
  Reader reader(binary);
  return reader.Convert(xml, reason);
}

bool FromXml(std::string_view xml, std::string& binary, std::string& reason) {
  reason.clear();
  PlistLineReader in(xml);
  std::vector<std::string> headers;
  const PlistRootLine rootLine = ReadHeaderLines(in, headers);
  if (rootLine == PlistRootLine::None) {
    reason = "no root dictionary";
    return false;
  }
  plistDict root;
  root.Load(&in, "root", false, nullptr, nullptr, rootLine == PlistRootLine::Dict);
  Writer writer;
  return writer.Convert(root, binary, reason);
}

}  // namespace bplist
