// Menus that enabling steps and command handlers change while the router walks them. The
// sanitizer run checks that no removed item is read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/kinds.h"
#include "platform/menu.h"
#include "platform/window.h"

using namespace platform;

namespace {

// An item whose enabling step runs a given change of the menubar, and logs that it ran.
class StepItem : public MenuItem {
public:
  // The log is kept by reference, so it must be alive whenever the router walks the items. Without
  // a step the item only logs.
  StepItem(std::string name, std::vector<std::string>& log, std::function<void(StepItem&)> step = {})
      : MenuItem(name, name), log_(log), step_(std::move(step)) {}
  // The name is logged before the step runs, because the step may destroy this item; after it, no
  // member is touched.
  void EnableMenu() override {
    log_.push_back(Name());
    // A step that removes its own item destroys step_: run a copy.
    if (const auto step = step_) step(*this);
  }

private:
  std::vector<std::string>& log_;
  std::function<void(StepItem&)> step_;
};

// Gives the first item of that name, or Count() when there is none.
size_t PositionIn(const MenuItem& menu, const std::string& name) {
  for (size_t i = 0; i < menu.Count(); ++i)
    if (menu.Item(i).Name() == name) return i;
  return menu.Count();
}

// The item must be in the menu, as the position goes to Remove unchecked. Removing destroys the
// item, so references to it end here.
void RemoveNamed(MenuItem& menu, const std::string& name) { menu.Remove(PositionIn(menu, name)); }

// The Currency menu's rows, made anew as the currency table's rows change.
void BuildCurrencyRows(MenuItem& menu, int count) {
  // Each rebuild destroys the old rows, even those that come back with the same index. The new
  // ones share one name and are told apart by their index, 0 to count - 1.
  menu.RemoveAll();
  for (int i = 0; i < count; ++i) menu.Append("CurrencyItem", "C" + std::to_string(i), "", i);
}

}  // namespace

TEST(MenuChanges, EnablingStepsThatChangeTheirMenu) {
  struct Case {
    const char* name;
    // Items A, B, C, D of one menu; the step is given to the item named in stepOf.
    const char* stepOf;
    // The step gets its own item and reaches the menu through Parent(), so one function serves
    // whichever menu the case builds.
    std::function<void(StepItem&)> step;
    // An item removed before its turn must not run, and none may be skipped or run twice because
    // the positions shifted under the walk.
    std::vector<std::string> ran;        // the enabling steps that ran, in order
    std::vector<std::string> remaining;  // the menu's items afterwards
  };
  const Case cases[] = {
      {"an item removes itself",
       "B",
       [](StepItem& self) { RemoveNamed(*self.Parent(), "B"); },
       {"A", "B", "C", "D"},
       {"A", "C", "D"}},
      {"an item removes the one above it",
       "B",
       [](StepItem& self) { RemoveNamed(*self.Parent(), "A"); },
       {"A", "B", "C", "D"},
       {"B", "C", "D"}},
      {"an item removes the one below it",
       "B",
       [](StepItem& self) { RemoveNamed(*self.Parent(), "C"); },
       {"A", "B", "D"},
       {"A", "B", "D"}},
      {"an item empties its menu", "B", [](StepItem& self) { self.Parent()->RemoveAll(); }, {"A", "B"}, {}},
      {"an item moves itself to the end",
       "A",
       [](StepItem& self) {
         // The menu is fetched before the item leaves it, as the way through Parent() is only sure
         // while the item is inside. A has already run when it moves to the end, so the walk must
         // not run it there again.
         MenuItem& menu = *self.Parent();
         menu.Insert(menu.Count(), menu.Take(PositionIn(menu, "A")));
       },
       {"A", "B", "C", "D"},
       {"B", "C", "D", "A"}},
  };
  for (const Case& c : cases) {
    MenuBar bar("MenuBar");
    MenuResponder app;
    CommandRouter router(bar, app);
    std::vector<std::string> ran;
    auto& menu = bar.Append("TestMenu", "Test");
    for (const char* name : {"A", "B", "C", "D"})
      menu.Append(std::make_unique<StepItem>(name, ran, std::string(name) == c.stepOf ? c.step : nullptr));
    std::vector<std::string> appSaw;
    // The application's handler comes after the items' own steps, so what it sees is the menu as
    // those steps left it.
    app.EnableMenuItems.Handle([&](MenuBar& b) {
      for (size_t i = 0; i < b.Item(0).Count(); ++i) appSaw.push_back(b.Item(0).Item(i).Name());
    });
    router.PrepareMenus();
    EXPECT_EQ(ran, c.ran) << c.name;
    EXPECT_EQ(appSaw, c.remaining) << c.name;
  }
}

TEST(MenuChanges, AMenuThatRebuildsItsOwnItemsHasTheNewOnesWalked) {
  MenuBar bar("MenuBar");
  MenuResponder app;
  CommandRouter router(bar, app);
  std::vector<std::string> ran;
  int builds = 0;
  // RemoveAll destroys the items below self, not self, so the step can go on to append. The new
  // item runs in the same pass, which means the router reads a menu's items only after the menu's
  // own step.
  bar.Append(std::make_unique<StepItem>("Rebuilding", ran, [&](StepItem& self) {
    self.RemoveAll();
    ++builds;
    self.Append(std::make_unique<StepItem>("Fresh" + std::to_string(builds), ran));
  }));
  router.PrepareMenus();
  router.PrepareMenus();
  // Fresh1 is logged once: the second pass removes it before its turn comes.
  EXPECT_EQ(ran, (std::vector<std::string>{"Rebuilding", "Fresh1", "Rebuilding", "Fresh2"}));
}

