#include "qt/qtmenubar.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPolygon>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <algorithm>

#include "app/menubar.h"
#include "platform/window.h"
#include "qt/controlview.h"
#include "qt/edgeguard.h"
#include "qt/pictures.h"
#include "qt/printhold.h"
#include "qt/qttext.h"
#include "qt/textfieldview.h"
#include "qt/windowhost.h"
#include "widgets/menuicons.h"
#include "widgets/windowmenu.h"

namespace qtui {

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A caption's "&" is a letter, not a mnemonic mark.
QString Caption(const std::string& text) { return Q(text).replace('&', "&&"); }

QIcon Diamond() {
  static const QIcon icon = [] {
    QPixmap pix(12, 12);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon({QPoint(6, 1), QPoint(11, 6), QPoint(6, 11), QPoint(1, 6)}));
    return QIcon(pix);
  }();
  return icon;
}

QIcon IconOf(const std::string& name) {
  if (name.empty()) return {};
  if (name == WindowMenuItem::kMinimizedMark) return Diamond();
  if (const auto m = MenuIcons::PictureOf(name)) {
    QPixmap canvas(m->width, m->height);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    p.drawPixmap(0, 0, PictureToPixmap(m->picture));
    return QIcon(canvas);
  }
  return QIcon::fromTheme(Q(name));
}

// The menus answer keys typed in a window of their own: a dialog, a sheet or an alert keeps every
// key for its fields and buttons (Ctrl+A selects a field's text there), and the windows behind
// it get none. A printout's progress is where the keys are while the window under it prints: it
// takes the menus' keys as that window does.
bool TakesMenuKeys(const QWidget& target) {
  const QWidget* window = target.window();
  if (PrintHold::IsProgress(window)) return true;
  if (window->windowModality() != Qt::NonModal || qobject_cast<const QDialog*>(window)) return false;
  // A window shown modal by its model may not have its modality applied yet.
  if (const auto* host = qobject_cast<const WindowHost*>(window))
    return host->Model().Frame() != platform::WindowFrame::Modal &&
           host->Model().Frame() != platform::WindowFrame::Sheet;
  return true;
}

