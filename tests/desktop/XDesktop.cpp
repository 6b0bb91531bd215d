#include "XDesktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace desktop {
namespace {
pid_t xvfb = 0;
pid_t wm = 0;

// Starts `argv` as a child; file descriptors stay open for it (Xvfb writes its display number
// into the pipe given on its command line).
pid_t spawn(const std::vector<std::string>& argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        // Quiet children.
        if (FILE* null = std::fopen("/dev/null", "w")) {
            dup2(fileno(null), STDOUT_FILENO);
            dup2(fileno(null), STDERR_FILENO);
        }
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(5000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

void end(pid_t& pid) {
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    pid = 0;
}
} // namespace

bool start(const char* size) {
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    xvfb = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", size, "-nolisten",
                  "tcp", "-noreset"});
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        end(xvfb);
        return false;
    }
    const std::string display = ":" + number;
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("QT_QPA_PLATFORMTHEME");
    wm = spawn({"openbox", "--sm-disable"});
    // openbox announces itself on the root window once it manages the screen.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        if (run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"))
            return true;
        usleep(50000);
    }
    std::fprintf(stderr, "openbox did not start on %s\n", display.c_str());
    stop();
    return false;
}

void stop() {
    end(wm);
    end(xvfb);
}

static QList<unsigned long> ids(const QString& text) {
    QList<unsigned long> out;
    const int hash = text.indexOf('#');
    if (hash < 0)
        return out;
    for (const QString& part : text.mid(hash + 1).split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const unsigned long id = part.trimmed().toULong(&ok, 16);
        if (ok)
            out << id;
    }
    return out;
}

QList<unsigned long> stacking() {
    return ids(run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}));
}

unsigned long activeWindow() {
    const QList<unsigned long> list = ids(run("xprop", {"-root", "_NET_ACTIVE_WINDOW"}));
    return list.isEmpty() ? 0 : list.first();
}

QString property(unsigned long id, const QString& name) {
    const QString out = run("xprop", {"-id", QString::number(id), name}).trimmed();
    return out.contains("not found") || out.contains("no such atom") ? QString() : out;
}

bool xdotool(const QStringList& args) {
    QProcess p;
    p.start("xdotool", args);
    return p.waitForFinished(5000) && p.exitCode() == 0;
}

void click(QPoint global, int button) {
    xdotool({"mousemove", "--sync", QString::number(global.x()), QString::number(global.y())});
    QTest::qWait(50);
    xdotool({"click", QString::number(button)});
    QTest::qWait(150);
}

void keys(const QStringList& names) {
    for (const QString& k : names) {
        xdotool({"key", k});
        QTest::qWait(60);
    }
    QTest::qWait(100);
}

bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

bool waitActive(QWidget* w, int ms) {
    return waitFor(
        [w] {
            return w->isVisible() && activeWindow() == w->window()->winId() &&
                   QApplication::activeWindow() == w->window();
        },
        ms);
}

QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 45));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(60, 60, 60));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
    p.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    return p;
}

bool above(QWidget* top, QWidget* below) {
    const QList<unsigned long> s = stacking();
    const qsizetype a = s.indexOf(top->window()->winId());
    const qsizetype b = s.indexOf(below->window()->winId());
    return a >= 0 && b >= 0 && a > b;
}

struct OnModal::State {
    std::function<void(QWidget*)> check;
    QTimer timer;
    QElapsedTimer since;
    QWidget* seen = nullptr;
    QWidget* done = nullptr;
    int count = 0;
    bool busy = false;
};

OnModal::OnModal(std::function<void(QWidget*)> check) : state_(new State) {
    state_->check = std::move(check);
    state_->timer.setInterval(30);
    QObject::connect(&state_->timer, &QTimer::timeout, [s = state_] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible() || m == s->done || s->busy)
            return;
        if (m != s->seen) {
            s->seen = m;
            s->since.start();
        }
        // Give the window manager time to map, stack and activate the window.
        const bool active = activeWindow() == m->winId() && QApplication::activeWindow() == m;
        if (!active && s->since.elapsed() < 5000)
            return;
        s->busy = true;
        s->done = m;
        ++s->count;
        QTest::qWait(100);
        s->check(m);
        s->busy = false;
    });
    state_->timer.start();
}

OnModal::~OnModal() {
    delete state_;
}

int OnModal::count() const {
    return state_->count;
}

} // namespace desktop
