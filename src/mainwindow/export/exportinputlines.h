#pragma once
// The input lines of the export, one case per calculation id (ids 11 and 12 share one). Each
// group of calculations has a file of its own that puts its cases into the table with
// AddInputLinesCases; the composition runs the case of the current calculation, and an id without
// a case writes no input lines.
#include <cstdint>
#include <initializer_list>
#include <map>

class WMain;

namespace exportlines {

// A case appends its calculation's input lines with the vocabulary of exportlines.h.
using InputLinesCase = void (*)(WMain& w);

class InputLinesCases {
public:
  // Gives the ids one case; an id given again takes the later case.
  void Add(std::initializer_list<std::int32_t> ids, InputLinesCase lines);
  // Runs the case of id; nothing for an id without one.
  void Run(WMain& w, std::int32_t id) const;
  bool Has(std::int32_t id) const { return byId_.count(id) != 0; }

private:
  std::map<std::int32_t, InputLinesCase> byId_;
};

// Puts every group's cases into the table (exportinputgroups.cpp lists the groups).
void AddInputLinesCases(InputLinesCases& cases);

// The program's table, filled once on first use.
const InputLinesCases& ProgramInputLinesCases();

}  // namespace exportlines
