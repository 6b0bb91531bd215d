// The print commands on a real printing system. The test starts a CUPS scheduler of its own (its
// own configuration, spool and log folders, listening only on a socket in a temporary folder,
// so a system scheduler is neither needed nor touched), adds a PostScript queue whose device is
// a file, points the CUPS client library (and through it Qt's printer support) at that socket,
// and then prints from the real windows: a data file with a taxpayer and an entry, the entry's
// row clicked, the print dialog choosing the queue by name. It checks what the scheduler got:
// the jobs in order with their titles (page log), each job's document (one A4 page of the right
// copy, kept in the spool) and the PostScript the queue wrote to its device file.
#include "FileBytes.h"

#include "ui/Forms.h"
#include "ui/ModelTabelSSP.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit9.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>
#include <cstring>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <signal.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ---- The data file, made byte by byte ----------------------------------------------------

QByteArray wajibPajak() {
    return filebytes::bytes(testutil::ssp::taxpayer({.npwp = "012345678901234",
                                                     .kota = "Bandung",
                                                     .namaWP = "PT Contoh Sejahtera",
                                                     .alamat1 = "Jl. Merdeka 17",
                                                     .alamat2 = "Kecamatan Sukajadi"}));
}

QByteArray entri(std::uint16_t no) {
    return filebytes::entri({.no = no,
                             .tahun = 2013,
                             .akun = "411121",
                             .setor = "100",
                             .bulan = {3},
                             .tanggal = "14 November 2013",
                             .uraian1 = "PPh Pasal 21 Maret",
                             .ttd = "Budi Santoso"});
}

// The settings record of "Setor.kset": line thickness 3.
QByteArray pengaturan() {
    return filebytes::bytes(testutil::tmap::settings("3"));
}

bool tulis(const QString& nama, const QByteArray& isi) {
    QFile f(nama);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(isi) == isi.size();
}

