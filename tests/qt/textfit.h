#pragma once
// Measures every text a hosted window shows against the room it has, in the font each widget
// draws it with: a caption must fit its label (where asked, in the label's own font rather than
// drawn smaller to fit) and end 3 pixels before the control after it, a button's caption its button, a check box's
// text its room, every row of a pop-up the pop-up, every tab its tab bar, every column heading
// its column and every menu title the menubar, and no text may run past the window's edge. Each
// fault names the window, the control, the language and the pixels missing, as in
//   "German, Rate tables: ButtonAdd "Hinzufügen" needs 71 px, has 60 (11 px missing)".
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/window.h"
#include "qt/controlview.h"
#include "qt/windowhost.h"

namespace textfit {

// The space between the end of a caption and the control after it.
inline constexpr int kGapAfterCaption = 3;

// The width a pop-up needs to show a row whole: the text with the style's frame and arrow.
inline int ComboNeeds(const QComboBox& combo, const QString& text) {
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.currentText = text;
  const QSize content(combo.fontMetrics().horizontalAdvance(text), combo.fontMetrics().height());
  return combo.style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, &combo).width();
}

// A button's caption as drawn: the mnemonic marker "&" shows nothing ("&&" shows one).
inline QString Drawn(QString text) {
  text.replace("&&", QChar(0xE000));
  text.remove('&');
  text.replace(QChar(0xE000), "&");
  return text;
}

inline QString Missing(int needs, int has) {
  return QString("needs %1 px, has %2 (%3 px missing)").arg(needs).arg(has).arg(needs - has);
}

// Each tab shows its caption whole, and the tabs together fit the panel.
inline QStringList TabFaults(const QTabWidget& tabs) {
  QStringList out;
  const QTabBar* bar = tabs.tabBar();
  int total = 0;
  for (int t = 0; t < bar->count(); ++t) {
    QStyleOptionTab option;
    option.initFrom(bar);
    option.text = bar->tabText(t);
    option.shape = bar->shape();
    const QSize content(bar->fontMetrics().horizontalAdvance(option.text) +
                            bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, bar),
                        bar->fontMetrics().height());
    const int needs = bar->style()->sizeFromContents(QStyle::CT_TabBarTab, &option, content, bar).width();
    total += needs;
    if (bar->tabRect(t).width() < needs)
      out << QString("tab \"%1\" is cut: %2").arg(bar->tabText(t), Missing(needs, bar->tabRect(t).width()));
  }
  if (total > tabs.width()) out << QString("tabs overflow the panel: %1").arg(Missing(total, tabs.width()));
  return out;
}

// Each column heading shows whole in the part of its column that the list shows.
inline QStringList HeadingFaults(const QTableView& table) {
  QStringList out;
  const QHeaderView* header = table.horizontalHeader();
  if (!header->isVisible() || !table.model()) return out;
  const QFontMetrics fm(header->font());
  const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  const int visibleWidth = header->viewport()->width();
  for (int c = 0; c < header->count(); ++c) {
    if (header->isSectionHidden(c) || header->sectionSize(c) <= 0) continue;
    const QString text = table.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    if (text.isEmpty()) continue;
    int needs = fm.horizontalAdvance(text) + margin;
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == c)
      needs += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin / 2;
    const int start = header->sectionViewportPosition(c);
    const int has = std::min(header->sectionSize(c), visibleWidth - start);
    if (needs > has) out << QString("heading \"%1\" is cut: %2").arg(text, Missing(needs, has));
  }
  return out;
}

// Every menu title shows on the bar, none behind its overflow button.
inline QStringList MenuBarFaults(const QMenuBar& bar) {
  QStringList out;
  for (QAction* action : bar.actions()) {
    if (!action->isVisible() || action->isSeparator()) continue;
    const QRect place = bar.actionGeometry(action);
    if (place.isEmpty() || place.right() > bar.width() - 1)
      out << QString("menu \"%1\" does not show on the menubar: the titles need %2 px, the bar has %3")
                 .arg(Drawn(action->text()))
                 .arg(bar.sizeHint().width())
                 .arg(bar.width());
  }
  return out;
}

// Two captions drawn as one: a symbol and its subscript. The second may follow the first without
// the gap, but not overlap it.
struct Together {
  QString first, second;
};

