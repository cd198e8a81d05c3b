#pragma once
// Shows the menu model as QMenuBar, QMenu and QAction, and matches the menus' keyboard shortcuts.
//
// The menus are built once and shared by every window's QMenuBar. Before a menu opens, the
// router's enabling pass runs and the menu is rebuilt from the model, so items that the pass
// added, removed, disabled, renamed, checked or marked show as they now are.
//
// This platform has no application menu: About and Check for Updates go to the end of the Help
// menu, Preferences to the end of Edit, Quit to the end of File. Shortcut texts show with Ctrl for
// Cmd and Alt for Option. Qt itself never triggers a shortcut: an application event filter turns
// each Ctrl key press into the model's shortcut text and runs the enabling pass before the
// command, so a shortcut whose item an enabling step disabled does nothing. While a printout holds
// a window, the model's enabling offers Quit alone there: a menu open as a printout begins or ends
// shows its items anew.
#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/menu.h"
#include "qt/windowhost.h"

class QAction;
class QEvent;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QWidget;

namespace qtui {

// "Cmd+Option+C" as this platform writes it: "Ctrl+Alt+C".
QString DisplayShortcut(const std::string& shortcut);
// The model's shortcut texts that a key press may stand for, the likeliest first; none without
// Ctrl. A symbol typed with Shift (">" on most layouts) also stands for the text without "Shift".
std::vector<std::string> ShortcutTextsOf(const QKeyEvent& event);

// No signals or slots of its own: it filters events and connects lambdas, so it needs no moc.
class MenuBarRenderer : public QObject, public MenuBars {
public:
  // Installs the key filter on the application; the router and its menubar must outlive this.
  explicit MenuBarRenderer(platform::CommandRouter& router, QObject* parent = nullptr);
  ~MenuBarRenderer() override;

  // A menubar for one window, showing the shared menus.
  QMenuBar* CreateMenuBar(QWidget* window) override;
  // The menu of a top-level menu of the model, by name; nullptr when there is none.
  QMenu* MenuOf(const std::string& name) const;
  // The enabling pass, then every menu synchronised with the model.
  void Refresh();
  // Runs the command of the key's shortcut as choosing its item does; keys is the widget the
  // key was typed in. True when the key was used up: an item has the shortcut (a disabled one
  // does nothing); false when none has it.
  bool HandleShortcut(const QKeyEvent& event, QWidget* keys);
  // The command of an item, by key or by menu alike: the model's handlers, then, when none took
  // it, the Undo, Cut, Copy, Paste or Select All of the text field that has the keys.
  void Run(platform::MenuItem& item, QWidget* keys);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct TopMenu {
    platform::MenuItem* item;
    std::unique_ptr<QMenu> menu;
  };
  void Fill(QMenu& menu, platform::MenuItem& item);
  void AddItem(QMenu& menu, platform::MenuItem& item);
  void Rebuild(TopMenu& top);
  void SyncTitles();
  void Opening(TopMenu& top);
  // The open menus' items as the enabling pass now leaves them.
  void ShowOpenMenusAnew();
  void Update(QMenu& menu);
  // The command whose shortcut the key is, after the enabling pass; nullptr for none.
  platform::MenuItem* ShortcutItem(const QKeyEvent& event);

  platform::CommandRouter& router_;
  std::vector<TopMenu> menus_;
  struct SeenKey {
    const QEvent* event = nullptr;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    bool operator==(const SeenKey&) const = default;
  };
  SeenKey lastKey_;
  // The listener to the printouts' holds of the windows.
  int holdChanged_ = 0;
};

}  // namespace qtui
