#include "ui/Seams.h"

#include "ui/Cetak.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QUrl>

namespace seams {

Hooks& hooks() {
    static Hooks h;
    return h;
}

QWidget* jendelaPesan(QWidget* tentang) {
    if (tentang && tentang->window()->isVisible())
        return tentang->window();
    if (QWidget* aktif = QApplication::activeWindow())
        return aktif;
    QWidget* cadangan = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || (w->windowFlags() & Qt::Popup) == Qt::Popup)
            continue;
        if (w->windowFlags() & Qt::WindowStaysOnTopHint)
            return w;
        if (!cadangan)
            cadangan = w;
    }
    return cadangan;
}

void letakkanDiAtas(QWidget* box, QWidget* tentang) {
    // The windows that stay on top would cover a box parented to the main window; the box
    // therefore stays on top itself, and belongs to the window it concerns so that the window
    // manager keeps it over that window. A disabled window would disable its box with it, so
    // such a window only lends its place.
    QWidget* induk = jendelaPesan(tentang);
    if (induk && induk->isEnabled()) {
        box->setParent(induk, box->windowFlags());
    } else if (induk) {
        box->adjustSize();
        box->move(induk->frameGeometry().center() - box->rect().center());
    }
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

namespace {
void kotakPesan(QMessageBox::Icon ikon, const QString& text, QWidget* tentang) {
    QMessageBox box(ikon, QApplication::applicationName(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // messages quote file names and stored texts
    box.setWindowModality(Qt::ApplicationModal);
    // A short sentence would make the box narrower than its caption (the title bar also holds
    // the icon and the window buttons).
    if (auto* label = box.findChild<QLabel*>("qt_msgbox_label"))
        label->setMinimumWidth(box.fontMetrics().horizontalAdvance(box.windowTitle()) + 140);
    letakkanDiAtas(&box, tentang);
    box.exec();
}
} // namespace

void pesan(const QString& text, QWidget* tentang) {
    if (hooks().pesan)
        return hooks().pesan(text);
    kotakPesan(QMessageBox::Information, text, tentang);
}

void laporGalat(const QString& apa, const QString& sebab) {
    if (hooks().laporGalat)
        return hooks().laporGalat(apa, sebab);
    kotakPesan(QMessageBox::Critical, apa + "\n\n" + sebab, nullptr);
}

int jalankanModal(QDialog* dialog) {
    if (hooks().jalankanModal)
        return hooks().jalankanModal(dialog);
    return dialog->exec();
}

QString pilihFileBuka(QWidget* parent, const QString& judul, const QString& saring) {
    if (hooks().pilihFileBuka)
        return hooks().pilihFileBuka(judul, saring);
    return QFileDialog::getOpenFileName(parent, judul, QString(), saring);
}

QString pilihFileSimpan(QWidget* parent, const QString& judul, const QString& saring) {
    if (hooks().pilihFileSimpan)
        return hooks().pilihFileSimpan(judul, saring);
    return QFileDialog::getSaveFileName(parent, judul, QString(), saring, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

bool dialogCetak(QWidget* parent, QPrinter* printer) {
    if (hooks().dialogCetak)
        return hooks().dialogCetak(printer);
    QPrintDialog dialog(printer, parent);
    sarankanFileCetak(dialog);
    return dialog.exec() == QDialog::Accepted;
}

void pratinjauCetak(QPrintPreviewDialog* dialog) {
    if (hooks().pratinjauCetak)
        return hooks().pratinjauCetak(dialog);
    dialog->exec();
}

bool bukaTautan(const QUrl& url) {
    if (hooks().bukaTautan)
        return hooks().bukaTautan(url);
    return QDesktopServices::openUrl(url);
}

QDateTime sekarang() {
    if (hooks().sekarang)
        return hooks().sekarang();
    return QDateTime::currentDateTime();
}

} // namespace seams
