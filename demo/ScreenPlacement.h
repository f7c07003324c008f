#pragma once

class QWidget;

namespace host {

// Shows Window at its size in the bottom right corner of the primary screen's free area, its
// frame RightMargin inside the right edge and BottomRoom above the bottom, placed once it is
// shown (a window not shown yet may not know its size) and again once the window manager has
// framed it (the frame's size is known only then): the whole window, title bar and borders
// included, is on the screen.
void ShowAtBottomRight(QWidget& window, int rightMargin, int bottomRoom);

} // namespace host