bool IsCloseWindowKey(const QKeyEvent& event) {
  return event.key() == Qt::Key_W && (event.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// Ctrl+W, when no menu item has it, closes the window of the key as its close box would: a
// printout's progress too, which stops the printout. True when the key was used up.
bool CloseWindow(const QKeyEvent& event, QWidget& target) {
  if (!IsCloseWindowKey(event)) return false;
  if (PrintHold::IsProgress(target.window())) {
    target.window()->close();
    return true;
  }
  auto* host = qobject_cast<WindowHost*>(target.window());
  if (!host || !(host->windowFlags() & Qt::WindowCloseButtonHint)) return false;
  // What the window's close box does: the model may refuse, and may be gone afterwards.
  host->close();
  return true;
}

// Ctrl+W in a dialog or sheet of the program cancels it as Escape does: its Cancel button, or,
// where it has none, its close box. True when the key was used up.
bool CancelDialog(const QKeyEvent& event, QWidget& target) {
  if (!IsCloseWindowKey(event)) return false;
  auto* host = qobject_cast<WindowHost*>(target.window());
  if (!host) return false;
  platform::Window& model = host->Model();
  if (model.Frame() != platform::WindowFrame::Modal && model.Frame() != platform::WindowFrame::Sheet) return false;
  // The model may release the dialog (and its host) while it cancels.
  const platform::LifeToken::Watch alive = model.Watched();
  SetKeyboardState(Qt::NoModifier);
  if (!model.TypeKey("\x1B") && !alive.expired() && !model.IsClosed()) host->close();
  return true;
}

bool IsTop(const platform::MenuItem& item, const char* name) {
  return item.Parent() && !item.Parent()->Parent() && item.Name() == name;
}

// The line edit among the widgets with the keys, when it takes input: the field of a model
// that is shown and enabled, or a line edit of the program's own.
QLineEdit* LineEditOf(QWidget* keys) {
  auto* edit = qobject_cast<QLineEdit*>(keys);
  if (auto* field = qobject_cast<ModelLineEdit*>(edit))
    if (!field->Model().TakesInput()) return nullptr;
  return edit;
}

// The menubar of a window. Alt alone puts the keys in it, on a title that the arrows move along:
// while they are there, that title is drawn as an open menu's title is, where the style would draw
// it as a title under the pointer, which some styles do not mark at all. Escape takes the keys
// back to where they were, and so does whatever else the user does next: a click anywhere but on
// a title (a click on a field or a list takes them there), a shortcut (MenuBarRenderer), a window
// that opens or takes the input. A menu of the bar that opens keeps them in the bar.
class KeyboardMenuBar : public QMenuBar {
public:
  explicit KeyboardMenuBar(QWidget* window) : QMenuBar(window), clicks_(*this) {}

  // Ends the key mode as Escape does: the keys are back on the control that had them.
  void LetKeysGo() {
    if (!hasFocus()) return;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &escape);
    if (hasFocus()) KeysBack();
  }

protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override {
    QMenuBar::initStyleOption(option, action);
    if (action && action == activeAction() && hasFocus())
      option->state |= QStyle::State_Selected | QStyle::State_Sunken;
  }
  // The bar filters the application's events itself while Alt is down: the clicks are watched by
  // a filter of their own.
  void focusInEvent(QFocusEvent* event) override {
    QMenuBar::focusInEvent(event);
    qApp->installEventFilter(&clicks_);
  }
  // Qt ends the key mode when the window loses the input, but leaves the bar its focused widget,
  // which the window's next activation would give the keys to: they go back to the control.
  void focusOutEvent(QFocusEvent* event) override {
    qApp->removeEventFilter(&clicks_);
    QMenuBar::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && window()->focusWidget() == this) KeysBack();
  }

private:
  void KeysBack() {
    if (auto* host = qobject_cast<WindowHost*>(window()))
      host->KeysBackToFocusedControl();
    else
      clearFocus();
  }

  // A press of the mouse anywhere but on a title of the bar or in one of its menus, while the keys
  // are in the bar, ends the key mode.
  class ClicksOutside : public QObject {
  public:
    explicit ClicksOutside(KeyboardMenuBar& bar) : bar_(bar) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType() || !bar_.hasFocus()) return false;
      const auto* at = static_cast<QWidget*>(watched);
      if (at->window()->windowType() == Qt::Popup) return false;
      if (at == &bar_ ? bar_.actionAt(static_cast<QMouseEvent*>(event)->position().toPoint()) != nullptr
                      : bar_.isAncestorOf(at))
        return false;
      bar_.LetKeysGo();
      return false;
    }

  private:
    KeyboardMenuBar& bar_;
  };
  ClicksOutside clicks_;
};

// The separator line of a menu; QMenu folds repeated ones and hides those at either end.
void AddSeparator(QMenu& menu) { menu.addSeparator(); }

// Whether the action's item is enabled and checked now.
void ShowState(QAction& action, const platform::MenuItem& item) {
  action.setEnabled(item.Enabled());
  action.setCheckable(item.Checked());
  action.setChecked(item.Checked());
}

// What a command's action shows: its caption, and its shortcut as this platform writes it.
QString ActionText(const platform::MenuItem& item) {
  QString text = Caption(item.Text());
  if (!item.Shortcut().empty()) text += '\t' + DisplayShortcut(item.Shortcut());
  return text;
}

}  // namespace

QString DisplayShortcut(const std::string& shortcut) {
  if (shortcut.empty()) return {};
  QStringList parts;
  std::string rest = shortcut;
  // The key itself may be "+" or "-": only the words before it are modifiers.
  for (;;) {
    const auto plus = rest.find('+');
    if (plus == std::string::npos || plus + 1 >= rest.size()) break;
    const std::string word = rest.substr(0, plus);
    if (word == "Cmd")
      parts << "Ctrl";
    else if (word == "Option")
      parts << "Alt";
    else if (word == "Shift")
      parts << "Shift";
    else
      break;
    rest = rest.substr(plus + 1);
  }
  parts << Q(rest);
  return parts.join('+');
}

std::vector<std::string> ShortcutTextsOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  if (!(mods & Qt::ControlModifier)) return {};
  const int key = event.key();
  if (key <= 0x20 || key > 0x7e) return {};
  const std::string keyText(1, static_cast<char>(key));
  const bool shift = mods & Qt::ShiftModifier;
  const bool alt = mods & Qt::AltModifier;
  auto compose = [&](bool withShift) {
    std::string s = "Cmd";
    if (withShift) s += "+Shift";
    if (alt) s += "+Option";
    return s + "+" + keyText;
  };
  std::vector<std::string> texts{compose(shift)};
  const bool letter = (key >= 'A' && key <= 'Z');
  if (shift && !letter) texts.push_back(compose(false));
  return texts;
}

