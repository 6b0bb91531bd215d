#include "Panggung.h"

#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Unit9.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

void Panggung::pasangPanggung() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir::setCurrent(dir->path()));
    pesan.clear();
    galat.clear();
    pertanyaan.clear();
    jawaban = "Ya";
    fileDipilih.clear();
    saringan.clear();
    tautan.clear();
    sekarang = jamAwal();
    auto& h = seams::hooks();
    h = {};
    h.pesan = [this](const QString& t) { pesan << t; };
    h.laporGalat = [this](const QString& a, const QString& s) { galat << a + " | " + s; };
    h.sekarang = [this] { return sekarang; };
    h.pilihFileBuka = [this](const QString&, const QString& s) {
        saringan << s;
        return fileDipilih;
    };
    h.pilihFileSimpan = [this](const QString&, const QString& s) {
        saringan << s;
        return fileDipilih;
    };
    h.bukaTautan = [this](const QUrl& u) {
        tautan << u;
        return false; // as if no browser could be started
    };
    h.jalankanModal = [this](QDialog* d) {
        d->setResult(0);
        d->show();
        for (QLabel* l : d->findChildren<QLabel*>())
            pertanyaan << l->text();
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == jawaban) {
                QTest::mouseClick(b, Qt::LeftButton);
                break;
            }
        return d->result();
    };
}

void Panggung::bongkarPanggung() {
    hapusJendela();
    seams::hooks() = {};
    QDir::setCurrent(QDir::tempPath());
    dir.reset();
}

void Panggung::mulai() {
    buatJendela();
    Form1->show();
}

void Panggung::mulaiSiap() {
    mulai();
    QVERIFY(Form9->isVisible());
    Form9->close();
    QVERIFY(Form1->isEnabled());
}
