#pragma once
// The calculator's and the viewer's life tables and the two readers that fill them from the
// files of the bundle's "LifeTables" folder.
#include <string>

#include "lifetables/lifetable.h"

namespace MLifeTables {

// The table of the main window, used by the life calculations and their age limits: age, lx,
// dx and qx only.
extern OTLifeTable MainLifeTable;
// The table of the life-table viewer, with all seven columns.
extern OTLifeTable WindowLifeTable;
// The file name of the viewer's table is the field lifeTable of the program's preferences
// (MPreferences::ProgramPreferences); the viewer's reader empties it when the file is gone.

// Each reader first puts a new, empty table in place, so every outcome leaves a fresh table.
// Nothing is read while the index has found no life tables ("No life tables found." from the
// main reader, alert 10 from the viewer's). A name that cannot stand for an entry of the folder
// gives alert 23 in the main reader and alert 11 in the viewer's; a missing file alert 23 (the
// viewer also forgets its table name); a file that is no life-table file alert 8. A file that
// cannot be read, that has no row, whose rows are not the ages 0, 1, 2 ... in order, or that
// holds a value that is not a finite number ("nan", "inf", "1e400") is refused with alert 11
// and leaves the table empty, so that no calculation uses half a table or a NaN.
// Empty lines are passed over; a shorter line repeats the values of the row before it.
void ReadMainLifeTable(const std::string& name);
void ReadWindowLifeTable(const std::string& name);

}  // namespace MLifeTables
