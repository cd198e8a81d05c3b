#pragma once
// The ages and terms of the life calculations follow each other and the last age M of the
// chosen life table (its highest age with deaths, read afresh at every call):
//   34:             0 <= current age < target age x < target age y <= M
//   35, 36, 38, 39: 0 <= current age <= age at (first) payment <= M
//   37, 40:         0 <= current age <= age at the first payment <= M, and the duration at
//                   most the years from the first payment to M inclusive
//   51, 52:         0 <= current age, 1 <= term, current age + term <= M
// With k = -1 a step shows the fields and gives them their starting limits; with the index of
// the field just typed it narrows the others. Every field set is shown, integer and a count.
// The steps move limits only: a value outside its new limits is never changed, and turns
// invalid only when the step checks it again. The tests inside a step see the fields as they
// stood before the call; the checks come last, and the field typed in is never checked again.
// Choosing another table moves no limit until the next change of a field or switch.
#include <cstdint>

class WMain;

namespace fields {

// Passes k to the step of the current calculation; does nothing while no table has been read
// and for 50, whose one age keeps the limits the field-property step gives it.
void PropertiesAge(WMain& w, std::int32_t k);
void PropertiesAge234(WMain& w, std::int32_t k);
void PropertiesAge23(WMain& w, std::int32_t k);
void PropertiesAge125(WMain& w, std::int32_t k);
void PropertiesAgeTerm23(WMain& w, std::int32_t k);

}  // namespace fields