QByteArray baca(const QString& nama) {
    QFile f(nama);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---- The private scheduler ---------------------------------------------------------------

const QString Antrean = QStringLiteral("SSPUji");

// The folder of the scheduler. Under /tmp, whatever TMPDIR says: the scheduler's filters run
// as the user "lp", who must be able to reach it, and the socket path must stay short.
QString folderCups() {
    static const QString folder = [] {
        QByteArray pola = "/tmp/ssp-cups-XXXXXX";
        return ::mkdtemp(pola.data()) ? QString::fromLocal8Bit(pola) : QString();
    }();
    return folder;
}

// Runs a CUPS client program against the private scheduler; its exit status (-1 when it could
// not be run or did not finish within 30 s), standard output in `keluar`, both streams in
// `semua`.
int jalankan(const QString& program, const QStringList& argumen, QString* keluar = nullptr,
             QString* semua = nullptr) {
    QProcess p;
    p.start(program, argumen);
    const bool selesai = p.waitForFinished(30000);
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    if (keluar)
        *keluar = out;
    if (semua)
        *semua = program + ' ' + argumen.join(' ') + ": " + out + err + p.errorString();
    if (!selesai) {
        p.kill();
        p.waitForFinished(5000);
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

class CupsPribadi {
public:
    explicit CupsPribadi(QString folder) : dir_(std::move(folder)) {}
    ~CupsPribadi() { berhenti(); }

    QString path(const QString& f) const { return dir_ + '/' + f; }
    QString soket() const { return path("sock"); }
    QString fileKeluaran() const { return path("out/out.prn"); }
    QString pageLog() const { return path("log/page_log"); }
    // The document of job `id` as the scheduler received it (kept by PreserveJobFiles).
    QString dokumenJob(int id) const {
        return path(QString("spool/d%1-001").arg(id, 5, 10, QChar('0')));
    }
    QString errorLog() const { return QString::fromLocal8Bit(baca(path("log/error_log"))); }

    // Writes the configuration, starts the scheduler and waits until it answers. Empty on
    // success, otherwise what went wrong.
    QString mulai() {
        const QString cupsd = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/sbin"});
        if (cupsd.isEmpty())
            return "cupsd was not found: the Debian package \"cups\" is needed (scripts/deps.sh "
                   "installs it)";
        if (dir_.isEmpty())
            return "no temporary folder for the scheduler under /tmp";

        // The scheduler runs as root and starts its filters as "lp"; it refuses to run them as
        // root. Run by an ordinary user, everything runs as that user.
        QString user = "lp", grup = "lp";
        if (::geteuid() != 0) {
            const passwd* pw = ::getpwuid(::geteuid());
            const struct group* gr = ::getgrgid(::getegid());
            if (!pw || !gr)
                return "the current user has no name";
            user = QString::fromLocal8Bit(pw->pw_name);
            grup = QString::fromLocal8Bit(gr->gr_name);
        }
        for (const char* sub : {"spool", "cache", "state", "log", "out", "tmp"})
            if (!QDir().mkpath(path(sub)))
                return QString("cannot create %1").arg(path(sub));
        ::chmod(dir_.toLocal8Bit().constData(), 0755);
        ::chmod(path("tmp").toLocal8Bit().constData(), 01777);

        const QByteArray cupsdConf = "Listen " + soket().toLocal8Bit() +
                                     "\n"
                                     "LogLevel debug\n"
                                     "MaxLogSize 0\n"
                                     "Browsing No\n"
                                     "DefaultAuthType None\n"
                                     "WebInterface No\n"
                                     "PreserveJobFiles Yes\n"
                                     "PreserveJobHistory Yes\n"
                                     "PageLogFormat %p %j %{job-name}\n"
                                     "<Location />\n"
                                     "  Order allow,deny\n"
                                     "  Allow all\n"
                                     "</Location>\n"
                                     "<Policy default>\n"
                                     "  <Limit All>\n"
                                     "    Order deny,allow\n"
                                     "  </Limit>\n"
                                     "</Policy>\n";
        const QByteArray filesConf =
            "User " + user.toLocal8Bit() + "\nGroup " + grup.toLocal8Bit() +
            "\n"
            "FileDevice Yes\n"
            "ServerRoot " +
            dir_.toLocal8Bit() + "\nRequestRoot " + path("spool").toLocal8Bit() + "\nCacheDir " +
            path("cache").toLocal8Bit() + "\nStateDir " + path("state").toLocal8Bit() +
            "\nTempDir " + path("tmp").toLocal8Bit() + "\nPrintcap " +
            path("printcap").toLocal8Bit() + "\nAccessLog " + path("log/access_log").toLocal8Bit() +
            "\nErrorLog " + path("log/error_log").toLocal8Bit() + "\nPageLog " +
            pageLog().toLocal8Bit() + "\n";
        if (!tulis(path("cupsd.conf"), cupsdConf) || !tulis(path("cups-files.conf"), filesConf) ||
            !tulis(path("client.conf"), {}))
            return "cannot write the scheduler's configuration";

        proses_ = std::make_unique<QProcess>();
        proses_->setProcessChannelMode(QProcess::MergedChannels);
        // Ends with the test process, also when that one is killed (a timeout, a crash).
        proses_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        proses_->start(cupsd, {"-f", "-c", path("cupsd.conf"), "-s", path("cups-files.conf")});
        if (!proses_->waitForStarted(10000))
            return "cupsd did not start: " + proses_->errorString();

        // Ready when its socket answers.
        QDeadlineTimer batas(30000);
        QString semua;
        while (!batas.hasExpired()) {
            QString keluar;
            if (QFile::exists(soket()) && jalankan("lpstat", {"-r"}, &keluar, &semua) == 0 &&
                keluar.contains("scheduler is running"))
                return {};
            if (proses_->state() == QProcess::NotRunning)
                break;
            QThread::msleep(100);
        }
        return "the private cupsd did not come up: " + semua +
               "\ncupsd: " + QString::fromLocal8Bit(proses_->readAll()) + "\nerror_log:\n" +
               errorLog();
    }

    void berhenti() {
        if (!proses_ || proses_->state() == QProcess::NotRunning)
            return;
        proses_->terminate();
        if (!proses_->waitForFinished(10000)) {
            proses_->kill();
            proses_->waitForFinished(5000);
        }
    }

private:
    QString dir_;
    std::unique_ptr<QProcess> proses_;
};

// One line of the page log: a page of job `id`, titled `judul`, printed on `printer`.
struct Halaman {
    QString printer;
    int id;
    QString judul;
};

QList<Halaman> bacaPageLog(const QString& file) {
    QList<Halaman> hasil;
    const QString isi = QString::fromUtf8(baca(file));
    for (const QString& baris : isi.split('\n', Qt::SkipEmptyParts)) {
        const auto m = QRegularExpression("^(\\S+) (\\d+) (.*)$").match(baris);
        if (m.hasMatch())
            hasil.push_back({m.captured(1), m.captured(2).toInt(), m.captured(3)});
    }
    return hasil;
}

// What a PDF says of itself (pdfinfo) and its text (pdftotext -layout).
QString pdfinfo(const QString& file) {
    QString keluar;
    jalankan("pdfinfo", {file}, &keluar);
    return keluar;
}
QString pdftotext(const QString& file) {
    QString keluar;
    jalankan("pdftotext", {"-layout", file, "-"}, &keluar);
    return keluar;
}

} // namespace

class TestCups : public QObject {
    Q_OBJECT

    std::unique_ptr<CupsPribadi> cups;
    QString galatCups; // why the scheduler could not be started, empty when it runs
    std::unique_ptr<QTemporaryDir> dir;
    QStringList pesan, galat;
    QStringList printerDipilih; // the printer and its output format after each dialog
    int jobSebelum = 0;         // pages in the page log before the command

    QString nama(const QString& f) const { return dir->filePath(f); }

    // The logo: a small BMP picture made here.
    void tulisLogo() {
        QImage logo(60, 60, QImage::Format_RGB32);
        logo.fill(Qt::white);
        QPainter p(&logo);
        p.fillRect(5, 5, 50, 20, Qt::darkBlue);
        p.fillRect(20, 30, 20, 25, Qt::darkYellow);
        p.end();
        QVERIFY(logo.save(nama("logopajak.bmp"), "BMP"));
    }

    // Starts the program on the data file and clicks the entry's row.
    void mulaiProgram() {
        QVERIFY(tulis(nama("tanpajudul1.dssp"), wajibPajak() + entri(7)));
        QVERIFY(tulis(nama("Setor.kset"), pengaturan()));
        tulisLogo();
        buatJendela();
        Form1->show();
        Form9->close();
        QTableView* t = Form1->StringGrid2;
        QCOMPARE(Form1->ModelSSP->rowCount(), 1);
        const QRect r = t->visualRect(Form1->ModelSSP->index(0, ModelTabelSSP::KNo));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(Form1->Label1->text(), QString("7"));
        QCOMPARE(Form2->Edit1->text(), QString("012345678901234"));
    }

    // Chooses `perintah` from the "Cetak_SSP" menu with a mouse click on its item.
    void klikMenu(QAction* perintah) {
        QMenu* menu = Form1->mnCetak;
        menu->popup(Form1->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QRect r = menu->actionGeometry(perintah);
        QVERIFY(!r.isEmpty());
        QTest::mouseClick(menu, Qt::LeftButton, {}, r.center());
    }

    // Waits until the page log holds `jumlah` more pages than before the command and the queue
    // has nothing left to do; those pages.
    QList<Halaman> tungguJob(int jumlah) {
        QDeadlineTimer batas(120000);
        QList<Halaman> baru;
        while (!batas.hasExpired()) {
            baru = bacaPageLog(cups->pageLog()).mid(jobSebelum);
            QString belum;
            if (baru.size() >= jumlah &&
                jalankan("lpstat", {"-W", "not-completed", "-o", Antrean}, &belum) == 0 &&
                belum.trimmed().isEmpty())
                break;
            QThread::msleep(200);
        }
        return baru;
    }

    // Every job the queue has had, finished or not (lpstat -W all -o).
    QStringList semuaJob() {
        QString keluar;
        jalankan("lpstat", {"-W", "all", "-o", Antrean}, &keluar);
        QStringList id;
        for (const QString& baris : keluar.split('\n', Qt::SkipEmptyParts))
            id << baris.section(' ', 0, 0);
        return id;
    }

    // The captions under the copy number, as each copy prints them.
    static QString ketLembar(int n) {
        static const char* ket[] = {"",
                                    "Untuk Arsip WP",
                                    "Untuk KPPN",
                                    "Untuk Dilaporkan Oleh",
                                    "Untuk Bank Persepsi/",
                                    "Untuk Arsip Wajib Pungut"};
        return ket[n];
    }

private slots:
    void initTestCase() {
        cups = std::make_unique<CupsPribadi>(folderCups());
        galatCups = cups->mulai();
        if (!galatCups.isEmpty())
            QFAIL(qPrintable(galatCups));
        // A PostScript printer (the generic driver shipped with CUPS) on A4 paper, whose
        // device is a file: the PDF that Qt sends goes through the real filters to it.
        QString semua;
        QVERIFY2(jalankan("lpadmin",
                          {"-p", Antrean, "-E", "-v", "file://" + cups->fileKeluaran(), "-m",
                           "drv:///sample.drv/generic.ppd", "-o", "PageSize=A4"},
                          nullptr, &semua) == 0,
                 qPrintable(semua + "\nerror_log:\n" + cups->errorLog()));
        QString daftar;
        QCOMPARE(jalankan("lpstat", {"-p", Antrean}, &daftar, &semua), 0);
        QVERIFY2(daftar.contains("enabled"), qPrintable(semua));
    }
    void cleanupTestCase() {
        if (cups)
            cups->berhenti();
        cups.reset();
        QDir(folderCups()).removeRecursively();
    }

    void init() {
        QVERIFY2(galatCups.isEmpty(), qPrintable(galatCups));
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        QVERIFY(QDir::setCurrent(dir->path()));
        pesan.clear();
        galat.clear();
        printerDipilih.clear();
        jobSebelum = static_cast<int>(bacaPageLog(cups->pageLog()).size());
        auto& h = seams::hooks();
        h.pesan = [this](const QString& t) { pesan << t; };
        h.laporGalat = [this](const QString& a, const QString& s) { galat << a + " | " + s; };
        h.sekarang = [] { return QDateTime(QDate(2014, 3, 15), QTime(10, 0)); };
        // The user picks the CUPS queue by its name in the print dialog and confirms.
        h.dialogCetak = [this](QPrinter* p) {
            p->setPrinterName(Antrean);
            printerDipilih << p->printerName() + (p->outputFormat() == QPrinter::NativeFormat
                                                      ? " native"
                                                      : " pdf");
            return true;
        };
    }
    void cleanup() {
        hapusJendela();
        seams::hooks() = {};
        QDir::setCurrent(QDir::tempPath());
        dir.reset();
    }

    // The Qt printer support sees the queue of the private scheduler.
    void antreanTerlihat() {
        QVERIFY2(QPrinterInfo::availablePrinterNames().contains(Antrean),
                 qPrintable(QPrinterInfo::availablePrinterNames().join(", ")));
    }

    // Each run command: one job per copy, in the command's order, titled JudulAplikasi + " Hal
    // N", each job one A4 page of that copy; the queue's device gets the PostScript of the last.
    void perintahRangkaian_data() {
        QTest::addColumn<QString>("komponen");
        QTest::addColumn<QList<int>>("lembar");
        QTest::newRow("Cetak Hal 4 s/d 1") << "mnCetakall" << QList<int>{4, 3, 2, 1};
        QTest::newRow("Cetak Hal 1 s/d 4 ") << "MenuItem3" << QList<int>{1, 2, 3, 4};
    }
    void perintahRangkaian() {
        QFETCH(QString, komponen);
        QFETCH(QList<int>, lembar);
        mulaiProgram();
        QAction* aksi = Form1->findChild<QAction*>(komponen);
        QVERIFY(aksi);
        QCOMPARE(aksi->text(), QString(QTest::currentDataTag()));

        QFile::remove(cups->fileKeluaran());
        klikMenu(aksi);
        QCOMPARE(printerDipilih, QStringList{Antrean + " native"});
        QCOMPARE(pesan, QStringList());
        QCOMPARE(galat, QStringList());

        const QList<Halaman> halaman = tungguJob(static_cast<int>(lembar.size()));
        QString titel;
        for (const Halaman& h : halaman)
            titel += QString("%1 %2 %3\n").arg(h.printer).arg(h.id).arg(h.judul);
        QVERIFY2(halaman.size() == lembar.size(),
                 qPrintable("page log:\n" + titel + "error_log:\n" + cups->errorLog().right(4000)));
        for (qsizetype i = 0; i < lembar.size(); ++i) {
            const Halaman& h = halaman[i];
            QCOMPARE(h.printer, Antrean);
            QCOMPARE(h.judul, QString("Temboraya SSP v4 Hal %1").arg(lembar[i]));
            if (i > 0)
                QVERIFY2(h.id > halaman[i - 1].id, qPrintable(titel)); // sent in this order
            // The document the scheduler received for this job: one A4 page of this copy.
            const QString doc = cups->dokumenJob(h.id);
            QVERIFY2(baca(doc).startsWith("%PDF-"), qPrintable(doc));
            const QString info = pdfinfo(doc);
            QVERIFY2(info.contains(QRegularExpression("Title:\\s+" + h.judul + "\\n")),
                     qPrintable(info));
            QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
            QVERIFY2(info.contains(
                         QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts")),
                     qPrintable(info));
            const QString teks = pdftotext(doc);
            QVERIFY2(teks.contains("SURAT SETORAN PAJAK"), qPrintable(teks));
            QVERIFY2(teks.contains("SATU JUTA RUPIAH") || teks.contains("SATU  JUTA  RUPIAH"),
                     qPrintable(teks));
            for (int n = 1; n <= 5; ++n)
                QVERIFY2(teks.contains(ketLembar(n)) == (n == lembar[i]), qPrintable(teks));
        }

        // The device file holds the PostScript the filters made of the last job: one A4 page.
        const QByteArray ps = baca(cups->fileKeluaran());
        QVERIFY2(ps.startsWith("%!PS-Adobe"), ps.left(200).constData());
        QVERIFY(ps.contains("%%BoundingBox: 0 0 595 842"));
        QVERIFY(ps.contains("%%Pages: 1"));
        QVERIFY(ps.size() > 10000);
    }

    // A cancelled dialog sends nothing to the printing system.
    void dialogDibatalkan() {
        mulaiProgram();
        const QStringList sebelum = semuaJob();
        seams::hooks().dialogCetak = [this](QPrinter* p) {
            p->setPrinterName(Antrean);
            printerDipilih << "batal";
            return false;
        };
        klikMenu(Form1->mnCetakall);
        QCOMPARE(printerDipilih, QStringList{"batal"});
        QCOMPARE(pesan, QStringList());
        QCOMPARE(galat, QStringList());
        QCOMPARE(semuaJob(), sebelum);
        QCOMPARE(bacaPageLog(cups->pageLog()).size(), qsizetype(jobSebelum));
    }
};

int main(int argc, char** argv) {
    // The CUPS client library reads where its scheduler is once; point it (and the Qt printer
    // support that uses it) at the private scheduler before anything prints.
    if (!folderCups().isEmpty()) {
        qputenv("CUPS_SERVER", (folderCups() + "/sock").toLocal8Bit());
        qputenv("CUPS_SERVERROOT", folderCups().toLocal8Bit()); // its empty client.conf
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestCups t;
    const int status = QTest::qExec(&t, argc, argv);
    QDir(folderCups()).removeRecursively();
    return status;
}

#include "test_cups.moc"
