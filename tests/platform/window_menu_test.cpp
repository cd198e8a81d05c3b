// Window events, focus, the desktop's window order, and the menu model's routing and enabling.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "base/convert.h"
#include "platform/kinds.h"
#include "platform/menu.h"
#include "platform/window.h"

using namespace platform;

// Show raises the Open events on the first call only: three entries in the log for two calls to
// Show. The controls open in the order they were added, before the window, so a window's Open
// handler finds its controls already open.
TEST(WindowEvents, OpenRunsControlsFirstThenWindowOnce) {
  Window w("W");
  std::vector<std::string> order;
  auto& a = w.Add<Label>("A");
  auto& b = w.Add<TextField>("B");
  a.Open.Handle([&] { order.push_back("A"); });
  b.Open.Handle([&] { order.push_back("B"); });
  w.Open.Handle([&] { order.push_back("W"); });
  w.Show();
  w.Hide();
  w.Show();
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "W"}));
}

TEST(WindowEvents, OpenHiddenOpensOnceAndLeavesTheWindowOffTheDesktop) {
  Window w("W");
  std::vector<std::string> order;
  int opened = 0;
  // The listener sits on an event shared by all windows, so it counts only calls that name w. It
  // captures locals by reference and therefore has to be removed before the test returns.
  const int listener = Desktop::Opened().Add([&](Window& x) { opened += &x == &w; });
  auto& a = w.Add<Label>("A");
  a.Open.Handle([&] { order.push_back("A"); });
  w.Open.Handle([&] { order.push_back("W"); });
  w.Activate.Handle([&] { order.push_back("activate"); });
  w.OpenHidden();
  EXPECT_TRUE(w.IsOpen());
  EXPECT_FALSE(w.Visible());
  // A null front needs an empty desktop, so this check also depends on earlier tests in the same
  // process leaving no window showing.
  EXPECT_EQ(Desktop::Front(), nullptr);
  // Neither the second OpenHidden nor the Show after it opens the window again. Show adds only the
  // activation, which OpenHidden left out.
  w.OpenHidden();
  w.Show();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(Desktop::Front(), &w);
  EXPECT_EQ(order, (std::vector<std::string>{"A", "W", "activate"}));
  EXPECT_EQ(opened, 1);
  Desktop::Opened().Remove(listener);
  w.Hide();
}

TEST(WindowEvents, CancelCloseMayRefuse) {
  Window w("W");
  bool refuse = true;
  int closes = 0;
  // Returning true from CancelClose refuses the close: Close then returns false, the window stays
  // visible and CloseEvent is not raised.
  w.CancelClose.Handle([&](bool) { return refuse; });
  w.CloseEvent.Handle([&] { ++closes; });
  w.Show();
  EXPECT_FALSE(w.Close());
  EXPECT_TRUE(w.Visible());
  refuse = false;
  EXPECT_TRUE(w.Close());
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(closes, 1);
  // Closing a closed window counts as success but raises no second CloseEvent, so callers may call
  // Close without asking first.
  EXPECT_TRUE(w.Close());  // already closed
  EXPECT_EQ(closes, 1);
}

// The old front window hears Deactivate before the new one hears Activate. Showing A logs A+,
// showing B logs A- and B+, and hiding B logs B- and then A+, because A is next in the window
// order.
TEST(WindowEvents, ActivationFollowsTheFrontWindow) {
  Window a("A"), b("B");
  std::vector<std::string> log;
  a.Activate.Handle([&] { log.push_back("A+"); });
  a.Deactivate.Handle([&] { log.push_back("A-"); });
  b.Activate.Handle([&] { log.push_back("B+"); });
  b.Deactivate.Handle([&] { log.push_back("B-"); });
  a.Show();
  b.Show();
  EXPECT_EQ(Desktop::Front(), &b);
  b.Hide();
  EXPECT_EQ(Desktop::Front(), &a);
  EXPECT_EQ(log, (std::vector<std::string>{"A+", "A-", "B+", "B-", "A+"}));
}

