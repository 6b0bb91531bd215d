// The windows at 200 % scaling: a 1920 x 1080 screen with QT_SCALE_FACTOR=2 (960 x 540 logical
// pixels). Every window opens on the screen, is drawn at twice the pixels, and every control
// lies inside its window with room for its text. With SSP_TANGKAP_LAYAR=FOLDER each window is
// also saved there as a PNG picture.
#include "Stage.h"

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

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class TestScaling : public QObject, public Stage {
    Q_OBJECT

    // Every shown control of `w` lies inside it, and labels and buttons are wide and tall
    // enough for their text.
    static void checkWindow(QWidget* w) {
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(w->devicePixelRatioF(), 2.0);
        const QRect screen = w->screen()->availableGeometry();
        QVERIFY2(screen.contains(w->geometry()), qPrintable(QString("%1 di luar layar: %2,%3 %4x%5")
                                                                .arg(w->objectName())
                                                                .arg(w->x())
                                                                .arg(w->y())
                                                                .arg(w->width())
                                                                .arg(w->height())));
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w) || c->isWindow())
                continue;
            bool scrolled = false; // inside a scrolled area, where parts may lie out of view
            for (QWidget* p = c->parentWidget(); p && p != w; p = p->parentWidget())
                scrolled = scrolled || qobject_cast<QAbstractScrollArea*>(p);
            const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
            if (!scrolled)
                QVERIFY2(
                    w->rect().contains(r),
                    qPrintable(
                        QString("%1/%2 keluar jendela").arg(w->objectName(), c->objectName())));
            auto* b = qobject_cast<QPushButton*>(c);
            auto* l = qobject_cast<QLabel*>(c);
            if ((b && !b->text().isEmpty()) || (l && !l->text().isEmpty() && !l->wordWrap())) {
                // A button needs its text and a little room at each side; a label its size hint.
                const QSize needed = b ? QSize(b->fontMetrics().horizontalAdvance(b->text()) + 6,
                                               b->fontMetrics().height() + 2)
                                       : c->minimumSizeHint();
                QVERIFY2(needed.width() <= c->width() + 2 && needed.height() <= c->height() + 2,
                         qPrintable(QString("%1/%2 terlalu kecil untuk tulisannya: %3x%4 < %5x%6")
                                        .arg(w->objectName(), c->objectName())
                                        .arg(c->width())
                                        .arg(c->height())
                                        .arg(needed.width())
                                        .arg(needed.height())));
            }
        }
        const QString folder = qEnvironmentVariable("SSP_TANGKAP_LAYAR");
        if (!folder.isEmpty())
            w->grab().save(QDir(folder).filePath(w->objectName() + ".png"));
    }

private slots:
    void init() {
        setUpStage();
        seams::hooks().runModal = [](QDialog* d) {
            d->show();
            checkWindow(d);
            d->hide();
            return int(QDialog::Rejected);
        };
    }
    void cleanup() { tearDownStage(); }

    void scaledScreen() {
        QScreen* s = QGuiApplication::primaryScreen();
        QCOMPARE(s->devicePixelRatio(), 2.0);
        QCOMPARE(s->geometry().size(), QSize(960, 540));
    }

    void allWindows() {
        createWindows();
        Form1->show();
        checkWindow(Form9); // shown at start-up
        Form9->close();
        checkWindow(Form1);
        QVERIFY(Form1->height() <= 540);

        Form1->mnDataWP->trigger();
        checkWindow(Form2);
        Form2->close();
        Form1->MenuItem1->trigger();
        checkWindow(Form3);
        Form3->close();
        Form1->mnLap->trigger();
        checkWindow(Form6);
        Form6->close();
        Form1->Button19->click();
        checkWindow(Form7);
        Form7->close();
        Form1->MenuItem5->trigger();
        checkWindow(Form11);
        Form11->close();
        for (QDialog* d : {static_cast<QDialog*>(Form4), static_cast<QDialog*>(Form5),
                           static_cast<QDialog*>(Form8)})
            seams::runModal(d);
        QVERIFY(Form1->isEnabled());
    }
};

int main(int argc, char** argv) {
    // A 1920 x 1080 screen at 200 %, set before the application starts.
    QTemporaryDir configuration;
    const QString json = configuration.filePath("layar.json");
    QFile f(json);
    if (!f.open(QIODevice::WriteOnly))
        return 2;
    f.write(R"({"screens": [{"name": "Layar", "x": 0, "y": 0, "width": 1920, "height": 1080,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + json).toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestScaling t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_scaling.moc"
