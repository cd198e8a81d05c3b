#include "lifetables/lifetablealerts.h"

#include "platform/services.h"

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

}  // namespace MLifeTables
