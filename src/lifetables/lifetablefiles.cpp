#include "lifetables/lifetablefiles.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "base/convert.h"
#include "dates/daynumbers.h"
#include "platform/services.h"

namespace MLifeTables {

namespace {
std::string NameField(std::string_view name, size_t field) {
  const std::vector<std::string> fields = SplitFields(name, ' ');
  return fields.size() == 4 ? fields[field] : std::string();
}
}  // namespace

std::filesystem::path GetLifeTablesFolder() { return platform::TheFolders().Resources() / "LifeTables"; }

bool IsAddressableName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool IsLifeTableFile(const std::filesystem::path& folder, std::string_view name) {
  if (!IsAddressableName(name) || name.front() == '.') return false;
  const std::vector<std::string> fields = SplitFields(name, ' ');
  if (fields.size() != 4) return false;
  for (const std::string& f : fields)
    if (f.empty()) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(folder / std::filesystem::path(std::string(name)), error);
}

std::string GetLifeTableSource(std::string_view name) { return NameField(name, 0); }
std::string GetLifeTableCountryID(std::string_view name) { return NameField(name, 1); }
std::string GetLifeTableYear(std::string_view name) { return NameField(name, 2); }
std::string GetLifeTableGender(std::string_view name) { return NameField(name, 3); }

std::int32_t VersionStringToDate(std::string_view text) {
  if (text.empty()) return -1;
  const std::vector<std::string> fields = SplitFields(text, '-');
  auto whole = [&](size_t k) { return k < fields.size() ? platform::CInt32(FieldValue(fields[k])) : 0; };
  return MDates::DaynumberFromDayMonthYear(whole(0), whole(1), whole(2));
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t k = 0; k < text.size(); ++k) {
    if (text[k] != '\n' && text[k] != '\r') continue;
    lines.emplace_back(text.substr(start, k - start));
    if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
    start = k + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::vector<std::string> SplitFields(std::string_view text, char separator) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) break;
    fields.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  fields.emplace_back(text.substr(start));
  return fields;
}

double FieldValue(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value, std::chars_format::fixed);
  (void)end;
  return error == std::errc() ? value : 0.0;
}

bool IsFiniteField(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  (void)end;
  if (error == std::errc()) return std::isfinite(value);
  if (error != std::errc::result_out_of_range) return true;
  // Out of range either way: too small is as good as 0, too large is no number.
  const size_t e = field.find_first_of("eE");
  return e != std::string_view::npos && e + 1 < field.size() && field[e + 1] == '-';
}

}  // namespace MLifeTables
