#pragma once
// What the QtTests of alerts share: an alert shown by the program's presenter and looked at on
// screen, its size and the lines its labels lay out, and its text read back as the program wrote
// it.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "platform/services.h"
#include "qt/qtservices.h"

namespace alertmarks {

// The text an alert shows without the marks that tell Qt where its lines may break and where they
// may not (qt/alertlines.h) and the ends of the lines laid out for it, its no-break spaces read as
// blanks.
inline QString WithoutMarks(QString shown) {
  return shown.remove(QChar(0x200B))
      .remove(QChar(0x2060))
      .remove(QChar(QChar::LineSeparator))
      .replace(QChar(0x00A0), QLatin1Char(' '));
}

// Shows the request in the program's alert and lets look see the box on screen before it is
// answered with its default button.
inline void ShowAlertAndLook(const platform::AlertRequest& request, const std::function<void(QMessageBox&)>& look) {
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    look(*box);
    box->defaultButton()->click();
  });
  poll.start(0);
  qtui::QtAlertPresenter alerts;
  alerts.Show(request);
}

// The labels of the box's message and explanation (QMessageBox names them by no public means).
inline QList<QLabel*> TextLabels(const QMessageBox& box) {
  QList<QLabel*> labels;
  for (const QString& text : {box.text(), box.informativeText()})
    for (QLabel* label : box.findChildren<QLabel*>())
      if (!text.isEmpty() && label->text() == text && label->pixmap().isNull()) {
        labels << label;
        break;
      }
  return labels;
}

// The lines of the text laid out as a label lays out its words at the width; an empty line ends
// each paragraph.
inline QStringList LaidOutLines(const QString& text, const QFont& font, int width) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      lines << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    lines << QString();
  }
  return lines;
}

// An alert as it stands on screen.
struct Measured {
  // The width of the box, or the least width its layout asks for when that is more: the box takes
  // it as soon as it is next laid out.
  int width = 0;
  // The width its buttons need.
  int buttonsNeed = 0;
  // The lines of its message and explanation as their labels lay them out.
  QStringList lines;
  // Those wider than their label.
  QStringList tooWide;
};

inline Measured Measure(const QMessageBox& box) {
  Measured m;
  m.width = std::max(box.width(), box.layout()->totalMinimumSize().width());
  if (auto* buttons = box.findChild<QDialogButtonBox*>()) {
    const QMargins margins = box.layout()->contentsMargins();
    m.buttonsNeed = buttons->sizeHint().width() + margins.left() + margins.right();
  }
  for (QLabel* label : TextLabels(box)) {
    const int room = label->contentsRect().width();
    for (const QString& line : LaidOutLines(label->text(), label->font(), room)) {
      m.lines << line;
      if (label->fontMetrics().horizontalAdvance(line.trimmed()) > room) m.tooWide << WithoutMarks(line);
    }
  }
  return m;
}

}  // namespace alertmarks
