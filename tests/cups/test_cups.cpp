// The print commands on a real printing system. The test starts a CUPS scheduler of its own (its
// own configuration, spool and log folders, listening only on a socket in a temporary folder,
// so a system scheduler is neither needed nor touched), adds a PostScript queue whose device is
// a file, points the CUPS client library (and through it Qt's printer support) at that socket,
// and then prints from the real windows: a data file with a taxpayer and an entry, the entry's
// row clicked, the print dialog choosing the queue by name. It checks what the scheduler got:
// the jobs in order with their titles (page log), each job's document (one A4 page of the right
// copy, kept in the spool) and the PostScript the queue wrote to its device file.
#include "EntryTable.h"
#include "FileBytes.h"
#include "PrintFixtures.h"

#include "print/PrinterResolution.h"
#include "print/SSPPage.h"
#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/SspTableModel.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit9.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMultiMap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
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

QByteArray taxpayerName() {
    return filebytes::bytes(testutil::ssp::taxpayer({.npwp = "012345678901234",
                                                     .city = "Bandung",
                                                     .name = "PT Contoh Sejahtera",
                                                     .address1 = "Jl. Merdeka 17",
                                                     .address2 = "Kecamatan Sukajadi"}));
}

QByteArray entryBytes(std::uint16_t no) {
    return filebytes::entryBytes({.no = no,
                                  .year = 2013,
                                  .account = "411121",
                                  .deposit = "100",
                                  .month = {3},
                                  .date_ = "14 November 2013",
                                  .description1 = "PPh Pasal 21 Maret",
                                  .signerName = "Budi Santoso"});
}

// The settings record of "Setor.kset": line thickness 3.
QByteArray setting() {
    return filebytes::bytes(testutil::tmap::settings("3"));
}

using filebytes::readBack;
using filebytes::write;

// ---- The private scheduler ---------------------------------------------------------------

const QString Queue = QStringLiteral("SSPUji");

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
        QByteArray pattern = "/tmp/ssp-cups-XXXXXX";
        return ::mkdtemp(pattern.data()) ? QString::fromLocal8Bit(pattern) : QString();
    }();
    return folder;
}

// Runs a CUPS client program against the private scheduler; its exit status (-1 when it could
// not be run or did not finish within 30 s), standard output in `output`, both streams in
// `transcript`.
int run(const QString& program, const QStringList& arguments, QString* output = nullptr,
        QString* transcript = nullptr) {
    const printtest::ProgramRun r = printtest::runProgram(program, arguments, {}, 30000);
    const QString out = QString::fromLocal8Bit(r.out);
    if (output)
        *output = out;
    if (transcript)
        *transcript = program + ' ' + arguments.join(' ') + ": " + out +
                      QString::fromLocal8Bit(r.err) + r.error;
    return r.status;
}

class PrivateCups {
public:
    explicit PrivateCups(QString folder) : dir_(std::move(folder)) {}
    ~PrivateCups() { stop(); }

    QString path(const QString& f) const { return dir_ + '/' + f; }
    QString socketPath() const { return path("sock"); }
    QString outputFile() const { return path("out/out.prn"); }
    QString pageLog() const { return path("log/page_log"); }
    // The document of job `id` as the scheduler received it (kept by PreserveJobFiles).
    QString jobDocument(int id) const {
        return path(QString("spool/d%1-001").arg(id, 5, 10, QChar('0')));
    }
    QString errorLog() const { return QString::fromLocal8Bit(readBack(path("log/error_log"))); }

