// Windows whose own handlers close, release or destroy them, and handlers that replace
// themselves or remove listeners while they run. The sanitizer run checks that nothing freed is
// touched.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/fakes.h"
#include "platform/kinds.h"
#include "platform/timer.h"
#include "platform/window.h"

using namespace platform;

namespace {

// The cases fill this by position, so the order of the fields matters: {1, 1, 1, 2} means one
// CancelClose, one Close, one Activate and two timer ticks.
struct Counts {
  int cancelClose = 0;
  int close = 0;
  int activate = 0;
  int timerFired = 0;
};

// A window behind the one under test, so that activation moving back to it shows.
struct Case {
  const char* name;
  // Installs the handlers on the window under test; owner holds it (a handler may release it).
  std::function<void(std::unique_ptr<Window>& owner, Counts& n)> install;
  // Drives it: shows, closes, advances the clock.
  std::function<void(std::unique_ptr<Window>& owner, VirtualScheduler& clock)> drive;
  Counts expected;
  int behindActivations;  // Activate of the window behind, after the one under test showed
  // This and visible are compared only when the window survives; for a destroyed window the values
  // in the table are not read.
  bool closed;
  bool visible;
  bool destroyed;  // the window under test is gone once the clock ran
};

// Sets the plain counting handlers. An event holds one handler, so a case that calls Handle again
// replaces the one set here and has to do the counting itself.
void CountEvents(Window& w, Counts& n) {
  w.CancelClose.Handle([&n](bool) {
    ++n.cancelClose;
    return false;
  });
  w.CloseEvent.Handle([&n] { ++n.close; });
  w.Activate.Handle([&n] { ++n.activate; });
}

void ShowThenClose(std::unique_ptr<Window>& owner, VirtualScheduler& clock) {
  owner->Show();
  owner->Close();
  // Advancing by zero runs what is due now, which includes the destruction that ReleaseLater puts
  // off. By this time a handler may have emptied owner, so it is not used after Close.
  clock.Advance(0);
}

}  // namespace

