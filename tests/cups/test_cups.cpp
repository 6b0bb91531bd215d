// The print commands on a real printing system. The test starts a CUPS scheduler of its own (its
// own configuration, spool and log folders, listening only on a socket in a temporary folder,
// so a system scheduler is neither needed nor touched), adds a PostScript queue whose device is
// a file, points the CUPS client library (and through it Qt's printer support) at that socket,
// and then prints from the real windows: a data file with a taxpayer and an entry, the entry's
// row clicked, the print dialog choosing the queue by name. It checks what the scheduler got:
// the jobs in order with their titles (page log), each job's document (one A4 page of the right
// copy, kept in the spool) and the PostScript the queue wrote to its device file.
#include "FileBytes.h"

#include "print/PrinterResolution.h"
#include "print/SSPPage.h"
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
#include <QMultiMap>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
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

// A PostScript printer on A4 paper whose PPD offers one resolution, `dpi`, with narrow
// margins (1/6 inch) so that the form fits its printable area.
QByteArray ppd(int dpi) {
    const QByteArray r = QByteArray::number(dpi);
    return "*PPD-Adobe: \"4.3\"\n"
           "*FormatVersion: \"4.3\"\n"
           "*FileVersion: \"1.0\"\n"
           "*LanguageVersion: English\n"
           "*LanguageEncoding: ISOLatin1\n"
           "*PCFileName: \"SSPUJI.PPD\"\n"
           "*Manufacturer: \"Uji\"\n"
           "*Product: \"(Uji SSP)\"\n"
           "*ModelName: \"Uji SSP " +
           r +
           "\"\n"
           "*ShortNickName: \"Uji SSP " +
           r +
           "\"\n"
           "*NickName: \"Uji SSP " +
           r +
           " dpi\"\n"
           "*PSVersion: \"(3010.000) 0\"\n"
           "*LanguageLevel: \"3\"\n"
           "*ColorDevice: False\n"
           "*DefaultColorSpace: Gray\n"
           "*FileSystem: False\n"
           "*Throughput: \"1\"\n"
           "*TTRasterizer: Type42\n"
           "*OpenUI *PageSize/Media Size: PickOne\n"
           "*OrderDependency: 10 AnySetup *PageSize\n"
           "*DefaultPageSize: A4\n"
           "*PageSize A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n"
           "*CloseUI: *PageSize\n"
           "*OpenUI *PageRegion: PickOne\n"
           "*OrderDependency: 10 AnySetup *PageRegion\n"
           "*DefaultPageRegion: A4\n"
           "*PageRegion A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n"
           "*CloseUI: *PageRegion\n"
           "*DefaultImageableArea: A4\n"
           "*ImageableArea A4/A4: \"12 12 583 830\"\n"
           "*DefaultPaperDimension: A4\n"
           "*PaperDimension A4/A4: \"595 842\"\n"
           "*OpenUI *Resolution/Resolution: PickOne\n"
           "*OrderDependency: 20 AnySetup *Resolution\n"
           "*DefaultResolution: " +
           r +
           "dpi\n"
           "*Resolution " +
           r + "dpi/" + r + " dpi: \"<</HWResolution[" + r + " " + r +
           "]>>setpagedevice\"\n"
           "*CloseUI: *Resolution\n"
           "*DefaultFont: Courier\n"
           "*Font Courier: Standard \"(002.004S)\" Standard ROM\n";
}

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

// The words of page 1 of a PDF with their boxes in points (pdftotext -bbox).
QMultiMap<QString, QRectF> kataPdf(const QString& file) {
    QString keluar;
    jalankan("pdftotext", {"-bbox", "-f", "1", "-l", "1", file, "-"}, &keluar);
    QMultiMap<QString, QRectF> kata;
    const QRegularExpression re("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                "yMax=\"([\\d.]+)\">([^<]*)</word>");
    for (auto it = re.globalMatch(keluar); it.hasNext();) {
        const auto m = it.next();
        const double x0 = m.captured(1).toDouble(), y0 = m.captured(2).toDouble();
        kata.insert(m.captured(5), QRectF(QPointF(x0, y0), QPointF(m.captured(3).toDouble(),
                                                                   m.captured(4).toDouble())));
    }
    return kata;
}

// The content of every compressed stream of a PDF, inflated.
QByteArray isiStream(const QByteArray& pdf) {
    QByteArray isi;
    for (qsizetype i = 0; (i = pdf.indexOf("stream", i)) >= 0;) {
        qsizetype awal = i + 6;
        if (pdf.mid(awal, 2) == "\r\n")
            awal += 2;
        else if (pdf.mid(awal, 1) == "\n")
            awal += 1;
        else {
            i = awal;
            continue;
        }
        const qsizetype akhir = pdf.indexOf("endstream", awal);
        if (akhir < 0)
            break;
        const qsizetype kamus = pdf.lastIndexOf(" obj", i);
        if (!pdf.mid(kamus, i - kamus).contains("/FlateDecode")) {
            i = akhir + 9;
            continue;
        }
        QByteArray z = pdf.mid(awal, akhir - awal);
        // qUncompress wants the expected size in front; it grows its buffer when needed.
        z.prepend(QByteArray("\x00\x10\x00\x00", 4));
        isi += qUncompress(z) + "\n";
        i = akhir + 9;
    }
    return isi;
}