MenuBarRenderer::MenuBarRenderer(platform::CommandRouter& router, QObject* parent) : QObject(parent), router_(router) {
  platform::MenuBar& bar = router_.Bar();
  for (size_t i = 0; i < bar.Count(); ++i) {
    TopMenu top{&bar.Item(i), std::make_unique<QMenu>()};
    top.menu->setSeparatorsCollapsible(true);
    top.menu->setObjectName(Q(top.item->Name()));
    menus_.push_back(std::move(top));
  }
  for (TopMenu& top : menus_) {
    connect(top.menu.get(), &QMenu::aboutToShow, this, [this, &top] { Guard("menu", [&] { Opening(top); }); });
    Rebuild(top);
  }
  SyncTitles();
  qApp->installEventFilter(this);
  // Once the events of the moment are done: the hold may begin or end inside a printout's step.
  holdChanged_ = platform::Desktop::HoldChanged().Add(
      [this] { QTimer::singleShot(0, this, [this] { Guard("menu", [&] { ShowOpenMenusAnew(); }); }); });
}

MenuBarRenderer::~MenuBarRenderer() {
  platform::Desktop::HoldChanged().Remove(holdChanged_);
  if (qApp) qApp->removeEventFilter(this);
}

QMenuBar* MenuBarRenderer::CreateMenuBar(QWidget* window) {
  auto* bar = new KeyboardMenuBar(window);
  bar->setNativeMenuBar(false);
  for (TopMenu& top : menus_) bar->addMenu(top.menu.get());
  return bar;
}

QMenu* MenuBarRenderer::MenuOf(const std::string& name) const {
  for (const TopMenu& top : menus_)
    if (top.item->Name() == name) return top.menu.get();
  return nullptr;
}

void MenuBarRenderer::Refresh() {
  router_.PrepareMenus();
  for (TopMenu& top : menus_) Rebuild(top);
  SyncTitles();
}

void MenuBarRenderer::Opening(TopMenu& top) {
  router_.PrepareMenus();
  Rebuild(top);
  SyncTitles();
}

// A menu open while a printout begins or ends shows its items as they now are: each of its
// actions, and of its open submenus, takes its item's caption, enabling and check mark.
void MenuBarRenderer::ShowOpenMenusAnew() {
  if (std::none_of(menus_.begin(), menus_.end(), [](const TopMenu& top) { return top.menu->isVisible(); })) return;
  router_.PrepareMenus();
  for (TopMenu& top : menus_)
    if (top.menu->isVisible()) Update(*top.menu);
  SyncTitles();
}

void MenuBarRenderer::Update(QMenu& menu) {
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    const platform::MenuItem* item = router_.Bar().Find(FromQ(action->objectName()), action->data().toInt());
    if (!item) continue;
    ShowState(*action, *item);
    if (QMenu* sub = action->menu()) {
      sub->setTitle(Caption(item->Text()));
      Update(*sub);
    } else {
      action->setText(ActionText(*item));
    }
  }
}

void MenuBarRenderer::SyncTitles() {
  for (TopMenu& top : menus_) {
    QAction* a = top.menu->menuAction();
    a->setText(Caption(top.item->Text()));
    a->setEnabled(top.item->Enabled());
    a->setVisible(top.item->Visible());
  }
}

void MenuBarRenderer::Rebuild(TopMenu& top) {
  top.menu->clear();
  // Submenus of the last build are children of the menu; they go with it, once any signal of
  // theirs that is being delivered has returned.
  for (QMenu* sub : top.menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
    sub->setParent(nullptr);
    sub->deleteLater();
  }
  Fill(*top.menu, *top.item);
}

void MenuBarRenderer::Fill(QMenu& menu, platform::MenuItem& item) {
  for (size_t i = 0; i < item.Count(); ++i) {
    platform::MenuItem& child = item.Item(i);
    // The application-menu items find their places below.
    if (dynamic_cast<AppleMenuItem*>(&child)) continue;
    if (dynamic_cast<QuitMenuItem*>(&child) || dynamic_cast<PrefsMenuItem*>(&child)) AddSeparator(menu);
    AddItem(menu, child);
  }
  if (IsTop(item, "HelpMenu")) {
    AddSeparator(menu);
    router_.Bar().ForEach([&](platform::MenuItem& m) {
      if (dynamic_cast<AppleMenuItem*>(&m) && !m.IsSeparator()) AddItem(menu, m);
    });
  }
}

