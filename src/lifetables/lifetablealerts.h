#pragma once
// The plain messages of the life tables, outside the catalogue; the readers' stop alerts are
// the table alerts of MAlerts.
#include <string>

namespace MLifeTables {

// A plain message box with an English text outside the catalogue ("No life tables found.").
void LifeTableMessage(const std::string& text);
// The same after the system beep: the model's warnings of a shortened term.
void LifeTableWarning(const std::string& text);

}  // namespace MLifeTables