// The pen widths a page is drawn with, in points: every "w" operator of its content times the
// scale of the page matrix ("cm") that Qt puts in front of it.
QList<double> lebarPena(const QByteArray& isi) {
    QList<double> lebar;
    const QString teks = QString::fromLatin1(isi);
    const auto cm =
        QRegularExpression("([-\\d.]+) [-\\d.]+ [-\\d.]+ ([-\\d.]+) [-\\d.]+ [-\\d.]+ cm")
            .match(teks);
    if (!cm.hasMatch())
        return lebar;
    const double skala = cm.captured(1).toDouble();
    for (auto it = QRegularExpression("(?<![\\w.])([\\d.]+) w\\b").globalMatch(teks); it.hasNext();)
        lebar << it.next().captured(1).toDouble() * skala;
    return lebar;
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
    QList<Halaman> tungguJob(int jumlah, const QString& antrean = Antrean) {
        QDeadlineTimer batas(120000);
        QList<Halaman> baru;
        while (!batas.hasExpired()) {
            baru = bacaPageLog(cups->pageLog()).mid(jobSebelum);
            QString belum;
            if (baru.size() >= jumlah &&
                jalankan("lpstat", {"-W", "not-completed", "-o", antrean}, &belum) == 0 &&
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
        // Two queues whose PPDs give the printer's resolution, 300 and 600 dpi.
        for (int dpi : {300, 600}) {
            const QString file = cups->path(QString("uji%1.ppd").arg(dpi));
            QVERIFY(tulis(file, ppd(dpi)));
            QVERIFY2(
                jalankan("lpadmin",
                         {"-p", QString("SSP%1").arg(dpi), "-E", "-v",
                          "file://" + cups->path(QString("out/out%1.prn").arg(dpi)), "-P", file},
                         nullptr, &semua) == 0,
                qPrintable(semua + "\nerror_log:\n" + cups->errorLog()));
        }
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

    // The page is drawn at the chosen printer's own resolution: the scale factor, the pen width
    // (line thickness 3 device pixels) and the terms given in device pixels follow the queue's
    // PPD, as the spooled page shows.
    void resolusiPrinter_data() {
        QTest::addColumn<QString>("antrean");
        QTest::addColumn<int>("dpi");
        QTest::newRow("300 dpi") << "SSP300" << 300;
        QTest::newRow("600 dpi") << "SSP600" << 600;
    }
    void resolusiPrinter() {
        QFETCH(QString, antrean);
        QFETCH(int, dpi);
        {
            QPrinter p;
            p.setPrinterName(antrean);
            QCOMPARE(printerResolution(p), dpi);
        }
        mulaiProgram();
        seams::hooks().dialogCetak = [antrean](QPrinter* p) {
            p->setPrinterName(antrean);
            return true;
        };
        klikMenu(Form1->mnCetak1);
        QCOMPARE(pesan, QStringList());
        QCOMPARE(galat, QStringList());
        const QList<Halaman> halaman = tungguJob(1, antrean);
        QCOMPARE(halaman.size(), qsizetype(1));
        QCOMPARE(halaman[0].printer, antrean);
        const QString doc = cups->dokumenJob(halaman[0].id);
        const QByteArray pdf = baca(doc);
        QVERIFY2(pdf.startsWith("%PDF-"), qPrintable(doc));

        // Pixels to points at this resolution.
        const double pt = 72.0 / dpi;
        const float f = faktorSkala(dpi);
        const QList<double> pena = lebarPena(isiStream(pdf));
        QString semuaPena;
        for (double w : pena)
            semuaPena += QString::number(w) + ' ';
        // The page starts with the toolkit's one-pixel pen; every line is drawn with TebalGaris.
        QVERIFY2(!pena.isEmpty() && std::abs(pena.last() - 3 * pt) < 0.001, qPrintable(semuaPena));
        for (double w : pena)
            QVERIFY2(std::abs(w - 3 * pt) < 0.001 || std::abs(w - pt) < 0.001,
                     qPrintable(semuaPena));

        const QMultiMap<QString, QRectF> kata = kataPdf(doc);
        for (const char* k : {"Terbilang", "Jumlah", "Masa", "Jan", "Des"})
            QVERIFY2(kata.count(k) == 1, k);
        // "Terbilang :" stands 20 device pixels right of the frame, "Jumlah Pembayaran" 20 units.
        QCOMPARE(qRound((kata.value("Terbilang").left() - kata.value("Jumlah").left()) / pt),
                 20 - Skala(20, f));
        // The month names stand 10 device pixels below the grid's top line, 70 units below
        // "Masa Pajak" (same size, so their boxes' tops differ by exactly that).
        QCOMPARE(qRound((kata.value("Jan").top() - kata.value("Masa").top()) / pt),
                 Skala(70, f) + 10);
        // and 11 columns of 150 units lie between January and December.
        QCOMPARE(qRound((kata.value("Des").left() - kata.value("Jan").left()) / pt),
                 11 * Skala(150, f));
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
