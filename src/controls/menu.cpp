#include "controls/menu.h"

#include "controls/control.h"
#include "controls/window.h"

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

namespace {
Control* FocusedControl(Window* w) { return w ? w->Focus() : nullptr; }

// Parents first, and a parent's children only after it ran: it may have replaced them.
void RunEnableMenu(MenuItem& item) {
  item.EnableMenu();
  for (size_t i = 0; i < item.Count(); ++i) RunEnableMenu(item.Item(i));
}
}  // namespace

void CommandRouter::PrepareMenus() {
  bar_.EnableAutomatic();
  RunEnableMenu(bar_);
  app_.EnableMenuItems(bar_);
  Window* front = Desktop::Front();
  if (front) front->EnableMenuItems(bar_);
  if (Control* c = FocusedControl(front)) c->EnableMenuItems(bar_);
}

bool CommandRouter::Invoke(MenuItem& item) {
  if (item.Action()) return true;
  Window* front = Desktop::Front();
  if (Control* c = FocusedControl(front))
    if (c->HandleMenu(item)) return true;
  if (front && front->HandleMenu(item)) return true;
  return app_.HandleMenu(item);
}

bool CommandRouter::InvokeShortcut(const std::string& shortcut) {
  PrepareMenus();
  MenuItem* item = bar_.FindShortcut(shortcut);
  if (!item || !item->Enabled()) return false;
  Invoke(*item);
  return true;
}

bool CommandRouter::Choose(const std::string& name, int index) {
  PrepareMenus();
  MenuItem* item = bar_.Find(name, index);
  if (!item || !item->Enabled()) return false;
  return Invoke(*item);
}

}  // namespace platform
