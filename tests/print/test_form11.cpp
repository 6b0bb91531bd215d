// The line-thickness window, driven on the offscreen platform in a folder of its own.
#include "FileBytes.h"
#include "WindowTestMain.h"

#include "print/SSPPage.h"
#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Unit11.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestForm11 : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir;
    QString previousDir;
    QStringList message;

    QByteArray kset() {
        QFile f("Setor.kset");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        seams::hooks().message = [this](const QString& s) { message << s; };
        seams::hooks().reportError = [this](const QString& a, const QString& b) {
            message << "GALAT " + a + ": " + b;
        };
    }
    void init() {
        QFile::remove("Setor.kset");
        message.clear();
        TebalGaris = 0;
        createWindows();
    }
    void cleanup() { destroyWindows(); }
    void cleanupTestCase() {
        seams::hooks() = {};
        QDir::setCurrent(previousDir);
    }

    void layoutAndHelpText() {
        QCOMPARE(Form11->size(), QSize(640, 369));
        // The help names the selector's range: the two must not drift apart.
        const QString helpText = Form11->Memo1->toPlainText();
        QVERIFY2(helpText.contains(
                     QString("Garis paling tipis %1 dan paling tebal %2")
                         .arg(Form11->ComboBox2->itemText(0),
                              Form11->ComboBox2->itemText(Form11->ComboBox2->count() - 1))),
                 qPrintable(helpText));
        QVERIFY(Form11->Memo1->isReadOnly());
        QCOMPARE(Form11->ComboBox2->count(), 11);
        QCOMPARE(Form11->ComboBox2->itemText(0), QString("0"));
        QCOMPARE(Form11->ComboBox2->itemText(10), QString("10"));
        QVERIFY(!Form11->ComboBox2->isEditable());
        QCOMPARE(Form11->ComboBox2->currentIndex(), -1);
        QCOMPARE(Form11->Button1->text(), QString("Simpan"));
    }

    void saveWithoutChoiceStoresNothing() {
        Form11->show();
        QTest::mouseClick(Form11->Button1, Qt::LeftButton);
        QCOMPARE(message, QStringList{"Masukkan bilangan bulat dari 0 sd 255"});
        QVERIFY(!QFile::exists("Setor.kset"));
        QCOMPARE(int(TebalGaris), 0);
    }

    void saveStoresTheSettingsRecordOnce() {
        QFile f("Setor.kset");
        QVERIFY(f.open(QIODevice::WriteOnly)); // an empty file, as start-up leaves it
        f.close();
        Form11->show();
        Form11->ComboBox2->setFocus();
        QTest::keyClick(Form11->ComboBox2, Qt::Key_End); // the last item, "10"
        QCOMPARE(Form11->ComboBox2->currentText(), QString("10"));
        QTest::mouseClick(Form11->Button1, Qt::LeftButton);
        QCOMPARE(message, QStringList{"Data Sudah di Simpan"});
        QCOMPARE(int(TebalGaris), 10);
        QByteArray b = kset();
        QCOMPARE(b.size(), filebytes::CodeRecord);
        QCOMPARE(int(b[0]), 9);
        QCOMPARE(filebytes::textAt(b, filebytes::KsetSetor), std::string("10"));

        QTest::keyClick(Form11->ComboBox2, Qt::Key_Home); // "0"
        QTest::mouseClick(Form11->Button1, Qt::LeftButton);
        QCOMPARE(int(TebalGaris), 0);
        b = kset();
        QCOMPARE(b.size(), filebytes::CodeRecord); // the same record rewritten
        QCOMPARE(filebytes::textAt(b, filebytes::KsetSetor), std::string("0"));
        QVERIFY(Form11->isVisible()); // the window stays open
    }

    void startUpSettingGoesToSelectorAndTebalGaris() {
        Form11->applySetting(ThicknessSetting{true, "7", 7});
        QCOMPARE(Form11->ComboBox2->currentText(), QString("7"));
        QCOMPARE(int(TebalGaris), 7);
        TebalGaris = 0;
        Form11->ComboBox2->setCurrentIndex(-1);
        Form11->applySetting(ThicknessSetting{});
        QCOMPARE(Form11->ComboBox2->currentIndex(), -1);
        QCOMPARE(int(TebalGaris), 0);
    }

    void mainWindowDisabledWhileShown() {
        QVERIFY(Form1->isEnabled());
        Form1->MenuItem5Click(); // "Pengaturan tebal garis pada cetakan"
        QVERIFY(Form11->isVisible());
        QVERIFY(!Form1->isEnabled());
        Form11->close();
        QVERIFY(Form1->isEnabled());
        Form1->MenuItem5Click();
        QVERIFY(!Form1->isEnabled());
        Form11->showMinimized(); // minimising is not closing
        QVERIFY(!Form1->isEnabled());
        Form11->hide();
        QVERIFY(Form1->isEnabled());
    }
};

int main(int argc, char** argv) {
    return runWindowTest<TestForm11>(argc, argv);
}

#include "test_form11.moc"
