#pragma once
// The messages of the life tables: the model's plain warnings and the readers' table alerts.
#include <string>

namespace MLifeTables {

// A plain message box with an English text outside the catalogue ("No life tables found.").
void LifeTableMessage(const std::string& text);
// The same after the system beep: the model's warnings of a shortened term.
void LifeTableWarning(const std::string& text);

// The readers' stop alerts "Error" by table-alert code: 8 not a life-table file, 10 no life
// tables indexed, 11 the file could not be read, 23 no such file; 10 and 23 quote the name.
void ShowTableAlert(int code, const std::string& name = {});

}  // namespace MLifeTables
