#pragma once
// Names for a screen reader: every input field, button, list and month mark of the windows is
// announced by its visible label (a label beside a field is its buddy; a field without one, a
// list and the words box get a name of their own), a combo box is named by its label rather
// than by its current text, and the twelve month marks are check boxes named after their month
// that report whether they are marked.

// Names the controls of every window (the globals Form1 ... Form11 that exist). Called once the
// windows are created.
void nameControls();
