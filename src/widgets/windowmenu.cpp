/*
 * Keeps the Window menu in step with the windows on the desktop. Each enabling pass runs
 * WindowMenu::EnableMenu, which moves the application's own items into place once, drops the
 * handles and items of windows that have left, adds items for new document windows and then sets
 * the marks. A window item keeps no pointer: its tag is a number from one shared table, and the
 * window is searched for on the desktop whenever it is needed. The command items pass an id to the
 * window system and take their enabled state from the frontmost window that does not float.
 */
#include "widgets/windowmenu.h"

#include <set>
#include <vector>

#include "platform/window.h"
#include "texts/locmenus.h"
#include "widgets/desktop.h"

namespace {
// Handles of windows: a number per window object for as long as it is on the desktop. A window
// that leaves the desktop loses its handle, so that its item goes and a later window at the
// same address gets a new one.
struct Handles {
  std::map<const platform::Window*, int> byWindow;
  // Raised before it is given out, so the first handle is 1 and 0 stays free to mean "no window".
  int last = 0;
};

Handles& TheHandles() {
  static Handles handles;
  return handles;
}

// The stored addresses are compared but never dereferenced, so an entry can be dropped even after
// its window has been destroyed.
void ForgetWindowsOffTheDesktop() {
  auto windows = platform::Desktop::Windows();
  std::set<const platform::Window*> shown(windows.begin(), windows.end());
  std::erase_if(TheHandles().byWindow, [&](const auto& entry) { return !shown.count(entry.first); });
}

// Tells by type, not by name, what the menu put in itself; whatever fails all three casts counts
// as an application item and gets relocated.
bool IsOwnItem(const platform::MenuItem& item) {
  return dynamic_cast<const MacWindowActionMenuItem*>(&item) || dynamic_cast<const WindowMenuItem*>(&item) ||
         dynamic_cast<const SeparatorMenuItem*>(&item);
}
}  // namespace

MacWindowActionMenuItem::MacWindowActionMenuItem(std::string name, std::string commandId, std::string caption)
    : MenuItem(std::move(name), std::move(caption)), commandId_(std::move(commandId)) {
  SetAutoEnable(false);
}

bool MacWindowActionMenuItem::Action() {
  // The hook runs before the command, while the window still has its old rectangle; Zoom needs
  // that to record it.
  SendingCommand();
  SendCommand(commandId_);
  CommandSent();
  return true;
}

void MacWindowActionMenuItem::SendCommand(const std::string& id) {
  if (id.empty()) return;
  platform::TheWindowSystem().Perform(id);
}

platform::Window* MacWindowActionMenuItem::FrontNonFloatingWindow() {
  for (platform::Window* w : platform::Desktop::Windows())
    if (w->Frame() != platform::WindowFrame::Floating) return w;
  return nullptr;
}

WindowMinimizeMenuItem::WindowMinimizeMenuItem()
    : MacWindowActionMenuItem("WindowMinimize", "mini", LocMenuWindow::Minimize()) {
  SetShortcut("Cmd+M");
}

void WindowMinimizeMenuItem::EnableMenu() {
  platform::Window* w = FrontNonFloatingWindow();
  SetEnabled(w && platform::TheWindowSystem().CanMinimize(*w));
}

WindowZoomMenuItem::WindowZoomMenuItem() : MacWindowActionMenuItem("WindowZoom", "zoom", LocMenuWindow::Zoom()) {}

void WindowZoomMenuItem::EnableMenu() {
  platform::Window* w = FrontNonFloatingWindow();
  SetEnabled(w && platform::TheWindowSystem().CanZoom(*w));
}

void WindowZoomMenuItem::SendingCommand() {
  platform::Window* w = platform::Desktop::Front();
  // A window already in its standard state is left alone, since saving its rectangle now would
  // overwrite the user state that zooming back returns to.
  if (w && !platform::TheWindowSystem().IsInStandardState(*w)) SetState(w);
}

void WindowZoomMenuItem::SetState(platform::Window* window) {
  if (!window) return;
  // Edges takes right and bottom, not sizes: a window at left 100 with width 500 gives a right
  // edge of 600.
  platform::TheWindowSystem().SetUserState(
      *window, platform::Edges{window->Left(), window->Top(), window->Left() + window->Width(),
                               window->Top() + window->Height()});
}

WindowBringAllToFrontMenuItem::WindowBringAllToFrontMenuItem()
    : MacWindowActionMenuItem("WindowBringAllToFront", "bfrt", LocMenuWindow::BringAllToFront()) {}

void WindowBringAllToFrontMenuItem::EnableMenu() { SetEnabled(FrontNonFloatingWindow() != nullptr); }

WindowMenuItem::WindowMenuItem(platform::Window* window) : MenuItem("WindowMenuItem") {
  if (window) SetTag(HandleOf(window));
}