TEST(WindowReentrancy, HandlersThatCloseOrReleaseTheirOwnWindow) {
  const Case cases[] = {
      {"plain close",
       [](std::unique_ptr<Window>& w, Counts& n) { CountEvents(*w, n); },
       ShowThenClose,
       {1, 1, 1, 0},
       1,
       true,
       false,
       false},
      {"CancelClose closes again (as a quit from the close handler does)",
       [](std::unique_ptr<Window>& w, Counts& n) {
         CountEvents(*w, n);
         Window* self = w.get();
         w->CancelClose.Handle([self, &n](bool) {
           ++n.cancelClose;
           // The nested call returns false because the outer one has not been decided yet, and it
           // does not ask CancelClose again: the count stays at 1. The outer close then goes
           // through.
           EXPECT_FALSE(self->Close(true)) << "nested close while the close may still be refused";
           return false;
         });
       },
       ShowThenClose,
       {1, 1, 1, 0},
       1,
       true,
       false,
       false},
      {"CancelClose closes again and then refuses",
       [](std::unique_ptr<Window>& w, Counts& n) {
         CountEvents(*w, n);
         Window* self = w.get();
         w->CancelClose.Handle([self, &n](bool) {
           ++n.cancelClose;
           // The nested close must not take effect on its own. The refusal that follows leaves the
           // window open and in front, with no Close event and no activation of the window behind.
           self->Close(true);
           return true;
         });
       },
       ShowThenClose,
       {1, 0, 1, 0},
       0,
       false,
       true,
       false},
      {"Close event closes again",
       [](std::unique_ptr<Window>& w, Counts& n) {
         CountEvents(*w, n);
         Window* self = w.get();
         w->CloseEvent.Handle([self, &n] {
           ++n.close;
           // At this point the close can no longer be refused, so the nested call returns true,
           // and it raises no second Close event.
           EXPECT_TRUE(self->Close()) << "nested close once the close is decided";
         });
       },
       ShowThenClose,
       {1, 1, 1, 0},
       1,
       true,
       false,
       false},
      {"Open event closes the window",
       [](std::unique_ptr<Window>& w, Counts& n) {
         CountEvents(*w, n);
         Window* self = w.get();
         // Open runs inside Show, before activation. A close at this point ends the showing: the
         // window never hears Activate, and the window behind never loses the front, so it is not
         // activated again.
         w->Open.Handle([self] { self->Close(); });
       },
       [](std::unique_ptr<Window>& w, VirtualScheduler&) { w->Show(); },
       {1, 1, 0, 0},
       0,
       true,
       false,
       false},
      {"a control's Open closes the window",
       [](std::unique_ptr<Window>& w, Counts& n) {
         CountEvents(*w, n);
         Window* self = w.get();
         // The same one step earlier: controls open before their window, so Show has to notice the
         // close while it is still going through the controls.
         w->Add<Label>("L").Open.Handle([self] { self->Close(); });
       },
       [](std::unique_ptr<Window>& w, VirtualScheduler&) { w->Show(); },
       {1, 1, 0, 0},
       0,
       true,
       false,
       false},
      {"dialog released in its Close event",
       [](std::unique_ptr<Window>& w, Counts& n) {
         CountEvents(*w, n);
         w->CloseEvent.Handle([&w, &n] {
           ++n.close;
           // This empties the caller's pointer in the middle of Close. The window itself lives on
           // until the clock runs, so the Close in progress can still finish on a live object.
           ReleaseLater(std::move(w));
         });
       },
       ShowThenClose,
       {1, 1, 1, 0},
       1,
       true,
       false,
       true},
      {"dialog released in its CancelClose",
       [](std::unique_ptr<Window>& w, Counts& n) {
         CountEvents(*w, n);
         w->CancelClose.Handle([&w, &n](bool) {
           ++n.cancelClose;
           // Releasing the window closes it without a Close event, so that count is 0 even though
           // the handler goes on to allow the close.
           ReleaseLater(std::move(w));
           return false;
         });
       },
       ShowThenClose,
       {1, 0, 1, 0},
       1,
       true,
       false,
       true},
      {"dialog destroyed in its Close event",
       [](std::unique_ptr<Window>& w, Counts& n) {
         CountEvents(*w, n);
         w->CloseEvent.Handle([&w, &n] {
           ++n.close;
           // Destroys the window at once, together with the event whose handler is running. The
           // Close further up the stack must touch no member of the window afterwards, yet still
           // activate the window behind.
           w.reset();
         });
       },
       ShowThenClose,
       {1, 1, 1, 0},
       1,
       true,
       false,
       true},
      {"repeating timer of a closed window",
       [](std::unique_ptr<Window>& w, Counts& n) {
         CountEvents(*w, n);
         auto& timer = w->Add<Timer>("Tick");
         timer.Action.Handle([&n] { ++n.timerFired; });
         timer.SetPeriod(10);
         timer.SetMode(Timer::ModeMultiple);
       },
       [](std::unique_ptr<Window>& w, VirtualScheduler& clock) {
         w->Show();
         // With a period of 10, advancing by 25 fires at 10 and 20, which gives the two ticks
         // expected. The 100 after the close would add more if closing did not stop the window's
         // timers.
         clock.Advance(25);
         w->Close();
         clock.Advance(100);
       },
       {1, 1, 1, 2},
       1,
       true,
       false,
       false},
  };
  for (const Case& c : cases) {
    // Each case gets its own services and clock, declared first so that they outlive both windows.
    FakeServices fakes;
    Window behind("Behind");
    int behindActivations = 0;
    behind.Show();
    // Set after Show, so the first activation is not counted and the number covers only returns
    // from the window under test.
    behind.Activate.Handle([&] { ++behindActivations; });
    Counts n;
    auto w = std::make_unique<Window>("Dialog");
    // A handler may empty w, so the test can't ask w whether the window still exists. The watch
    // answers that without keeping the window alive, and raw may be followed only while the watch
    // has not expired.
    const LifeToken::Watch alive = w->Watched();
    Window* raw = w.get();
    c.install(w, n);
    c.drive(w, fakes.scheduler);
    EXPECT_EQ(n.cancelClose, c.expected.cancelClose) << c.name;
    EXPECT_EQ(n.close, c.expected.close) << c.name;
    EXPECT_EQ(n.activate, c.expected.activate) << c.name;
    EXPECT_EQ(n.timerFired, c.expected.timerFired) << c.name;
    EXPECT_EQ(behindActivations, c.behindActivations) << c.name;
    EXPECT_EQ(alive.expired(), c.destroyed) << c.name;
    if (!alive.expired()) {
      EXPECT_EQ(raw->IsClosed(), c.closed) << c.name;
      EXPECT_EQ(raw->Visible(), c.visible) << c.name;
      EXPECT_EQ(Desktop::Front(), c.visible ? raw : &behind) << c.name;
    } else {
      EXPECT_EQ(Desktop::Front(), &behind) << c.name;
    }
    // Where the close was refused the window is still in front here, so this also destroys a
    // showing window.
    w.reset();
  }
}

