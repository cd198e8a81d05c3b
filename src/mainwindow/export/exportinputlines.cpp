/*
 * Fills a table of line-writing functions on first request and calls the one stored under a
 * calculation id.
 */
#include "mainwindow/export/exportinputlines.h"

namespace exportlines {

void InputLinesCases::Add(std::initializer_list<std::int32_t> ids, InputLinesCase lines) {
  for (std::int32_t id : ids) byId_[id] = lines;
}

void InputLinesCases::Run(WMain& w, std::int32_t id) const {
  const auto found = byId_.find(id);
  // An id stored with a null case is skipped too.
  if (found != byId_.end() && found->second) found->second(w);
}

const InputLinesCases& ProgramInputLinesCases() {
  static const InputLinesCases cases = [] {
    InputLinesCases table;
    AddInputLinesCases(table);
    return table;
  }();
  return cases;
}

}  // namespace exportlines
