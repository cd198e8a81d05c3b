// The import of the preference files of earlier releases: the resource-fork preferences, read
// once while no preferences file exists, and the property list of release 3.2, deleted.
#include <algorithm>
#include <bit>
#include <cmath>
#include <system_error>
#include <vector>

#include "base/convert.h"
#include "currencies/mcurrencies.h"
#include "formatting/globalsandconstants.h"
#include "platform/services.h"
#include "plist/safefile.h"
#include "prefs/mpreferences.h"
#include "prefs/resourcefork.h"
#include "prefs/savedfilealerts.h"
#include "prefs/valuechecks.h"
#include "widgets/malerts.h"
#include "widgets/mprinting.h"

namespace fs = std::filesystem;
namespace G = MGlobalsAndConstants;
namespace C = MCurrencies;

namespace MPreferences {

namespace {

// The largest file read as the older preferences: a real one holds a few kilobytes, and the
// format's offsets reach no further.
constexpr std::uintmax_t kMaxResourceforkBytes = plist::kMaxFileBytes;

// A setting of the earlier version's file that is cut short or out of range: it keeps its value,
// and the file's other settings are taken.
void TellSettingUnreadable() {
  MSavedFileAlerts::ShowOlderSettingNotRead(platform::TheFolders().Preferences() / kResourceforkPrefsName);
}

// One resource's data followed by a zero byte: a one-byte field at that byte reads as 0 (the
// length of an empty text, a false flag); a field reaching beyond it fails the resource.
class Buffer {
public:
  explicit Buffer(std::string_view data) : bytes_(data) { bytes_.push_back('\0'); }

