#pragma once
// A desktop of its own for the tests that must see what a person sees: an X server (Xvfb) on a
// free display with the openbox window manager, started before the application object and
// stopped at the end. Also the few looks at the window manager's state the tests need
// (_NET_CLIENT_LIST_STACKING, _NET_ACTIVE_WINDOW, window properties) and real input through
// xdotool.
#include <QList>
#include <QPalette>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace desktop {

// Starts Xvfb (a screen of `size`, "1366x768x24" by default) and openbox, sets DISPLAY and
// QT_QPA_PLATFORM=xcb. False (with the reason on stderr) when either cannot be started.
bool start(const char* size = "1366x768x24");
// Ends openbox and Xvfb (only the processes start() began).
void stop();

// The program's windows as the window manager stacks them, bottom first (X window ids).
QList<unsigned long> stacking();
// The window the window manager has made active (0 when none).
unsigned long activeWindow();
// The text of property `name` of window `id` as xprop shows it ("" when it is not set).
QString property(unsigned long id, const QString& name);

// Runs xdotool with `args` (real input through the X server); false when it failed.
bool xdotool(const QStringList& args);
// Moves the pointer to `global` and clicks `button` (1 left, 3 right).
void click(QPoint global, int button = 1);
// Presses the keys (xdotool key names, e.g. "Escape", "Home", "5").
void keys(const QStringList& names);

// Lets the event loop run until `done` holds or `ms` passed; returns `done()`.
bool waitFor(const std::function<bool()>& done, int ms = 5000);
// Waits until the window manager has mapped `w` and made it active.
bool waitActive(QWidget* w, int ms = 5000);
// Whether `top` lies above `below` in the window manager's stacking.
bool above(QWidget* top, QWidget* below);

// A dark theme's palette: light text on dark backgrounds, for the checks and screenshots of
// the colours the program fixes itself.
QPalette darkPalette();

// Runs `check` with each modal window as soon as it is shown and the window manager made it
// active (or after 5 s), while the code that opened it waits in its own event loop. `check`
// must close the window.
class OnModal {
public:
    explicit OnModal(std::function<void(QWidget*)> check);
    ~OnModal();
    // How many modal windows `check` has run on.
    int count() const;
    bool ran() const { return count() > 0; }

private:
    struct State;
    State* state_;
};

} // namespace desktop
