/*
 * Ties the fields of rows 3 and 5 together as one ordered pair.
 */
#include "mainwindow/fields/boundpair.h"
#include "mainwindow/fields/crossfieldlimits.h"

namespace fields {

namespace {
constexpr int kBalance = 3, kGoal = 5;
}  // namespace

void PropertiesSavings(WMain& w, std::int32_t k) { KeepInOrder(w, {kBalance, kGoal}, k); }

}  // namespace fields