TEST(WindowReentrancy, ReleasedWindowLivesUntilTheCurrentEventReturns) {
  FakeServices fakes;
  auto w = std::make_unique<Window>("Dialog");
  auto& timer = w->Add<Timer>("Tick");
  timer.SetMode(Timer::ModeMultiple);
  w->Show();
  const LifeToken::Watch alive = w->Watched();
  Window* raw = w.get();
  // Release closes and hides the window and stops its timers at once; only the destruction waits.
  // That is why raw and timer may still be used below, up to the point where the clock advances.
  ReleaseLater(std::move(w));
  EXPECT_FALSE(alive.expired()) << "destroyed inside the call that released it";
  EXPECT_TRUE(raw->IsClosed());
  EXPECT_FALSE(raw->Visible());
  EXPECT_EQ(timer.Mode(), Timer::ModeOff);
  fakes.scheduler.Advance(0);
  EXPECT_TRUE(alive.expired());
}

TEST(WindowReentrancy, DestroyingTheFrontWindowActivatesTheOneBehind) {
  Window behind("Behind");
  int activations = 0, deactivations = 0;
  behind.Show();
  behind.Activate.Handle([&] { ++activations; });
  auto front = std::make_unique<Window>("Front");
  front->Deactivate.Handle([&] { ++deactivations; });
  front->Show();
  EXPECT_EQ(Desktop::Front(), front.get());
  front.reset();
  EXPECT_EQ(Desktop::Front(), &behind);
  EXPECT_EQ(activations, 1);
  // The window behind hears its Activate as usual, but no handler of the dying window runs, since
  // it could reach objects that are already being torn down.
  EXPECT_EQ(deactivations, 0) << "a window being destroyed hears nothing of its own";
}

TEST(EventReentrancy, HandlerReplacingItselfRunsToItsEnd) {
  Event<int(int)> event;
  std::string seen = "captured text that lives in the handler";
  event.Handle([&event, seen](int x) {
    event.Handle([](int y) { return -y; });
    // The captured string would be freed here if the running handler had been destroyed.
    return x + static_cast<int>(seen.size());
  });
  // The first call finishes in the old handler and returns 1 + 39 = 40. The replacement takes
  // effect from the next call, which gives -5.
  EXPECT_EQ(event(1), 1 + static_cast<int>(seen.size()));
  EXPECT_EQ(event(5), -5);
}

TEST(EventReentrancy, ListenerRemovedDuringANotificationIsNotCalled) {
  Observers<int> observers;
  std::vector<std::string> log;
  // Declared ahead of both listeners and captured by reference, because the first one needs an id
  // that exists only after the second has been added.
  int second = 0;
  const int first = observers.Add([&](int) {
    log.push_back("first");
    observers.Remove(second);
  });
  second = observers.Add([&](int) { log.push_back("second"); });
  observers.Add([&](int) {
    log.push_back("third");
    // A listener added during a notification waits for the next one. In the second round, "added"
    // comes from the listener of the first round, while the one added just then stays silent.
    observers.Add([&](int) { log.push_back("added"); });
  });
  observers.Notify(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
  observers.Remove(first);
  log.clear();
  observers.Notify(2);
  EXPECT_EQ(log, (std::vector<std::string>{"third", "added"}));
}

TEST(EventReentrancy, MenuHandlerReplacingItselfRunsToItsEnd) {
  MenuResponder responder;
  MenuItem item("EditCopy");
  std::string seen = "captured text that lives in the handler";
  responder.SetMenuHandler("EditCopy", [&responder, seen](MenuItem&) {
    responder.SetMenuHandler("EditCopy", [](MenuItem&) { return false; });
    // Reads the captured text after the replacement, so the running handler has to be kept alive
    // until it returns. The old handler returns true and the new one false, which tells the two
    // calls below apart.
    return seen.size() > 10;
  });
  EXPECT_TRUE(responder.HandleMenu(item));
  EXPECT_FALSE(responder.HandleMenu(item));
}
