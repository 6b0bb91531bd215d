// Damaged and hostile files given to the windows, and writes that fail under the windows.
// Every file read here is made byte by byte by the test. Each case runs the program in a fresh
// working directory; messages, error reports, dialogs and the clock go through the seams. Cases
// that need limits a test cannot undo (a file size limit, another user) run the window's
// command in a forked child, which sends back what was shown.
#include "EntryTable.h"
#include "FileBytes.h"
#include "PrintFixtures.h"
#include "Stage.h"

#include "text/Text.h"
#include "ui/Desktop.h"
#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/SspTableModel.h"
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
const QString TooLarge = "Nilai Terlalu Besar";

// Offsets and capacities of the text fields of a data-file record.
struct Medan {
    int off;
    int capacity;
};
// No_Ketetapan and NamaTTD run on into the padding after them.
namespace o = testutil::ssp;
constexpr Medan TextField[] = {
    {o::NPWP, 15},         {o::Kota, 25},   {o::Tanggal, 25}, {o::Uraian1, 50},   {o::Uraian2, 50},
    {o::Uraian3, 50},      {o::NamaWP, 75}, {o::Alamat1, 75}, {o::AlamatOP1, 75}, {o::Alamat2, 75},
    {o::AlamatOP2, 75},    {o::TTD, 30},    {o::NOP, 18},     {o::KodeAkun, 6},   {o::KodeSetor, 3},
    {o::No_Ketetapan, 19}, {o::NamaTTD, 31}};

// An entry whose every length byte says 255 and whose texts fill their capacity with 'x'.
QByteArray longEntry(std::uint16_t no) {
    QByteArray r = entryBytes(no, 2014, 1000, "411128", "420", 1);
    for (const Medan& m : TextField) {
        r[m.off] = char(255);
        for (int i = 1; i <= m.capacity && m.off + i < RecSSP; ++i)
            r[m.off + i] = 'x';
    }
    return r;
}

// An entry with bytes that are not UTF-8 in its texts.
QByteArray entryWithBrokenUtf8(std::uint16_t no) {
    QByteArray r = entryBytes(no, 2014, 1000, "4111\xC3", "\xFF\xFE", 1);
    putText(r, o::Uraian1, "caf\xC3"); // a character cut in half
    putText(r, o::Tanggal, "\xE2\x82 Maret \xF8");
    putText(r, o::TTD,
            "\xFF"
            "Ani");
    return r;
}

QByteArray withKind(QByteArray r, char kind) {
    r[0] = kind;
    return r;
}

QByteArray randomBytes(int n, unsigned seed) {
    std::mt19937 g(seed);
    QByteArray b(n, '\0');
    for (char& c : b)
        c = static_cast<char>(g() & 0xFF);
    return b;
}

// Random records that all claim to be entries (kind 3).
QByteArray randomEntry(int count, int tail, unsigned seed) {
    QByteArray b = randomBytes(count * RecSSP + tail, seed);
    for (int i = 0; i < count; ++i)
        b[i * RecSSP] = 3;
    return b;
}

bool root() {
    return ::geteuid() == 0;
}

} // namespace

class TestHostile : public QObject, public Stage {
    Q_OBJECT

    void begin() {
        Stage::begin();
        Form9->close();
    }
    QStringList folderContents() const {
        return QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

    // What a forked child saw while running `work`.
    struct ChildOutcome {
        int status = -1; // exit status; 0 when the work ran to its end
        QStringList message, errors;
        QString dataFileName; // Form1->NamaFileData afterwards
    };
    // Runs `work` in a child process. `limit` >= 0 limits the size of any file the child writes
    // (SIGXFSZ ignored, so a write beyond it fails with EFBIG); `nobody` makes the child the
    // unprivileged user 65534 first.
    ChildOutcome inChild(qint64 limit, bool nobody, const std::function<void()>& work) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0)
            return {};
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipeFds[0]);
            ::signal(SIGXFSZ, SIG_IGN);
            if (nobody && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(90);
            if (limit >= 0) {
                const rlimit lim{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
                if (::setrlimit(RLIMIT_FSIZE, &lim) != 0)
                    ::_exit(91);
            }
            message.clear();
            errors.clear();
            work();
            const QByteArray output = (message.join('\n') + '\x1e' + errors.join('\n') + '\x1e' +
                                       QString::fromStdString(Form1->NamaFileData))
                                          .toUtf8();
            qsizetype n = 0;
            while (n < output.size()) {
                const ssize_t w = ::write(pipeFds[1], output.constData() + n,
                                          static_cast<std::size_t>(output.size() - n));
                if (w <= 0)
                    ::_exit(92);
                n += w;
            }
            ::_exit(0); // no destructors, no exit handlers: the parent owns the windows
        }
        ::close(pipeFds[1]);
        QByteArray enter;
        char buf[4096];
        for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break;
            enter.append(buf, n);
        }
        ::close(pipeFds[0]);
        ChildOutcome a;
        int status = 0;
        ::waitpid(pid, &status, 0);
        a.status = WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
        const QStringList part = QString::fromUtf8(enter).split('\x1e');
        if (part.size() == 3) {
            a.message = part[0].isEmpty() ? QStringList() : part[0].split('\n');
            a.errors = part[1].isEmpty() ? QStringList() : part[1].split('\n');
            a.dataFileName = part[2];
        }
        return a;
    }

