// Damaged and hostile files given to the windows, and writes that fail under the windows.
// Every file read here is made byte by byte by the test. Each case runs the program in a fresh
// working directory; messages, error reports, dialogs and the clock go through the seams. Cases
// that need limits a test cannot undo (a file size limit, another user) run the window's
// command in a forked child, which sends back what was shown.
#include "FileBytes.h"
#include "Panggung.h"

#include "text/Text.h"
#include "ui/Desktop.h"
#include "ui/Forms.h"
#include "ui/ModelTabelSSP.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Unit11.h"
#include "ui/Unit2.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit9.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace filebytes;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
const QString TerlaluBesar = "Nilai Terlalu Besar";

// Offsets and capacities of the text fields of a data-file record.
struct Medan {
    int off;
    int kapasitas;
};
// No_Ketetapan and NamaTTD run on into the padding after them.
namespace o = testutil::ssp;
constexpr Medan MedanTeks[] = {
    {o::NPWP, 15},         {o::Kota, 25},   {o::Tanggal, 25}, {o::Uraian1, 50},   {o::Uraian2, 50},
    {o::Uraian3, 50},      {o::NamaWP, 75}, {o::Alamat1, 75}, {o::AlamatOP1, 75}, {o::Alamat2, 75},
    {o::AlamatOP2, 75},    {o::TTD, 30},    {o::NOP, 18},     {o::KodeAkun, 6},   {o::KodeSetor, 3},
    {o::No_Ketetapan, 19}, {o::NamaTTD, 31}};

// An entry whose every length byte says 255 and whose texts fill their capacity with 'x'.
QByteArray entriPanjang(std::uint16_t no) {
    QByteArray r = entri(no, 2014, 1000, "411128", "420", 1);
    for (const Medan& m : MedanTeks) {
        r[m.off] = char(255);
        for (int i = 1; i <= m.kapasitas && m.off + i < RecSSP; ++i)
            r[m.off + i] = 'x';
    }
    return r;
}

// An entry with bytes that are not UTF-8 in its texts.
QByteArray entriUtf8Rusak(std::uint16_t no) {
    QByteArray r = entri(no, 2014, 1000, "4111\xC3", "\xFF\xFE", 1);
    putText(r, o::Uraian1, "caf\xC3"); // a character cut in half
    putText(r, o::Tanggal, "\xE2\x82 Maret \xF8");
    putText(r, o::TTD,
            "\xFF"
            "Ani");
    return r;
}

QByteArray denganJenis(QByteArray r, char jenis) {
    r[0] = jenis;
    return r;
}

QByteArray acak(int n, unsigned benih) {
    std::mt19937 g(benih);
    QByteArray b(n, '\0');
    for (char& c : b)
        c = static_cast<char>(g() & 0xFF);
    return b;
}

// Random records that all claim to be entries (kind 3).
QByteArray entriAcak(int jumlah, int ekor, unsigned benih) {
    QByteArray b = acak(jumlah * RecSSP + ekor, benih);
    for (int i = 0; i < jumlah; ++i)
        b[i * RecSSP] = 3;
    return b;
}

// A small picture for "logopajak.bmp", which the page needs.
void tulisLogo(const QString& nama) {
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    QVERIFY(img.save(nama, "BMP"));
}

bool root() {
    return ::geteuid() == 0;
}

} // namespace

class TestHostile : public QObject, public Panggung {
    Q_OBJECT

    void mulai() {
        Panggung::mulai();
        Form9->close();
    }
    QStringList isiFolder() const {
        return QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
    QString sel(int row, int col) const {
        return Form1->ModelSSP->data(Form1->ModelSSP->index(row, col)).toString();
    }
    void klikBaris(int row) {
        QTableView* t = Form1->StringGrid2;
        const QModelIndex i = Form1->ModelSSP->index(row, ModelTabelSSP::KNo);
        t->scrollTo(i);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(i).center());
    }

