/*
 * Guards both overloads with IsOpen, so a mark set too early is dropped, not kept for later.
 */
#include "app/windowmanager.h"

#include "platform/window.h"

namespace WindowManager {

bool IsModified(const platform::Window& window) { return window.IsOpen() && window.Modified(); }

void IsModified(platform::Window& window, bool modified) {
  if (window.IsOpen()) window.SetModified(modified);
}

}  // namespace WindowManager