private slots:
    void init() {
        setUpStage();
        auto& h = seams::hooks();
        h.runModal = [](QDialog*) { return int(QDialog::Rejected); };
        h.printDialog = [this](QPrinter* p) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(name("cetak.pdf"));
            p->setPageSize(QPageSize(QPageSize::A4));
            p->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
            return true;
        };
    }
    void cleanup() { tearDownStage(); }

    // --- Hostile data files: table, row click, report, page -------------------------------

    void brokenDataFile_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("lines");       // rows of the table
        QTest::addColumn<QString>("amount");  // "Nilai" column of the first row
        QTest::addColumn<QString>("yearly");  // yearly total over every year, all codes
        QTest::addColumn<QString>("monthly"); // January total of the first year listed
        QTest::addColumn<int>("fresh");       // the next number; texts "*" and -1: not checked

        const QByteArray e1 = entryBytes(1, 2014, 1000, "411128", "420", 1);
        QTest::newRow("panjang di atas kapasitas")
            << longEntry(7) << 1 << "1.000"
            << "1.000"
            << "1.000" << 8; // its codes read "xxxxxx"/"xxx", counted under "Semua"
        QTest::newRow("UTF-8 rusak") << entryWithBrokenUtf8(3) << 1 << "1.000"
                                     << "1.000"
                                     << "1.000" << 4;
        QTest::newRow("jenis 2 5 7 255")
            << withKind(entryBytes(50, 2014, 5), 2) + withKind(entryBytes(51, 2014, 5), 5) + e1 +
                   withKind(entryBytes(52, 2014, 5), 7) +
                   withKind(entryBytes(53, 2014, 5), char(255))
            << 1 << "1.000"
            << "1.000"
            << "1.000" << 2; // kinds never written count for nothing, not even the number
        QTest::newRow("Nilai NaN") << entryBytes(1, 2014, NaN, "411128", "420", 1) << 1 << TooLarge
                                   << TooLarge << TooLarge << 2;
        QTest::newRow("Nilai +inf") << entryBytes(1, 2014, Inf, "411128", "420", 1) << 1 << TooLarge
                                    << TooLarge << TooLarge << 2;
        QTest::newRow("Nilai -inf") << entryBytes(1, 2014, -Inf, "411128", "420", 1) << 1
                                    << TooLarge << TooLarge << TooLarge << 2;
        QTest::newRow("Nilai +inf dan -inf") << entryBytes(1, 2014, Inf, "411128", "420", 1) +
                                                    entryBytes(2, 2014, -Inf, "411128", "420", 1)
                                             << 2 << TooLarge << TooLarge << TooLarge << 3;
        QTest::newRow("Nilai negatif")
            << entryBytes(1, 2014, -2500, "411128", "420", 1) + e1 << 2 << "-2.500"
            << "-1.500"
            << "-1.500" << 2;
        QTest::newRow("Nilai 1e300") << entryBytes(1, 2014, 1e300, "411128", "420", 1) << 1
                                     << TooLarge << TooLarge << TooLarge << 2;
        QTest::newRow("Nilai di atas 10^15") << entryBytes(1, 2014, 2e15, "411128", "420", 1) << 1
                                             << TooLarge << TooLarge << TooLarge << 2;
        QTest::newRow("jumlah melimpah") << entryBytes(1, 2014, 1.7e308, "411128", "420", 1) +
                                                entryBytes(2, 2014, 1.7e308, "411128", "420", 1)
                                         << 2 << TooLarge << TooLarge << TooLarge << 3;
        QTest::newRow("Tahun INT_MIN INT_MAX -1")
            << entryBytes(1, INT_MIN, 1000, "411128", "420", 1) +
                   entryBytes(2, INT_MAX, 1000, "411128", "420", 1) +
                   entryBytes(3, -1, 1000, "411128", "420", 1)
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
        QTest::newRow("entri acak") << randomEntry(5, 17, 6) << 5 << "*"
                                    << "*"
                                    << "*" << -1;
    }
    void brokenDataFile() {
        QFETCH(QByteArray, contents);
        QFETCH(int, lines);
        QFETCH(QString, amount);
        QFETCH(QString, yearly);
        QFETCH(QString, monthly);
        QFETCH(int, fresh);
        write(name("tanpajudul1.dssp"), taxpayerName("012345678901234") + contents);
        QVERIFY(printtest::writeLogo(dir->path()));
        begin();

        // The table (Tampil2 at start-up).
        QCOMPARE(Form1->SspModel->rowCount(), lines);
        if (lines > 0 && amount != "*")
            QCOMPARE(tableCell(0, ColAmount), amount);
        // Every text cell is within its field's capacity (a byte that is not UTF-8 shows as one
        // replacement character).
        for (int r = 0; r < lines; ++r) {
            QVERIFY(tableCell(r, ColDate).size() <= 25);
            QVERIFY(tableCell(r, ColDescription1).size() <= 50);
        }

        // A click on each row loads it into the entry form.
        for (int r = 0; r < lines; ++r) {
            clickEntryRow(r);
            QCOMPARE(Form1->Label1->text(), tableCell(r, ColNo));
            QCOMPARE(Form1->Edit12->text(), tableCell(r, ColYear));
            QCOMPARE(Form1->ComboBox3->currentText(), tableCell(r, ColSigner));
            // Only digits reach the amount edit; the words follow what it shows.
            const QString shownAmount = Form1->Edit13->text();
            QCOMPARE(shownAmount, QString::fromStdString(HanyaAngka(shownAmount.toStdString())));
            // An amount that is not whole rupiah is pointed out, not silently changed.
            const std::string paid = tableCell(r, ColAmountPlain).toStdString();
            if (paid.empty() || HanyaAngka(paid) != paid) {
                QCOMPARE(message.size(), 1);
                QVERIFY(message[0].contains("bukan rupiah bulat"));
                message.clear();
            }
        }
        // The next number comes from the entries only.
        Form1->Button3->click();
        if (fresh >= 0)
            QCOMPARE(Form1->Label1->text(), QString::number(fresh));

        // The report.
        Form1->mnLap->trigger();
        QVERIFY(Form6->isVisible());
        Form6->ComboBox1->setEditText(QString::number(INT_MIN));
        Form6->ComboBox2->setEditText(QString::number(INT_MAX));
        Form6->ComboBox3->setEditText("Semua");
        Form6->ComboBox4->setEditText("Semua");
        Form6->Button1->click();
        if (yearly != "*")
            QCOMPARE(Form6->Edit1->text(), yearly);
        QCOMPARE(Form6->StringGrid1->rowCount(), lines);
        Form6->ComboBox5->setCurrentIndex(0); // January
        if (Form6->ComboBox6->count() > 0) {
            Form6->ComboBox6->setCurrentIndex(0); // the first year in the file
            Form6->Button2->click();
            if (monthly != "*")
                QCOMPARE(Form6->Edit1->text(), monthly);
        } else {
            Form6->Button2->click(); // no year to choose
            QCOMPARE(message, QStringList{"Data Tahun atau bulan Salah, isikan sesuai daftar"});
            message.clear();
        }
        Form6->close();

        // The page of the last row clicked, through "Cetak Hal 1" into a PDF.
        if (lines > 0) {
            Form2->Edit1->setText("012345678901234");
            if (Form1->ComboBox3->currentText().isEmpty())
                Form1->ComboBox3->setEditText("Ani");
            Form1->mnCetak1->trigger();
            const QByteArray pdf = readBack(name("cetak.pdf"));
            QVERIFY(pdf.startsWith("%PDF"));
            QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
        }
        QCOMPARE(errors.join('\n'), QString());
        QCOMPARE(message.join('\n'), QString());
    }

    // A stored amount the form cannot hold: the words box never shows words for another value.
    void amountUnreadable() {
        write(name("tanpajudul1.dssp"), entryBytes(1, 2014, NaN) + entryBytes(2, 2014, 1234));
        begin();
        clickEntryRow(0); // 1234
        QCOMPARE(Form1->Edit13->text(), QString("1234"));
        QCOMPARE(Form1->Edit16->text(), QString("seribu dua ratus tiga puluh empat"));
        clickEntryRow(1); // NaN: no digits at all
        QCOMPARE(Form1->Edit13->text(), QString());
        QCOMPARE(Form1->Edit16->text(), QString());
        QCOMPARE(errors, QStringList());
    }

    // Amounts written by another program load as their whole rupiah, never as their digits
    // run together (12.5 must not become 125), and the user is told.
    void amountNotWholeRupiah_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("box");
        QTest::newRow("pecahan") << 12.5 << "12";
        QTest::newRow("negatif") << -2500.0 << "";
        QTest::newRow("terlalu besar") << 1e300 << "";
        QTest::newRow("batas") << 999999999999999.0 << "999999999999999";
    }
    void amountNotWholeRupiah() {
        QFETCH(double, amount);
        QFETCH(QString, box);
        write(name("tanpajudul1.dssp"), entryBytes(4, 2014, amount));
        begin();
        clickEntryRow(0);
        QTEST(Form1->Edit13->text(), "box");
        const bool whole = box == "999999999999999";
        QCOMPARE(message.size(), whole ? 0 : 1);
        if (!whole)
            QCOMPARE(message[0], "Jumlah Pembayaran SSP No 4 tersimpan sebagai " +
                                     tableCell(0, ColAmountPlain) +
                                     ", bukan rupiah bulat; periksa Jumlah Pembayaran sebelum "
                                     "menyimpan.");
    }

    // --- Hostile "Setor.kset" and "sejarah.dsj" at start-up -------------------------------

    void brokenOtherFiles_data() {
        QTest::addColumn<QByteArray>("kset");
        QTest::addColumn<QByteArray>("dsj");
        QTest::addColumn<int>("history"); // rows of the recent-files list (-1: not checked)

        QByteArray longCode = code("411128", "420", "a");
        for (int off : {KsetUraian1, KsetUraian2, KsetUraian3, KsetAkun, KsetSetor})
            longCode[off] = char(255);
        QByteArray brokenSettings = longCode;
        brokenSettings[0] = 9;
        QByteArray hisNaN = history("a.dssp", NaN);
        QByteArray longHistoryName = history(std::string(255, '\xFF'), Inf);
        QTest::newRow("acak") << randomBytes(3 * CodeRecord + 7, 1)
                              << randomBytes(4 * HistoryRecord + 9, 2) << -1;
        QTest::newRow("panjang dan NaN")
            << longCode + brokenSettings << hisNaN + longHistoryName + history("b.dssp", -Inf) << 3;
        QTest::newRow("ukuran ganjil") << code("411128", "420", "a").left(100)
                                       << history("a.dssp", 1.0) + QByteArray(5, '\x03') << 1;
        QTest::newRow("jenis asing") << withKind(code("1", "2", "c"), 7) + brokenSettings
                                     << withKind(history("x.dssp", 2.0), 9) << 0;
    }
    void brokenOtherFiles() {
        QFETCH(QByteArray, kset);
        QFETCH(QByteArray, dsj);
        QFETCH(int, history);
        write(name("tanpajudul1.dssp"), entryBytes(1, 2014, 1000));
        write(name("Setor.kset"), kset);
        write(name("sejarah.dsj"), dsj);
        createWindows();
        Form1->show();
        QVERIFY(Form9->isVisible());
        if (history >= 0)
            QCOMPARE(Form9->StringGrid1->rowCount(), history);
        Form9->close();
        Form1->MenuItem5->trigger(); // line thickness
        Form11->close();
        Form7->show(); // tax codes, read afresh
        Form7->close();
        QCOMPARE(Form1->SspModel->rowCount(), 1);
        QCOMPARE(errors, QStringList());
    }

    // --- A data file that is no file ------------------------------------------------------

    void folderAsDefaultFile() {
        QVERIFY(QDir().mkdir(name("tanpajudul1.dssp")));
        begin();
        QCOMPARE(message.size(), 1);
        QVERIFY(message[0].startsWith("File data \"tanpajudul1.dssp\" tidak dapat dibuka"));
        QVERIFY(message[0].contains(indonesianReason(std::strerror(EISDIR))));
        message.clear();
        Form2->Edit1->setText("012345678901234");
        Form1->ComboBox3->setEditText("Ani");
        Form1->Button1->click();
        QCOMPARE(message,
                 QStringList{"Data File tidak ada, silahkan membuat file terlebih dahulu."});
        QVERIFY(QFileInfo(name("tanpajudul1.dssp")).isDir());
    }

    void openedFolder() {
        write(name("tanpajudul1.dssp"), entryBytes(1, 2014, 1000));
        QVERIFY(QDir().mkdir(name("folder.dssp")));
        begin();
        chosenFile = "folder.dssp";
        Form1->mnBuka->trigger();
        QCOMPARE(errors, QStringList{"Buka File gagal. | File folder.dssp: " +
                                     indonesianReason(std::strerror(EISDIR))});
        QCOMPARE(Form1->NamaFileData, std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->SspModel->rowCount(), 1);
        QCOMPARE(readBack(name("sejarah.dsj")).size(), 0);
    }

    void unreadableFile() {
        write(name("tanpajudul1.dssp"), entryBytes(1, 2014, 1000));
        write(name("rahasia.dssp"), entryBytes(2, 2014, 2000));
        QVERIFY(::chmod(name("rahasia.dssp").toLocal8Bit().constData(), 0) == 0);
        // The other files stay writable for the child, whoever it runs as.
        for (const char* f : {"tanpajudul1.dssp", "Setor.kset", "sejarah.dsj"})
            ::chmod(name(f).toLocal8Bit().constData(), 0666);
        QVERIFY(::chmod(dir->path().toLocal8Bit().constData(), 0777) == 0);
        begin();
        for (const char* f : {"tanpajudul1.dssp", "Setor.kset", "sejarah.dsj"})
            ::chmod(name(f).toLocal8Bit().constData(), 0666);
        chosenFile = "rahasia.dssp";
        // Permission bits do not bind root: the child runs as the unprivileged user.
        const ChildOutcome a = inChild(-1, root(), [] { Form1->mnBuka->trigger(); });
        QCOMPARE(a.status, 0);
        QCOMPARE(a.errors, QStringList{"Buka File gagal. | File rahasia.dssp: " +
                                       indonesianReason(std::strerror(EACCES))});
        QCOMPARE(a.message, QStringList());
        QCOMPARE(a.dataFileName, QString("tanpajudul1.dssp"));
    }

    void defaultFileUnreadable() {
        write(name("tanpajudul1.dssp"), entryBytes(1, 2014, 1000));
        QVERIFY(::chmod(name("tanpajudul1.dssp").toLocal8Bit().constData(), 0) == 0);
        QVERIFY(::chmod(dir->path().toLocal8Bit().constData(), 0777) == 0);
        // The program starts in the child, as the unprivileged user when the test runs as root.
        const ChildOutcome a = inChild(-1, root(), [] {
            createWindows();
            Form1->show();
        });
        QCOMPARE(a.status, 0);
        QCOMPARE(a.message.size(), 1);
        QVERIFY2(a.message[0].startsWith("File data \"tanpajudul1.dssp\" tidak dapat dibuka") &&
                     a.message[0].contains(indonesianReason(std::strerror(EACCES))),
                 qPrintable(a.message[0]));
        QCOMPARE(a.errors, QStringList());
        QVERIFY(::chmod(name("tanpajudul1.dssp").toLocal8Bit().constData(), 0644) == 0);
        QCOMPARE(readBack(name("tanpajudul1.dssp")), entryBytes(1, 2014, 1000)); // left as it was
    }

    // --- Writes that fail: the error report, no success message, whole records -------------

    void writeFails_data() {
        QTest::addColumn<QString>("file");     // the file the command writes
        QTest::addColumn<QByteArray>("start"); // its content before
        QTest::addColumn<int>("room");         // bytes it may grow by
        QTest::addColumn<int>("command");      // which command
        QTest::addColumn<QString>("report");   // what the error report names
        QTest::addColumn<QString>("success");  // the success message that must not show

        const QByteArray data = taxpayerName("012345678901234") + entryBytes(1, 2014, 1000) +
                                signerBytes("Ani") + entryBytes(2, 2014, 2000);
        QTest::newRow("Simpan SSP")
            << "tanpajudul1.dssp" << data << 100 << 0 << "Menyimpan SSP gagal."
            << "Data Sudah di Simpan";
        QTest::newRow("Simpan SSP tanpa ruang")
            << "tanpajudul1.dssp" << data << 0 << 0 << "Menyimpan SSP gagal."
            << "Data Sudah di Simpan";
        QTest::newRow("Data Wajib Pajak") << "tanpajudul1.dssp" << entryBytes(1, 2014, 1000) << 700
                                          << 1 << "Menyimpan data wajib pajak gagal."
                                          << "Data Wajib Pajak Sudah di Simpan";
        QTest::newRow("Tambah tanda tangan")
            << "tanpajudul1.dssp" << data << 743 << 2 << "Menambah tanda tangan gagal."
            << "Daftar Tanda Tangan Sudah Ditambahkan";
        QTest::newRow("Simpan kode pajak") << "Setor.kset" << code("411128", "420", "a") << 164 << 3
                                           << "Menyimpan kode pajak gagal."
                                           << "Data Sudah di Simpan";
        QTest::newRow("Simpan tebal garis") << "Setor.kset" << code("411128", "420", "a") << 10 << 4
                                            << "Menyimpan tebal garis gagal."
                                            << "Data Sudah di Simpan";
        QTest::newRow("sejarah") << "sejarah.dsj" << history("lama.dssp", 1.0) << 200 << 5
                                 << "Mencatat sejarah file gagal."
                                 << "";
    }
    void writeFails() {
        QFETCH(QString, file);
        QFETCH(QByteArray, start);
        QFETCH(int, room);
        QFETCH(int, command);
        QFETCH(QString, report);
        QFETCH(QString, success);
        if (file != "tanpajudul1.dssp")
            write(name("tanpajudul1.dssp"),
                  taxpayerName("012345678901234") + entryBytes(1, 2014, 1000));
        write(name(file), start);
        write(name("lain.dssp"), entryBytes(9, 2014, 9));
        begin();
        const QByteArray before = readBack(name(file));
        if (command != 5)
            QCOMPARE(before, start); // start-up wrote nothing into it
        const QStringList folder = folderContents();
        chosenFile = "lain.dssp";
        const ChildOutcome a = inChild(before.size() + room, false, [command] {
            switch (command) {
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
        QCOMPARE(a.errors.size(), 1);
        QVERIFY2(a.errors[0].startsWith(report + " | File " + file + ": " +
                                        indonesianReason(std::strerror(EFBIG))),
                 qPrintable(a.errors[0]));
        if (!success.isEmpty())
            QVERIFY(!a.message.contains(success));
        QCOMPARE(a.message, QStringList());
        // The file holds exactly what it held: whole records, its old size. Nothing else was
        // left behind but the backup copy that came before the write, whole.
        QCOMPARE(readBack(name(file)), before);
        QStringList now = folderContents();
        if (now.removeAll("cadangan") > 0)
            QCOMPARE(readBack(name("cadangan/tanpajudul1-2014-03-15.dssp")),
                     readBack(name("tanpajudul1.dssp")));
        QCOMPARE(now, folder);

        // Without the limit the same command succeeds here, in the parent.
        if (command == 0) {
            Form2->Edit1->setText("012345678901234");
            Form1->ComboBox3->setEditText("Budi");
            Form1->Button3->click();
            Form1->Button1->click();
            QCOMPARE(message, QStringList{"Data Sudah di Simpan"});
            QCOMPARE(readBack(name(file)).size(), before.size() + RecSSP);
            QCOMPARE(readBack(name(file)).left(before.size()), before);
        }
    }

    void saveAsFails() {
        const QByteArray data = taxpayerName("012345678901234") + entryBytes(1, 2014, 1000) +
                                entryBytes(2, 2014, 2000) + entryBytes(3, 2014, 3000);
        write(name("tanpajudul1.dssp"), data);
        begin();
        const QStringList folder = folderContents();
        chosenFile = "salinan.dssp";
        const ChildOutcome a = inChild(RecSSP * 2, false, [] { Form1->MnSimpa2->trigger(); });
        QCOMPARE(a.status, 0);
        QCOMPARE(a.errors, QStringList{"Simpan Sebagai gagal. | File salinan.dssp: " +
                                       indonesianReason(std::strerror(EFBIG))});
        QCOMPARE(a.message, QStringList());
        QCOMPARE(a.dataFileName, QString("tanpajudul1.dssp")); // the file in use stays in use
        QCOMPARE(folderContents(), folder);                    // no half-written copy
        QCOMPARE(readBack(name("tanpajudul1.dssp")), data);
    }
};

QTEST_MAIN(TestHostile)
#include "test_hostile.moc"