    // What a forked child saw while running `kerja`.
    struct Anak {
        int status = -1; // exit status; 0 when the work ran to its end
        QStringList pesan, galat;
        QString namaFileData; // Form1->NamaFileData afterwards
    };
    // Runs `kerja` in a child process. `batas` >= 0 limits the size of any file the child writes
    // (SIGXFSZ ignored, so a write beyond it fails with EFBIG); `nobody` makes the child the
    // unprivileged user 65534 first.
    Anak dalamAnak(qint64 batas, bool nobody, const std::function<void()>& kerja) {
        int pipa[2];
        if (::pipe(pipa) != 0)
            return {};
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipa[0]);
            ::signal(SIGXFSZ, SIG_IGN);
            if (nobody && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(90);
            if (batas >= 0) {
                const rlimit lim{static_cast<rlim_t>(batas), static_cast<rlim_t>(batas)};
                if (::setrlimit(RLIMIT_FSIZE, &lim) != 0)
                    ::_exit(91);
            }
            pesan.clear();
            galat.clear();
            kerja();
            const QByteArray keluar = (pesan.join('\n') + '\x1e' + galat.join('\n') + '\x1e' +
                                       QString::fromStdString(Form1->NamaFileData))
                                          .toUtf8();
            qsizetype n = 0;
            while (n < keluar.size()) {
                const ssize_t w = ::write(pipa[1], keluar.constData() + n,
                                          static_cast<std::size_t>(keluar.size() - n));
                if (w <= 0)
                    ::_exit(92);
                n += w;
            }
            ::_exit(0); // no destructors, no exit handlers: the parent owns the windows
        }
        ::close(pipa[1]);
        QByteArray masuk;
        char buf[4096];
        for (ssize_t n; (n = ::read(pipa[0], buf, sizeof buf)) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break;
            masuk.append(buf, n);
        }
        ::close(pipa[0]);
        Anak a;
        int status = 0;
        ::waitpid(pid, &status, 0);
        a.status = WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
        const QStringList bagian = QString::fromUtf8(masuk).split('\x1e');
        if (bagian.size() == 3) {
            a.pesan = bagian[0].isEmpty() ? QStringList() : bagian[0].split('\n');
            a.galat = bagian[1].isEmpty() ? QStringList() : bagian[1].split('\n');
            a.namaFileData = bagian[2];
        }
        return a;
    }

