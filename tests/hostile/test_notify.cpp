// The application's last net: an exception that escapes an event handler reaches the central
// error report, and the program goes on handling events.
#include "app/Application.h"
#include "data/FileError.h"
#include "ui/Seams.h"

#include <QEvent>
#include <QtTest>
#include <stdexcept>

namespace {
// An object whose handling of a user event throws what it is told to.
class Thrower : public QObject {
public:
    int kind = 0; // 0: std::runtime_error, 1: FileError, 2: an int
    int handled = 0;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++handled;
        if (kind == 0)
            throw std::runtime_error("uji gagal");
        if (kind == 1)
            throw FileError("a.dssp", "No space left on device");
        throw 7;
    }
};
} // namespace

class TestNotify : public QObject {
    Q_OBJECT
    QStringList errors;

private slots:
    void init() {
        errors.clear();
        seams::hooks().reportError = [this](const QString& a, const QString& s) {
            errors << a + " | " + s;
        };
    }
    void cleanup() { seams::hooks() = {}; }

    void exceptionFromEvent_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("report");
        QTest::newRow("runtime_error") << 0 << "Perintah gagal. | uji gagal";
        QTest::newRow("FileError")
            << 1 << "Perintah gagal. | File a.dssp: Disk penuh"; // the system's words in Indonesian
        QTest::newRow("lainnya") << 2 << "Perintah gagal. | Kesalahan yang tidak dikenal.";
    }
    void exceptionFromEvent() {
        QFETCH(int, kind);
        QFETCH(QString, report);
        Thrower p;
        p.kind = kind;
        QCoreApplication::postEvent(&p, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&p, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        // Both events were handled: the first exception did not end the event loop.
        QCOMPARE(p.handled, 2);
        QCOMPARE(errors, (QStringList{report, report}));
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    TestNotify t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_notify.moc"