    // Writes the configuration, starts the scheduler and waits until it answers. Empty on
    // success, otherwise what went wrong.
    QString begin() {
        const QString cupsd = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/sbin"});
        if (cupsd.isEmpty())
            return "cupsd was not found: the Debian package \"cups\" is needed (scripts/deps.sh "
                   "installs it)";
        if (dir_.isEmpty())
            return "no temporary folder for the scheduler under /tmp";

        // The scheduler runs as root and starts its filters as "lp"; it refuses to run them as
        // root. Run by an ordinary user, everything runs as that user.
        QString user = "lp", groupName = "lp";
        if (::geteuid() != 0) {
            const passwd* pw = ::getpwuid(::geteuid());
            const struct group* gr = ::getgrgid(::getegid());
            if (!pw || !gr)
                return "the current user has no name";
            user = QString::fromLocal8Bit(pw->pw_name);
            groupName = QString::fromLocal8Bit(gr->gr_name);
        }
        for (const char* sub : {"spool", "cache", "state", "log", "out", "tmp"})
            if (!QDir().mkpath(path(sub)))
                return QString("cannot create %1").arg(path(sub));
        ::chmod(dir_.toLocal8Bit().constData(), 0755);
        ::chmod(path("tmp").toLocal8Bit().constData(), 01777);

        const QByteArray cupsdConfig = "Listen " + socketPath().toLocal8Bit() +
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
        const QByteArray filesConfig =
            "User " + user.toLocal8Bit() + "\nGroup " + groupName.toLocal8Bit() +
            "\n"
            "FileDevice Yes\n"
            "ServerRoot " +
            dir_.toLocal8Bit() + "\nRequestRoot " + path("spool").toLocal8Bit() + "\nCacheDir " +
            path("cache").toLocal8Bit() + "\nStateDir " + path("state").toLocal8Bit() +
            "\nTempDir " + path("tmp").toLocal8Bit() + "\nPrintcap " +
            path("printcap").toLocal8Bit() + "\nAccessLog " + path("log/access_log").toLocal8Bit() +
            "\nErrorLog " + path("log/error_log").toLocal8Bit() + "\nPageLog " +
            pageLog().toLocal8Bit() + "\n";
        if (!write(path("cupsd.conf"), cupsdConfig) ||
            !write(path("cups-files.conf"), filesConfig) || !write(path("client.conf"), {}))
            return "cannot write the scheduler's configuration";

        process_ = std::make_unique<QProcess>();
        process_->setProcessChannelMode(QProcess::MergedChannels);
        // Ends with the test process, also when that one is killed (a timeout, a crash).
        process_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        process_->start(cupsd, {"-f", "-c", path("cupsd.conf"), "-s", path("cups-files.conf")});
        if (!process_->waitForStarted(10000))
            return "cupsd did not start: " + process_->errorString();

        // Ready when its socket answers.
        QDeadlineTimer limit(30000);
        QString transcript;
        while (!limit.hasExpired()) {
            QString output;
            if (QFile::exists(socketPath()) && run("lpstat", {"-r"}, &output, &transcript) == 0 &&
                output.contains("scheduler is running"))
                return {};
            if (process_->state() == QProcess::NotRunning)
                break;
            QThread::msleep(100);
        }
        return "the private cupsd did not come up: " + transcript +
               "\ncupsd: " + QString::fromLocal8Bit(process_->readAll()) + "\nerror_log:\n" +
               errorLog();
    }

    void stop() {
        if (!process_ || process_->state() == QProcess::NotRunning)
            return;
        process_->terminate();
        if (!process_->waitForFinished(10000)) {
            process_->kill();
            process_->waitForFinished(5000);
        }
    }

private:
    QString dir_;
    std::unique_ptr<QProcess> process_;
};

// One line of the page log: a page of job `id`, titled `title`, printed on `printer`.
struct PageOf {
    QString printer;
    int id;
    QString title;
};

QList<PageOf> readPageLog(const QString& file) {
    QList<PageOf> result;
    const QString contents = QString::fromUtf8(readBack(file));
    for (const QString& lines : contents.split('\n', Qt::SkipEmptyParts)) {
        const auto m = QRegularExpression("^(\\S+) (\\d+) (.*)$").match(lines);
        if (m.hasMatch())
            result.push_back({m.captured(1), m.captured(2).toInt(), m.captured(3)});
    }
    return result;
}

