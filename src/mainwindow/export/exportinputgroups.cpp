#include "mainwindow/export/exportinputlines.h"

namespace exportlines {

// Each group of calculations adds its cases here, one call per group's file.
void AddInputLinesCases(InputLinesCases&) {}

}  // namespace exportlines
