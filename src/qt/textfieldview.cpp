#include "qt/textfieldview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>

#include <algorithm>

#include "qt/edgeguard.h"
#include "qt/qtservices.h"

namespace qtui {

ModelLineEdit::ModelLineEdit(platform::TextField& model, QWidget* parent) : QLineEdit(parent), model_(model) {
  setAcceptDrops(true);
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    Guard("text field", [&] { model_.UserEdited(FromQ(text), CodePointsBefore(text, cursorPosition())); });
  });
  connect(this, &QLineEdit::selectionChanged, this, [this] {
    Guard("text field", [&] {
      if (!hasSelectedText()) return;
      const int start = CodePointsBefore(text(), selectionStart());
      model_.SetSelection(start, CodePointsBefore(text(), selectionEnd()) - start);
    });
  });
  connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int pos) {
    Guard("text field", [&] {
      if (!hasSelectedText()) model_.SetSelection(CodePointsBefore(text(), pos), 0);
    });
  });
}

void ModelLineEdit::keyPressEvent(QKeyEvent* e) {
  Guard("text field's keys", [&] {
    SetKeyboardState(e->modifiers());
    // The standard editing shortcuts are commands, not typing: they reach the widget's own
    // commands before any key filter sees them (their control characters would read as keys).
    if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::SelectAll) ||
        e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) {
      QLineEdit::keyPressEvent(e);
      return;
    }
    // Escape is the window's: it cancels a dialog, whatever characters the field admits.
    if (e->key() == Qt::Key_Escape) {
      e->ignore();
      return;
    }
    // Home and End move the caret (with Shift, select) as in every line edit, whatever characters
    // the field's filter admits.
    if (e->key() == Qt::Key_Home || e->key() == Qt::Key_End) {
      QLineEdit::keyPressEvent(e);
      return;
    }
    if (e->matches(QKeySequence::Paste)) {
      PasteFromClipboard(false);
      e->accept();
      return;
    }
    const std::string key = ModelKey(e->key(), e->text());
    if (!key.empty() && model_.OfferKey(key)) {
      e->accept();
      return;
    }
    QLineEdit::keyPressEvent(e);
  });
}

bool RunEditCommand(QLineEdit& edit, const std::string& command) {
  if (command == "EditUndo") {
    if (!edit.isReadOnly()) edit.undo();
  } else if (command == "EditCut") {
    if (!edit.isReadOnly()) edit.cut();
  } else if (command == "EditCopy") {
    edit.copy();
  } else if (command == "EditPaste") {
    if (auto* field = qobject_cast<ModelLineEdit*>(&edit))
      field->PasteFromClipboard(false);
    else if (!edit.isReadOnly())
      edit.paste();
  } else if (command == "EditSelectAll") {
    edit.selectAll();
  } else {
    return false;
  }
  return true;
}

void ModelLineEdit::PasteFromClipboard(bool selection) {
  if (isReadOnly()) return;
  const QString text = QGuiApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard);
  Guard("paste", [&] { model_.Paste(FromQ(text)); });
}

void ModelLineEdit::contextMenuEvent(QContextMenuEvent* e) {
  std::unique_ptr<QMenu> menu(createStandardContextMenu());
  // The standard menu names its Paste only in the label, after a tab, as the shortcut's text.
  const QString pasteKey = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* a : menu->actions()) {
    if (a->shortcut() == QKeySequence(QKeySequence::Paste) ||
        (!pasteKey.isEmpty() && a->text().endsWith(u'\t' + pasteKey))) {
      // The standard action pastes behind the model's back: send it through the model instead.
      disconnect(a, &QAction::triggered, nullptr, nullptr);
      connect(a, &QAction::triggered, this, [this] { PasteFromClipboard(false); });
    }
  }
  menu->exec(e->globalPos());
}

void ModelLineEdit::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    PasteFromClipboard(true);
    e->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(e);
}

void ModelLineEdit::dragEnterEvent(QDragEnterEvent* e) {
  if (e->mimeData()->hasText() && !isReadOnly())
    e->acceptProposedAction();
  else
    e->ignore();
}

