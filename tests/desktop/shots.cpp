// Screenshots of every window on a desktop of its own, to look at what a person sees:
//   desktop_shots OUTDIR [--scale2] [--dark] [--messages]
// --messages adds one screenshot of every message, report and question the program can show
// (read from its sources, each with its longest content: MessageCatalogue.h), named
// pesan-NNN.png, with their list in pesan.txt.
// --scale2 runs at 200 % (QT_SCALE_FACTOR=2) on a screen twice as large, --dark with a dark
// palette. Built, not run by ctest.
#include "FileBytes.h"
#include "MessageCatalogue.h"
#include "XDesktop.h"

#include "ui/DeletedEntriesWindow.h"
#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Unit11.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstring>

namespace {
QString outDir;

void shot(const QString& name) {
    QTest::qWait(400);
    QGuiApplication::primaryScreen()->grabWindow(0).save(outDir + "/" + name + ".png");
}

void showAlone(QWidget* w, const QString& name) {
    w->show();
    w->raise();
    w->activateWindow();
    desktop::waitActive(w, 3000);
    shot(name);
    w->hide();
}

void prepareFolder() {
    QByteArray file = filebytes::bytes(testutil::ssp::taxpayer(
        {.npwp = "012345678901234", .city = "Bandung", .name = "PT Temboraya Sejahtera Abadi"}));
    for (const char* n : {"Budi Santoso", "Siti Aminah", "Dedi Kurniawan"})
        file += filebytes::signerBytes(n);
    for (int no = 1; no <= 4; ++no)
        file += filebytes::entryBytes({.no = static_cast<std::uint16_t>(no),
                                       .amount = 1234567890.0 * no,
                                       .month = {2},
                                       .description1 = "PPh Final PP46 masa Februari",
                                       .signerName = "Budi Santoso"});
    // Payments of other codes for the year-by-month view: one marked for three months, one
    // without a month, gaps between them.
    file += filebytes::entryBytes({.no = 5,
                                   .amount = 2500000,
                                   .account = "411121",
                                   .deposit = "100",
                                   .month = {1, 2, 3},
                                   .description1 = "PPh 21 Januari sd Maret"});
    file += filebytes::entryBytes(
        {.no = 6, .amount = 2750000, .account = "411121", .deposit = "100", .month = {6}});
    file += filebytes::entryBytes(
        {.no = 7, .amount = 150000, .account = "411211", .deposit = "300", .month = {}});
    // Two deleted entries for "Data SSP Terhapus".
    file += filebytes::entryBytes({.kind = 0,
                                   .no = 9,
                                   .amount = 750000,
                                   .description1 = "PPh Pasal 23 jasa konsultan",
                                   .signerName = "Siti Aminah"});
    file += filebytes::entryBytes({.kind = 0, .no = 2, .year = 2013, .amount = 98765});
    filebytes::write("tanpajudul1.dssp", file);
    filebytes::write("sejarah.dsj", QByteArray());
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: desktop_shots OUTDIR [--scale2] [--dark]\n");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    bool scale2 = false, dark = false, allMessages = false;
    for (int i = 2; i < argc; ++i) {
        scale2 = scale2 || std::strcmp(argv[i], "--scale2") == 0;
        dark = dark || std::strcmp(argv[i], "--dark") == 0;
        allMessages = allMessages || std::strcmp(argv[i], "--messages") == 0;
    }
    if (scale2)
        qputenv("QT_SCALE_FACTOR", "2");
    if (!desktop::start(scale2 ? "2732x1536x24" : "1366x768x24"))
        return 1;
    int result = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName("Temboraya SSP 4.5");
        QApplication::setQuitOnLastWindowClosed(false);
        if (dark) {
            QApplication::setStyle(QStyleFactory::create("Fusion"));
            QApplication::setPalette(desktop::darkPalette());
        }
        QDir().mkpath(outDir);
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        prepareFolder();
        seams::hooks().now = [] { return QDateTime(QDate(2014, 3, 15), QTime(10, 0)); };
        createWindows();
        Form1->show();
        desktop::waitActive(Form9, 5000);
        shot("01-mulai-sejarah");
        Form9->close();
        Form1->activateWindow();
        desktop::waitActive(Form1, 3000);
        Form1->Edit13->setText("123456789012345");
        shot("02-utama");
        Form1->mnDataWPClick();
        desktop::waitActive(Form2, 3000);
        shot("03-data-wp");
        Form2->close();
        Form1->MenuItem1Click();
        desktop::waitActive(Form3, 3000);
        shot("04-donasi");
        Form3->close();
        Form1->mnLapClick();
        desktop::waitActive(Form6, 3000);
        Form6->ComboBox1->setEditText("2014");
        Form6->ComboBox2->setEditText("2014");
        Form6->ComboBox3->setEditText("Semua");
        Form6->ComboBox4->setEditText("Semua");
        Form6->Button1->click();
        shot("05-laporan");
        Form6->ComboBox6->setCurrentIndex(0);
        Form6->Button5->click();
        shot("05b-rekap-bulanan");
        Form6->close();
        Form1->Button19Click();
        desktop::waitActive(Form7, 3000);
        shot("06-kode-akun");
        Form7->close();
        Form1->MenuItem5Click();
        desktop::waitActive(Form11, 3000);
        shot("07-tebal-garis");
        Form11->close();
        showAlone(Form4, "08-konfirmasi-timpa");
        showAlone(Form5, "09-konfirmasi-edit");
        Form8->Label2->setText("No 12, Tanggal: 30 September 2014, akan dihapus?");
        showAlone(Form8, "10-konfirmasi-hapus");
        Form1->mnAll->trigger(); // "Tampilkan satu Layar"
        shot("11-tabel-satu-layar");
        Form1->mnAwal->trigger();
        Form1->mnTerhapus->trigger();
        desktop::waitActive(deletedEntriesWindow(), 3000);
        shot("13-data-ssp-terhapus");
        deletedEntriesWindow()->close();
        // The find bar over the table, an amount typed with its dots.
        Form1->activateWindow();
        desktop::waitActive(Form1, 3000);
        desktop::keys({"ctrl+f"});
        desktop::xdotool({"type", "--delay", "20", "2.469"});
        shot("11-cari");
        desktop::keys({"Escape"});
        // A message box over the main window.
        QTimer::singleShot(800, [] {
            shot("12-pesan");
            if (QWidget* m = QApplication::activeModalWidget())
                m->close();
        });
        seams::message("Data Sudah di Simpan", Form1);
        if (allMessages) {
            QFile list(outDir + "/pesan.txt");
            list.open(QIODevice::WriteOnly | QIODevice::Text);
            int n = 0;
            for (const ShownText& t : shownTexts(SSP_SOURCE_DIR)) {
                const QString shotName = QString("pesan-%1").arg(++n, 3, 10, QChar('0'));
                list.write((shotName + "  " + t.origin + "\n").toUtf8());
                desktop::OnModal watch([&](QWidget*) {
                    shot(shotName);
                    desktop::keys({"Escape"});
                });
                showText(t);
            }
        }
        // The toolkit's dialogs: the print dialog with its options, the file dialog's columns.
        {
            QPrinter printer(QPrinter::HighResolution);
            QPrintDialog print(&printer, Form1);
            showAlone(&print, "13-dialog-cetak");
            for (QPushButton* b : print.findChildren<QPushButton*>())
                if (b->text().contains(">>")) // "Pilihan >>": the options part
                    b->click();
            showAlone(&print, "14-dialog-cetak-pilihan");
            QFileDialog files(Form1, "Buka File", QDir::currentPath(), "*.dssp");
            files.setOption(QFileDialog::DontUseNativeDialog);
            files.setViewMode(QFileDialog::Detail);
            files.resize(760, 420);
            showAlone(&files, "15-dialog-file");
        }
        destroyWindows();
    }
    desktop::stop();
    return result;
}
