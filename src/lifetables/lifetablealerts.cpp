#include "lifetables/lifetablealerts.h"

#include "controls/services.h"
#include "texts/locmessage.h"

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
  alert.message = LocMessage::Error();
  switch (code) {
    case 8: alert.explanation = LocMessage::ErrorReadEditUnrecognised(); break;
    case 10: alert.explanation = LocMessage::ErrorFNReadEditInvalid() + name + "'."; break;
    case 11: alert.explanation = LocMessage::ErrorReadEditTable(); break;
    case 23: alert.explanation = LocMessage::ErrorFNReadMainLifeNotFound() + name + "'."; break;
    default: return;
  }
  platform::Alerts().Show(alert);
}

}  // namespace MLifeTables
