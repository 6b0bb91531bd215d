#include "ui/Unit3.h"

#include "text/Titles.h"
#include "ui/InputFilters.h"
#include "ui/Seams.h"
#include "ui/Shortcuts.h"
#include "ui/Widgets.h"
#include "ui/WindowKeys.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QShowEvent>
#include <QUrl>

TForm3* Form3 = nullptr;

namespace {

// The usage instructions, line by line; several lines end with a blank where the sentence
// runs on into the next line.
const char* const HelpText[] = {
#include "ui/HelpText.inc"
};

const char* const AboutProgram[] = {
    "Temboraya SSP 4.5",
    "Program pengisian, penyimpanan dan pencetakan Surat Setoran Pajak (SSP).",
    "Setiap Wajib Pajak disimpan dalam satu file data (.dssp) yang memuat identitas",
    "Wajib Pajak, daftar tanda tangan dan semua SSP yang pernah dibuat.",
    "Program ini dapat dipakai dengan bebas. Dukungan dan donasi untuk",
    "pengembangannya dapat disampaikan melalui tautan di atas.",
};

// The text colour of the link labels: a fixed dark blue (the classic active-caption colour),
// readable on their fixed yellow background whatever the desktop's theme.
const QColor LinkColour(0, 0, 128);

QString joinLines(const char* const* lines, std::size_t n) {
    QStringList list;
    for (std::size_t i = 0; i < n; ++i)
        list << QString::fromUtf8(lines[i]);
    return list.join('\n');
}

} // namespace

QString linkText() {
    return QString::fromUtf8(AlamatTautan.substr(7, 24));
}

void openLinkAddress() {
    const QString address = QString::fromUtf8(AlamatTautan);
    // Without a web browser (or xdg-open) nothing would happen at all; the user is told why and
    // gets the address to type elsewhere.
    if (!seams::openLink(QUrl(address)))
        seams::message(QString("Alamat %1 tidak dapat dibuka: tidak ada peramban web yang dapat "
                               "dijalankan. Silahkan buka alamat itu di peramban web.")
                           .arg(address));
}

void linkStyle(QLabel* label, int pixel) {
    setColours(label, Qt::yellow, LinkColour);
    setPixelFont(label, pixel);
    QFont f = label->font();
    f.setUnderline(true);
    label->setFont(f);
}

TForm3::TForm3(QWidget* parent) : QWidget(parent) {
    setObjectName("Form3");
    setWindowTitle("Donasi");
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(640, 480);
    setMaximumWidth(640);

    Label29 = new QLabel(this);
    Label29->setObjectName("Label29");
    linkStyle(Label29, 21);
    Label29->setGeometry(8, 8, 624, 30);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setGeometry(8, 46, 624, 130);

    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName("Memo2");
    Memo2->setReadOnly(true);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo2->setGeometry(8, 184, 624, 288);
    Memo2->setPlainText(joinLines(HelpText, std::size(HelpText)));

    onClick(Label29, [this] { Label29Click(); });
    closeOnEscape(this);
    FormCreate();
}

void TForm3::FormCreate() {
    Label29->setCursor(Qt::PointingHandCursor);
    Label29->setText(linkText());
}

void TForm3::FormShow() {
    Memo1->clear();
    // The about text, then the keyboard shortcuts.
    Memo1->setPlainText(joinLines(AboutProgram, std::size(AboutProgram)) + "\n\n" + shortcutText());
}

void TForm3::Label29Click() {
    openLinkAddress();
}

void TForm3::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        centreOnScreen(this);
        FormShow();
    }
    QWidget::showEvent(event);
}

void TForm3::resizeEvent(QResizeEvent* event) {
    // Memo2 keeps to the top, left and bottom edges.
    Memo2->resize(Memo2->width(), std::max(40, height() - Memo2->y() - 8));
    QWidget::resizeEvent(event);
}