void MenuBarRenderer::AddItem(QMenu& menu, platform::MenuItem& item) {
  if (!item.Visible()) return;
  if (item.IsSeparator()) {
    AddSeparator(menu);
    return;
  }
  QAction* action = nullptr;
  if (item.Count() > 0) {
    auto* sub = new QMenu(&menu);
    sub->setSeparatorsCollapsible(true);
    sub->setObjectName(Q(item.Name()));
    sub->setTitle(Caption(item.Text()));
    Fill(*sub, item);
    action = menu.addMenu(sub);
  } else {
    action = menu.addAction(ActionText(item));
    // The model's menus may have changed since the action was made (a menu the router rebuilt):
    // the command goes to the item of the same name and index that is there now, if any.
    platform::MenuItem* target = &item;
    connect(action, &QAction::triggered, this,
            [this, target, alive = item.Watched(), name = item.Name(), index = item.Index()] {
              Guard("menu command", [&] {
                platform::MenuItem* now = alive.expired() ? router_.Bar().Find(name, index) : target;
                // An open menu leaves the keys where they were.
                if (now && now->Reachable()) Run(*now, QApplication::focusWidget());
              });
            });
  }
  action->setObjectName(Q(item.Name()));
  action->setData(item.Index());
  ShowState(*action, item);
  action->setIcon(IconOf(item.Icon()));
  action->setIconVisibleInMenu(true);
}

platform::MenuItem* MenuBarRenderer::ShortcutItem(const QKeyEvent& event) {
  const std::vector<std::string> texts = ShortcutTextsOf(event);
  if (texts.empty()) return nullptr;
  // The enabling pass runs before the key is looked up: it may show the item that has it.
  router_.PrepareMenus();
  SyncTitles();
  for (const std::string& text : texts)
    if (platform::MenuItem* item = router_.Bar().FindShortcut(text)) return item;
  return nullptr;
}

bool MenuBarRenderer::HandleShortcut(const QKeyEvent& event, QWidget* keys) {
  platform::MenuItem* item = ShortcutItem(event);
  if (!item) return false;
  // A disabled command, or one in a disabled menu, takes the key and does nothing, as its menu
  // item would. An enabled one does what choosing its item does, and the key goes no further:
  // a list or a button under it would read Ctrl+C as a key of its own (a cell copied, the
  // character 3 taken for Enter).
  if (item->Reachable()) Run(*item, keys);
  return true;
}

void MenuBarRenderer::Run(platform::MenuItem& item, QWidget* keys) {
  const std::string name = item.Name();
  const QPointer<QWidget> held(keys);
  if (router_.Invoke(item) || !held) return;
  if (QLineEdit* edit = LineEditOf(held)) RunEditCommand(*edit, name);
}

// Each press runs its command once, whatever opens meanwhile, and only in a window without
// modality: dialogs, sheets and alerts keep their keys for their own fields. Ctrl+W closes the
// window of the key. In a window that a printout holds a command key does only what the command
// the model enables there does (Quit), or Ctrl+W: the window takes no other input.
bool MenuBarRenderer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) lastKey_ = {};
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  // A key that no widget took travels up to the parents, through this filter again. The events
  // of successive presses may share an address, so the key and modifiers tell them apart too.
  const auto* key = static_cast<QKeyEvent*>(event);
  const SeenKey seen{event, key->key(), key->modifiers()};
  if (seen == lastKey_) return false;
  lastKey_ = seen;
  auto* target = static_cast<QWidget*>(watched);
  // A shortcut typed while the keys are in a menubar ends its key mode first: the command goes, and
  // the keys after it, where the keys were before Alt.
  if (auto* bar = dynamic_cast<KeyboardMenuBar*>(target); bar && !ShortcutTextsOf(*key).empty()) {
    Guard("menubar", [&] { bar->LetKeysGo(); });
    if (QWidget* keys = QApplication::focusWidget()) target = keys;
  }
  if (!TakesMenuKeys(*target)) return Guard("keyboard shortcut", [&] { return CancelDialog(*key, *target); });
  const QPointer<QWidget> window(target->window());
  const bool used =
      Guard("keyboard shortcut", [&] { return HandleShortcut(*key, target) || CloseWindow(*key, *target); });
  // The command may have opened a dialog whose keys (their releases too) passed this filter
  // meanwhile; the press the command answered is still this one as it travels up the parents.
  lastKey_ = seen;
  return used || ((key->modifiers() & Qt::ControlModifier) && PrintHold::Holds(window));
}

}  // namespace qtui