TEST(WindowEvents, ResizeMovesLockedControls) {
  Window w("W");
  w.SetBounds(0, 0, 400, 300);
  auto& right = w.Add<Label>("Right");
  right.SetBounds(300, 10, 80, 20);
  // The right edge is locked and the left is not, so the control moves with the window's right
  // side: 100 wider takes Left from 300 to 400.
  right.SetLocks(false, true, true, false);
  auto& stretch = w.Add<ListBox>("Stretch");
  stretch.SetBounds(10, 50, 380, 200);
  // With opposite edges both locked the control stretches instead of moving: 380 + 100 = 480 wide
  // and 200 + 100 = 300 high.
  stretch.SetLocks(true, true, true, true);
  int resized = 0;
  w.Resized.Handle([&] { ++resized; });
  w.SetBounds(0, 0, 500, 400);
  EXPECT_EQ(resized, 1);
  EXPECT_EQ(right.Left(), 400);
  EXPECT_EQ(stretch.Width(), 480);
  EXPECT_EQ(stretch.Height(), 300);
}

TEST(WindowEvents, FocusRaisesLostThenGotAndTabsInOrder) {
  Window w("W");
  // Both fields are named F and differ by index. Their tab indexes run against the order of
  // adding, so the log shows which of the two orders FocusNext follows.
  auto& f1 = w.Add<TextField>("F", 0);
  auto& f2 = w.Add<TextField>("F", 1);
  auto& label = w.Add<Label>("L");
  f1.SetTabIndex(1);
  f2.SetTabIndex(0);
  std::vector<std::string> log;
  f1.GotFocus.Handle([&] { log.push_back("1+"); });
  f1.LostFocus.Handle([&] { log.push_back("1-"); });
  f2.GotFocus.Handle([&] { log.push_back("2+"); });
  f2.LostFocus.Handle([&] { log.push_back("2-"); });
  w.FocusNext();  // tab order: f2 first
  w.FocusNext();
  // The third call wraps round from f1 to f2 and passes over the label, which is no tab stop.
  w.FocusNext();
  EXPECT_EQ(log, (std::vector<std::string>{"2+", "2-", "1+", "1-", "2+"}));
  label.SetFocus();  // a label takes no focus from the keyboard, but code may not give it either
  // Either result is accepted. The check fails only if the call leaves both without the focus, for
  // instance by clearing it.
  EXPECT_TRUE(f2.HasFocus() || label.HasFocus());
}

namespace {
// The router keeps working with bar and app, so they are declared before it: members are built in
// this order and destroyed in reverse. The raw pointers are borrowed from the bar and the window,
// which own the items and the field.
struct MenuFixture : ::testing::Test {
  MenuBar bar{"MenuBar"};
  MenuResponder app;
  CommandRouter router{bar, app};
  Window window{"Main"};
  TextField* field = nullptr;
  MenuItem* copy = nullptr;
  MenuItem* paste = nullptr;
  MenuItem* quit = nullptr;
  void SetUp() override {
    auto& file = bar.Append("FileMenu", "File");
    quit = &file.Append("FileQuit", "Quit", "Cmd+Q");
    auto& edit = bar.Append("EditMenu", "Edit");
    copy = &edit.Append("EditCopy", "Copy", "Cmd+C");
    paste = &edit.Append("EditPaste", "Paste", "Cmd+V");
    field = &window.Add<TextField>("Field");
    // The router is given only the bar and the application. It reaches the window by its place at
    // the front and the field by its focus, so both steps are needed before a command can find
    // them.
    window.Show();
    field->SetFocus();
  }
};
}  // namespace

// A handler that returns false passes the command on, and one that returns true ends the route.
// Choose returns true here because the application, last in line, took the command.
TEST_F(MenuFixture, CommandGoesToFocusedControlThenWindowThenApplication) {
  std::vector<std::string> log;
  app.SetMenuHandler("EditCopy", [&](MenuItem&) {
    log.push_back("app");
    return true;
  });
  window.SetMenuHandler("EditCopy", [&](MenuItem&) {
    log.push_back("window");
    return false;
  });
  field->SetMenuHandler("EditCopy", [&](MenuItem&) {
    log.push_back("field");
    return false;
  });
  EXPECT_TRUE(router.Choose("EditCopy"));
  EXPECT_EQ(log, (std::vector<std::string>{"field", "window", "app"}));

  log.clear();
  // Setting a handler under the same name replaces the earlier one. The window now takes the
  // command, so the application is not asked.
  window.SetMenuHandler("EditCopy", [&](MenuItem&) {
    log.push_back("window");
    return true;
  });
  router.Choose("EditCopy");
  EXPECT_EQ(log, (std::vector<std::string>{"field", "window"}));
}

