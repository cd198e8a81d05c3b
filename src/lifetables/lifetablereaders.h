#pragma once
// The two readers that fill the calculator's and the viewer's life tables from the files of the
// bundle's "LifeTables" folder. The main window keeps its table (age, lx, dx and qx only, used by
// the life calculations and their age limits), the viewer its own with all seven columns.
#include <string>

#include "lifetables/lifetable.h"
#include "prefs/preferences.h"

class OTLifeTablesDictionary;

namespace MLifeTables {

// The file name of the viewer's table is the field lifeTable of the preferences the viewer is
// handed; the viewer's reader empties it when the file is gone.

// Each reader first puts a new, empty table in place, so every outcome leaves a fresh table.
// Nothing is read while the given index has found no life tables ("No life tables found." from the
// main reader, alert 10 from the viewer's). A name that cannot stand for an entry of the folder
// gives alert 23 in the main reader and alert 11 in the viewer's; a missing file alert 23 (the
// viewer also forgets its table name); a file that is no life-table file alert 8. A file that
// cannot be read, that has no row, whose rows are not the ages 0, 1, 2 ... in order, or that
// holds a value that is not a finite number ("nan", "inf", "1e400") is refused with alert 11
// and leaves the table empty, so that no calculation uses half a table or a NaN.
// Empty lines are passed over; a shorter line repeats the values of the row before it.
void ReadMainLifeTable(const OTLifeTablesDictionary& index, const std::string& name, OTLifeTable& table);
// The viewer's reading forgets its table name in the preferences it is handed (lifeTable).
void ReadWindowLifeTable(const OTLifeTablesDictionary& index, const std::string& name, OTLifeTable& table,
                         Preferences& prefs);

}  // namespace MLifeTables
