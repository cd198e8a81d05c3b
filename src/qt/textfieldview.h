#pragma once
// The view of a text field model. Every way text can enter the widget goes through the model:
// keys are offered to the model's KeyDown first; paste (shortcut, context menu, middle click),
// drops and input-method text go to the model's Paste or key filter; the widget's own edits are
// reported with UserEdited once per change.
#include <QLineEdit>

#include "controls/kinds.h"
#include "qt/controlview.h"

namespace qtui {

class ModelLineEdit : public QLineEdit {
  Q_OBJECT
public:
  ModelLineEdit(platform::TextField& model, QWidget* parent);
  platform::TextField& Model() const { return model_; }

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

private:
  void PasteFromClipboard(bool selection);
  platform::TextField& model_;
};

class TextFieldView : public ControlView {
public:
  TextFieldView(platform::TextField& model, QWidget* parent);

protected:
  void Sync(platform::Prop p) override;

private:
  platform::TextField& field_;
  ModelLineEdit* edit_;
};

}  // namespace qtui
