#include "lifetables/lifetablealerts.h"

#include "controls/services.h"
#include "texts/localizedstring.h"

namespace MLifeTables {

void LifeTableMessage(const std::string& text) {
  platform::AlertRequest box;
  box.icon = platform::AlertRequest::Icon::Note;
  box.message = text;
  platform::Alerts().Show(box);
}

void LifeTableWarning(const std::string& text) {
  platform::Beep();
  LifeTableMessage(text);
}

void ShowTableAlert(int code, const std::string& name) {
  platform::AlertRequest alert;
  alert.icon = platform::AlertRequest::Icon::Stop;
  alert.message = GetLocalizedString("LocMessage.Error", "Error");
  switch (code) {
    case 8:
      alert.explanation = GetLocalizedString("LocMessage.ErrorReadEditUnrecognised",
                                             "The ReadEditTable method doesn't recognize the file as a table.");
      break;
    case 10:
      alert.explanation =
          GetLocalizedString("LocMessage.ErrorFNReadEditInvalid", "The ReadEditTable method was sent an invalid filename: '") +
          name + "'.";
      break;
    case 11:
      alert.explanation = GetLocalizedString("LocMessage.ErrorReadEditTable", "An error occurred in the ReadEditTable method.");
      break;
    case 23:
      alert.explanation =
          GetLocalizedString("LocMessage.ErrorFNReadMainLifeNotFound", "The ReadMainLifeTable method could not find: '") +
          name + "'.";
      break;
    default:
      return;
  }
  platform::Alerts().Show(alert);
}

}  // namespace MLifeTables
