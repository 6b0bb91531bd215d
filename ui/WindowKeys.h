#pragma once
// Keyboard and screen helpers shared by the windows: the Tab order of a form, Esc closing a
// small window, and a window's place on a screen of any size and scale.
#include <initializer_list>

class QWidget;

// Tab goes from each control of `order` to the next (Shift+Tab back).
void setTabOrderOf(std::initializer_list<QWidget*> order);
// Esc closes `window` as its close box does, whichever of its controls has the focus (a combo
// box's open list takes the Esc for itself first).
void closeOnEscape(QWidget* window);
// Centres `window` in the available area of its screen. A window larger than that area is
// shrunk to it when its size may change; in any case its top-left corner (and so its title
// bar) stays on the screen.
void centreOnScreen(QWidget* window);