// What a PDF says of itself (pdfinfo) and its text (pdftotext -layout).
QString pdfinfo(const QString& file) {
    QString output;
    run("pdfinfo", {file}, &output);
    return output;
}
QString pdftotext(const QString& file) {
    QString output;
    run("pdftotext", {"-layout", file, "-"}, &output);
    return output;
}

// The words of page 1 of a PDF with their boxes in points (pdftotext -bbox).
QMultiMap<QString, QRectF> pdfWords(const QString& file) {
    QString output;
    run("pdftotext", {"-bbox", "-f", "1", "-l", "1", file, "-"}, &output);
    QMultiMap<QString, QRectF> word;
    const QRegularExpression re("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                "yMax=\"([\\d.]+)\">([^<]*)</word>");
    for (auto it = re.globalMatch(output); it.hasNext();) {
        const auto m = it.next();
        const double x0 = m.captured(1).toDouble(), y0 = m.captured(2).toDouble();
        word.insert(m.captured(5), QRectF(QPointF(x0, y0), QPointF(m.captured(3).toDouble(),
                                                                   m.captured(4).toDouble())));
    }
    return word;
}

// The content of every compressed stream of a PDF, inflated.
QByteArray streamContents(const QByteArray& pdf) {
    QByteArray contents;
    for (qsizetype i = 0; (i = pdf.indexOf("stream", i)) >= 0;) {
        qsizetype start = i + 6;
        if (pdf.mid(start, 2) == "\r\n")
            start += 2;
        else if (pdf.mid(start, 1) == "\n")
            start += 1;
        else {
            i = start;
            continue;
        }
        const qsizetype suffix = pdf.indexOf("endstream", start);
        if (suffix < 0)
            break;
        const qsizetype dictionary = pdf.lastIndexOf(" obj", i);
        if (!pdf.mid(dictionary, i - dictionary).contains("/FlateDecode")) {
            i = suffix + 9;
            continue;
        }
        QByteArray z = pdf.mid(start, suffix - start);
        // qUncompress wants the expected size in front; it grows its buffer when needed.
        z.prepend(QByteArray("\x00\x10\x00\x00", 4));
        contents += qUncompress(z) + "\n";
        i = suffix + 9;
    }
    return contents;
}

// The pen widths a page is drawn with, in points: every "w" operator of its content times the
// scale of the page matrix ("cm") that Qt puts in front of it.
QList<double> penWidth(const QByteArray& contents) {
    QList<double> width;
    const QString text = QString::fromLatin1(contents);
    const auto cm =
        QRegularExpression("([-\\d.]+) [-\\d.]+ [-\\d.]+ ([-\\d.]+) [-\\d.]+ [-\\d.]+ cm")
            .match(text);
    if (!cm.hasMatch())
        return width;
    const double scale = cm.captured(1).toDouble();
    for (auto it = QRegularExpression("(?<![\\w.])([\\d.]+) w\\b").globalMatch(text); it.hasNext();)
        width << it.next().captured(1).toDouble() * scale;
    return width;
}

} // namespace

