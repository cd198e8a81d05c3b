#include "tables/tablefile.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <new>
#include <system_error>

#include "plist/safefile.h"

namespace fs = std::filesystem;

namespace MTables {

namespace {

std::uint32_t Get32(std::string_view bytes, size_t at, TableByteOrder order) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    const auto b = static_cast<std::uint8_t>(bytes[at + static_cast<size_t>(i)]);
    v |= order == TableByteOrder::Big ? std::uint32_t(b) << (8 * (3 - i)) : std::uint32_t(b) << (8 * i);
  }
  return v;
}

std::uint64_t Get64(std::string_view bytes, size_t at, TableByteOrder order) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) {
    const auto b = static_cast<std::uint8_t>(bytes[at + static_cast<size_t>(i)]);
    v |= order == TableByteOrder::Big ? std::uint64_t(b) << (8 * (7 - i)) : std::uint64_t(b) << (8 * i);
  }
  return v;
}

void Put32(std::string& out, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void Put64(std::string& out, std::uint64_t v) {
  for (int i = 7; i >= 0; --i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool SizeMatches(std::int32_t count, std::uintmax_t size) {
  return count >= 0 && 4 + 12 * (static_cast<std::uintmax_t>(count) + 1) == size;
}

}  // namespace

TableByteOrder DetectByteOrder(std::string_view firstFour, std::uintmax_t fileSize) {
  if (firstFour.size() < 4) return TableByteOrder::None;
  if (SizeMatches(static_cast<std::int32_t>(Get32(firstFour, 0, TableByteOrder::Big)), fileSize))
    return TableByteOrder::Big;
  if (SizeMatches(static_cast<std::int32_t>(Get32(firstFour, 0, TableByteOrder::Little)), fileSize))
    return TableByteOrder::Little;
  return TableByteOrder::None;
}

TableByteOrder DetectByteOrder(std::string_view bytes) { return DetectByteOrder(bytes, bytes.size()); }

bool DecodeTable(std::string_view bytes, TableRecords& out, TableFault* fault) {
  if (fault != nullptr) *fault = TableFault::Damaged;
  const TableByteOrder order = DetectByteOrder(bytes);
  if (order == TableByteOrder::None) return false;
  const auto n = static_cast<std::int32_t>(Get32(bytes, 0, order));
  if (n < 1 || n - 1 > kMaxTablePeriods) return false;
  TableRecords read;
  read.days.reserve(static_cast<size_t>(n) + 1);
  read.rates.reserve(static_cast<size_t>(n) + 1);
  for (std::int32_t k = 0; k <= n; ++k) {
    const size_t at = 4 + 12 * static_cast<size_t>(k);
    read.days.push_back(static_cast<std::int32_t>(Get32(bytes, at, order)));
    read.rates.push_back(std::bit_cast<double>(Get64(bytes, at + 4, order)));
    // Every calculation and the editor take the rates as numbers: NaN or infinity is damage.
    if (!std::isfinite(read.rates.back())) return false;
  }
  if (n == 1) {
    // The empty table, exactly as the program writes it; anything else with one record after
    // record 0 is a damaged file.
    if (read.days[0] != 0 || read.days[1] != 0 || read.rates[0] != 0.0 || read.rates[1] != 0.0) return false;
  } else {
    // The last period may end on the last day the dialog accepts: the closing record is the day
    // after it. Every day is checked, not only the first and the last, so that a table out of
    // order is told so only when its days are all within the limits.
    for (std::int32_t k = 1; k <= n; ++k) {
      const std::int32_t day = read.days[static_cast<size_t>(k)];
      if (day < kFirstTableDay || day > kLastTableDay + 1) return false;
    }
    for (std::int32_t k = 1; k < n; ++k) {
      const double rate = read.rates[static_cast<size_t>(k)];
      if (rate < kMinimumTableRate || rate > kMaximumTableRate) return false;
    }
    for (std::int32_t k = 2; k <= n; ++k)
      if (read.days[static_cast<size_t>(k)] <= read.days[static_cast<size_t>(k) - 1]) {
        if (fault != nullptr) *fault = TableFault::OutOfOrder;
        return false;
      }
  }
  out = std::move(read);
  return true;
}

bool ReadTableFile(const fs::path& file, TableRecords& out, TableFault* fault) {
  if (fault != nullptr) *fault = TableFault::Damaged;
  try {
    std::string bytes;
    std::error_code error;
    return plistfiles::ReadFile(file, 4 + 12 * (static_cast<std::uintmax_t>(kMaxTablePeriods) + 2), bytes, error) &&
           DecodeTable(bytes, out, fault);
  } catch (const std::bad_alloc&) {
    return false;
  }
}

std::string EncodeTable(const std::vector<std::int32_t>& days, const std::vector<double>& rates) {
  std::string out;
  out.reserve(4 + 12 * days.size());
  Put32(out, static_cast<std::uint32_t>(days.size() - 1));
  for (size_t k = 0; k < days.size(); ++k) {
    Put32(out, static_cast<std::uint32_t>(days[k]));
    Put64(out, std::bit_cast<std::uint64_t>(k < rates.size() ? rates[k] : 0.0));
  }
  return out;
}

bool IsValidTableName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string_view("/:\0", 3)) == std::string_view::npos;
}

