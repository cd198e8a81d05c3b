#include "controls/custom/systemseparators.h"

#include "controls/services.h"
#include "engine/maskformat.h"
#include "engine/numberformatting.h"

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
