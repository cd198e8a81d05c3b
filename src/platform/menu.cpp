#include "platform/menu.h"

#include "platform/control.h"
#include "platform/window.h"

namespace platform {

MenuItem::MenuItem(std::string name, std::string text, std::string shortcut, int index)
    : name_(std::move(name)), text_(std::move(text)), shortcut_(std::move(shortcut)), index_(index) {}

void MenuItem::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  Changed.Notify();
}
void MenuItem::SetShortcut(std::string s) {
  if (s == shortcut_) return;
  shortcut_ = std::move(s);
  Changed.Notify();
}
void MenuItem::SetIcon(std::string name) {
  if (name == icon_) return;
  icon_ = std::move(name);
  Changed.Notify();
}
void MenuItem::SetEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  Changed.Notify();
}
void MenuItem::SetChecked(bool c) {
  if (c == checked_) return;
  checked_ = c;
  Changed.Notify();
}
void MenuItem::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Changed.Notify();
}

MenuItem& MenuItem::Append(std::unique_ptr<MenuItem> item) {
  item->parent_ = this;
  children_.push_back(std::move(item));
  Changed.Notify();
  return *children_.back();
}
MenuItem& MenuItem::Append(std::string name, std::string text, std::string shortcut, int index) {
  return Append(std::make_unique<MenuItem>(std::move(name), std::move(text), std::move(shortcut), index));
}
MenuItem& MenuItem::AppendSeparator() { return Append("-", "-"); }

void MenuItem::Insert(size_t position, std::unique_ptr<MenuItem> item) {
  item->parent_ = this;
  if (position > children_.size()) position = children_.size();
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(position), std::move(item));
  Changed.Notify();
}
void MenuItem::Remove(size_t position) {
  if (position >= children_.size()) return;
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(position));
  Changed.Notify();
}
std::unique_ptr<MenuItem> MenuItem::Take(size_t position) {
  if (position >= children_.size()) return nullptr;
  auto item = std::move(children_[position]);
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(position));
  item->parent_ = nullptr;
  Changed.Notify();
  return item;
}
void MenuItem::RemoveAll() {
  if (children_.empty()) return;
  children_.clear();
  Changed.Notify();
}

MenuItem* MenuItem::Find(const std::string& name, int index) {
  if (name_ == name && (index < 0 || index_ == index)) return this;
  for (auto& c : children_)
    if (MenuItem* found = c->Find(name, index)) return found;
  return nullptr;
}

void MenuItem::EnableAutomatic() {
  ForEach([](MenuItem& m) {
    if (m.AutoEnable()) m.SetEnabled(true);
  });
}

MenuItem* MenuItem::FindShortcut(const std::string& shortcut) {
  if (shortcut.empty() || !visible_) return nullptr;
  if (shortcut_ == shortcut && children_.empty()) return this;
  for (auto& c : children_)
    if (MenuItem* found = c->FindShortcut(shortcut)) return found;
  return nullptr;
}

bool MenuItem::Reachable() const {
  for (const MenuItem* m = this; m; m = m->parent_)
    if (!m->enabled_) return false;
  return true;
}

namespace {
// The front window's focused control when it can take commands: a hidden or disabled control
// keeps no focus, but a window may hold one while its enabling or its handlers run.
Control* FocusedControl(Window* w) {
  Control* c = w ? w->Focus() : nullptr;
  return c && c->TakesInput() ? c : nullptr;
}

bool IsChildOf(const MenuItem& parent, const MenuItem* child) {
  for (size_t i = 0; i < parent.Count(); ++i)
    if (&parent.Item(i) == child) return true;
  return false;
}

// Parents first, and a parent's children only after it ran: it may have replaced them. The
// children are walked from a list taken before the first of them runs, so that a step that
// removes items neither frees the item being walked nor shifts the next one away; an item no
// longer in its menu (removed or moved) is passed over, without reading it.
void RunEnableMenu(MenuItem& item) {
  const LifeToken::Watch alive = item.Watched();
  MenuItem* const parent = item.Parent();
  item.EnableMenu();
  if (alive.expired() || item.Parent() != parent) return;
  std::vector<MenuItem*> children;
  children.reserve(item.Count());
  for (size_t i = 0; i < item.Count(); ++i) children.push_back(&item.Item(i));
  for (MenuItem* child : children) {
    if (alive.expired()) return;
    if (IsChildOf(item, child)) RunEnableMenu(*child);
  }
}

// The window, or nullptr once a handler destroyed it.
Window* Surviving(Window* w, const LifeToken::Watch& alive) { return alive.expired() ? nullptr : w; }
}  // namespace

void CommandRouter::PrepareMenus() {
  bar_.EnableAutomatic();
  RunEnableMenu(bar_);
  app_.RunEnableMenuItems(bar_);
  // A window that a printout holds takes no input: its enabling steps and its focused control's
  // wait with it, and the application's step has the last word on the menus meanwhile.
  Window* front = Desktop::Front();
  if (!front || front->HeldByPrintout()) return;
  const LifeToken::Watch alive = front->Watched();
  front->RunEnableMenuItems(bar_);
  if (Control* c = FocusedControl(Surviving(front, alive))) c->RunEnableMenuItems(bar_);
}

bool CommandRouter::Invoke(MenuItem& chosen) {
  const std::string name = chosen.Name();
  const int index = chosen.Index();
  MenuItem* item = &chosen;
  LifeToken::Watch itemAlive = item->Watched();
  // After each responder: the chosen item, or its namesake in a menu the responder rebuilt.
  auto stillThere = [&] {
    if (!itemAlive.expired()) return true;
    item = bar_.Find(name, index);
    if (!item) return false;
    itemAlive = item->Watched();
    return true;
  };
  if (item->Action()) return true;
  if (!stillThere()) return false;
  // Neither a window that a printout holds nor its controls take a command: it goes to the
  // application alone.
  Window* front = Desktop::Front();
  if (front && front->HeldByPrintout()) front = nullptr;
  const LifeToken::Watch frontAlive = front ? front->Watched() : LifeToken::Watch();
  if (Control* c = FocusedControl(front))
    if (c->HandleMenu(*item)) return true;
  if (!stillThere()) return false;
  front = Surviving(front, frontAlive);
  if (front && front->HandleMenu(*item)) return true;
  if (!stillThere()) return false;
  return app_.HandleMenu(*item);
}

bool CommandRouter::InvokeShortcut(const std::string& shortcut) {
  PrepareMenus();
  MenuItem* item = bar_.FindShortcut(shortcut);
  if (!item || !item->Reachable()) return false;
  Invoke(*item);
  return true;
}

bool CommandRouter::Choose(const std::string& name, int index) {
  PrepareMenus();
  MenuItem* item = bar_.Find(name, index);
  if (!item || !item->Reachable()) return false;
  return Invoke(*item);
}

}  // namespace platform