class Checker {
public:
  Checker(const qtui::WindowHost& host, QString window, QString language, std::vector<Together> together = {},
          bool smallerFontIsFault = false)
      : host_(host),
        window_(std::move(window)),
        language_(std::move(language)),
        together_(std::move(together)),
        smallerFontIsFault_(smallerFontIsFault) {}

  QStringList Faults() {
    Collect();
    for (const Item& item : items_) CheckItem(item);
    CheckMenuBar();
    faults_.removeDuplicates();
    return faults_;
  }

private:
  // A visible control: its widget, its name, and where it draws: text for captions, the whole
  // control otherwise. A rectangle or tab panel behind other controls is a background.
  struct Item {
    const platform::Control* control;
    QWidget* widget;
    QString name;
    QRect rect;   // the widget's place in the window's content area
    QRect drawn;  // where its text or body is drawn
    bool background = false;
    bool caption = false;  // a one-line text whose end needs the gap
    bool box = false;      // a check box or radio button: its box and its text
  };

  void Collect() {
    for (const auto& c : host_.Model().Controls()) {
      const qtui::ControlView* view = host_.ViewOf(*c);
      if (!view || !view->Widget() || !view->Widget()->isVisible()) continue;
      Item item{c.get(), view->Widget(), NameOf(*c), view->Widget()->geometry(), view->Widget()->geometry()};
      if (!content_) content_ = item.widget->parentWidget();
      const std::string_view kind = c->Kind();
      item.background = kind == "Rectangle" || kind == "Separator" || kind == "TabPanel";
      if (auto* label = qobject_cast<QLabel*>(item.widget)) {
        if (label->text().isEmpty()) continue;
        item.drawn = label->wordWrap() ? WrappedExtent(*label) : TextExtent(*label);
        item.caption = true;
      } else if (auto* box = qobject_cast<QAbstractButton*>(item.widget); box && !qobject_cast<QPushButton*>(box)) {
        const QRect room = ButtonTextRoom(*box);
        if (room.isValid()) {
          const int tw = box->fontMetrics().horizontalAdvance(Drawn(box->text()));
          item.drawn = QRect(item.rect.left(), item.rect.top(), room.left() + tw, item.rect.height());
          item.caption = !box->text().isEmpty();
          item.box = true;
        }
      }
      items_.push_back(item);
    }
  }

  static QString NameOf(const platform::Control& c) {
    QString name = QString::fromStdString(c.Name());
    if (c.Index() >= 0) name += QString("(%1)").arg(c.Index());
    return name;
  }

  // The part of the label that its text covers, by its alignment, within the label.
  static QRect TextExtent(const QLabel& label) {
    const QRect cr = label.contentsRect().translated(label.pos());
    const QFontMetrics fm(label.font());
    const int tw = fm.horizontalAdvance(label.text());
    int left = cr.left();
    if (label.alignment() & Qt::AlignRight)
      left = cr.right() + 1 - tw;
    else if (label.alignment() & Qt::AlignHCenter)
      left = cr.left() + (cr.width() - tw) / 2;
    const int height = std::min(fm.height(), cr.height());
    int top = cr.top() + (cr.height() - height) / 2;
    if (label.alignment() & Qt::AlignTop) top = cr.top();
    return QRect(left, top, tw, height);
  }

  // The part of a word-wrapping label that its lines cover, within the label.
  static QRect WrappedExtent(const QLabel& label) {
    const QRect cr = label.contentsRect().translated(label.pos());
    QString text = label.text();
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    const QRect lines = QFontMetrics(label.font()).boundingRect(cr, Qt::TextWordWrap | label.alignment(), text);
    return lines.intersected(cr);
  }

