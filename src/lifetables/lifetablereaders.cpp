#include "lifetables/lifetablereaders.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <system_error>

#include "base/convert.h"
#include "formatting/numberformatting.h"
#include "lifetables/lifetablealerts.h"
#include "lifetables/lifetablefiles.h"
#include "lifetables/lifetablesdictionary.h"
#include "widgets/malerts.h"

namespace MLifeTables {

namespace {

enum class Kind { None, CSO, Full };

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t k = 0; k < prefix.size(); ++k) {
    const auto a = static_cast<unsigned char>(text[k]);
    const auto b = static_cast<unsigned char>(prefix[k]);
    if (std::tolower(a) != std::tolower(b)) return false;
  }
  return true;
}

// The source tag at the start of the name decides which columns a file has: "CSO" files have
// four, "HMD" and "NCHS" files seven.
Kind KindOfName(std::string_view name) {
  if (StartsWithNoCase(name, "CSO")) return Kind::CSO;
  if (StartsWithNoCase(name, "HMD") || StartsWithNoCase(name, "NCHS")) return Kind::Full;
  return Kind::None;
}

bool IsBlank(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

bool ReadText(const std::filesystem::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  if (in.bad()) return false;
  text = all.str();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return true;
}

// Fills the table from the file; false when the file cannot be read or is refused. The viewer's
// table gets all seven columns, the calculator's four.
bool ReadLifeTableFile(const std::filesystem::path& file, std::string_view name, bool allColumns, OTLifeTable& table) {
  std::string text;
  if (!ReadText(file, text)) return false;
  const std::vector<std::string> lines = SplitLines(text);
  auto line = [&](size_t k) { return k < lines.size() ? lines[k] : std::string(); };
  table.source = line(0);
  table.description = line(1);
  table.versiondate = VersionStringToDate(line(2));

  const Kind kind = KindOfName(name);
  std::array<std::string, 7> current;  // carried over from line to line
  std::int32_t precision = 0;
  for (size_t k = 4; k < lines.size(); ++k) {
    if (IsBlank(lines[k])) continue;
    const std::vector<std::string> fields = SplitFields(lines[k], '\t');
    // A value that is no finite number would make every result NaN: the file is damaged. Both
    // readers look at every column of the file's kind, so that they agree on the file.
    const size_t columns = std::min<size_t>(kind == Kind::Full ? 7 : 4, fields.size());
    for (size_t c = 0; c < columns; ++c)
      if (!IsFiniteField(fields[c])) return false;
    if (fields.size() >= 4) {
      std::copy_n(fields.begin(), 4, current.begin());
      precision = std::max(precision, MNumberFormatting::PrecisionInputPoint(fields[3]));
    }
    if (allColumns && fields.size() >= 7) std::copy_n(fields.begin() + 4, 3, current.begin() + 4);
    if (kind == Kind::None) continue;
    table.age.push_back(platform::CInt32(FieldValue(current[0])));
    table.lx.push_back(FieldValue(current[1]));
    table.dx.push_back(FieldValue(current[2]));
    table.qx.push_back(FieldValue(current[3]));
    if (!allColumns) continue;
    const bool full = kind == Kind::Full;
    table.bigLx.push_back(full ? platform::CInt32(FieldValue(current[4])) : 0);
    table.bigTx.push_back(full ? platform::CInt32(FieldValue(current[5])) : 0);
    table.ex.push_back(full ? FieldValue(current[6]) : 0.0);
  }

  // Every operation takes an age as its row: a table must run 0, 1, 2 ... without a gap.
  if (table.age.empty()) return false;
  for (size_t k = 0; k < table.age.size(); ++k)
    if (table.age[k] != static_cast<std::int32_t>(k)) return false;

  table.Recalculate_lx_dx();
  table.qxprecision = precision;
  return true;
}

// The same; running out of memory on a huge file is a refusal like any other.
bool ReadLifeTable(const std::filesystem::path& file, std::string_view name, bool allColumns, OTLifeTable& table) {
  try {
    return ReadLifeTableFile(file, name, allColumns, table);
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool Exists(const std::filesystem::path& file, bool& exists) {
  std::error_code error;
  exists = std::filesystem::exists(file, error);
  return !error;
}

}  // namespace

void ReadMainLifeTable(const OTLifeTablesDictionary& index, const std::string& name, OTLifeTable& table) {
  table = OTLifeTable();
  if (!index.CanDoLifeTableCalcs) {
    LifeTableMessage("No life tables found.");
    return;
  }
  const std::filesystem::path folder = GetLifeTablesFolder();
  bool exists = false;
  if (!IsAddressableName(name) || !Exists(folder / name, exists) || !exists) {
    MAlerts::ShowTableAlert(23, name);
    return;
  }
  if (!IsLifeTableFile(folder, name)) {
    MAlerts::ShowTableAlert(8);
    return;
  }
  if (!ReadLifeTable(folder / name, name, false, table)) {
    table = OTLifeTable();
    MAlerts::ShowTableAlert(11);
  }
}

void ReadWindowLifeTable(const OTLifeTablesDictionary& index, const std::string& name, OTLifeTable& table,
                         Preferences& prefs) {
  table = OTLifeTable();
  if (!index.CanDoLifeTableCalcs) {
    MAlerts::ShowTableAlert(10, name);
    return;
  }
  const std::filesystem::path folder = GetLifeTablesFolder();
  bool exists = false;
  if (!IsAddressableName(name) || !Exists(folder / name, exists)) {
    MAlerts::ShowTableAlert(11);
    return;
  }
  if (!exists) {
    MAlerts::ShowTableAlert(23, name);
    prefs.lifeTable.clear();
    return;
  }
  if (!IsLifeTableFile(folder, name)) {
    MAlerts::ShowTableAlert(8);
    return;
  }
  if (!ReadLifeTable(folder / name, name, true, table)) {
    table = OTLifeTable();
    MAlerts::ShowTableAlert(11);
  }
}

}  // namespace MLifeTables
