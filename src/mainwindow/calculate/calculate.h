#pragma once
// The calculation: for the current calculation, read the inputs, run the engine, write the
// results into the four result buttons and start the details schedule.
#include <cstdint>

class WMain;

namespace calculate {

// One case of the calculation, reading its inputs from the window and writing its results.
using Case = void (*)(WMain& w);

// The case of a calculation id; nullptr for an id without one.
Case CaseOf(std::int32_t id);

// Runs when the required inputs are filled and the window is neither updating its own fields
// nor restoring saved inputs: saves the inputs, runs the case of values.Calculation (an id
// without one writes nothing), enables the buttons that hold a result, shows a too-big result
// alone, starts the details schedule (at once for one period, for 1 and for 10, otherwise, and
// always for 6, after the 500 ms wait with the progress bar) and marks the results calculated. Every run first
// clears the negative-payment error and ends by redrawing the fields.
void Calculate(WMain& w);

}  // namespace calculate
