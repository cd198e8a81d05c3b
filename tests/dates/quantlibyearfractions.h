#pragma once
// The QuantLib year fractions of tests/data/dates/quantlib_yearfractions.txt: 2000 date pairs,
// each with the fraction of every day counter of the table, by the counter's column name
// ("act365f", "bondbasis" ...). Read once; empty when the file is missing.
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dates/daynumbers.h"
#include "testpaths.h"

namespace quantlib {

struct YearFractions {
  std::int32_t start, end;
  // The pair as the table writes it (yyyymmdd), for failure messages.
  long startText, endText;
  std::map<std::string, double> reference;
};

inline std::int32_t FromYyyymmdd(long v) {
  return MDates::DaynumberFromDayMonthYear(static_cast<int>(v % 100), static_cast<int>(v / 100 % 100),
                                           static_cast<int>(v / 10000));
}

inline std::vector<YearFractions> ReadYearFractions() {
  std::ifstream in(std::string(CORVEX_TEST_DATA_DIR) + "/dates/quantlib_yearfractions.txt");
  std::vector<std::string> columns;
  std::vector<YearFractions> pairs;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    if (line.rfind("# start end", 0) == 0) {
      std::string word;
      fields >> word >> word >> word;
      while (fields >> word) columns.push_back(word);
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    long start = 0, end = 0;
    fields >> start >> end;
    YearFractions p{FromYyyymmdd(start), FromYyyymmdd(end), start, end, {}};
    std::string text, previous;
    for (const auto& column : columns) {
      fields >> text;
      if (text == "=") text = previous;
      p.reference[column] = std::stod(text);
      previous = text;
    }
    pairs.push_back(std::move(p));
  }
  return pairs;
}

inline const std::vector<YearFractions>& YearFractionTable() {
  static const std::vector<YearFractions> table = ReadYearFractions();
  return table;
}

}  // namespace quantlib
