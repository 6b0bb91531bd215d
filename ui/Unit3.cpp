#include "ui/Unit3.h"

#include "text/Judul.h"
#include "ui/Papan.h"
#include "ui/Saring.h"
#include "ui/Seams.h"
#include "ui/Shortcuts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QShowEvent>
#include <QUrl>

TForm3* Form3 = nullptr;

namespace {

// The usage instructions, line by line; several lines end with a blank where the sentence
// runs on into the next line.
const char* const Petunjuk[] = {
#include "ui/Petunjuk.inc"
};

const char* const TentangProgram[] = {
    "Temboraya SSP 4.5",
    "Program pengisian, penyimpanan dan pencetakan Surat Setoran Pajak (SSP).",
    "Setiap Wajib Pajak disimpan dalam satu file data (.dssp) yang memuat identitas",
    "Wajib Pajak, daftar tanda tangan dan semua SSP yang pernah dibuat.",
    "Program ini dapat dipakai dengan bebas. Dukungan dan donasi untuk",
    "pengembangannya dapat disampaikan melalui tautan di atas.",
};

// The text colour of the link labels: a fixed dark blue (the classic active-caption colour),
// readable on their fixed yellow background whatever the desktop's theme.
const QColor WarnaTautan(0, 0, 128);

QString gabungBaris(const char* const* baris, std::size_t n) {
    QStringList list;
    for (std::size_t i = 0; i < n; ++i)
        list << QString::fromUtf8(baris[i]);
    return list.join('\n');
}

} // namespace

QString teksTautan() {
    return QString::fromUtf8(AlamatTautan.substr(7, 24));
}

void bukaAlamatTautan() {
    // A failure to start a browser is not reported.
    (void)seams::bukaTautan(QUrl(QString::fromUtf8(AlamatTautan)));
}

void gayaTautan(QLabel* label, int pixel) {
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Qt::yellow);
    p.setColor(QPalette::WindowText, WarnaTautan);
    label->setPalette(p);
    QFont f = label->font();
    f.setUnderline(true);
    f.setPixelSize(pixel);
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
    gayaTautan(Label29, 21);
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
    Memo2->setPlainText(gabungBaris(Petunjuk, std::size(Petunjuk)));

    saatKlik(Label29, [this] { Label29Click(); });
    tutupDenganEsc(this);
    FormCreate();
}

void TForm3::FormCreate() {
    Label29->setCursor(Qt::PointingHandCursor);
    Label29->setText(teksTautan());
}

void TForm3::FormShow() {
    Memo1->clear();
    // The about text, then the keyboard shortcuts.
    Memo1->setPlainText(gabungBaris(TentangProgram, std::size(TentangProgram)) + "\n\n" +
                        shortcutText());
}

void TForm3::Label29Click() {
    bukaAlamatTautan();
}

void TForm3::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        tengahLayar(this);
        FormShow();
    }
    QWidget::showEvent(event);
}

void TForm3::resizeEvent(QResizeEvent* event) {
    // Memo2 keeps to the top, left and bottom edges.
    Memo2->resize(Memo2->width(), std::max(40, height() - Memo2->y() - 8));
    QWidget::resizeEvent(event);
}
