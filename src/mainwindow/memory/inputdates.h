#pragma once
// The two date fields in the saved inputs, and rewriting them after the system's short-date
// format changed. Dates travel through the store as day numbers, never as text, so a date
// comes back as the same day in whatever format is current.
class WMain;

namespace memory {

// Stores FieldDate(0) into the first-date slot and FieldDate(1) into the second (day number
// and validity), then, with `empty`, empties both fields, shown or not. Does nothing while
// IsRestoring is set.
void InputSaveDates(WMain& w, bool empty);
// Writes both stored dates back into their fields in the current format; a slot without a
// value empties its field.
void InputRestoreDates(WMain& w);
// After a change of the system's date format, once the new format is taken: each visible date
// field is stored, emptied, its caption rewritten and the day written back in the new format;
// then, when the calculation's details can show period dates, the calculation runs again.
// A hidden date field's slot is left as it is: the dates kept for the date calculations survive
// a format change made while another calculation is shown.
void DateConvert(WMain& w);

}  // namespace memory
