#pragma once
// The binary table file. A table is a named file in the tables folder holding N + 1 records
// after a 32-bit signed count N (the upper index of the records):
//   offset 0         N        int32
//   offset 4 + 12k   day(k)   int32, a day number
//   offset 8 + 12k   rate(k)  IEEE 754 double, annual rate in percent (10.0 is 10 %)
// so the file is exactly 4 + 12 (N + 1) bytes long. Record 0 is (0, 0.0) and carried through
// unchanged; records 1 to N - 1 are the periods, period i running from day(i) to day(i + 1) - 1;
// record N closes the last period. N = 1 with the records (0, 0.0), (0, 0.0) is the empty table.
//
// The program writes big-endian. Files written on little-endian machines by older versions are
// read as well: the byte order is the one for which the file's size matches its count, and
// big-endian when both do.
//
// There is no type code to mark a file as a table: a regular, visible file of the tables folder
// whose size matches its count is a table. Its lock is the owner's write permission.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace MTables {

struct TableRecords {
  std::vector<std::int32_t> days;
  std::vector<double> rates;
};

enum class TableByteOrder { None, Big, Little };

// The first and the last day that the period dialog accepts.
inline constexpr std::int32_t kFirstTableDay = 366;    // 1 January 1905
inline constexpr std::int32_t kLastTableDay = 108477;  // 31 December 2200
// The lowest and the highest rate of a period that the period dialog accepts, in percent.
inline constexpr double kMinimumTableRate = 0.01;
inline constexpr double kMaximumTableRate = 100.0;
// More periods than any real table holds: a file with more is damaged, and refusing it before
// it is read keeps a huge file from exhausting memory and the editor's period list.
inline constexpr std::int32_t kMaxTablePeriods = 100000;

// The byte order in which the bytes' count matches their size; None when neither does (also
// for fewer than 4 bytes and for a count below 0).
TableByteOrder DetectByteOrder(std::string_view bytes);
// The same from the file's first four bytes and its size.
TableByteOrder DetectByteOrder(std::string_view firstFour, std::uintmax_t fileSize);

// Why a table was refused: its periods out of order (a day from day(2) to day(N) not after the
// day before it), or any other damage.
enum class TableFault { Damaged, OutOfOrder };

// Reads and checks a whole file image: a matching size, N >= 1, at most kMaxTablePeriods
// periods, every rate a finite number, for N = 1 the two zero records of the empty table, for
// N >= 2 days rising strictly from day(1) to day(N) (so no table has more periods than days)
// within the days the period dialog accepts, and the rates of the periods within its rates. A
// table that the editor could not have written, and could not show or save again as it is, is
// damaged. out is changed only on success; on a refusal fault (when given) tells why: out of
// order only when every day and rate lies within the dialog's limits, so that each table has
// one reason.
bool DecodeTable(std::string_view bytes, TableRecords& out, TableFault* fault = nullptr);

// Reads and decodes a table file; false when the file cannot be read or is refused (fault, when
// given, tells why). A file too large for kMaxTablePeriods is refused before it is read; running
// out of memory is a refusal.
bool ReadTableFile(const std::filesystem::path& file, TableRecords& out, TableFault* fault = nullptr);

// The file image of the records, big-endian; the arrays must be of the same length >= 1.
std::string EncodeTable(const std::vector<std::int32_t>& days, const std::vector<double>& rates);

// A visible plain file whose count, in either byte order, asks for more records than the file
// holds: a table cut short (a copy interrupted, a disk that filled), no table any more.
bool IsCutShortTable(const std::filesystem::path& file);

// Whether a name can stand for an item of the tables folder: not empty, no "/", NUL or ":",
// and not "." or "..". Names come from typing, the preferences and the saved document values
// alike, and none of them may reach outside the folder.
bool IsValidTableName(std::string_view name);
// Whether two names stand for the same table: equal without regard to letter case (Latin,
// Greek and Cyrillic letters), as on the file systems the tables were first kept on, whatever the
// file system here does.
bool SameTableName(std::string_view a, std::string_view b);

// Whether the item is a table: a regular file (not a link), visible (its name does not begin
// with "."), whose size matches its count in either byte order.
bool IsTableFile(const std::filesystem::path& file);

// The lock of a table file: the owner's write permission is off. Throws on failure.
bool FileLocked(const std::filesystem::path& file);
// Sets or clears the lock; nothing else of the file changes. Throws on failure.
void SetFileLocked(const std::filesystem::path& file, bool locked);

}  // namespace MTables