// The enabling steps run from the application inwards, the reverse of the command route, so the
// focused control has the last word. EditCopy is enabled automatically, disabled by the
// application, given a new text by the window and enabled again by the field.
TEST_F(MenuFixture, AutomaticEnablingThenTheEnablingStepsInOrder) {
  // Disabled beforehand so that the automatic pass has something to change; quit, with that pass
  // turned off, is the counterpart that must stay disabled.
  paste->SetEnabled(false);
  quit->SetAutoEnable(false);
  quit->SetEnabled(false);
  std::vector<std::string> log;
  app.EnableMenuItems.Handle([&](MenuBar& b) {
    log.push_back("app");
    EXPECT_TRUE(b.Find("EditPaste")->Enabled());  // automatic items are enabled first
    b.Find("EditCopy")->SetEnabled(false);
  });
  window.EnableMenuItems.Handle([&](MenuBar& b) {
    log.push_back("window");
    b.Find("EditCopy")->SetText("Copy Results");
  });
  field->EnableMenuItems.Handle([&](MenuBar& b) {
    log.push_back("field");
    b.Find("EditCopy")->SetEnabled(true);
  });
  router.PrepareMenus();
  EXPECT_EQ(log, (std::vector<std::string>{"app", "window", "field"}));
  EXPECT_TRUE(copy->Enabled());
  EXPECT_EQ(copy->Text(), "Copy Results");
  EXPECT_TRUE(paste->Enabled());
  EXPECT_FALSE(quit->Enabled());  // no automatic enabling: stays as it was
}

TEST_F(MenuFixture, ShortcutRunsOnlyWhenItsItemStaysEnabled) {
  int copies = 0;
  app.SetMenuHandler("EditCopy", [&](MenuItem&) {
    ++copies;
    return true;
  });
  bool disable = true;
  // A shortcut runs the enabling steps before it looks at its item, so this handler decides at the
  // moment of the key press. The flag is captured by reference and can be flipped between two
  // presses.
  window.EnableMenuItems.Handle([&](MenuBar& b) { b.Find("EditCopy")->SetEnabled(!disable); });
  EXPECT_FALSE(router.InvokeShortcut("Cmd+C"));
  EXPECT_EQ(copies, 0);
  disable = false;
  EXPECT_TRUE(router.InvokeShortcut("Cmd+C"));
  EXPECT_EQ(copies, 1);
  // No item has this shortcut, so the key is reported as not handled.
  EXPECT_FALSE(router.InvokeShortcut("Cmd+K"));
}

// A window that a printout holds takes no input: neither it nor its focused control enables or
// answers a command while it is the front window, and the application's step alone says what the
// menus offer. Once the hold ends they take commands again; a window may go before its hold.
TEST_F(MenuFixture, AWindowThatAPrintoutHoldsTakesNoCommand) {
  std::vector<std::string> log;
  // Each handler returns false so that a command travels the whole route and the log shows
  // everyone who was asked. The name is captured by value because the parameter is gone once this
  // function returns.
  auto handler = [&log](const char* who) {
    return [&log, who](MenuItem&) {
      log.push_back(who);
      return false;
    };
  };
  for (const char* name : {"EditCopy", "FileQuit"}) {
    app.SetMenuHandler(name, handler("app"));
    window.SetMenuHandler(name, handler("window"));
    field->SetMenuHandler(name, handler("field"));
  }
  app.EnableMenuItems.Handle([&](MenuBar&) { log.push_back("app enabling"); });
  window.EnableMenuItems.Handle([&](MenuBar&) { log.push_back("window enabling"); });
  field->EnableMenuItems.Handle([&](MenuBar&) { log.push_back("field enabling"); });
  int holdChanges = 0;
  const int listener = Desktop::HoldChanged().Add([&] { ++holdChanges; });
  struct Case {
    bool held;
    std::vector<std::string> log;
  };
  // Choose and InvokeShortcut each run a full enabling pass and then the command. Held, that is
  // one enabling step and one handler per command, 4 entries for two commands; free, it is three
  // of each, 12 entries. The free case comes second and so also shows that the first hold ended.
  for (const Case& c : {Case{true, {"app enabling", "app", "app enabling", "app"}},
                        Case{false,
                             {"app enabling", "window enabling", "field enabling", "field", "window", "app",
                              "app enabling", "window enabling", "field enabling", "field", "window", "app"}}}) {
    log.clear();
    // The hold lives for one round of the loop at most, and its destructor ends it before the next
    // case starts.
    std::optional<PrintoutHold> hold;
    if (c.held) hold.emplace(window);
    EXPECT_EQ(window.HeldByPrintout(), c.held);
    router.Choose("EditCopy");
    router.InvokeShortcut("Cmd+Q");
    EXPECT_EQ(log, c.log) << "held: " << c.held;
  }
  // One notice for the start of the hold and one for its end; the round without a hold adds none.
  EXPECT_EQ(holdChanges, 2);
  EXPECT_FALSE(window.HeldByPrintout());

  auto gone = std::make_unique<Window>("Gone");
  auto hold = std::make_unique<PrintoutHold>(*gone);
  EXPECT_TRUE(gone->HeldByPrintout());
  gone.reset();
  hold.reset();
  // Taking the second hold gives the third notice. Its end gives none, since the window it held
  // was already gone.
  EXPECT_EQ(holdChanges, 3);
  Desktop::HoldChanged().Remove(listener);
}

