#include "Stage.h"

#include "FileBytes.h"
#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Unit9.h"

#include <QApplication>
#include <QDir>

void Stage::SetUp() {
    dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir->isValid());
    ASSERT_TRUE(QDir::setCurrent(dir->path()));
    auto& h = seams::hooks();
    h = {};
    h.message = [this](const QString& t) { messages << t; };
    h.reportError = [this](const QString& a, const QString& s) { errors << a + " | " + s; };
    h.now = [this] { return now; };
    h.chooseOpenFile = [this](const QString&, const QString&) { return chosenFile; };
    h.chooseSaveFile = [this](const QString&, const QString&) { return chosenFile; };
    h.openLink = [](const QUrl&) { return false; };
}

void Stage::TearDown() {
    destroyWindows();
    seams::hooks() = {};
    QDir::setCurrent(QDir::tempPath());
    dir.reset();
}

void Stage::start() {
    createWindows();
    Form1->show();
    ASSERT_TRUE(desktop::waitActive(Form9));
}

void Stage::startReady() {
    start();
    Form9->close();
    Form1->activateWindow();
    ASSERT_TRUE(desktop::waitActive(Form1));
}

void Stage::realMessages() {
    seams::hooks().message = nullptr;
}

namespace rec {
namespace {
// Field offsets of the data-file record.
enum Off {
    Jenis = 0,
    NoSSP = 2,
    NPWP = 4,
    Tanggal = 46,
    Uraian1 = 72,
    TTD = 605,
    KodeAkun = 655,
    KodeSetor = 662,
    Bulan = 666,
    Tahun = 680,
    Nilai = 704,
    NamaTTD = 712
};
} // namespace

QByteArray entry(int no, double amount, int year) {
    QByteArray r(Size, '\0');
    r[Jenis] = 3;
    filebytes::putNum(r, NoSSP, static_cast<std::uint16_t>(no));
    filebytes::putText(r, Tanggal, "1 Maret 2014");
    filebytes::putText(r, Uraian1, "Uraian " + std::to_string(no));
    filebytes::putText(r, KodeAkun, "411128");
    filebytes::putText(r, KodeSetor, "420");
    r[Bulan + 2] = 1;
    filebytes::putNum(r, Tahun, static_cast<std::int32_t>(year));
    filebytes::putNum(r, Nilai, amount);
    filebytes::putText(r, TTD, "Ani");
    return r;
}

QByteArray signer(const std::string& name) {
    QByteArray r(Size, '\0');
    r[Jenis] = 4;
    filebytes::putText(r, NamaTTD, name);
    return r;
}

QByteArray taxpayer(const std::string& npwp) {
    QByteArray r(Size, '\0');
    r[Jenis] = 1;
    filebytes::putText(r, NPWP, npwp);
    return r;
}
} // namespace rec
