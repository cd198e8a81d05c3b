#include "engine/fincalcsalert.h"

#include <string>

#include "controls/services.h"
#include "texts/locmessage.h"

namespace MAlerts {

void ShowFinCalcsAlert(std::int32_t alertCode, std::int32_t value) {
  if (alertCode != 1) return;
  platform::AlertRequest request;
  request.icon = platform::AlertRequest::Icon::Stop;
  request.message = LocMessage::Error();
  request.explanation = LocMessage::InvalidCompoundingType() + std::to_string(value);
  request.actionCaption = "OK";
  platform::Alerts().Show(request);
}

}  // namespace MAlerts
