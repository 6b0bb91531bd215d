#include "Stage.h"

#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Unit9.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

void Stage::setUpStage() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir::setCurrent(dir->path()));
    message.clear();
    errors.clear();
    question.clear();
    answer = "Ya";
    chosenFile.clear();
    filterText.clear();
    link.clear();
    now = startTime();
    auto& h = seams::hooks();
    h = {};
    h.message = [this](const QString& t) { message << t; };
    h.reportError = [this](const QString& a, const QString& s) { errors << a + " | " + s; };
    h.now = [this] { return now; };
    h.chooseOpenFile = [this](const QString&, const QString& s) {
        filterText << s;
        return chosenFile;
    };
    h.chooseSaveFile = [this](const QString&, const QString& s) {
        filterText << s;
        return chosenFile;
    };
    h.openLink = [this](const QUrl& u) {
        link << u;
        return false; // as if no browser could be started
    };
    h.runModal = [this](QDialog* d) {
        d->setResult(0);
        d->show();
        for (QLabel* l : d->findChildren<QLabel*>())
            question << l->text();
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == answer) {
                QTest::mouseClick(b, Qt::LeftButton);
                break;
            }
        return d->result();
    };
}

void Stage::tearDownStage() {
    destroyWindows();
    seams::hooks() = {};
    QDir::setCurrent(QDir::tempPath());
    dir.reset();
}

void Stage::begin() {
    createWindows();
    Form1->show();
}

void Stage::startReady() {
    begin();
    QVERIFY(Form9->isVisible());
    Form9->close();
    QVERIFY(Form1->isEnabled());
}
