/*
 * Hands the platform's two separators to the formatting code; the full setup reads them first, so
 * that SetupNumberFormatting runs with the current ones in place.
 */
#include "widgets/systemseparators.h"

#include "formatting/maskformat.h"
#include "formatting/numberformatting.h"
#include "platform/services.h"

namespace MNumberFormatting {

void ReadSystemSeparators() {
  platform::NumberFormat& system = platform::TheNumberFormat();
  SetSystemSeparators({system.DecimalSeparator(), system.ThousandsSeparator()});
}

void SetupNumberFormattingFromSystem() {
  ReadSystemSeparators();
  SetupNumberFormatting();
}

}  // namespace MNumberFormatting