  // The room a check box's or radio button's text has, in the button's own coordinates.
  static QRect ButtonTextRoom(const QAbstractButton& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    const bool radio = qobject_cast<const QRadioButton*>(&box) != nullptr;
    return box.style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option,
                                       &box);
  }

  void Fault(const Item& item, const QString& text, const QString& what) {
    QString shown = text;
    shown.replace('\n', " / ");
    faults_ << QString("%1, %2: %3 \"%4\" %5").arg(language_, window_, item.name, shown, what);
  }

  void CheckItem(const Item& item) {
    if (auto* label = qobject_cast<QLabel*>(item.widget))
      CheckLabel(item, *label);
    else if (auto* button = qobject_cast<QPushButton*>(item.widget))
      CheckPushButton(item, *button);
    else if (auto* box = qobject_cast<QAbstractButton*>(item.widget))
      CheckBox(item, *box);
    else if (auto* combo = qobject_cast<QComboBox*>(item.widget))
      CheckCombo(item, *combo);
    else if (auto* tabs = qobject_cast<QTabWidget*>(item.widget))
      CheckTabs(item, *tabs);
    else if (auto* table = qobject_cast<QTableView*>(item.widget))
      CheckHeadings(item, *table);
    CheckInsideWindow(item);
    if (item.caption)
      CheckNeighbours(item);
    else if (qobject_cast<QComboBox*>(item.widget) || qobject_cast<QPushButton*>(item.widget))
      CheckOverlap(item);
  }

  // A pop-up or a button covers no other control: a caption, a field, another button.
  void CheckOverlap(const Item& item) {
    for (const Item& other : items_) {
      if (&other == &item || other.background || other.rect.contains(item.rect)) continue;
      if (other.caption) continue;  // the caption's own check tells it
      const QRect shared = item.rect.intersected(other.box ? other.drawn : other.rect);
      const bool control = qobject_cast<QComboBox*>(other.widget) || qobject_cast<QAbstractButton*>(other.widget) ||
                           qobject_cast<QLineEdit*>(other.widget) || qobject_cast<QAbstractScrollArea*>(other.widget);
      if (shared.isEmpty() || !control) continue;
      Fault(item, TextOf(item), QString("covers %1 by %2 px").arg(other.name).arg(shared.width()));
    }
  }

  void CheckLabel(const Item& item, const QLabel& label) {
    const QRect cr = label.contentsRect();
    const QFontMetrics fm(label.font());
    // A one-line text too wide for its label is drawn smaller, down to a least size, to show
    // whole: it fits, but not in the window's font.
    const int asked = qtui::ToQFont(item.control->TextFont(), label.font()).pixelSize();
    if (smallerFontIsFault_ && label.font().pixelSize() > 0 && label.font().pixelSize() < asked)
      Fault(item, label.text(),
            QString("is drawn smaller to fit: %1 px, not %2 (%3)")
                .arg(label.font().pixelSize())
                .arg(asked)
                .arg(Missing(
                    QFontMetrics(qtui::ToQFont(item.control->TextFont(), label.font())).horizontalAdvance(label.text()),
                    cr.width())));
    if (label.wordWrap()) {
      // Empty lines at the end show nothing, but a paragraph that ends with a line break keeps
      // that empty line in its room: it is the space above whatever stands below.
      QString text = label.text();
      const bool endsWithBreak = text.endsWith('\n');
      while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
      QRect needed = fm.boundingRect(QRect(0, 0, cr.width(), 100000), Qt::TextWordWrap | label.alignment(), text);
      if (endsWithBreak) needed.setHeight(needed.height() + fm.lineSpacing());
      if (needed.height() > cr.height())
        Fault(item, label.text(), "is cut at its bottom: " + Missing(needed.height(), cr.height()));
      // Lines break at spaces and after hyphens.
      for (const QString& word : label.text().split(QRegularExpression("\\s+|(?<=-)"), Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(word) > cr.width())
          Fault(item, word, "is cut: " + Missing(fm.horizontalAdvance(word), cr.width()));
      return;
    }
    const int tw = fm.horizontalAdvance(label.text());
    if (tw > cr.width()) Fault(item, label.text(), "is cut: " + Missing(tw, cr.width()));
  }

  void CheckPushButton(const Item& item, const QPushButton& button) {
    if (button.text().isEmpty()) return;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // The caption keeps two pixels of the button's face on either side.
    const int room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width() - 4;
    const QString text = Drawn(button.text());
    const int tw = button.fontMetrics().horizontalAdvance(text);
    if (tw > room) Fault(item, text, "is cut: " + Missing(tw, room));
  }

  void CheckBox(const Item& item, const QAbstractButton& box) {
    if (box.text().isEmpty()) return;
    const QRect room = ButtonTextRoom(box);
    const QString text = Drawn(box.text());
    const int tw = box.fontMetrics().horizontalAdvance(text);
    if (tw > room.width()) Fault(item, text, "is cut: " + Missing(tw, room.width()));
  }

  void CheckCombo(const Item& item, const QComboBox& combo) {
    for (int r = 0; r < combo.count(); ++r) {
      const QString text = combo.itemText(r);
      if (text.isEmpty()) continue;
      const int needs = ComboNeeds(combo, text);
      if (needs > combo.width()) Fault(item, text, "does not fit the pop-up: " + Missing(needs, combo.width()));
    }
  }

  void CheckTabs(const Item& item, const QTabWidget& tabs) {
    for (const QString& f : TabFaults(tabs)) faults_ << QString("%1, %2: %3 %4").arg(language_, window_, item.name, f);
  }

  void CheckHeadings(const Item& item, const QTableView& table) {
    for (const QString& f : HeadingFaults(table))
      faults_ << QString("%1, %2: %3 %4").arg(language_, window_, item.name, f);
  }

  // A text, a control that shows text, a field or a list ends inside the window; a drawn control
  // may reach past the edge to hide its border there.
  void CheckInsideWindow(const Item& item) {
    if (!content_ || item.background) return;
    const bool shows = qobject_cast<QLabel*>(item.widget) || qobject_cast<QAbstractButton*>(item.widget) ||
                       qobject_cast<QComboBox*>(item.widget) || qobject_cast<QLineEdit*>(item.widget) ||
                       qobject_cast<QAbstractScrollArea*>(item.widget) || qobject_cast<QTabWidget*>(item.widget);
    if (!shows) return;
    const QRect area = content_->rect();
    const QRect shown = item.caption ? item.drawn : item.rect;
    const QString text = TextOf(item);
    if (shown.right() > area.right())
      Fault(item, text, "runs past the window's right edge: " + Missing(shown.right() + 1, area.width()));
    if (shown.bottom() > area.bottom() && !item.caption)
      Fault(item, text, "runs past the window's bottom edge: " + Missing(shown.bottom() + 1, area.height()));
  }

  static QString TextOf(const Item& item) {
    if (auto* label = qobject_cast<QLabel*>(item.widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(item.widget)) return Drawn(button->text());
    if (auto* combo = qobject_cast<QComboBox*>(item.widget)) return combo->currentText();
    return QString();
  }

  // A caption overlaps no other control, and the control after it starts 3 pixels after its end.
  void CheckNeighbours(const Item& item) {
    const QRect text = item.drawn;
    for (const Item& other : items_) {
      if (&other == &item || other.background) continue;
      // A caption and its shadow.
      if (item.caption && other.caption && TextOf(item) == TextOf(other)) continue;
      const bool together = std::any_of(together_.begin(), together_.end(), [&](const Together& t) {
        return QString::fromStdString(item.control->Name()) == t.first &&
               QString::fromStdString(other.control->Name()) == t.second &&
               item.control->Index() == other.control->Index();
      });
      // A control that holds the whole caption is what it is drawn on.
      if (other.rect.contains(item.rect)) continue;
      const QRect body = other.caption || other.box ? other.drawn : other.rect;
      if (body.isEmpty() || body.bottom() < text.top() || body.top() > text.bottom()) continue;
      if (body.left() > text.left()) {
        const int missing = text.right() + 1 + (together ? 0 : kGapAfterCaption) - body.left();
        if (missing > 0)
          Fault(item, TextOf(item),
                QString("runs into %1: ends at %2, %1 starts at %3 (%4 px missing)")
                    .arg(other.name)
                    .arg(text.right() + 1)
                    .arg(body.left())
                    .arg(missing));
      } else if (body.right() >= text.left()) {
        Fault(item, TextOf(item),
              QString("starts under %1: starts at %2, %1 ends at %3 (%4 px missing)")
                  .arg(other.name)
                  .arg(text.left())
                  .arg(body.right() + 1)
                  .arg(body.right() + 1 - text.left()));
      }
    }
  }

  void CheckMenuBar() {
    QMenuBar* bar = host_.MenuBar();
    if (!bar || !bar->isVisible()) return;
    for (const QString& f : MenuBarFaults(*bar)) faults_ << QString("%1, %2: %3").arg(language_, window_, f);
  }

  const qtui::WindowHost& host_;
  QString window_, language_;
  std::vector<Together> together_;
  bool smallerFontIsFault_;
  QWidget* content_ = nullptr;
  std::vector<Item> items_;
  QStringList faults_;
};

// The faults of a hosted window as it stands.
// A caption drawn smaller than its font to fit is a fault where `smallerFontIsFault` says so.
inline QStringList Faults(const qtui::WindowHost& host, const QString& window, const QString& language,
                          std::vector<Together> together = {}, bool smallerFontIsFault = false) {
  return Checker(host, window, language, std::move(together), smallerFontIsFault).Faults();
}

}  // namespace textfit
