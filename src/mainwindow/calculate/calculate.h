#pragma once
// The calculations by id. Each case reads its inputs from the window, works its figures out and
// writes its results and its schedule's job back, all through CalculationWindow; the calculation
// step (calculatesteps.cpp) runs the case of the current calculation on the window.
#include <cstdint>

class CalculationWindow;

namespace calculate {

// One case of the calculation, reading its inputs from the window and writing its results.
using Case = void (*)(CalculationWindow& w);

// The case of a calculation id; nullptr for an id without one.
Case CaseOf(std::int32_t id);

}  // namespace calculate
