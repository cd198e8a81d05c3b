#include "texts/locmessage.h"

#include "texts/localizedstring.h"

namespace LocMessage {
std::string TooBig(std::string_view lang) { return GetLocalizedString("LocMessage.TooBig", "Too big!", lang); }
}  // namespace LocMessage