TEST(MenuChanges, HandlersThatRebuildTheChosenItemsMenu) {
  struct Case {
    const char* name;
    int rowsAfterRebuild;  // rows the focused field's handler leaves in the Currency menu
    bool fieldHandles;
    std::vector<std::string> reached;  // the responders that saw the command
    int rowTheAppSaw;                  // index of the item the application got, -1 none
  };
  // Row 3 is chosen each time. Five new rows include a new row 3, which is passed on; two rows end
  // at index 1, so the command stops after the field although nobody handled it.
  const Case cases[] = {
      {"rebuilt with the chosen row, declined", 5, false, {"field", "window", "app"}, 3},
      {"rebuilt without the chosen row, declined", 2, false, {"field"}, -1},
      {"rebuilt and handled", 5, true, {"field"}, -1},
  };
  for (const Case& c : cases) {
    MenuBar bar("MenuBar");
    MenuResponder app;
    CommandRouter router(bar, app);
    MenuItem& currency = bar.Append("CurrencyMenu", "Currency");
    BuildCurrencyRows(currency, 5);
    Window window("Main");
    auto& field = window.Add<TextField>("Field");
    window.Show();
    // With the window shown and the field focused, the command goes to the field first, then to
    // the window and the application.
    field.SetFocus();
    std::vector<std::string> reached;
    int rowTheAppSaw = -1;
    // The rebuild destroys the item this handler was called with, so the parameter stays unnamed
    // and unused.
    field.SetMenuHandler("CurrencyItem", [&](MenuItem&) {
      reached.push_back("field");
      BuildCurrencyRows(currency, c.rowsAfterRebuild);
      return c.fieldHandles;
    });
    window.SetMenuHandler("CurrencyItem", [&](MenuItem& item) {
      reached.push_back("window");
      // Asking for the parent reads the item, so a removed row passed on here would show in the
      // sanitizer run. The router has to find the row again after each handler that declines.
      EXPECT_EQ(item.Parent(), &currency) << c.name;
      return false;
    });
    app.SetMenuHandler("CurrencyItem", [&](MenuItem& item) {
      reached.push_back("app");
      rowTheAppSaw = item.Index();
      return true;
    });
    const bool handled = router.Choose("CurrencyItem", 3);
    // Choose reports true when the field handled the command or when it got as far as the
    // application, whose handler accepts it.
    EXPECT_EQ(handled, c.rowTheAppSaw >= 0 || c.fieldHandles) << c.name;
    EXPECT_EQ(reached, c.reached) << c.name;
    EXPECT_EQ(rowTheAppSaw, c.rowTheAppSaw) << c.name;
  }
}

TEST(MenuChanges, ItemsOfADisabledMenuAreUnreachable) {
  MenuBar bar("MenuBar");
  MenuResponder app;
  CommandRouter router(bar, app);
  auto& edit = bar.Append("EditMenu", "Edit");
  // Three levels: EditDeep is in EditSpecial, which is in EditMenu. Disabling either menu above it
  // must stop its shortcut.
  auto& sub = edit.Append("EditSpecial", "Special");
  sub.Append("EditDeep", "Deep", "Cmd+D");
  edit.Append("EditCopy", "Copy", "Cmd+C");
  int commands = 0;
  app.SetMenuHandler("EditCopy", [&](MenuItem&) {
    ++commands;
    return true;
  });
  app.SetMenuHandler("EditDeep", [&](MenuItem&) {
    ++commands;
    return true;
  });
  struct Case {
    const char* name;
    const char* disabled;  // the menu the enabling step disables
    const char* shortcut;
    bool runs;
  };
  const Case cases[] = {
      {"enabled menu", "", "Cmd+C", true},
      {"disabled menu", "EditMenu", "Cmd+C", false},
      {"disabled submenu", "EditSpecial", "Cmd+D", false},
      {"disabled menu above a submenu", "EditMenu", "Cmd+D", false},
      {"a sibling submenu disabled", "EditSpecial", "Cmd+C", true},
  };
  for (const Case& c : cases) {
    // Setting the handler replaces the one of the case before. Nothing here enables a menu again,
    // so the last case, which needs EditMenu after it was disabled, also shows that the router
    // starts each pass with menus enabled.
    app.EnableMenuItems.Handle([&](MenuBar& b) {
      if (*c.disabled) b.Find(c.disabled)->SetEnabled(false);
    });
    commands = 0;
    EXPECT_EQ(router.InvokeShortcut(c.shortcut), c.runs) << c.name;
    // Both handlers add to one count, so a shortcut that runs must reach exactly one of them, and
    // one that does not must reach neither.
    EXPECT_EQ(commands, c.runs ? 1 : 0) << c.name;
  }
}
