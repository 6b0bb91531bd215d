#include "DesktopStage.h"

#include "FileBytes.h"
#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Unit6.h"
#include "ui/Unit9.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>

void DesktopStage::SetUp() {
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

void DesktopStage::TearDown() {
    destroyWindows();
    seams::hooks() = {};
    QDir::setCurrent(QDir::tempPath());
    dir.reset();
}

void DesktopStage::start() {
    createWindows();
    Form1->show();
    ASSERT_TRUE(desktop::waitActive(Form9));
}

void DesktopStage::startReady() {
    start();
    Form9->close();
    Form1->activateWindow();
    ASSERT_TRUE(desktop::waitActive(Form1));
}

void DesktopStage::startReadyOn(const QList<QByteArray>& records) {
    QByteArray contents;
    for (const QByteArray& r : records)
        contents += r;
    filebytes::write(path("tanpajudul1.dssp"), contents);
    startReady();
}

void DesktopStage::openFullReport() {
    Form1->mnLapClick();
    ASSERT_TRUE(desktop::waitActive(Form6));
    Form6->ComboBox1->setEditText("2014");
    Form6->ComboBox2->setEditText("2014");
    Form6->ComboBox3->setEditText("Semua");
    Form6->ComboBox4->setEditText("Semua");
    desktop::click(Form6->Button1->mapToGlobal(Form6->Button1->rect().center()));
}

void DesktopStage::realMessages() {
    seams::hooks().message = nullptr;
}