  bool Byte(size_t at, std::uint8_t& v) const {
    if (at >= bytes_.size()) return false;
    v = static_cast<std::uint8_t>(bytes_[at]);
    return true;
  }
  bool Count(std::int32_t& n) const {
    std::uint64_t v = 0;
    if (!BigEndian(0, 2, v)) return false;
    n = static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
    return true;
  }
  bool Int32(size_t at, std::int32_t& n, bool littleEndian = false) const {
    std::uint64_t v = 0;
    if (!BigEndian(at, 4, v)) return false;
    auto u = static_cast<std::uint32_t>(v);
    if (littleEndian) u = (u >> 24) | ((u >> 8) & 0xFF00u) | ((u << 8) & 0xFF0000u) | (u << 24);
    n = static_cast<std::int32_t>(u);
    return true;
  }
  bool Double(size_t at, double& x) const {
    std::uint64_t v = 0;
    if (!BigEndian(at, 8, v)) return false;
    x = std::bit_cast<double>(v);
    return true;
  }
  // A length byte and that many bytes; next is the offset after the text.
  bool Text(size_t at, std::string& text, size_t& next) const {
    std::uint8_t length = 0;
    if (!Byte(at, length) || at + 1 + length > bytes_.size()) return false;
    text = bytes_.substr(at + 1, length);
    next = at + 1 + length;
    return true;
  }

private:
  bool BigEndian(size_t at, size_t size, std::uint64_t& v) const {
    if (at > bytes_.size() || bytes_.size() - at < size) return false;
    v = 0;
    for (size_t i = 0; i < size; ++i) v = (v << 8) | static_cast<unsigned char>(bytes_[at + i]);
    return true;
  }
  std::string bytes_;
};

// A flag entry is true only when its byte is 1.
bool Flag(std::uint8_t b) { return b == 1; }

struct IntegerItem {
  std::int32_t id;
  std::int32_t& (*target)(Preferences&, C::CurrencyTable&);
  // The set the value must lie in: a checking function, a key of the document values, or a
  // check against the currency table.
  bool (*allowed)(std::int32_t) = nullptr;
  const char* docKey = nullptr;
  bool (*allowedInTable)(const C::CurrencyTable&, std::int32_t) = nullptr;
};

// A field of the preferences or of the currency table, or a value of another module that the
// older file also held.
#define CORVEX_PREFS_FIELD(expr)                             \
  [](Preferences& p, C::CurrencyTable& t) -> std::int32_t& { \
    (void)p;                                                 \
    (void)t;                                                 \
    return expr;                                             \
  }

const std::vector<IntegerItem>& SingleIntegers() {
  namespace K = MPrefsChecks;
  static const std::vector<IntegerItem> items = {
      {129, CORVEX_PREFS_FIELD(p.documentDefaults.calculation), nullptr, "Calculation"},
      {133, CORVEX_PREFS_FIELD(p.documentDefaults.durationType), nullptr, "DurationType"},
      {128, CORVEX_PREFS_FIELD(p.documentDefaults.annuityType), nullptr, "AnnuityType"},
      {143, CORVEX_PREFS_FIELD(p.documentDefaults.fixedVariableInterest), nullptr, "FixedVariableInterest"},
      {135, CORVEX_PREFS_FIELD(p.headerCount)},
      {139, CORVEX_PREFS_FIELD(p.lastPrefsPane), K::IsPane},
      {131, CORVEX_PREFS_FIELD(p.copyFormat), K::IsCopyFormat},
      {140, CORVEX_PREFS_FIELD(G::gPercentageRounding), K::IsPercentageRounding},
      {141, CORVEX_PREFS_FIELD(G::gPrecisionDigits), K::IsPrecisionDigits},
      {134, CORVEX_PREFS_FIELD(p.documentDefaults.gradientType), nullptr, "GradientType"},
      {146, CORVEX_PREFS_FIELD(C::gCurrency), nullptr, nullptr, K::IsCurrency},
      {147, CORVEX_PREFS_FIELD(p.lastScreenWidth)},
      {151, CORVEX_PREFS_FIELD(p.documentDefaults.findRatePaymentType), nullptr, "FindRatePaymentType"},
      {152, CORVEX_PREFS_FIELD(p.documentDefaults.findValueType), nullptr, "FindValueType"},
      {153, CORVEX_PREFS_FIELD(p.tablesLocation), K::IsTablesFolderLocation},
      {154, CORVEX_PREFS_FIELD(t.ecbDate)},
      {149, CORVEX_PREFS_FIELD(t.lastPane), K::IsPane},
      {159, CORVEX_PREFS_FIELD(p.documentDefaults.roundInterestType), nullptr, "RoundInterestType"},
      {161, CORVEX_PREFS_FIELD(p.documentDefaults.factorCompoundingType), nullptr, "FactorCompoundingType"},
      {162, CORVEX_PREFS_FIELD(p.documentDefaults.factorPaymentTypeValue), nullptr, "FactorPaymentType"},
      {163, CORVEX_PREFS_FIELD(p.documentDefaults.depreciationTypeClassic), nullptr, "DepreciationTypeClassic"},
      {166, CORVEX_PREFS_FIELD(p.documentDefaults.depreciationMACRSConvention), nullptr, "MACRSConvention"},
      {165, CORVEX_PREFS_FIELD(p.documentDefaults.depreciationMACRSLife), nullptr, "MACRSLife"},
      {168, CORVEX_PREFS_FIELD(p.documentDefaults.depreciationMACRSStartMonth), nullptr, "MACRSStartMonth"},
      {167, CORVEX_PREFS_FIELD(p.documentDefaults.depreciationMACRSStartQuarter), nullptr, "MACRSStartQuarter"},
      {164, CORVEX_PREFS_FIELD(p.documentDefaults.depreciationTypeMACRS), nullptr, "DepreciationTypeMACRS"},
      {169, CORVEX_PREFS_FIELD(p.documentDefaults.lifeAnnuityPPY), nullptr, "LifeAnnuityPPY"},
      {170, CORVEX_PREFS_FIELD(p.documentDefaults.depreciationMACRSLife200), nullptr, "MACRSLife200"},
      {171, CORVEX_PREFS_FIELD(p.documentDefaults.depreciationMACRSLife150), nullptr, "MACRSLife150"},
      {172, CORVEX_PREFS_FIELD(p.documentDefaults.depreciationMACRSLifeADS), nullptr, "MACRSLifeADS"},
      {173, CORVEX_PREFS_FIELD(p.documentDefaults.depreciationMACRSLifeGDS), nullptr, "MACRSLifeGDS"},
      {175, CORVEX_PREFS_FIELD(p.documentDefaults.loanExtraPmtPPY), nullptr, "LoanExtraPmtPPY"},
      {176, CORVEX_PREFS_FIELD(p.documentDefaults.optionCallPut), nullptr, "OptionCallPut"},
      {177, CORVEX_PREFS_FIELD(p.documentDefaults.dateAdjustmentDetails), nullptr, "DateAdjustmentDetails"},
      {179, CORVEX_PREFS_FIELD(p.documentDefaults.dayCountMethod), nullptr, "DayCountMethod"},
  };
  return items;
}

#undef CORVEX_PREFS_FIELD

bool Allowed(const IntegerItem& item, const C::CurrencyTable& currencies, std::int32_t v) {
  if (item.allowed != nullptr) return item.allowed(v);
  if (item.allowedInTable != nullptr) return item.allowedInTable(currencies, v);
  if (item.docKey != nullptr) return MPrefsChecks::IsDocOption(item.docKey, v);
  return true;
}

// The items of the older file in the order they are read, each from the version that has it.
struct Item {
  std::int32_t from;
  const char* type;
  std::int32_t id;
};

constexpr Item kItems[] = {
    {1002, "STR#", 128}, {1002, "fcbo", 129}, {1002, "fcbo", 130}, {1002, "fcbo", 135}, {1002, "fcin", 145},
    {1002, "fcin", 129}, {1002, "fcin", 133}, {1002, "fcin", 128}, {1002, "fcin", 143}, {1002, "fcin", 135},
    {1002, "fcin", 139}, {1002, "fcin", 131}, {1002, "fcin", 132}, {1002, "fcin", 140}, {1002, "fcin", 141},
    {1002, "fcin", 134}, {1002, "fcin", 146}, {1002, "fcin", 147}, {1002, "fcdb", 128}, {1100, "fcin", 151},
    {1100, "fcin", 152}, {1201, "fcin", 153}, {1300, "STR#", 135}, {1300, "fcdb", 129}, {1300, "fcbo", 139},
    {1300, "fcin", 155}, {1300, "fcin", 154}, {2000, "fcbo", 142}, {2000, "fcin", 148}, {2000, "fcin", 149},
    {2000, "fcin", 159}, {2000, "prsu", 128}, {2200, "fcin", 161}, {2200, "fcin", 162}, {2300, "fcin", 163},
    {2300, "fcin", 166}, {2300, "fcin", 165}, {2300, "fcin", 168}, {2300, "fcin", 167}, {2300, "fcin", 164},
    {2400, "STR#", 137}, {2400, "STR#", 138}, {2400, "fcin", 169}, {2403, "fcin", 170}, {2403, "fcin", 171},
    {2403, "fcin", 172}, {2403, "fcin", 173}, {2602, "fcin", 175}, {2705, "fcin", 176}, {2705, "fcin", 177},
    {3100, "fcin", 179}, {3200, "STR#", 139},
};

// The last list index a list resource fills: its count N, capped at the array's last index.
std::int32_t LastIndex(std::int32_t n, std::int32_t cap) { return std::min(cap, n); }

// The id of the integer resource that holds the length of the page setup; a page setup is read
// only when it is above 0.
constexpr std::int32_t kPrinterSetupLengthId = 148;

void ReadResource(Preferences& prefs, C::CurrencyTable& currencies, const ResourceFork& fork, const char* type,
                  std::int32_t id, OutputSettings& output, std::int32_t& setupLength) {
  std::string data;
  switch (fork.Get(type, id, data)) {
    case ResourceFork::Fetch::Absent: return;
    case ResourceFork::Fetch::Failed: MAlerts::ShowPrefsAlert(1, type, id); return;
    case ResourceFork::Fetch::Found: break;
  }
  if (data.empty()) return;
  const std::string_view t(type);
  if (t == "STR#") {
    ParseResourceString(prefs, currencies, data, id);
  } else if (t == "fcbo") {
    ParseResourceBoolean(prefs, currencies, data, id);
  } else if (t == "fcdb") {
    ParseResourceDouble(prefs, currencies, data, id);
  } else if (t == "fcin" && id == kPrinterSetupLengthId) {
    std::int32_t v = 0;
    if (Buffer(data).Int32(2, v))
      setupLength = v;
    else
      TellSettingUnreadable();
  } else if (t == "fcin") {
    ParseResourceInteger(prefs, currencies, data, id);
  } else if (t == "prsu") {
    output.pageSetup = MPrinting::NewPrinterSetup(data);
  }
}

}  // namespace

std::int32_t VersionStringToNumber(std::string_view version) {
  static constexpr double kWeights[] = {1000, 100, 1};
  double number = 0;
  size_t start = 0;
  for (double weight : kWeights) {
    if (start > version.size()) break;
    const size_t dot = version.find('.', start);
    const std::string_view field = version.substr(start, dot == std::string_view::npos ? version.npos : dot - start);
    double value = 0;
    for (char c : field) {
      if (c < '0' || c > '9') break;
      value = value * 10 + (c - '0');
    }
    number += value * weight;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return platform::CInt32(number);
}

void ParseResourceString(Preferences& prefs, C::CurrencyTable& currencies, std::string_view data, std::int32_t id) {
  const Buffer b(data);
  std::string text;
  size_t next = 0;
  auto single = [&](std::string& target) {
    if (!b.Text(2, text, next)) return false;
    target = text;
    return true;
  };
  bool ok = true;
  switch (id) {
    case 130: ok = single(prefs.prefsVersion); break;
    case 128:
      ok = single(prefs.documentDefaults.interestTable) && b.Text(next, text, next);
      if (ok) prefs.interestTable = text;
      break;
    case 135: {
      std::int32_t n = 0;
      ok = b.Count(n);
      next = 2;
      for (std::int32_t k = 0; ok && k <= LastIndex(n, C::kCurrencyCount - 1); ++k) {
        ok = k < static_cast<std::int32_t>(currencies.symbol.size()) && b.Text(next, text, next);
        if (ok) currencies.symbol[static_cast<size_t>(k)] = text;
      }
      break;
    }
    case 137: ok = single(prefs.documentDefaults.lifeTable); break;
    case 138: ok = single(prefs.lifeTable); break;
    case 139: ok = single(prefs.holidayCountryKey); break;
    default: break;
  }
  if (!ok) TellSettingUnreadable();
}

void ParseResourceBoolean(Preferences& prefs, C::CurrencyTable& currencies, std::string_view data, std::int32_t id) {
  const Buffer b(data);
  std::uint8_t byte = 0;
  bool ok = true;
  switch (id) {
    case 129: {
      std::int32_t n = 0;
      ok = b.Count(n);
      for (std::int32_t k = 0; ok && k <= LastIndex(n, 2); ++k) {
        ok = b.Byte(2 + 2 * static_cast<size_t>(k), byte);
        if (ok) prefs.windowPosition[static_cast<size_t>(k)] = Flag(byte);
      }
      break;
    }
    case 130:
      for (size_t k = 0; ok && k < 4; ++k) {
        ok = b.Byte(2 + 2 * k, byte);
        if (ok) G::gPrecision[k] = Flag(byte);
      }
      break;
    case 135:
      ok = b.Byte(2, byte);
      if (ok) prefs.documentDefaults.detailShown = Flag(byte);
      break;
    case 139: {
      std::int32_t n = 0;
      ok = b.Count(n);
      for (std::int32_t k = 0; ok && k < LastIndex(n, C::kCurrencyCount - 1); ++k) {
        ok = k + 1 <= C::UpperCurrencyIndex(currencies) && b.Byte(2 + 2 * static_cast<size_t>(k), byte);
        if (ok) currencies.show[static_cast<size_t>(k) + 1] = Flag(byte);
      }
      break;
    }
    case 142:
      ok = b.Byte(2, byte);
      if (ok) prefs.documentDefaults.useToday = Flag(byte);
      break;
    default: break;
  }
  if (!ok) TellSettingUnreadable();
}

void ParseResourceInteger(Preferences& prefs, C::CurrencyTable& currencies, std::string_view data, std::int32_t id) {
  const Buffer b(data);
  std::int32_t v = 0;
  bool ok = true;
  const auto& singles = SingleIntegers();
  auto single = std::find_if(singles.begin(), singles.end(), [&](const IntegerItem& item) { return item.id == id; });
  if (single != singles.end()) {
    // The one number of the file stored least significant byte first.
    ok = b.Int32(2, v, id == 151);
    if (ok && Allowed(*single, currencies, v)) single->target(prefs, currencies) = v;
  } else if (id == 145) {
    std::int32_t n = 0;
    ok = b.Count(n);
    // N counts the values, four per window; a remainder of N / 4 is dropped.
    for (std::int32_t w = 0; ok && w <= std::min(2, n / 4 - 1); ++w) {
      for (size_t side = 0; ok && side < 4; ++side) {
        ok = b.Int32(2 + 16 * static_cast<size_t>(w) + 4 * side, v);
        if (ok) prefs.windowPlaces.windowSize[static_cast<size_t>(w)][side] = v;
      }
    }
  } else if (id == 132 || id == 155) {
    std::int32_t n = 0;
    ok = b.Count(n);
    for (std::int32_t k = 0; ok && k < LastIndex(n, C::kCurrencyCount - 1); ++k) {
      const std::int32_t index = k + 1;
      ok = index <= C::UpperCurrencyIndex(currencies);
      if (!ok) break;
      // A currency fixed to the euro keeps its own rate date; its entry is passed over.
      if (id == 155 && C::IsEMUfixed(index)) continue;
      ok = b.Int32(2 + 4 * static_cast<size_t>(k), v);
      if (!ok) break;
      if (id == 132) {
        if (MPrefsChecks::IsCurrencyRounding(v)) C::gCurrencyRounding[static_cast<size_t>(index)] = v;
      } else {
        currencies.date[static_cast<size_t>(index)] = v;
      }
    }
  }
  if (!ok) TellSettingUnreadable();
}

void ParseResourceDouble(Preferences& prefs, C::CurrencyTable& currencies, std::string_view data, std::int32_t id) {
  const Buffer b(data);
  double x = 0;
  std::int32_t n = 0;
  bool ok = true;
  if (id == 128) {
    ok = b.Count(n);
    for (std::int32_t k = 0; ok && k <= LastIndex(n, DocumentDefaults::kSavedInputCount - 1); ++k) {
      ok = k < static_cast<std::int32_t>(prefs.documentDefaults.savedInput.size()) &&
           b.Double(2 + 8 * static_cast<size_t>(k), x);
      if (ok && std::isfinite(x)) prefs.documentDefaults.savedInput[static_cast<size_t>(k)] = x;
    }
  } else if (id == 129) {
    ok = b.Count(n);
    for (std::int32_t k = 0; ok && k < LastIndex(n, C::kCurrencyCount - 1); ++k) {
      const std::int32_t index = k + 1;
      ok = index <= C::UpperCurrencyIndex(currencies);
      if (!ok) break;
      // A currency fixed to the euro keeps its fixed rate; its entry is passed over.
      if (C::IsEMUfixed(index)) continue;
      ok = b.Double(2 + 8 * static_cast<size_t>(k), x);
      if (ok && MPrefsChecks::IsRate(x)) currencies.conversion[static_cast<size_t>(index)] = x;
    }
  }
  if (!ok) TellSettingUnreadable();
}

bool PreferencesStore::ReadResourceforkPrefs() {
  const fs::path folder = platform::TheFolders().Preferences();
  if (folder.empty()) {
    MSavedFileAlerts::ShowOlderFileNotLookedFor();
    return false;
  }
  const fs::path file = folder / kResourceforkPrefsName;
  std::error_code ec;
  if (!fs::exists(file, ec)) return false;
  std::string bytes;
  const bool read = plistfiles::ReadFile(file, kMaxResourceforkBytes, bytes, ec);
  if (plistfiles::IsNoRegularFile(ec) || ec == plistfiles::FileRefusal::TooLarge) {
    MSavedFileAlerts::ShowOlderFileRefused(file, ec);
    return false;
  }
  ResourceFork fork;
  if (!read || !fork.Open(std::move(bytes))) {
    MSavedFileAlerts::ShowOlderFileNotInFormat(file);
    return false;
  }
  std::int32_t setupLength = 0;
  ReadResource(values, currencies, fork, "STR#", 130, output, setupLength);
  // A file without a version is taken as the current one, so every item is tried.
  const std::int32_t version = VersionStringToNumber(values.prefsVersion);
  for (const Item& item : kItems) {
    if (version < item.from) continue;
    if (std::string_view(item.type) == "prsu" && setupLength <= 0) continue;
    ReadResource(values, currencies, fork, item.type, item.id, output, setupLength);
  }
  resourceforkPrefsRead = true;
  fork.Close();
  return true;
}

void CheckVersion32plist() {
  const fs::path file = platform::TheFolders().Preferences() / kOlderPlistName;
  std::error_code ec;
  if (!fs::exists(file, ec)) return;
  bool remove = false;
  {
    plist older(file);
    if (older.ReadRefusal()) {
      MSavedFileAlerts::ShowOlderFileRefused(file, older.ReadRefusal());
      return;
    }
    remove = older.root.Exists("PrefsVersion") && older.root.RawValue("PrefsVersion") == "3.2";
    if (older.isBinary) older.Cleanup();
  }
  if (remove) fs::remove(file, ec);
}

}  // namespace MPreferences
