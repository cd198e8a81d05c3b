/*
 * Wraps the window's callbacks as menu handlers that run them and return false. The callbacks are
 * copied, so the struct may go afterwards, but each must be set: calling an empty std::function
 * throws.
 */
#include "widgets/listwindowcommands.h"

#include <utility>

namespace {
// A handler that runs `command` and leaves the item unhandled.
platform::MenuResponder::Handler Unhandled(std::function<void()> command) {
  return [command = std::move(command)](platform::MenuItem&) {
    command();
    return false;
  };
}
}  // namespace

void AnswerListWindowCommands(platform::MenuResponder& window, const ListWindowCommands& commands) {
  window.SetMenuHandler("EditSelectAll", Unhandled(commands.selectAll));
  window.SetMenuHandler("EditCopy", Unhandled(commands.copy));
  window.SetMenuHandler("FilePrintResults", Unhandled(commands.print));
  const std::pair<const char*, int> saves[] = {
      {"FileSaveResults", 0}, {"FileSaveAsExcelDocument", 1}, {"FileSaveAsWordDocument", 2}};
  // The kind is captured by value, as the loop variable is gone when the item is chosen.
  for (const auto& [name, kind] : saves)
    window.SetMenuHandler(name, Unhandled([save = commands.save, kind = kind] { save(kind); }));
}
