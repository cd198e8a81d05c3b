#include "engine/fincalcsalert.h"

#include <string>

#include "controls/services.h"
#include "texts/localizedstring.h"

namespace MAlerts {

void ShowFinCalcsAlert(std::int32_t alertCode, std::int32_t value) {
  if (alertCode != 1) return;
  platform::AlertRequest request;
  request.icon = platform::AlertRequest::Icon::Stop;
  request.message = GetLocalizedString("LocMessage.Error", "Error");
  request.explanation =
      GetLocalizedString("LocMessage.InvalidCompoundingType", "Invalid compounding type! Value: ") + std::to_string(value);
  request.actionCaption = "OK";
  platform::Alerts().Show(request);
}

}  // namespace MAlerts
