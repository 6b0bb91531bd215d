#pragma once
// The main window is disabled while a window opened from it for a longer task is shown
// (recent files, taxpayer data, tax codes, delete confirmation, totals, line thickness), so
// the user finishes there first. Every way of disabling and enabling it again lives here.
class QDialog;
class QWidget;

namespace mainwindow {

// Disables the main window; the window being shown enables it again when it closes.
void disable();

// Makes `window`'s closing, by any means (its own button, the close box, Esc, hide()),
// enable the main window again. Minimising does not count as closing. Each of those windows
// calls this once, when it is created; it is their close handler (FormClose).
void enableWhenClosed(QWidget* window);

// Runs a modal confirmation over the disabled main window and enables the main window when
// it is answered, whether the dialog was shown or answered by a test's seam.
int runModalOver(QDialog* dialog);

} // namespace mainwindow
