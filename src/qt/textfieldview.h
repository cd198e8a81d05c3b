#pragma once
// The view of a text field model. Every way text can enter the widget goes through the model:
// keys are offered to the model's key filter and KeyDown first; paste (shortcut, context menu,
// middle click) and drops go to the model's Paste; text committed by an input method is typed
// into the model character by character, through the same filter and length limit as keys; the
// widget's own edits are reported with UserEdited once per change. Positions cross between the
// widget's UTF-16 units and the model's characters.
#include <QLineEdit>

#include "platform/kinds.h"
#include "qt/controlview.h"

namespace qtui {

class ModelLineEdit : public QLineEdit {
  Q_OBJECT
public:
  ModelLineEdit(platform::TextField& model, QWidget* parent);
  platform::TextField& Model() const { return model_; }
  // Pastes the clipboard (or, with selection, the primary selection) through the model.
  void PasteFromClipboard(bool selection);

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;

private:
  platform::TextField& model_;
};

// The Edit menu's commands that the platform's text field answers itself (Undo, Cut, Copy,
// Paste, Select All), for a command that no handler of the model took: the menu item and its
// shortcut do the same as the field's own keys; a field of a model pastes through its model.
// True when the command is one of them.
bool RunEditCommand(QLineEdit& edit, const std::string& command);

class TextFieldView : public ControlView {
public:
  TextFieldView(platform::TextField& model, QWidget* parent);

protected:
  void Sync(platform::Prop p) override;

private:
  // The widget's maximum length is the model's limit, or the text's length when code set a
  // longer text (the widget would cut it).
  void ApplyMaxLength(const QString& text);
  platform::TextField& field_;
  ModelLineEdit* edit_;
};

}  // namespace qtui