namespace {

// The next code point of a UTF-8 text; a byte that starts no valid sequence stands for itself.
char32_t NextCodePoint(std::string_view s, size_t& at) {
  const auto b0 = static_cast<unsigned char>(s[at]);
  const int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
  if (extra == 0 || at + static_cast<size_t>(extra) >= s.size()) {
    ++at;
    return b0;
  }
  char32_t c = b0 & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(s[at + static_cast<size_t>(i)]);
    if ((b & 0xC0) != 0x80) {
      ++at;
      return b0;
    }
    c = (c << 6) | (b & 0x3F);
  }
  at += static_cast<size_t>(extra) + 1;
  return c;
}

// The lower-case letter of an upper-case Latin, Greek or Cyrillic letter; anything else as it is.
char32_t FoldCase(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x178) return 0xFF;
  // Latin Extended-A pairs its letters upper then lower, with a shift in the middle.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

}  // namespace

bool SameTableName(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size())
    if (FoldCase(NextCodePoint(a, i)) != FoldCase(NextCodePoint(b, j))) return false;
  return i == a.size() && j == b.size();
}

namespace {
// The first four bytes and the size of a visible plain file of the folder; false for anything
// else or a file shorter than four bytes.
bool ReadHead(const fs::path& file, std::string& head, std::uintmax_t& size) {
  const std::string name = file.filename().string();
  if (name.empty() || name[0] == '.') return false;
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(file, ec))) return false;
  plistfiles::FileForReading in(file);
  size = in.ReportedSize();
  head.clear();
  return in.Read(4, head) && head.size() == 4;
}
}  // namespace

bool IsTableFile(const fs::path& file) {
  std::string head;
  std::uintmax_t size = 0;
  return ReadHead(file, head, size) && DetectByteOrder(head, size) != TableByteOrder::None;
}

bool IsCutShortTable(const fs::path& file) {
  std::string head;
  std::uintmax_t size = 0;
  if (!ReadHead(file, head, size)) return false;
  for (TableByteOrder order : {TableByteOrder::Big, TableByteOrder::Little}) {
    const auto n = static_cast<std::int32_t>(Get32(head, 0, order));
    if (n >= 1 && n - 1 <= kMaxTablePeriods && size < 4 + 12 * (static_cast<std::uintmax_t>(n) + 1)) return true;
  }
  return false;
}

namespace {
// Only a plain file carries a lock: changing the permissions through a link would change a file
// outside the tables folder.
fs::file_status PlainFile(const fs::path& file) {
  const fs::file_status status = fs::symlink_status(file);
  if (!fs::is_regular_file(status))
    throw fs::filesystem_error("not a plain file", file, std::make_error_code(std::errc::invalid_argument));
  return status;
}
}  // namespace

bool FileLocked(const fs::path& file) {
  return (PlainFile(file).permissions() & fs::perms::owner_write) == fs::perms::none;
}

void SetFileLocked(const fs::path& file, bool locked) {
  PlainFile(file);
  fs::permissions(file, fs::perms::owner_write, locked ? fs::perm_options::remove : fs::perm_options::add);
}

}  // namespace MTables
