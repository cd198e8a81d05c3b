#pragma once
// Keeps a shown top-level widget on its screen: the window hosts after the user's or the model's
// placing, and the alerts once they are sized to their text.
class QWidget;

namespace qtui {

// Moves a shown top-level widget so that its frame lies wholly in the available area of its
// screen; where it cannot fit, its title bar stays below the area's top.
void MoveOntoScreen(QWidget& window);

}  // namespace qtui
