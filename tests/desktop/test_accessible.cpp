// What a screen reader reads of the windows over the accessibility bus (AT-SPI): every input
// field, button, list and month mark has a name from its visible label, and the month marks
// say whether they are marked. The objects are read by python3-pyatspi, as an assistive tool
// reads them, from a session bus of the test's own (dbus-run-session).
#include "DesktopStage.h"
#include "FileBytes.h"
#include "XDesktop.h"

#include "text/Text.h"
#include "ui/Forms.h"
#include "ui/Unit1.h"
#include "ui/Unit11.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit9.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <map>
#include <set>

using namespace desktop;

namespace {

// Set in the copy of this program that runs on its own session bus.
const char* const OnBus = "SSP_TEST_ACCESSIBILITY_BUS";

struct Object {
    QString window, role, name;
    bool showing, checkable, checked;
};

// Every object of the program's windows as the accessibility bus gives it.
QList<Object> readBus(QString* failure) {
    QProcess p;
    // The Debian python, which has python3-pyatspi (not one a user put first on PATH).
    p.start("/usr/bin/python3", {SSP_ACCESSIBLE_OBJECTS, QApplication::applicationName()});
    // The program answers the reader's questions from its event loop.
    if (!waitFor([&] { return p.state() == QProcess::NotRunning; }, 60000)) {
        p.kill();
        p.waitForFinished();
        *failure = "the reader did not finish";
        return {};
    }
    if (p.exitCode() != 0)
        *failure = QString::fromUtf8(p.readAllStandardError());
    QList<Object> objects;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (!o.isEmpty())
            objects.append({o["window"].toString(), o["role"].toString(), o["name"].toString(),
                            o["showing"].toBool(), o["checkable"].toBool(), o["checked"].toBool()});
    }
    return objects;
}

// The roles a person fills in, presses or chooses from.
const std::set<QString> controlRoles = {
    "push button", "toggle button", "check box", "radio button", "text",
    "combo box",   "spin button",   "table",     "list",         "tree table"};

} // namespace

class Accessible : public DesktopStage {};

TEST_F(Accessible, EveryFieldButtonListAndMonthMarkIsNamedAfterItsLabel) {
    if (qEnvironmentVariableIsEmpty(OnBus)) {
        // This copy has no accessibility bus: run the case in a copy of the program on a
        // session bus of its own, with the toolkit's accessibility on.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(OnBus, "1");
        env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        env.remove("DISPLAY");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(
            "dbus-run-session",
            {"--", QCoreApplication::applicationFilePath(),
             "--gtest_filter=Accessible.EveryFieldButtonListAndMonthMarkIsNamedAfterItsLabel"});
        ASSERT_TRUE(child.waitForStarted(10000)) << "dbus-run-session is missing";
        ASSERT_TRUE(child.waitForFinished(110000));
        const QString out = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
        return;
    }
    startReadyOn({filebytes::taxpayerName("012345678901234")});
    Form1->MonthClick(3); // March marked beside February, which the start-up marks
    ASSERT_EQ(Form1->Button6->text(), "X");
    for (QWidget* w : std::initializer_list<QWidget*>{Form2, Form3, Form6, Form7, Form9, Form11})
        w->show();
    ASSERT_TRUE(waitFor([] { return Form11->isVisible(); }));

    QString failure;
    const QList<Object> objects = readBus(&failure);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    ASSERT_GT(objects.size(), 50);

    // No control without a name.
    QStringList unnamed;
    std::map<QString, std::set<QString>> names; // window: the names of its controls
    for (const Object& o : objects) {
        if (!o.showing || !controlRoles.count(o.role))
            continue;
        if (o.name.trimmed().isEmpty() || o.name == "X" || o.name == "...")
            unnamed << o.window + ": " + o.role + " \"" + o.name + "\"";
        names[o.window].insert(o.name);
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join("\n").toStdString();

    // The names are the labels a person sees beside the fields.
    const std::map<QWidget*, QStringList> expected = {
        {Form1,
         {"Kode Akun Pajak", "Kode Jenis Setoran", "Uraian Pembayaran 1", "Uraian Pembayaran 2",
          "Uraian Pembayaran 3", "Tahun", "Nomor Ketetapan", "Jumlah Pembayaran", "Tanggal",
          "Tanda Tangan", "No/SSP Baru", "Simpan  SSP", "Daftar SSP", "Daftar Kode Pajak"}},
        {Form2,
         {"NPWP", "Nama WP", "Alamat 1", "Alamat 2", "NOP", "Alamat OP 1", "Alamat OP 2", "Kota",
          "Nama Tanda tangan", "Simpan", "Tambah", "Daftar Tanda Tangan"}},
        {Form6, {"Dari Tahun", "Kode Akun Pajak", "Kode Jenis Setoran", "Bulan", "Total"}},
        {Form7,
         {"Kode Akun Pajak", "Kode Jenis Setoran", "Uraian Pembayaran 1", "Tambah Kode Umum",
          "Daftar Kode Pajak"}},
        {Form9, {"Sejarah File", "Buka File", "Baru"}},
        {Form11, {"Tebal Garis", "Simpan"}},
    };
    for (const auto& [window, wanted] : expected) {
        const QString title = window->windowTitle();
        SCOPED_TRACE(title.toStdString());
        QStringList shown;
        for (const QString& n : names[title])
            shown << n;
        for (const QString& n : wanted)
            EXPECT_TRUE(names[title].count(n)) << "no control named \"" << n.toStdString()
                                               << "\" among " << shown.join(", ").toStdString();
    }

    // The twelve month marks: check boxes named after their month, checked while marked.
    std::map<QString, bool> months;
    for (const Object& o : objects)
        if (o.window == Form1->windowTitle() && o.role == "check box") {
            months[o.name] = o.checked;
        }
    ASSERT_EQ(months.size(), 12u);
    for (int m = 1; m <= 12; ++m) {
        const QString month = QString::fromStdString(NamaBulan(m));
        ASSERT_TRUE(months.count(month)) << month.toStdString();
        EXPECT_EQ(months[month], m == 2 || m == 3) << month.toStdString();
    }
}
