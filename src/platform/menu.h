#pragma once
// The menu model: items with the properties of the desktop framework's menus, handlers found by
// the item's name, and the router that offers a command to the focused control, then the front
// window, then the application.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/lifetoken.h"

namespace platform {

class MenuItem {
public:
  // index: the item's place in an array of same-named items, or -1 for a single item.
  explicit MenuItem(std::string name, std::string text = "", std::string shortcut = "", int index = -1);
  // Menus hold items of their own kinds (window items, help items), owned through this base.
  virtual ~MenuItem() = default;

  // Items of their own kinds answer these two events of the framework's menu items. EnableMenu
  // runs for every item of the menubar in each enabling pass, after automatic enabling and
  // before the enabling steps of the application, the window and the control; an item may
  // change its own menu's items there. Action runs first when the item is chosen; true ends the
  // command, false offers it to the handlers by name.
  virtual void EnableMenu() {}
  virtual bool Action() { return false; }
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  MenuItem* Parent() const { return parent_; }

  const std::string& Text() const { return text_; }
  void SetText(std::string t);
  // Written as "Cmd+Shift+D", "Cmd+Option+C", "Cmd+-": modifier words and the key joined by "+".
  const std::string& Shortcut() const { return shortcut_; }
  void SetShortcut(std::string s);
  const std::string& Icon() const { return icon_; }
  void SetIcon(std::string name);
  int Tag() const { return tag_; }
  void SetTag(int t) { tag_ = t; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool Checked() const { return checked_; }
  void SetChecked(bool c);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // Items with automatic enabling are enabled before every enabling pass.
  bool AutoEnable() const { return autoEnable_; }
  void SetAutoEnable(bool a) { autoEnable_ = a; }
  bool IsSeparator() const { return name_ == "-"; }
  // Whether the user can reach the item: it and every menu above it are enabled.
  bool Reachable() const;
  // Lets a walk over the menus learn that an enabling step or a handler destroyed the item.
  LifeToken::Watch Watched() const { return life_.Watched(); }

  // Children, in menu order.
  MenuItem& Append(std::unique_ptr<MenuItem> item);
  MenuItem& Append(std::string name, std::string text = "", std::string shortcut = "", int index = -1);
  MenuItem& AppendSeparator();
  void Insert(size_t position, std::unique_ptr<MenuItem> item);
  void Remove(size_t position);
  // Takes the item out of the menu without destroying it, to insert it elsewhere.
  std::unique_ptr<MenuItem> Take(size_t position);
  void RemoveAll();
  size_t Count() const { return children_.size(); }
  MenuItem& Item(size_t position) const { return *children_.at(position); }

  // Depth-first search of this item's subtree (itself included) by name and array index
  // (index -1 matches any index).
  MenuItem* Find(const std::string& name, int index = -1);
  // Every item of the subtree with automatic enabling becomes enabled.
  void EnableAutomatic();
  // The visible command item of the subtree with this shortcut, or nullptr.
  MenuItem* FindShortcut(const std::string& shortcut);
  template <class F>
  void ForEach(F&& f) {
    f(*this);
    for (auto& c : children_) c->ForEach(f);
  }

  // For renderers: the item or its list of children changed.
  Observers<> Changed;

private:
  std::string name_;
  std::string text_;
  std::string shortcut_;
  std::string icon_;
  int index_;
  int tag_ = 0;
  bool enabled_ = true;
  bool checked_ = false;
  bool visible_ = true;
  bool autoEnable_ = true;
  MenuItem* parent_ = nullptr;
  std::vector<std::unique_ptr<MenuItem>> children_;
  LifeToken life_;
};

// The menubar is the root item; its children are the menus.
using MenuBar = MenuItem;

// Something that answers menu commands: the application, a window, a control. Handlers are
// registered by item name and return whether they handled the command.
class MenuResponder {
public:
  virtual ~MenuResponder() = default;
  using Handler = std::function<bool(MenuItem&)>;
  void SetMenuHandler(const std::string& itemName, Handler h) { handlers_[itemName] = std::move(h); }
  bool HasMenuHandler(const std::string& itemName) const { return handlers_.count(itemName) != 0; }
  // Offers the command; false when there is no handler or the handler declined. The handler
  // runs from a copy: it may replace itself.
  bool HandleMenu(MenuItem& item) {
    auto it = handlers_.find(item.Name());
    if (it == handlers_.end()) return false;
    const Handler running = it->second;
    return running(item);
  }
  // The owner's enabling step: may enable, disable or rename items of the menubar.
  Event<void(MenuBar&)> EnableMenuItems;
  // The enabling pass's call: the responder's own step, then its owner's.
  void RunEnableMenuItems(MenuBar& bar) {
    EnableOwnMenuItems(bar);
    EnableMenuItems(bar);
  }

protected:
  // The responder's own enabling step, which its owner cannot replace: kinds of control that
  // enable commands for themselves (a validating field's Paste) override it.
  virtual void EnableOwnMenuItems(MenuBar& bar) { (void)bar; }

private:
  std::map<std::string, Handler> handlers_;
};

class Window;

// Routes commands and runs the enabling passes over one menubar.
class CommandRouter {
public:
  CommandRouter(MenuBar& bar, MenuResponder& application) : bar_(bar), app_(application) {}

  MenuBar& Bar() { return bar_; }

  // Before a menu opens or a shortcut is matched: automatic items are enabled, every item's
  // EnableMenu runs, then the application's, the front window's and the focused control's
  // enabling steps run; those of a front window that a printout holds (and of its control) do
  // not, since it takes no input. An item's EnableMenu may add or remove items of its own menu: the
  // items it removed are passed over, the ones it added wait for the next pass (unless it
  // replaced its own children, which are walked after it).
  void PrepareMenus();
  // Runs the item's own Action, then offers the command to the focused control, the front
  // window and the application, in that order; the first that returns true ends the walk. A
  // focused control that is hidden or disabled is passed over, and so are a front window that a
  // printout holds and its control. A responder may rebuild the
  // menu that held the item: the walk goes on with the item of the same name and index in the
  // rebuilt menu, and ends (unhandled) when there is none.
  bool Invoke(MenuItem& item);
  // Runs the enabling pass, then the command of the item with this shortcut when the item is
  // reachable (it and its menus enabled). False when no reachable item has it.
  bool InvokeShortcut(const std::string& shortcut);
  // Runs the enabling pass, then the named item's command when the item is reachable.
  bool Choose(const std::string& name, int index = -1);

private:
  MenuBar& bar_;
  MenuResponder& app_;
};

}  // namespace platform
