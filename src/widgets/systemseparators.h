#pragma once
// The system's number format read from the platform and handed to the formatting, which does not
// reach the platform itself.
namespace MNumberFormatting {

// Reads the decimal and thousands separators of the number-format service and makes them the
// ones every formatted number uses (SetSystemSeparators).
void ReadSystemSeparators();
// ReadSystemSeparators, then SetupNumberFormatting: the program's separators and decimals
// choices follow the system's number format.
void SetupNumberFormattingFromSystem();

}  // namespace MNumberFormatting