private slots:
    void init() {
        pasangPanggung();
        auto& h = seams::hooks();
        h.jalankanModal = [](QDialog*) { return int(QDialog::Rejected); };
        h.dialogCetak = [this](QPrinter* p) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(nama("cetak.pdf"));
            p->setPageSize(QPageSize(QPageSize::A4));
            p->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
            return true;
        };
    }
    void cleanup() { bongkarPanggung(); }

    // --- Hostile data files: table, row click, report, page -------------------------------

    void fileDataRusak_data() {
        QTest::addColumn<QByteArray>("isi");
        QTest::addColumn<int>("baris");       // rows of the table
        QTest::addColumn<QString>("nilai");   // "Nilai" column of the first row
        QTest::addColumn<QString>("tahunan"); // yearly total over every year, all codes
        QTest::addColumn<QString>("bulanan"); // January total of the first year listed
        QTest::addColumn<int>("baru");        // the next number; texts "*" and -1: not checked

        const QByteArray e1 = entri(1, 2014, 1000, "411128", "420", 1);
        QTest::newRow("panjang di atas kapasitas")
            << entriPanjang(7) << 1 << "1.000"
            << "1.000"
            << "1.000" << 8; // its codes read "xxxxxx"/"xxx", counted under "Semua"
        QTest::newRow("UTF-8 rusak") << entriUtf8Rusak(3) << 1 << "1.000"
                                     << "1.000"
                                     << "1.000" << 4;
        QTest::newRow("jenis 2 5 7 255")
            << denganJenis(entri(50, 2014, 5), 2) + denganJenis(entri(51, 2014, 5), 5) + e1 +
                   denganJenis(entri(52, 2014, 5), 7) + denganJenis(entri(53, 2014, 5), char(255))
            << 1 << "1.000"
            << "1.000"
            << "1.000" << 2; // kinds never written count for nothing, not even the number
        QTest::newRow("Nilai NaN") << entri(1, 2014, NaN, "411128", "420", 1) << 1 << TerlaluBesar
                                   << TerlaluBesar << TerlaluBesar << 2;
        QTest::newRow("Nilai +inf") << entri(1, 2014, Inf, "411128", "420", 1) << 1 << TerlaluBesar
                                    << TerlaluBesar << TerlaluBesar << 2;
        QTest::newRow("Nilai -inf") << entri(1, 2014, -Inf, "411128", "420", 1) << 1 << TerlaluBesar
                                    << TerlaluBesar << TerlaluBesar << 2;
        QTest::newRow("Nilai +inf dan -inf")
            << entri(1, 2014, Inf, "411128", "420", 1) + entri(2, 2014, -Inf, "411128", "420", 1)
            << 2 << TerlaluBesar << TerlaluBesar << TerlaluBesar << 3;
        QTest::newRow("Nilai negatif")
            << entri(1, 2014, -2500, "411128", "420", 1) + e1 << 2 << "-2.500"
            << "-1.500"
            << "-1.500" << 2;
        QTest::newRow("Nilai 1e300") << entri(1, 2014, 1e300, "411128", "420", 1) << 1
                                     << TerlaluBesar << TerlaluBesar << TerlaluBesar << 2;
        QTest::newRow("Nilai di atas 10^15") << entri(1, 2014, 2e15, "411128", "420", 1) << 1
                                             << TerlaluBesar << TerlaluBesar << TerlaluBesar << 2;
        QTest::newRow("jumlah melimpah") << entri(1, 2014, 1.7e308, "411128", "420", 1) +
                                                entri(2, 2014, 1.7e308, "411128", "420", 1)
                                         << 2 << TerlaluBesar << TerlaluBesar << TerlaluBesar << 3;
        QTest::newRow("Tahun INT_MIN INT_MAX -1")
            << entri(1, INT_MIN, 1000, "411128", "420", 1) +
                   entri(2, INT_MAX, 1000, "411128", "420", 1) +
                   entri(3, -1, 1000, "411128", "420", 1)
            << 3 << "1.000"
            << "3.000"
            << "1.000" << 4;
        QTest::newRow("ekor 100 byte") << e1 + QByteArray(100, '\x03') << 1 << "1.000"
                                       << "1.000"
                                       << "1.000" << 2;
        QTest::newRow("743 byte") << e1.left(RecSSP - 1) << 0 << ""
                                  << "0"
                                  << "0" << 1;
        QTest::newRow("0 byte") << QByteArray() << 0 << ""
                                << "0"
                                << "0" << 1;
        QTest::newRow("entri acak") << entriAcak(5, 17, 6) << 5 << "*"
                                    << "*"
                                    << "*" << -1;
    }
    void fileDataRusak() {
        QFETCH(QByteArray, isi);
        QFETCH(int, baris);
        QFETCH(QString, nilai);
        QFETCH(QString, tahunan);
        QFETCH(QString, bulanan);
        QFETCH(int, baru);
        tulis(nama("tanpajudul1.dssp"), wajibPajak("012345678901234") + isi);
        tulisLogo(nama("logopajak.bmp"));
        mulai();

        // The table (Tampil2 at start-up).
        QCOMPARE(Form1->ModelSSP->rowCount(), baris);
        if (baris > 0 && nilai != "*")
            QCOMPARE(sel(0, ModelTabelSSP::KNilai), nilai);
        // Every text cell is within its field's capacity (a byte that is not UTF-8 shows as one
        // replacement character).
        for (int r = 0; r < baris; ++r) {
            QVERIFY(sel(r, ModelTabelSSP::KTanggal).size() <= 25);
            QVERIFY(sel(r, ModelTabelSSP::KUraian).size() <= 50);
        }

        // A click on each row loads it into the entry form.
        for (int r = 0; r < baris; ++r) {
            klikBaris(r);
            QCOMPARE(Form1->Label1->text(), sel(r, ModelTabelSSP::KNo));
            QCOMPARE(Form1->Edit12->text(), sel(r, ModelTabelSSP::KTahun));
            QCOMPARE(Form1->ComboBox3->currentText(), sel(r, ModelTabelSSP::KTTD));
            // Only digits reach the amount edit; the words follow what it shows.
            const QString jumlah = Form1->Edit13->text();
            QCOMPARE(jumlah, QString::fromStdString(HanyaAngka(jumlah.toStdString())));
            // An amount that is not whole rupiah is pointed out, not silently changed.
            const std::string bayar = sel(r, ModelTabelSSP::KBayar).toStdString();
            if (bayar.empty() || HanyaAngka(bayar) != bayar) {
                QCOMPARE(pesan.size(), 1);
                QVERIFY(pesan[0].contains("bukan rupiah bulat"));
                pesan.clear();
            }
        }
        // The next number comes from the entries only.
        Form1->Button3->click();
        if (baru >= 0)
            QCOMPARE(Form1->Label1->text(), QString::number(baru));

        // The report.
        Form1->mnLap->trigger();
        QVERIFY(Form6->isVisible());
        Form6->ComboBox1->setEditText(QString::number(INT_MIN));
        Form6->ComboBox2->setEditText(QString::number(INT_MAX));
        Form6->ComboBox3->setEditText("Semua");
        Form6->ComboBox4->setEditText("Semua");
        Form6->Button1->click();
        if (tahunan != "*")
            QCOMPARE(Form6->Edit1->text(), tahunan);
        QCOMPARE(Form6->StringGrid1->rowCount(), baris);
        Form6->ComboBox5->setCurrentIndex(0); // January
        if (Form6->ComboBox6->count() > 0) {
            Form6->ComboBox6->setCurrentIndex(0); // the first year in the file
            Form6->Button2->click();
            if (bulanan != "*")
                QCOMPARE(Form6->Edit1->text(), bulanan);
        } else {
            Form6->Button2->click(); // no year to choose
            QCOMPARE(pesan, QStringList{"Data Tahun atau bulan Salah, isikan sesuai daftar"});
            pesan.clear();
        }
        Form6->close();

        // The page of the last row clicked, through "Cetak Hal 1" into a PDF.
        if (baris > 0) {
            Form2->Edit1->setText("012345678901234");
            if (Form1->ComboBox3->currentText().isEmpty())
                Form1->ComboBox3->setEditText("Ani");
            Form1->mnCetak1->trigger();
            const QByteArray pdf = baca(nama("cetak.pdf"));
            QVERIFY(pdf.startsWith("%PDF"));
            QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
        }
        QCOMPARE(galat.join('\n'), QString());
        QCOMPARE(pesan.join('\n'), QString());
    }

    // A stored amount the form cannot hold: the words box never shows words for another value.
    void jumlahTidakTerbaca() {
        tulis(nama("tanpajudul1.dssp"), entri(1, 2014, NaN) + entri(2, 2014, 1234));
        mulai();
        klikBaris(0); // 1234
        QCOMPARE(Form1->Edit13->text(), QString("1234"));
        QCOMPARE(Form1->Edit16->text(), QString("seribu dua ratus tiga puluh empat"));
        klikBaris(1); // NaN: no digits at all
        QCOMPARE(Form1->Edit13->text(), QString());
        QCOMPARE(Form1->Edit16->text(), QString());
        QCOMPARE(galat, QStringList());
    }

    // Amounts written by another program load as their whole rupiah, never as their digits
    // run together (12.5 must not become 125), and the user is told.
    void jumlahBukanRupiahBulat_data() {
        QTest::addColumn<double>("nilai");
        QTest::addColumn<QString>("kotak");
        QTest::newRow("pecahan") << 12.5 << "12";
        QTest::newRow("negatif") << -2500.0 << "";
        QTest::newRow("terlalu besar") << 1e300 << "";
        QTest::newRow("batas") << 999999999999999.0 << "999999999999999";
    }
    void jumlahBukanRupiahBulat() {
        QFETCH(double, nilai);
        QFETCH(QString, kotak);
        tulis(nama("tanpajudul1.dssp"), entri(4, 2014, nilai));
        mulai();
        klikBaris(0);
        QTEST(Form1->Edit13->text(), "kotak");
        const bool bulat = kotak == "999999999999999";
        QCOMPARE(pesan.size(), bulat ? 0 : 1);
        if (!bulat)
            QCOMPARE(pesan[0], "Jumlah Pembayaran SSP No 4 tersimpan sebagai " +
                                   sel(0, ModelTabelSSP::KBayar) +
                                   ", bukan rupiah bulat; periksa Jumlah Pembayaran sebelum "
                                   "menyimpan.");
    }

    // --- Hostile "Setor.kset" and "sejarah.dsj" at start-up -------------------------------

    void fileLainRusak_data() {
        QTest::addColumn<QByteArray>("kset");
        QTest::addColumn<QByteArray>("dsj");
        QTest::addColumn<int>("sejarah"); // rows of the recent-files list (-1: not checked)

        QByteArray kodePanjang = kode("411128", "420", "a");
        for (int off : {KUraian1, KUraian2, KUraian3, KAkun, KSetor})
            kodePanjang[off] = char(255);
        QByteArray setelanRusak = kodePanjang;
        setelanRusak[0] = 9;
        QByteArray hisNaN = sejarah("a.dssp", NaN);
        QByteArray hisPanjang = sejarah(std::string(255, '\xFF'), Inf);
        QTest::newRow("acak") << acak(3 * RecKode + 7, 1) << acak(4 * RecSejarah + 9, 2) << -1;
        QTest::newRow("panjang dan NaN")
            << kodePanjang + setelanRusak << hisNaN + hisPanjang + sejarah("b.dssp", -Inf) << 3;
        QTest::newRow("ukuran ganjil") << kode("411128", "420", "a").left(100)
                                       << sejarah("a.dssp", 1.0) + QByteArray(5, '\x03') << 1;
        QTest::newRow("jenis asing") << denganJenis(kode("1", "2", "c"), 7) + setelanRusak
                                     << denganJenis(sejarah("x.dssp", 2.0), 9) << 0;
    }
    void fileLainRusak() {
        QFETCH(QByteArray, kset);
        QFETCH(QByteArray, dsj);
        QFETCH(int, sejarah);
        tulis(nama("tanpajudul1.dssp"), entri(1, 2014, 1000));
        tulis(nama("Setor.kset"), kset);
        tulis(nama("sejarah.dsj"), dsj);
        buatJendela();
        Form1->show();
        QVERIFY(Form9->isVisible());
        if (sejarah >= 0)
            QCOMPARE(Form9->StringGrid1->rowCount(), sejarah);
        Form9->close();
        Form1->MenuItem5->trigger(); // line thickness
        Form11->close();
        Form7->show(); // tax codes, read afresh
        Form7->close();
        QCOMPARE(Form1->ModelSSP->rowCount(), 1);
        QCOMPARE(galat, QStringList());
    }

    // --- A data file that is no file ------------------------------------------------------

    void folderSebagaiFileAwal() {
        QVERIFY(QDir().mkdir(nama("tanpajudul1.dssp")));
        mulai();
        QCOMPARE(pesan.size(), 1);
        QVERIFY(pesan[0].startsWith("File data \"tanpajudul1.dssp\" tidak dapat dibuka"));
        QVERIFY(pesan[0].contains(indonesianReason(std::strerror(EISDIR))));
        pesan.clear();
        Form2->Edit1->setText("012345678901234");
        Form1->ComboBox3->setEditText("Ani");
        Form1->Button1->click();
        QCOMPARE(pesan, QStringList{"Data File tidak ada, silahkan membuat file terlebih dahulu."});
        QVERIFY(QFileInfo(nama("tanpajudul1.dssp")).isDir());
    }

    void folderDibuka() {
        tulis(nama("tanpajudul1.dssp"), entri(1, 2014, 1000));
        QVERIFY(QDir().mkdir(nama("folder.dssp")));
        mulai();
        fileDipilih = "folder.dssp";
        Form1->mnBuka->trigger();
        QCOMPARE(galat, QStringList{"Buka File gagal. | File folder.dssp: " +
                                    indonesianReason(std::strerror(EISDIR))});
        QCOMPARE(Form1->NamaFileData, std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->ModelSSP->rowCount(), 1);
        QCOMPARE(baca(nama("sejarah.dsj")).size(), 0);
    }

    void fileTanpaIzinBaca() {
        tulis(nama("tanpajudul1.dssp"), entri(1, 2014, 1000));
        tulis(nama("rahasia.dssp"), entri(2, 2014, 2000));
        QVERIFY(::chmod(nama("rahasia.dssp").toLocal8Bit().constData(), 0) == 0);
        // The other files stay writable for the child, whoever it runs as.
        for (const char* f : {"tanpajudul1.dssp", "Setor.kset", "sejarah.dsj"})
            ::chmod(nama(f).toLocal8Bit().constData(), 0666);
        QVERIFY(::chmod(dir->path().toLocal8Bit().constData(), 0777) == 0);
        mulai();
        for (const char* f : {"tanpajudul1.dssp", "Setor.kset", "sejarah.dsj"})
            ::chmod(nama(f).toLocal8Bit().constData(), 0666);
        fileDipilih = "rahasia.dssp";
        // Permission bits do not bind root: the child runs as the unprivileged user.
        const Anak a = dalamAnak(-1, root(), [] { Form1->mnBuka->trigger(); });
        QCOMPARE(a.status, 0);
        QCOMPARE(a.galat, QStringList{"Buka File gagal. | File rahasia.dssp: " +
                                      indonesianReason(std::strerror(EACCES))});
        QCOMPARE(a.pesan, QStringList());
        QCOMPARE(a.namaFileData, QString("tanpajudul1.dssp"));
    }

    void fileAwalTanpaIzinBaca() {
        tulis(nama("tanpajudul1.dssp"), entri(1, 2014, 1000));
        QVERIFY(::chmod(nama("tanpajudul1.dssp").toLocal8Bit().constData(), 0) == 0);
        QVERIFY(::chmod(dir->path().toLocal8Bit().constData(), 0777) == 0);
        // The program starts in the child, as the unprivileged user when the test runs as root.
        const Anak a = dalamAnak(-1, root(), [] {
            buatJendela();
            Form1->show();
        });
        QCOMPARE(a.status, 0);
        QCOMPARE(a.pesan.size(), 1);
        QVERIFY2(a.pesan[0].startsWith("File data \"tanpajudul1.dssp\" tidak dapat dibuka") &&
                     a.pesan[0].contains(indonesianReason(std::strerror(EACCES))),
                 qPrintable(a.pesan[0]));
        QCOMPARE(a.galat, QStringList());
        QVERIFY(::chmod(nama("tanpajudul1.dssp").toLocal8Bit().constData(), 0644) == 0);
        QCOMPARE(baca(nama("tanpajudul1.dssp")), entri(1, 2014, 1000)); // left as it was
    }

    // --- Writes that fail: the error report, no success message, whole records -------------

    void tulisGagal_data() {
        QTest::addColumn<QString>("file");    // the file the command writes
        QTest::addColumn<QByteArray>("awal"); // its content before
        QTest::addColumn<int>("ruang");       // bytes it may grow by
        QTest::addColumn<int>("perintah");    // which command
        QTest::addColumn<QString>("laporan"); // what the error report names
        QTest::addColumn<QString>("sukses");  // the success message that must not show

        const QByteArray data = wajibPajak("012345678901234") + entri(1, 2014, 1000) +
                                penandaTangan("Ani") + entri(2, 2014, 2000);
        QTest::newRow("Simpan SSP")
            << "tanpajudul1.dssp" << data << 100 << 0 << "Menyimpan SSP gagal."
            << "Data Sudah di Simpan";
        QTest::newRow("Simpan SSP tanpa ruang")
            << "tanpajudul1.dssp" << data << 0 << 0 << "Menyimpan SSP gagal."
            << "Data Sudah di Simpan";
        QTest::newRow("Data Wajib Pajak") << "tanpajudul1.dssp" << entri(1, 2014, 1000) << 700 << 1
                                          << "Menyimpan data wajib pajak gagal."
                                          << "Data Wajib Pajak Sudah di Simpan";
        QTest::newRow("Tambah tanda tangan")
            << "tanpajudul1.dssp" << data << 743 << 2 << "Menambah tanda tangan gagal."
            << "Daftar Tanda Tangan Sudah Ditambahkan";
        QTest::newRow("Simpan kode pajak") << "Setor.kset" << kode("411128", "420", "a") << 164 << 3
                                           << "Menyimpan kode pajak gagal."
                                           << "Data Sudah di Simpan";
        QTest::newRow("Simpan tebal garis") << "Setor.kset" << kode("411128", "420", "a") << 10 << 4
                                            << "Menyimpan tebal garis gagal."
                                            << "Data Sudah di Simpan";
        QTest::newRow("sejarah") << "sejarah.dsj" << sejarah("lama.dssp", 1.0) << 200 << 5
                                 << "Mencatat sejarah file gagal."
                                 << "";
    }
    void tulisGagal() {
        QFETCH(QString, file);
        QFETCH(QByteArray, awal);
        QFETCH(int, ruang);
        QFETCH(int, perintah);
        QFETCH(QString, laporan);
        QFETCH(QString, sukses);
        if (file != "tanpajudul1.dssp")
            tulis(nama("tanpajudul1.dssp"), wajibPajak("012345678901234") + entri(1, 2014, 1000));
        tulis(nama(file), awal);
        tulis(nama("lain.dssp"), entri(9, 2014, 9));
        mulai();
        const QByteArray sebelum = baca(nama(file));
        if (perintah != 5)
            QCOMPARE(sebelum, awal); // start-up wrote nothing into it
        const QStringList folder = isiFolder();
        fileDipilih = "lain.dssp";
        const Anak a = dalamAnak(sebelum.size() + ruang, false, [perintah] {
            switch (perintah) {
            case 0:
                Form2->Edit1->setText("012345678901234");
                Form1->ComboBox3->setEditText("Budi");
                Form1->Button3->click(); // "No/SSP Baru"
                Form1->Button1->click(); // "Simpan  SSP"
                break;
            case 1:
                Form2->Edit1->setText("012345678901234");
                Form2->Button1->click(); // "Simpan"
                break;
            case 2:
                Form2->Edit16->setText("Citra");
                Form2->Button2->click(); // "Tambah"
                break;
            case 3:
                Form7->Edit1->setText("411121");
                Form7->Edit2->setText("100");
                Form7->Edit3->setText("PPh 21");
                Form7->Button1->click();
                break;
            case 4:
                Form11->ComboBox2->setCurrentIndex(3);
                Form11->Button1->click();
                break;
            case 5:
                Form1->mnBuka->trigger(); // opens, then records the file in the history
                break;
            }
        });
        QCOMPARE(a.status, 0);
        QCOMPARE(a.galat.size(), 1);
        QVERIFY2(a.galat[0].startsWith(laporan + " | File " + file + ": " +
                                       indonesianReason(std::strerror(EFBIG))),
                 qPrintable(a.galat[0]));
        if (!sukses.isEmpty())
            QVERIFY(!a.pesan.contains(sukses));
        QCOMPARE(a.pesan, QStringList());
        // The file holds exactly what it held: whole records, its old size.
        QCOMPARE(baca(nama(file)), sebelum);
        QCOMPARE(isiFolder(), folder);

        // Without the limit the same command succeeds here, in the parent.
        if (perintah == 0) {
            Form2->Edit1->setText("012345678901234");
            Form1->ComboBox3->setEditText("Budi");
            Form1->Button3->click();
            Form1->Button1->click();
            QCOMPARE(pesan, QStringList{"Data Sudah di Simpan"});
            QCOMPARE(baca(nama(file)).size(), sebelum.size() + RecSSP);
            QCOMPARE(baca(nama(file)).left(sebelum.size()), sebelum);
        }
    }

    void simpanSebagaiGagal() {
        const QByteArray data = wajibPajak("012345678901234") + entri(1, 2014, 1000) +
                                entri(2, 2014, 2000) + entri(3, 2014, 3000);
        tulis(nama("tanpajudul1.dssp"), data);
        mulai();
        const QStringList folder = isiFolder();
        fileDipilih = "salinan.dssp";
        const Anak a = dalamAnak(RecSSP * 2, false, [] { Form1->MnSimpa2->trigger(); });
        QCOMPARE(a.status, 0);
        QCOMPARE(a.galat, QStringList{"Simpan Sebagai gagal. | File salinan.dssp: " +
                                      indonesianReason(std::strerror(EFBIG))});
        QCOMPARE(a.pesan, QStringList());
        QCOMPARE(a.namaFileData, QString("tanpajudul1.dssp")); // the file in use stays in use
        QCOMPARE(isiFolder(), folder);                         // no half-written copy
        QCOMPARE(baca(nama("tanpajudul1.dssp")), data);
    }
};

QTEST_MAIN(TestHostile)
#include "test_hostile.moc"