TEST(MenuModel, ArraysOfSameNamedItemsAreToldApartByIndex) {
  MenuBar bar("MenuBar");
  auto& menu = bar.Append("CurrencyMenu", "Currency");
  // The items share one name and one handler, so the index given as the last argument is what
  // tells them apart, both in Choose and in Find.
  for (int i = 0; i < 3; ++i) menu.Append("CurrencyItem", "C" + std::to_string(i), "", i);
  MenuResponder app;
  CommandRouter router(bar, app);
  int chosen = -1;
  app.SetMenuHandler("CurrencyItem", [&](MenuItem& item) {
    chosen = item.Index();
    return true;
  });
  EXPECT_TRUE(router.Choose("CurrencyItem", 2));
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(bar.Find("CurrencyItem", 1)->Text(), "C1");
}

TEST(SaturatingConversion, TruncatesTowardZeroAndSaturates) {
  struct Case {
    double in;
    // A plain C++ cast of NaN or of a value out of range is undefined behaviour, so the conversion
    // has to settle these cases itself: NaN becomes 0 and anything too large or too small becomes
    // the nearest limit.
    std::int32_t out;
  } cases[] = {{2.9, 2},
               {-2.9, -2},
               {0.0, 0},
               {std::nan(""), 0},
               {1e300, INT32_MAX},
               {-1e300, INT32_MIN},
               {2147483647.9, INT32_MAX},
               {-2147483648.5, INT32_MIN},
               {INFINITY, INT32_MAX},
               {-INFINITY, INT32_MIN}};
  for (auto c : cases) EXPECT_EQ(CInt32(c.in), c.out) << "input " << c.in;
  EXPECT_EQ(CInt64(9.3e18), INT64_MAX);
  // Too large for 32 bits, and negative with a fraction: truncation gives ...901 where rounding
  // down would give ...902.
  EXPECT_EQ(CInt64(-12345678901.7), -12345678901LL);
}

namespace {
// An item of its own kind: counts its enabling passes and answers its command itself.
class OwnItem : public MenuItem {
public:
  OwnItem(std::vector<std::string>& log, bool handles) : MenuItem("Own", "Own"), log_(log), handles_(handles) {}
  void EnableMenu() override { log_.push_back("item"); }
  // The result decides whether the command goes on: true ends it at the item, false hands it to
  // the menu handlers.
  bool Action() override {
    log_.push_back("action");
    return handles_;
  }

private:
  std::vector<std::string>& log_;
  bool handles_;
};
}  // namespace

TEST(MenuModel, ItemsOfTheirOwnKindEnableBeforeTheStepsAndActFirst) {
  for (bool handles : {true, false}) {
    MenuBar bar("MenuBar");
    MenuResponder app;
    CommandRouter router(bar, app);
    std::vector<std::string> log;
    bar.Append("M", "M").Append(std::make_unique<OwnItem>(log, handles));
    app.EnableMenuItems.Handle([&](MenuBar&) { log.push_back("app"); });
    app.SetMenuHandler("Own", [&](MenuItem&) {
      log.push_back("handler");
      return true;
    });
    EXPECT_TRUE(router.Choose("Own"));
    // Choose runs the enabling pass first, so the item's own step and the application's come
    // before the action. It returns true in both rounds, once thanks to the item and once thanks
    // to the handler.
    auto expected = handles ? std::vector<std::string>{"item", "app", "action"}
                            : std::vector<std::string>{"item", "app", "action", "handler"};
    EXPECT_EQ(log, expected) << "item handles its command: " << handles;
  }
}
