// The Window menu: its fixed commands, the items of the document windows with their order and
// marks, and what the commands hand to the platform.
#include <gtest/gtest.h>

#include "platform/fakes.h"
#include "platform/window.h"
#include "widgets/desktopfakes.h"
#include "widgets/windowmenu.h"

using namespace platform;

namespace {
struct WindowMenuTest : ::testing::Test {
  FakeServices fakes;
  FakeDesktopServices desktop;
  MenuBar bar{"MenuBar"};
  MenuResponder app;
  CommandRouter router{bar, app};
  WindowMenu* menu = nullptr;
  void SetUp() override {
    bar.Append("FileMenu", "File");
    menu = static_cast<WindowMenu*>(&bar.Append(std::make_unique<WindowMenu>()));
  }
  // Each item as "caption[marks]": c checked, d diamond, x disabled.
  std::vector<std::string> Items() {
    router.PrepareMenus();
    std::vector<std::string> out;
    for (size_t i = 0; i < menu->Count(); ++i) {
      const MenuItem& m = menu->Item(i);
      std::string s = m.Text();
      if (m.Checked()) s += "[c]";
      if (m.Icon() == WindowMenuItem::kMinimizedMark) s += "[d]";
      if (!m.Enabled()) s += "[x]";
      out.push_back(s);
    }
    return out;
  }
  using Items_t = std::vector<std::string>;
};
}  // namespace

TEST_F(WindowMenuTest, WithNoWindowTheCommandsAreDisabled) {
  EXPECT_EQ(menu->Text(), "Window");
  EXPECT_EQ(Items(), (Items_t{"Minimize[x]", "Zoom[x]", "-", "Bring All to Front[x]", "-"}));
  EXPECT_EQ(menu->Item(0).Shortcut(), "Cmd+M");
}

TEST_F(WindowMenuTest, DocumentWindowsAreListedNewestAboveWithTheFrontOneChecked) {
  Window main("WMain");
  main.SetTitle("Corvex");
  main.Show();
  EXPECT_EQ(Items(), (Items_t{"Minimize", "Zoom[x]", "-", "Bring All to Front", "-", "Corvex[c]"}));

  Window editor("WTables");
  editor.SetTitle("Variable Interest Tables");
  editor.Show();
  Window sheet("DateOptions");
  sheet.SetFrame(WindowFrame::Sheet);
  sheet.SetTitle("Date Options");
  sheet.Show();  // never listed
  EXPECT_EQ(Items(),
            (Items_t{"Minimize", "Zoom[x]", "-", "Bring All to Front", "-", "Variable Interest Tables", "Corvex"}));
  sheet.Close();
  EXPECT_EQ(Items(),
            (Items_t{"Minimize", "Zoom[x]", "-", "Bring All to Front", "-", "Variable Interest Tables[c]", "Corvex"}));

  // The check follows the front window; a minimized one shows a diamond; a rename shows up.
  Desktop::BringToFront(main);
  desktop.windows.minimized.insert(&editor);
  editor.SetTitle("Rates 2009");
  EXPECT_EQ(Items(), (Items_t{"Minimize", "Zoom[x]", "-", "Bring All to Front", "-", "Rates 2009[d]", "Corvex[c]"}));
  desktop.windows.minimized.clear();
  EXPECT_EQ(Items()[5], "Rates 2009");

  // A closed window's item goes at the next enabling.
  editor.Close();
  EXPECT_EQ(Items(), (Items_t{"Minimize", "Zoom[x]", "-", "Bring All to Front", "-", "Corvex[c]"}));
}

TEST_F(WindowMenuTest, WindowsOpenedTogetherAreListedBackMostFirst) {
  Window a("A"), b("B"), c("C");
  a.SetTitle("A");
  b.SetTitle("B");
  c.SetTitle("C");
  a.Show();
  b.Show();
  c.Show();  // front to back: C, B, A
  EXPECT_EQ(Items(), (Items_t{"Minimize", "Zoom[x]", "-", "Bring All to Front", "-", "A", "B", "C[c]"}));
}

TEST_F(WindowMenuTest, ChoosingAWindowItemBringsItToTheFront) {
  Window a("A"), b("B");
  a.SetTitle("A");
  b.SetTitle("B");
  a.Show();
  b.Show();
  Items();
  ASSERT_EQ(menu->Item(6).Text(), "B");
  EXPECT_TRUE(router.Invoke(menu->Item(5)));
  EXPECT_EQ(Desktop::Front(), &a);
  // A window item whose window went does nothing.
  WindowMenuItem orphan(nullptr);
  EXPECT_EQ(orphan.Window(), nullptr);
  EXPECT_TRUE(orphan.Action());
}

TEST_F(WindowMenuTest, CommandsFollowTheirRulesAndReachThePlatform) {
  Window w("W");
  w.SetTitle("W");
  w.SetBounds(100, 120, 400, 300);
  w.Show();
  desktop.windows.unminimizable.insert(&w);
  EXPECT_EQ(Items()[0], "Minimize[x]");
  desktop.windows.unminimizable.clear();
  desktop.windows.zoomable.insert(&w);
  EXPECT_EQ(Items()[1], "Zoom");

  EXPECT_TRUE(router.InvokeShortcut("Cmd+M"));
  EXPECT_TRUE(router.Choose("WindowZoom"));
  EXPECT_TRUE(router.Choose("WindowBringAllToFront"));
  EXPECT_EQ(desktop.windows.performed, (std::vector<std::string>{"mini", "zoom", "bfrt"}));
  // Zooming out of the user state first records the user state.
  ASSERT_EQ(desktop.windows.userStates.count(&w), 1u);
  const Edges& e = desktop.windows.userStates[&w];
  EXPECT_EQ(std::vector<int>({e.left, e.top, e.right, e.bottom}), std::vector<int>({100, 120, 500, 420}));
  // Zooming back from the standard state records nothing.
  desktop.windows.userStates.clear();
  desktop.windows.zoomed.insert(&w);
  EXPECT_TRUE(router.Choose("WindowZoom"));
  EXPECT_TRUE(desktop.windows.userStates.empty());
}

TEST_F(WindowMenuTest, FloatingWindowsAreNeitherFrontNorListed) {
  Window doc("Doc"), palette("Palette");
  doc.SetTitle("Doc");
  palette.SetTitle("Palette");
  palette.SetFrame(WindowFrame::Floating);
  doc.Show();
  palette.Show();
  EXPECT_EQ(Items(), (Items_t{"Minimize", "Zoom[x]", "-", "Bring All to Front", "-", "Doc[c]"}));
}

namespace {
class HiddenFromMenu : public Window, public WindowMenuWindow {
public:
  using Window::Window;
  bool ShowInWindowMenu() override { return show; }
  bool show = false;
};
}  // namespace

TEST_F(WindowMenuTest, WindowsMayKeepThemselvesOffTheMenuAndAppItemsMoveUp) {
  menu->Append("WindowCustom", "Custom");  // an item the application put into the menu
  HiddenFromMenu w("Export");
  w.SetTitle("Export");
  w.Show();
  EXPECT_EQ(Items(), (Items_t{"Minimize", "Zoom[x]", "-", "Custom", "-", "Bring All to Front", "-"}));
  w.show = true;
  EXPECT_EQ(Items(), (Items_t{"Minimize", "Zoom[x]", "-", "Custom", "-", "Bring All to Front", "-", "Export[c]"}));
}
