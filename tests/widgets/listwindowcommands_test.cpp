// The Edit and File commands of the list windows: each item runs its command and stays
// unhandled, so that the application's handler of the same item runs after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/menu.h"
#include "widgets/listwindowcommands.h"

TEST(ListWindowCommands, EachItemRunsItsCommandAndLeavesTheItemUnhandled) {
  std::vector<std::string> ran;
  platform::MenuResponder window;
  AnswerListWindowCommands(
      window, {[&] { ran.push_back("select all"); }, [&] { ran.push_back("copy"); }, [&] { ran.push_back("print"); },
               [&](int kind) { ran.push_back("save " + std::to_string(kind)); }});
  struct Case {
    const char* item;
    const char* command;
  };
  for (const Case& c : {Case{"EditSelectAll", "select all"}, Case{"EditCopy", "copy"},
                        Case{"FilePrintResults", "print"}, Case{"FileSaveResults", "save 0"},
                        Case{"FileSaveAsExcelDocument", "save 1"}, Case{"FileSaveAsWordDocument", "save 2"}}) {
    ran.clear();
    platform::MenuItem item(c.item);
    EXPECT_FALSE(window.HandleMenu(item)) << c.item;
    EXPECT_EQ(ran, std::vector<std::string>{c.command}) << c.item;
  }
  platform::MenuItem other("EditPaste");
  ran.clear();
  EXPECT_FALSE(window.HandleMenu(other));
  EXPECT_TRUE(ran.empty()) << "no handler for an item the list windows do not answer";
}
