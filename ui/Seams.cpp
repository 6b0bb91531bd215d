#include "ui/Seams.h"

#include "ui/Cetak.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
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

void pesan(const QString& text) {
    if (hooks().pesan)
        return hooks().pesan(text);
    QMessageBox box(QMessageBox::Information, QApplication::applicationName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // messages quote file names and stored texts
    box.exec();
}

void laporGalat(const QString& apa, const QString& sebab) {
    if (hooks().laporGalat)
        return hooks().laporGalat(apa, sebab);
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), apa + "\n\n" + sebab,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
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
