#pragma once
// The Edit and File commands a list window answers (the rate-table editor, the life-table
// viewer): Select All and Copy of its list, Print Results, and the three saves (plain text,
// workbook, document). Like the application's own handlers, each leaves the command unhandled,
// so that the application's handler of the same item runs after it.
#include <functional>

#include "platform/menu.h"

struct ListWindowCommands {
  std::function<void()> selectAll;
  std::function<void()> copy;
  std::function<void()> print;
  // Saves the list; kind 0 plain text ("FileSaveResults"), 1 workbook
  // ("FileSaveAsExcelDocument"), 2 document ("FileSaveAsWordDocument").
  std::function<void(int kind)> save;
};

void AnswerListWindowCommands(platform::MenuResponder& window, const ListWindowCommands& commands);
