// Activation and deactivation as the platform reports them, next to the program's own changes of
// the front window: each window's Activate and Deactivate alternate, whatever order the reports
// come in; and the size box's live drag raises Resizing, not Resized.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fakes.h"
#include "platform/window.h"

using namespace platform;

namespace {

struct Recorded {
  explicit Recorded(std::vector<std::string>& log) : log_(log) {}
  void Watch(Window& w) {
    w.Activate.Handle([this, &w] { log_.push_back(w.Name() + ".Activate"); });
    w.Deactivate.Handle([this, &w] { log_.push_back(w.Name() + ".Deactivate"); });
  }
  std::vector<std::string>& log_;
};

struct Step {
  const char* action;  // "show B", "platform activates A", "platform deactivates A", "bring A"
  std::vector<std::string> raised;
};

}  // namespace

TEST(WindowActivation, EachEventIsRaisedOnceWhateverTheOrderOfReports) {
  FakeServices fakes;
  const std::vector<Step> steps = {
      {"show A", {"A.Activate"}},
      {"platform activates A", {}},
      // The user goes to another program and comes back.
      {"platform deactivates A", {"A.Deactivate"}},
      {"platform deactivates A", {}},
      {"platform activates A", {"A.Activate"}},
      {"show B", {"A.Deactivate", "B.Activate"}},
      // The platform reports what the program did already.
      {"platform deactivates A", {}},
      {"platform activates B", {}},
      // The user clicks A: the platform deactivates B first, then activates A.
      {"platform deactivates B", {"B.Deactivate"}},
      {"platform activates A", {"A.Activate"}},
      // Back from another program straight into B, which is behind.
      {"platform deactivates A", {"A.Deactivate"}},
      {"platform activates B", {"B.Activate"}},
      {"bring A", {"B.Deactivate", "A.Activate"}},
      {"hide A", {"A.Deactivate", "B.Activate"}},
      {"platform activates A", {}},
  };
  std::vector<std::string> log;
  Recorded recorded(log);
  Window a("A"), b("B");
  recorded.Watch(a);
  recorded.Watch(b);
  for (size_t i = 0; i < steps.size(); ++i) {
    const std::string action = steps[i].action;
    Window& w = action.back() == 'A' ? a : b;
    log.clear();
    if (action.starts_with("show"))
      w.Show();
    else if (action.starts_with("hide"))
      w.Hide();
    else if (action.starts_with("bring"))
      Desktop::BringToFront(w);
    else if (action.starts_with("platform activates"))
      Desktop::PlatformActivated(w);
    else
      Desktop::PlatformDeactivated(w);
    EXPECT_EQ(log, steps[i].raised) << "step " << i << ": " << action;
  }
  b.Hide();
}

TEST(WindowResizing, TheLiveDragRaisesResizingAndSetBoundsResized) {
  FakeServices fakes;
  Window w("W");
  int resizing = 0, resized = 0;
  w.Resizing.Handle([&] { ++resizing; });
  w.Resized.Handle([&] { ++resized; });
  w.SetBoundsLive(100, 100, 420, 300);
  w.SetBoundsLive(100, 100, 430, 310);
  w.SetBoundsLive(120, 100, 430, 310);  // a move only
  EXPECT_EQ(resizing, 2);
  EXPECT_EQ(resized, 0);
  w.SetBounds(100, 100, 440, 320);
  EXPECT_EQ(resizing, 2);
  EXPECT_EQ(resized, 1);
}