int WindowMenuItem::HandleOf(const platform::Window* window) {
  auto& handles = TheHandles();
  auto [it, added] = handles.byWindow.try_emplace(window, 0);
  // The 0 put in by try_emplace is just a placeholder for a new entry. Two windows get 1 and 2,
  // and asking for the first again still gives 1.
  if (added) it->second = ++handles.last;
  return it->second;
}

platform::Window* WindowMenuItem::Window() const {
  if (Tag() == 0) return nullptr;
  for (platform::Window* w : platform::Desktop::Windows()) {
    // Uses find and not HandleOf, so that a lookup never creates a handle for a window that has
    // none.
    auto it = TheHandles().byWindow.find(w);
    if (it != TheHandles().byWindow.end() && it->second == Tag()) return w;
  }
  return nullptr;
}

void WindowMenuItem::EnableMenu() {
  if (platform::Window* w = Window()) SetText(w->Title());
}

bool WindowMenuItem::Action() {
  if (platform::Window* w = Window()) w->Show();
  return true;
}

void WindowMenuItem::SetMark() {
  platform::Window* w = Window();
  if (!w) return;
  platform::Window* front = nullptr;
  for (platform::Window* x : platform::Desktop::Windows())
    if (x->Frame() != platform::WindowFrame::Floating) {
      front = x;
      break;
    }
  const bool check = w == front;
  // The check mark wins: a front window that is also minimized shows no diamond.
  const bool diamond = !check && platform::TheWindowSystem().IsMinimized(*w);
  SetChecked(check);
  SetIcon(diamond ? kMinimizedMark : "");
}

WindowMenu::WindowMenu() : MenuItem("WindowMenu", LocMenuWindow::Window()) {
  Insert(0, std::make_unique<WindowMinimizeMenuItem>());
  Insert(1, std::make_unique<WindowZoomMenuItem>());
  Insert(2, std::make_unique<SeparatorMenuItem>());
  Append(std::make_unique<WindowBringAllToFrontMenuItem>());
  Append(std::make_unique<SeparatorMenuItem>());
}

void WindowMenu::EnableMenu() {
  if (!localizedTextSet_) {
    SetText(LocMenuWindow::Window());
    localizedTextSet_ = true;
  }
  RelocateApplicationSpecificMenuItems();
  ForgetWindowsOffTheDesktop();
  RemoveDeadWindowMenuItems();
  AddNewWindows();
  SetMarks();
}

void WindowMenu::RelocateApplicationSpecificMenuItems() {
  if (relocationPerformed_) return;
  // Set before the search, so a first pass that finds nothing also counts, and items added later
  // stay where they are.
  relocationPerformed_ = true;
  std::vector<size_t> positions;
  for (size_t i = 0; i < Count(); ++i)
    if (!IsOwnItem(Item(i))) positions.push_back(i);
  if (positions.empty()) return;
  std::vector<std::unique_ptr<platform::MenuItem>> taken;
  // Taking from the last position to the first keeps the positions still to come valid, and
  // inserting at the front of the list restores the old order.
  for (auto it = positions.rbegin(); it != positions.rend(); ++it) taken.insert(taken.begin(), Take(*it));
  // Below Minimize, Zoom and their separator, in their old order, then a separator of their own.
  Insert(3, std::make_unique<SeparatorMenuItem>());
  // Two items land at 3 and 4 and push the new separator down to 5.
  for (size_t k = 0; k < taken.size(); ++k) Insert(3 + k, std::move(taken[k]));
}

void WindowMenu::RemoveDeadWindowMenuItems() {
  // Runs backwards so that a removal does not shift items still to be visited; the test before the
  // decrement also copes with an empty menu.
  for (size_t i = Count(); i-- > 0;) {
    auto* item = dynamic_cast<WindowMenuItem*>(&Item(i));
    if (item && !item->Window()) Remove(i);
  }
}

void WindowMenu::AddNewWindows() {
  std::set<const platform::Window*> listed;
  // The count of items that are not window items, used as the insertion index because the window
  // items sit below them. The constructor's five items give 5.
  size_t n = 0;
  for (size_t i = 0; i < Count(); ++i) {
    if (auto* item = dynamic_cast<WindowMenuItem*>(&Item(i)))
      listed.insert(item->Window());
    else
      ++n;
  }
  // Each new item goes right below the last item that is not a window item, so the windows of
  // one pass end up from the back-most to the front-most, above those listed before.
  for (platform::Window* w : platform::Desktop::Windows()) {
    if (auto* own = dynamic_cast<WindowMenuWindow*>(w); own && !own->ShowInWindowMenu()) continue;
    if (w->Frame() != platform::WindowFrame::Document) continue;
    if (listed.count(w)) continue;
    auto item = std::make_unique<WindowMenuItem>(w);
    item->SetText(w->Title());
    Insert(n, std::move(item));
    listed.insert(w);
  }
}

void WindowMenu::SetMarks() {
  for (size_t i = 0; i < Count(); ++i)
    if (auto* item = dynamic_cast<WindowMenuItem*>(&Item(i))) item->SetMark();
}
