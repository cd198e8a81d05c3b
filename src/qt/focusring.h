#pragma once
// The ring of the keyboard focus, one look for every focused control of the program's windows and
// for the buttons of its alerts: 2 pixels in the focus colour, which stands out by at least 3.5:1
// against what it is drawn over and beside. A ring goes just inside the edges of a control, round a
// tab panel's current tab or a list's current row, and, on a round button (the face fills its
// square), round the face's outline, a pixel clear of its rim.
#include <QColor>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

class QPainter;
class QPalette;

namespace qtui {

// How wide the ring of the keyboard focus is, in pixels.
constexpr int kFocusRingWidth = 2;
// The least contrast of the ring with what it is drawn over and beside, as the ratio of the two
// colours' relative luminances (each plus 0.05).
constexpr double kFocusRingContrast = 3.5;
// How far the ring of a round button reaches outside the button's square: a pixel of the
// window's colour between the rim and the ring, then the ring.
constexpr int kRoundRingReach = 1 + kFocusRingWidth;

// The contrast of two colours: the ratio of their relative luminances, each plus 0.05, the lighter
// over the darker (1 for the same colour, 21 for black and white).
double ContrastRatio(const QColor& a, const QColor& b);
// The ring's colour: the palette's highlight, darkened on a light palette (lightened on a dark
// one) until it stands out by kFocusRingContrast against the window, the fields, the buttons and
// their outlines and a selected row, so that it shows over every kind of control.
QColor FocusRingColor(const QPalette& palette);
// Draws the ring just inside the rectangle.
void DrawFocusRing(QPainter& painter, const QRect& rect, const QPalette& palette);
// Draws the ring round the round face that fills `face`, kRoundRingReach pixels out from it.
void DrawRoundFocusRing(QPainter& painter, const QRect& face, const QPalette& palette);

// The ring of a focused widget, drawn by a widget of its own over the target's drawing (and over
// the target's children, as a text area's page), so that every kind shows it alike and no
// neighbour lying over the target's edge hides it. A tab bar's ring goes round its current tab.
// The ring shows while the target has the focus in the active window. When `round` says so as the
// target takes the focus, the ring goes round the round face instead, reaching outside the target:
// it is then drawn from the target's parent, over the target and its neighbours.
class FocusRing : public QWidget {
public:
  explicit FocusRing(QWidget* target, std::function<bool()> round = {});
  void SetRound(std::function<bool()> round) { round_ = std::move(round); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  void Place();
  QPointer<QWidget> target_;
  std::function<bool()> round_;
};

}  // namespace qtui