class TestCups : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateCups> cups;
    QString cupsError; // why the scheduler could not be started, empty when it runs
    std::unique_ptr<QTemporaryDir> dir;
    QStringList message, errors;
    QStringList chosenPrinter; // the printer and its output format after each dialog
    int jobsBefore = 0;        // pages in the page log before the command

    QString name(const QString& f) const { return dir->filePath(f); }

    // Starts the program on the data file and clicks the entry's row.
    void startProgram() {
        QVERIFY(write(name("tanpajudul1.dssp"), taxpayerName() + entryBytes(7)));
        QVERIFY(write(name("Setor.kset"), setting()));
        QVERIFY(printtest::writeLogo(dir->path()));
        createWindows();
        Form1->show();
        Form9->close();
        QCOMPARE(Form1->SspModel->rowCount(), 1);
        clickEntryRow(0);
        QCOMPARE(Form1->Label1->text(), QString("7"));
        QCOMPARE(Form2->Edit1->text(), QString("012345678901234"));
    }

    // Chooses `command` from the "Cetak_SSP" menu with a mouse click on its item.
    void clickMenu(QAction* command) {
        QMenu* menu = Form1->mnCetak;
        menu->popup(Form1->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QRect r = menu->actionGeometry(command);
        QVERIFY(!r.isEmpty());
        QTest::mouseClick(menu, Qt::LeftButton, {}, r.center());
    }

    // Waits until the page log holds `count` more pages than before the command and the queue
    // has nothing left to do; those pages.
    QList<PageOf> waitForJobs(int count, const QString& queue = Queue) {
        QDeadlineTimer limit(120000);
        QList<PageOf> fresh;
        while (!limit.hasExpired()) {
            fresh = readPageLog(cups->pageLog()).mid(jobsBefore);
            QString notCompleted;
            if (fresh.size() >= count &&
                run("lpstat", {"-W", "not-completed", "-o", queue}, &notCompleted) == 0 &&
                notCompleted.trimmed().isEmpty())
                break;
            QThread::msleep(200);
        }
        return fresh;
    }

    // Every job the queue has had, finished or not (lpstat -W all -o).
    QStringList allJobs() {
        QString output;
        run("lpstat", {"-W", "all", "-o", Queue}, &output);
        QStringList id;
        for (const QString& lines : output.split('\n', Qt::SkipEmptyParts))
            id << lines.section(' ', 0, 0);
        return id;
    }

    // The captions under the copy number, as each copy prints them.
    static QString sheetCaption(int n) {
        static const char* caption[] = {"",
                                        "Untuk Arsip WP",
                                        "Untuk KPPN",
                                        "Untuk Dilaporkan Oleh",
                                        "Untuk Bank Persepsi/",
                                        "Untuk Arsip Wajib Pungut"};
        return caption[n];
    }

private slots:
    void initTestCase() {
        cups = std::make_unique<PrivateCups>(folderCups());
        cupsError = cups->begin();
        if (!cupsError.isEmpty())
            QFAIL(qPrintable(cupsError));
        // A PostScript printer (the generic driver shipped with CUPS) on A4 paper, whose
        // device is a file: the PDF that Qt sends goes through the real filters to it.
        QString transcript;
        QVERIFY2(run("lpadmin",
                     {"-p", Queue, "-E", "-v", "file://" + cups->outputFile(), "-m",
                      "drv:///sample.drv/generic.ppd", "-o", "PageSize=A4"},
                     nullptr, &transcript) == 0,
                 qPrintable(transcript + "\nerror_log:\n" + cups->errorLog()));
        QString list;
        QCOMPARE(run("lpstat", {"-p", Queue}, &list, &transcript), 0);
        QVERIFY2(list.contains("enabled"), qPrintable(transcript));
        // Two queues whose PPDs give the printer's resolution, 300 and 600 dpi.
        for (int dpi : {300, 600}) {
            const QString file = cups->path(QString("uji%1.ppd").arg(dpi));
            QVERIFY(write(file, ppd(dpi)));
            QVERIFY2(run("lpadmin",
                         {"-p", QString("SSP%1").arg(dpi), "-E", "-v",
                          "file://" + cups->path(QString("out/out%1.prn").arg(dpi)), "-P", file},
                         nullptr, &transcript) == 0,
                     qPrintable(transcript + "\nerror_log:\n" + cups->errorLog()));
        }
    }
    void cleanupTestCase() {
        if (cups)
            cups->stop();
        cups.reset();
        QDir(folderCups()).removeRecursively();
    }

    void init() {
        QVERIFY2(cupsError.isEmpty(), qPrintable(cupsError));
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        QVERIFY(QDir::setCurrent(dir->path()));
        message.clear();
        errors.clear();
        chosenPrinter.clear();
        jobsBefore = static_cast<int>(readPageLog(cups->pageLog()).size());
        auto& h = seams::hooks();
        h.message = [this](const QString& t) { message << t; };
        h.reportError = [this](const QString& a, const QString& s) { errors << a + " | " + s; };
        h.now = [] { return QDateTime(QDate(2014, 3, 15), QTime(10, 0)); };
        // The user picks the CUPS queue by its name in the print dialog and confirms.
        h.printDialog = [this](QPrinter* p) {
            p->setPrinterName(Queue);
            chosenPrinter << p->printerName() +
                                 (p->outputFormat() == QPrinter::NativeFormat ? " native" : " pdf");
            return true;
        };
    }
    void cleanup() {
        destroyWindows();
        seams::hooks() = {};
        QDir::setCurrent(QDir::tempPath());
        dir.reset();
    }

    // The Qt printer support sees the queue of the private scheduler.
    void queueSeen() {
        QVERIFY2(QPrinterInfo::availablePrinterNames().contains(Queue),
                 qPrintable(QPrinterInfo::availablePrinterNames().join(", ")));
    }

    // Each run command: one job per copy, in the command's order, titled JudulAplikasi + " Hal
    // N", each job one A4 page of that copy; the queue's device gets the PostScript of the last.
    void commandSequence_data() {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QList<int>>("sheet");
        QTest::newRow("Cetak Hal 4 s/d 1") << "mnCetakall" << QList<int>{4, 3, 2, 1};
        QTest::newRow("Cetak Hal 1 s/d 4 ") << "MenuItem3" << QList<int>{1, 2, 3, 4};
    }
    void commandSequence() {
        QFETCH(QString, component);
        QFETCH(QList<int>, sheet);
        startProgram();
        QAction* action = Form1->findChild<QAction*>(component);
        QVERIFY(action);
        QCOMPARE(action->text(), QString(QTest::currentDataTag()));

        QFile::remove(cups->outputFile());
        clickMenu(action);
        QCOMPARE(chosenPrinter, QStringList{Queue + " native"});
        QCOMPARE(message, QStringList());
        QCOMPARE(errors, QStringList());

        const QList<PageOf> page = waitForJobs(static_cast<int>(sheet.size()));
        QString caption_;
        for (const PageOf& h : page)
            caption_ += QString("%1 %2 %3\n").arg(h.printer).arg(h.id).arg(h.title);
        QVERIFY2(page.size() == sheet.size(), qPrintable("page log:\n" + caption_ + "error_log:\n" +
                                                         cups->errorLog().right(4000)));
        for (qsizetype i = 0; i < sheet.size(); ++i) {
            const PageOf& h = page[i];
            QCOMPARE(h.printer, Queue);
            QCOMPARE(h.title, QString("Temboraya SSP v4 Hal %1").arg(sheet[i]));
            if (i > 0)
                QVERIFY2(h.id > page[i - 1].id, qPrintable(caption_)); // sent in this order
            // The document the scheduler received for this job: one A4 page of this copy.
            const QString doc = cups->jobDocument(h.id);
            QVERIFY2(readBack(doc).startsWith("%PDF-"), qPrintable(doc));
            const QString info = pdfinfo(doc);
            QVERIFY2(info.contains(QRegularExpression("Title:\\s+" + h.title + "\\n")),
                     qPrintable(info));
            QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
            QVERIFY2(info.contains(
                         QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts")),
                     qPrintable(info));
            const QString text = pdftotext(doc);
            QVERIFY2(text.contains("SURAT SETORAN PAJAK"), qPrintable(text));
            QVERIFY2(text.contains("SATU JUTA RUPIAH") || text.contains("SATU  JUTA  RUPIAH"),
                     qPrintable(text));
            for (int n = 1; n <= 5; ++n)
                QVERIFY2(text.contains(sheetCaption(n)) == (n == sheet[i]), qPrintable(text));
        }

        // The device file holds the PostScript the filters made of the last job: one A4 page.
        const QByteArray ps = readBack(cups->outputFile());
        QVERIFY2(ps.startsWith("%!PS-Adobe"), ps.left(200).constData());
        QVERIFY(ps.contains("%%BoundingBox: 0 0 595 842"));
        QVERIFY(ps.contains("%%Pages: 1"));
        QVERIFY(ps.size() > 10000);
    }

    // The page is drawn at the chosen printer's own resolution: the scale factor, the pen width
    // (line thickness 3 device pixels) and the terms given in device pixels follow the queue's
    // PPD, as the spooled page shows.
    void pageAtThePrinterResolution_data() {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<int>("dpi");
        QTest::newRow("300 dpi") << "SSP300" << 300;
        QTest::newRow("600 dpi") << "SSP600" << 600;
    }
    void pageAtThePrinterResolution() {
        QFETCH(QString, queue);
        QFETCH(int, dpi);
        {
            QPrinter p;
            p.setPrinterName(queue);
            QCOMPARE(printerResolution(p), dpi);
        }
        startProgram();
        seams::hooks().printDialog = [queue](QPrinter* p) {
            p->setPrinterName(queue);
            return true;
        };
        clickMenu(Form1->mnCetak1);
        QCOMPARE(message, QStringList());
        QCOMPARE(errors, QStringList());
        const QList<PageOf> page = waitForJobs(1, queue);
        QCOMPARE(page.size(), qsizetype(1));
        QCOMPARE(page[0].printer, queue);
        const QString doc = cups->jobDocument(page[0].id);
        const QByteArray pdf = readBack(doc);
        QVERIFY2(pdf.startsWith("%PDF-"), qPrintable(doc));

        // Pixels to points at this resolution.
        const double pt = 72.0 / dpi;
        const float f = scaleFactor(dpi);
        const QList<double> pena = penWidth(streamContents(pdf));
        QString allPenWidths;
        for (double w : pena)
            allPenWidths += QString::number(w) + ' ';
        // The page starts with the toolkit's one-pixel pen; every line is drawn with TebalGaris.
        QVERIFY2(!pena.isEmpty() && std::abs(pena.last() - 3 * pt) < 0.001,
                 qPrintable(allPenWidths));
        for (double w : pena)
            QVERIFY2(std::abs(w - 3 * pt) < 0.001 || std::abs(w - pt) < 0.001,
                     qPrintable(allPenWidths));

        const QMultiMap<QString, QRectF> word = pdfWords(doc);
        for (const char* k : {"Terbilang", "Jumlah", "Masa", "Jan", "Des"})
            QVERIFY2(word.count(k) == 1, k);
        // "Terbilang :" stands 20 device pixels right of the frame, "Jumlah Pembayaran" 20 units.
        QCOMPARE(qRound((word.value("Terbilang").left() - word.value("Jumlah").left()) / pt),
                 20 - Skala(20, f));
        // The month names stand 10 device pixels below the grid's top line, 70 units below
        // "Masa Pajak" (same size, so their boxes' tops differ by exactly that).
        QCOMPARE(qRound((word.value("Jan").top() - word.value("Masa").top()) / pt),
                 Skala(70, f) + 10);
        // and 11 columns of 150 units lie between January and December.
        QCOMPARE(qRound((word.value("Des").left() - word.value("Jan").left()) / pt),
                 11 * Skala(150, f));
    }

    // A cancelled dialog sends nothing to the printing system.
    void dialogCancelled() {
        startProgram();
        const QStringList before = allJobs();
        seams::hooks().printDialog = [this](QPrinter* p) {
            p->setPrinterName(Queue);
            chosenPrinter << "batal";
            return false;
        };
        clickMenu(Form1->mnCetakall);
        QCOMPARE(chosenPrinter, QStringList{"batal"});
        QCOMPARE(message, QStringList());
        QCOMPARE(errors, QStringList());
        QCOMPARE(allJobs(), before);
        QCOMPARE(readPageLog(cups->pageLog()).size(), qsizetype(jobsBefore));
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
