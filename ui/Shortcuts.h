#pragma once
// The main window's keyboard shortcuts: the desktop's standard keys on the commands a user
// repeats, an Alt-letter for every top-level menu, and F1 for the information window. One
// table serves the windows and the text that lists the keys, so the two cannot differ.
#include <QKeySequence>
#include <QList>
#include <QString>

class TForm1;

struct ShortcutEntry {
    QKeySequence keys;
    QString what; // what the key does, in the words of the menus
};

// The command shortcuts, then the Alt-letters of the menus, in the order they are listed.
QList<ShortcutEntry> shortcutTable();

// Puts the shortcuts on the main window's menu items and buttons (the menus show them beside
// the captions, the buttons in their tool tips) and the Alt-letters on the top-level menus.
void installShortcuts(TForm1* form);

// The key list as lines of text for the information window: a title line, then one line per
// key, e.g. "Ctrl+S        Simpan SSP".
QString shortcutText();
