#include "ui/Shortcuts.h"

#include "ui/Unit1.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

// The desktop's standard key for `key`; `linux` (the binding of the Linux desktops) where the
// desktop's theme has none, e.g. Quit or SaveAs under a Windows-like key scheme.
QKeySequence standar(QKeySequence::StandardKey key, const char* linux) {
    const QKeySequence keys(key);
    return keys.isEmpty() ? QKeySequence(QString::fromLatin1(linux)) : keys;
}

// Command keys: the desktop's standard key where one exists for the command. Functions, not
// constants: a standard key is looked up in the running desktop theme.
QKeySequence kunciSimpan() {
    return standar(QKeySequence::Save, "Ctrl+S");
}
// "New item" has no standard key; Ctrl+Shift+N beside Ctrl+N for a new file.
QKeySequence kunciNoBaru() {
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N);
}
QKeySequence kunciBaru() {
    return standar(QKeySequence::New, "Ctrl+N");
}
QKeySequence kunciBuka() {
    return standar(QKeySequence::Open, "Ctrl+O");
}
QKeySequence kunciSimpanSebagai() {
    return standar(QKeySequence::SaveAs, "Ctrl+Shift+S");
}
// The preview is where all five copies are printed.
QKeySequence kunciPratinjau() {
    return standar(QKeySequence::Print, "Ctrl+P");
}
QKeySequence kunciKeluar() {
    return standar(QKeySequence::Quit, "Ctrl+Q");
}
QKeySequence kunciPetunjuk() {
    return standar(QKeySequence::HelpContents, "F1");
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
        {kunciSimpan(), QStringLiteral("Simpan SSP")},
        {kunciNoBaru(), QStringLiteral("No/SSP Baru")},
        {kunciBaru(), QStringLiteral("File > Baru")},
        {kunciBuka(), QStringLiteral("File > Buka File")},
        {kunciSimpanSebagai(), QStringLiteral("File > Simpan Sebagai")},
        {kunciPratinjau(), QStringLiteral("Cetak_SSP > Pratinjau Cetak")},
        {kunciKeluar(), QStringLiteral("File > Keluar")},
        {kunciPetunjuk(), QStringLiteral("Donasi: informasi dan petunjuk pemakaian")},
    };
    for (const Mnemonic& m : Menus)
        table.append({altKey(m), QStringLiteral("menu ") + QString::fromUtf8(m.caption)});
    return table;
}

void installShortcuts(TForm1* f) {
    onButton(f->Button1, kunciSimpan(), QStringLiteral("Simpan SSP"));
    onButton(f->Button3, kunciNoBaru(), QStringLiteral("No/SSP Baru"));
    f->mnsimpan1->setShortcut(kunciBaru());
    f->mnBuka->setShortcut(kunciBuka());
    f->MnSimpa2->setShortcut(kunciSimpanSebagai());
    f->mnPratinjau->setShortcut(kunciPratinjau());
    f->MnTutup->setShortcut(kunciKeluar());
    f->MenuItem1->setShortcut(kunciPetunjuk());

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
