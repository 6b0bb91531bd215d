#include "ui/Shortcuts.h"

#include "ui/Unit1.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

// The desktop's standard key for `key`; `linux` (the binding of the Linux desktops) where the
// desktop's theme has none, e.g. Quit or SaveAs under a Windows-like key scheme.
QKeySequence standardOr(QKeySequence::StandardKey key, const char* linux) {
    const QKeySequence keys(key);
    return keys.isEmpty() ? QKeySequence(QString::fromLatin1(linux)) : keys;
}

// Command keys: the desktop's standard key where one exists for the command. Functions, not
// constants: a standard key is looked up in the running desktop theme.
QKeySequence saveKey() {
    return standardOr(QKeySequence::Save, "Ctrl+S");
}
// "New item" has no standard key; Ctrl+Shift+N beside Ctrl+N for a new file.
QKeySequence newNumberKey() {
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N);
}
QKeySequence newFileKey() {
    return standardOr(QKeySequence::New, "Ctrl+N");
}
QKeySequence openKey() {
    return standardOr(QKeySequence::Open, "Ctrl+O");
}
QKeySequence saveAsKey() {
    return standardOr(QKeySequence::SaveAs, "Ctrl+Shift+S");
}
// The preview is where all five copies are printed.
QKeySequence previewKey() {
    return standardOr(QKeySequence::Print, "Ctrl+P");
}
QKeySequence findKey() {
    return standardOr(QKeySequence::Find, "Ctrl+F");
}
QKeySequence quitKey() {
    return standardOr(QKeySequence::Quit, "Ctrl+Q");
}
QKeySequence helpKey() {
    return standardOr(QKeySequence::HelpContents, "F1");
}

// Top-level menus with the letter that Alt opens them by: the first letter, or the next free
// one where two menus start alike.
struct Mnemonic {
    const char* caption;
    int letter; // index of the letter in the caption
};
constexpr Mnemonic Menus[] = {{"File", 0},    {"Data_Wajib_Pajak", 0}, {"Cetak_SSP", 0},
                              {"Laporan", 0}, {"Data_SSP", 5},         {"Donasi", 1}};

QString withMnemonic(const Mnemonic& m) {
    QString text = QString::fromUtf8(m.caption);
    return text.insert(m.letter, QLatin1Char('&'));
}

QKeySequence altKey(const Mnemonic& m) {
    const QChar letter = QString::fromUtf8(m.caption).at(m.letter).toUpper();
    return QKeySequence(QStringLiteral("Alt+") + letter);
}

void onButton(QPushButton* button, const QKeySequence& keys, const QString& what) {
    button->setShortcut(keys);
    button->setToolTip(
        QStringLiteral("%1 (%2)").arg(what, keys.toString(QKeySequence::NativeText)));
}

} // namespace

QList<ShortcutEntry> shortcutTable() {
    QList<ShortcutEntry> table = {
        {saveKey(), QStringLiteral("Simpan SSP")},
        {newNumberKey(), QStringLiteral("No/SSP Baru")},
        {newFileKey(), QStringLiteral("File > Baru")},
        {openKey(), QStringLiteral("File > Buka File")},
        {saveAsKey(), QStringLiteral("File > Simpan Sebagai")},
        {previewKey(), QStringLiteral("Cetak_SSP > Pratinjau Cetak")},
        {findKey(), QStringLiteral("Data_SSP > Cari")},
        {quitKey(), QStringLiteral("File > Keluar")},
        {helpKey(), QStringLiteral("Donasi: informasi dan petunjuk pemakaian")},
    };
    for (const Mnemonic& m : Menus)
        table.append({altKey(m), QStringLiteral("menu ") + QString::fromUtf8(m.caption)});
    return table;
}

void installShortcuts(TForm1* f) {
    onButton(f->Button1, saveKey(), QStringLiteral("Simpan SSP"));
    onButton(f->Button3, newNumberKey(), QStringLiteral("No/SSP Baru"));
    f->mnsimpan1->setShortcut(newFileKey());
    f->mnBuka->setShortcut(openKey());
    f->MnSimpa2->setShortcut(saveAsKey());
    f->mnPratinjau->setShortcut(previewKey());
    f->mnCari->setShortcut(findKey());
    f->MnTutup->setShortcut(quitKey());
    f->MenuItem1->setShortcut(helpKey());

    QAction* const menus[] = {f->mnFile->menuAction(),  f->mnDataWP,
                              f->mnCetak->menuAction(), f->mnLap,
                              f->mnDSSP->menuAction(),  f->MenuItem1};
    for (std::size_t i = 0; i < std::size(Menus); ++i)
        menus[i]->setText(withMnemonic(Menus[i]));
}

QString shortcutText() {
    QStringList lines{QStringLiteral("Tombol pintas:")};
    for (const ShortcutEntry& e : shortcutTable())
        lines << QStringLiteral("%1%2")
                     .arg(e.keys.toString(QKeySequence::NativeText), -14)
                     .arg(e.what);
    return lines.join(QLatin1Char('\n'));
}