void ModelLineEdit::dragMoveEvent(QDragMoveEvent* e) {
  if (e->mimeData()->hasText() && !isReadOnly())
    e->acceptProposedAction();
  else
    e->ignore();
}

void ModelLineEdit::dropEvent(QDropEvent* e) {
  if (!e->mimeData()->hasText()) {
    e->ignore();
    return;
  }
  // A refused drop must not count as taken: a move would delete the text at its source.
  if (Guard("drop", [&] { return model_.Paste(FromQ(e->mimeData()->text())); }))
    e->acceptProposedAction();
  else
    e->ignore();
}

void ModelLineEdit::inputMethodEvent(QInputMethodEvent* e) {
  const QString commit = e->commitString();
  if (commit.isEmpty()) {
    QLineEdit::inputMethodEvent(e);
    return;
  }
  Guard("input method", [&] {
    // Text the commit replaces around the caret (a correction) is selected in the model first.
    if (e->replacementLength() > 0) {
      const QString current = text();
      const int from = std::clamp(cursorPosition() + e->replacementStart(), 0, static_cast<int>(current.size()));
      const int to = std::clamp(from + e->replacementLength(), from, static_cast<int>(current.size()));
      const int start = CodePointsBefore(current, from);
      model_.SetSelection(start, CodePointsBefore(current, to) - start);
    }
    for (const char32_t c : commit.toUcs4()) model_.TypeKey(FromQ(QString::fromUcs4(&c, 1)));
  });
  // A composition that goes on shows as the widget's own pre-edit text.
  if (!e->preeditString().isEmpty()) {
    QInputMethodEvent preedit(e->preeditString(), e->attributes());
    QLineEdit::inputMethodEvent(&preedit);
  }
  e->accept();
}

TextFieldView::TextFieldView(platform::TextField& model, QWidget* parent)
    : ControlView(model, new ModelLineEdit(model, parent)), field_(model) {
  edit_ = static_cast<ModelLineEdit*>(Widget());
}

void TextFieldView::ApplyMaxLength(const QString& text) {
  const int limit = field_.LimitText();
  const int length = limit > 0 ? std::max(limit, static_cast<int>(text.size())) : 32767;
  // Setting the widget's maximum length sets its text again, which empties its undo history.
  if (edit_->maxLength() != length) edit_->setMaxLength(length);
}

void TextFieldView::Sync(platform::Prop p) {
  switch (p) {
    case platform::Prop::Text:
    case platform::Prop::Selection: {
      const QSignalBlocker block(edit_);
      const QString text = ToQ(field_.Text());
      ApplyMaxLength(text);
      if (edit_->text() != text) edit_->setText(text);
      const int start = UnitsBefore(text, field_.SelStart());
      const int end = UnitsBefore(text, field_.SelStart() + field_.SelLength());
      // A selection the widget already shows keeps its caret at the end the user moves (Shift+Left
      // grows it to the left); setting it again would move the caret to its right end.
      const bool shown = edit_->hasSelectedText() ? edit_->selectionStart() == start && edit_->selectionEnd() == end
                                                  : field_.SelLength() == 0 && edit_->cursorPosition() == start;
      if (!shown && field_.SelLength() > 0)
        edit_->setSelection(start, end - start);
      else if (!shown)
        edit_->setCursorPosition(start);
      edit_->setAlignment(field_.Alignment() == platform::Align::Right    ? Qt::AlignRight
                          : field_.Alignment() == platform::Align::Center ? Qt::AlignHCenter
                                                                          : Qt::AlignLeft);
      break;
    }
    case platform::Prop::Limit: ApplyMaxLength(edit_->text()); break;
    case platform::Prop::ReadOnly: edit_->setReadOnly(field_.ReadOnly()); break;
    case platform::Prop::BackColor: {
      QPalette pal = edit_->palette();
      pal.setColor(QPalette::Base, QColor::fromRgb(field_.BackColor()));
      edit_->setPalette(pal);
      break;
    }
    default: ControlView::Sync(p);
  }
}

}  // namespace qtui
