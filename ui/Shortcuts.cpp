#include "ui/Shortcuts.h"

#include "ui/Unit1.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

// Command keys: the desktop's standard key where one exists for the command. Functions, not
// constants: a standard key is looked up in the running desktop theme.
QKeySequence kunciSimpan() {
    return QKeySequence(QKeySequence::Save);
}
QKeySequence kunciNoBaru() {
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N);
} // no standard key
QKeySequence kunciBaru() {
    return QKeySequence(QKeySequence::New);
}
QKeySequence kunciBuka() {
    return QKeySequence(QKeySequence::Open);
}
QKeySequence kunciSimpanSebagai() {
    return QKeySequence(QKeySequence::SaveAs);
}
// The preview is where all five copies are printed.
QKeySequence kunciPratinjau() {
    return QKeySequence(QKeySequence::Print);
}
QKeySequence kunciKeluar() {
    return QKeySequence(QKeySequence::Quit);
}
QKeySequence kunciPetunjuk() {
    return QKeySequence(QKeySequence::HelpContents);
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
