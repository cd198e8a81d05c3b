#pragma once
// The life-table files of the bundle: where they are, what counts as one, their names and
// their text.
//
// The files lie in the "LifeTables" folder of the bundle's resources, one per source, country
// (or population group), year and gender, named with four fields separated by single blanks:
// source tag ("CSO", "HMD", "NCHS"), country ID ("US", "DEU", "NZM" ...), year ("2008") and
// gender ("F" or "M"), without extension: "NCHS US 2010 F". They are UTF-8 (plain ASCII in
// practice) text with LF, CRLF or CR line ends:
//   line 1   source statement
//   line 2   description
//   line 3   version date "day-month-year", or empty
//   line 4   column heading
//   line 5.. one row per age from 0, TAB-separated: age, lx, dx, qx and, in "HMD" and "NCHS"
//            files, Lx, Tx, ex
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace MLifeTables {

// The "LifeTables" entry of the bundle's resources; it may not exist.
std::filesystem::path GetLifeTablesFolder();

// Whether the name can stand for an entry of the folder at all: not empty, no folder separator,
// not "." or "..". Anything else could reach outside the folder.
bool IsAddressableName(std::string_view name);

// The one rule of what is a life-table file, used alike by the index scan and the readers: a
// regular, visible file of the folder whose name has the four fields, none of them empty.
bool IsLifeTableFile(const std::filesystem::path& folder, std::string_view name);

// The fields of a life-table name: field 1 to 4 of a name of exactly four blank-separated
// fields, else empty text (two blanks in a row enclose an empty field).
std::string GetLifeTableSource(std::string_view name);
std::string GetLifeTableCountryID(std::string_view name);
std::string GetLifeTableYear(std::string_view name);
std::string GetLifeTableGender(std::string_view name);

// The day number of a version line "day-month-year"; -1 for an empty line. A missing field
// reads as 0; fields after the third are ignored.
std::int32_t VersionStringToDate(std::string_view text);

// The lines of a text, each without its line end (LF, CRLF or CR); no line after a final end.
std::vector<std::string> SplitLines(std::string_view text);
// The fields of a text between the separators; n separators give n + 1 fields.
std::vector<std::string> SplitFields(std::string_view text, char separator);
// A plain decimal number with "." as the point; an empty or unreadable field reads as 0, and
// reading stops at the first character that is not part of the number.
double FieldValue(std::string_view field);
// False when the field names a value that is not a finite number: "nan", "inf", or a number
// with an exponent beyond the range of a double ("1e400", which FieldValue would read as 1).
bool IsFiniteField(std::string_view field);

}  // namespace MLifeTables
