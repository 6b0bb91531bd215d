#include "MessageCatalogue.h"

#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit8.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>

QString longFolder() {
    // /home/<user>/Dokumen/... folders, 200 characters in all.
    QString path = "/home/pengguna.kantor.pajak";
    const QStringList parts = {"Dokumen",
                               "Klien Wajib Pajak",
                               "PT Temboraya Sejahtera Abadi",
                               "Surat Setoran Pajak",
                               "Tahun Pajak 2026",
                               "Arsip Bulanan",
                               "Desember"};
    for (int i = 0; path.size() < 200; ++i)
        path += "/" + parts[i % parts.size()];
    return path.left(200);
}

QString longDataFile() {
    return longFolder() + "/tanpajudul1.dssp";
}

QString longName() {
    const QString name =
        "PT Temboraya Sejahtera Abadi Makmur Sentosa Perkasa Jaya Indah Nusantara ";
    return (name + name).left(75);
}

namespace {

struct Source {
    QString file; // relative to the source folder
    QString text;
    int lineOf(qsizetype at) const { return text.left(at).count('\n') + 1; }
};

QList<Source> programSources(const QString& sourceDir) {
    QList<Source> out;
    for (const char* folder : {"app", "ui", "data", "print", "text"}) {
        QDirIterator it(sourceDir + "/" + folder, {"*.cpp", "*.h", "*.inc"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            out << Source{QDir(sourceDir).relativeFilePath(f.fileName()),
                          QString::fromUtf8(f.readAll())};
        }
    }
    return out;
}

// The text from `open` (just after an opening parenthesis) to its closing one, skipping
// string and character literals.
QString callArguments(const QString& s, qsizetype open) {
    int depth = 1;
    for (qsizetype i = open; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == '"' || c == '\'') {
            for (++i; i < s.size() && s[i] != c; ++i)
                if (s[i] == '\\')
                    ++i;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return s.mid(open, i - open);
        }
    }
    return {};
}

// The arguments split at the top-level commas.
QStringList splitArguments(const QString& args) {
    QStringList out;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QChar c = args[i];
        if (c == '"' || c == '\'') {
            for (++i; i < args.size() && args[i] != c; ++i)
                if (args[i] == '\\')
                    ++i;
        } else if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 0) {
            out << args.mid(start, i - start);
            start = i + 1;
        }
    }
    out << args.mid(start);
    return out;
}

QString unescape(const QString& literal) {
    QString out;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        if (literal[i] == '\\' && i + 1 < literal.size()) {
            const QChar n = literal[++i];
            out += n == 'n' ? QChar('\n') : n == 't' ? QChar('\t') : n;
        } else {
            out += literal[i];
        }
    }
    return out;
}

// The longest content of the value an expression stands for.
QString fillFor(const QString& expression) {
    static const QRegularExpression file(R"((?i)(nama|file|name|path|choice|fresh|folder|dssp))");
    static const QRegularExpression number(R"((\bno\b|\bNo\b|NoSSP|number|\bn\b|MaxNoSSP|year))");
    if (file.match(expression).hasMatch())
        return longDataFile();
    if (number.match(expression).hasMatch())
        return "65535";
    return longName();
}

// The text an expression builds: its literals joined, each value between them (`+ name +`) and
// each `%N` of an `.arg(...)` given its longest content. Empty when it holds no literal.
QString textOf(const QString& expression) {
    static const QRegularExpression literal(R"re("((?:[^"\\]|\\.)*)")re");
    static const QRegularExpression value(R"([A-Za-z_][A-Za-z_0-9]*)");
    static const QRegularExpression wrapper(
        R"(^(QString|QStringLiteral|fromUtf8|fromStdString|std|string|qs|tr|to_string|arg|c_str)$)");
    QString out;
    qsizetype last = 0;
    bool any = false;
    auto gap = [&](const QString& between) {
        // A value between two literals (or after the last one), other than a conversion.
        QRegularExpressionMatchIterator words = value.globalMatch(between);
        while (words.hasNext()) {
            const QString w = words.next().captured();
            if (!wrapper.match(w).hasMatch()) {
                out += fillFor(between);
                return;
            }
        }
    };
    QRegularExpressionMatchIterator it = literal.globalMatch(expression);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString between = expression.mid(last, m.capturedStart() - last);
        if (any && !between.contains(".arg("))
            gap(between);
        out += unescape(m.captured(1));
        any = true;
        last = m.capturedEnd();
    }
    if (!any)
        return {};
    const QString rest = expression.mid(last);
    if (rest.contains(".arg(")) {
        const QStringList args = splitArguments(callArguments(rest, rest.indexOf(".arg(") + 5));
        for (int k = 0; k < args.size(); ++k)
            out.replace("%" + QString::number(k + 1), fillFor(args[k]));
    } else {
        gap(rest);
    }
    // An .arg() that came between the literals (QString("..").arg(x) + "..").
    for (int k = 1; k <= 9; ++k)
        out.replace("%" + QString::number(k), longName());
    return out;
}

// Every call `name(` in the sources, with its arguments and where it is.
struct Call {
    QStringList args;
    QString origin;
};

QList<Call> callsOf(const QList<Source>& sources, const QString& pattern) {
    QList<Call> out;
    const QRegularExpression re(pattern);
    for (const Source& s : sources) {
        QRegularExpressionMatchIterator it = re.globalMatch(s.text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QString args = callArguments(s.text, m.capturedEnd());
            if (!args.isNull())
                out << Call{splitArguments(args),
                            s.file + ":" + QString::number(s.lineOf(m.capturedStart()))};
        }
    }
    return out;
}

} // namespace

QList<ShownText> shownTexts(const QString& sourceDir) {
    const QList<Source> sources = programSources(sourceDir);
    QList<ShownText> out;
    QStringList seen;
    auto add = [&](ShownText::Kind kind, const QString& text, const QString& cause,
                   const QString& origin, const QString& window = {}) {
        const QString key = QString::number(kind) + text + "|" + cause + "|" + window;
        if (text.trimmed().isEmpty() || seen.contains(key))
            return;
        seen << key;
        out << ShownText{kind, text, cause, origin, window};
    };
    static const QRegularExpression unit(R"(^ui/Unit(\d+)\.cpp)");
    auto windowOf = [](const QString& origin) {
        const QRegularExpressionMatch m = unit.match(origin);
        return m.hasMatch() ? "Form" + m.captured(1) : QString();
    };

    // The longest reason a failed file operation is reported with.
    QString reason;
    static const QRegularExpression wording(R"re(\{E[A-Z]+,\s*"((?:[^"\\]|\\.)*)"\})re");
    for (const Source& s : sources) {
        QRegularExpressionMatchIterator it = wording.globalMatch(s.text);
        while (it.hasNext()) {
            const QString r = unescape(it.next().captured(1));
            if (r.size() > reason.size())
                reason = r;
        }
    }
    const QString fileCause = "File " + longDataFile() + ": " + reason;

    // Messages given directly.
    for (const Call& c : callsOf(sources, R"(\bseams::message\()"))
        add(ShownText::Message, textOf(c.args.value(0)), {}, c.origin);
    for (const Call& c : callsOf(sources, R"(\bdisplay\(\s*hooks\s*,)"))
        add(ShownText::Message, textOf(c.args.value(0)), {}, c.origin);
    // Texts that reach a message through a value.
    static const QRegularExpression constant(R"(\bMsg\w+\s*=\s*("(?:[^"\\]|\\.)*"))");
    static const QRegularExpression returned(R"(return\s+std::string\(("(?:[^"\\]|\\.)*")\))");
    for (const Source& s : sources) {
        for (const QRegularExpression* re : {&constant, &returned}) {
            QRegularExpressionMatchIterator it = re->globalMatch(s.text);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                add(ShownText::Message, textOf(m.captured(1)), {},
                    s.file + ":" + QString::number(s.lineOf(m.capturedStart())));
            }
        }
    }
    static const QRegularExpression messageFunction(
        R"(std::string\s+(?:\w+::)?\w*[mM]essage\([^)]*\)\s*(?:const\s*)?\{\s*return\s)");
    for (const Source& s : sources) {
        QRegularExpressionMatchIterator it = messageFunction.globalMatch(s.text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const qsizetype end = s.text.indexOf(';', m.capturedEnd());
            add(ShownText::Message, textOf(s.text.mid(m.capturedEnd(), end - m.capturedEnd())), {},
                s.file + ":" + QString::number(s.lineOf(m.capturedStart())));
        }
    }
    for (const Call& c : callsOf(sources, R"(\bstd::runtime_error\()")) {
        const QString t = textOf(c.args.value(0));
        add(ShownText::Message, t, {}, c.origin);
        add(ShownText::Report, "Menyimpan SSP gagal.", t, c.origin);
    }

    // Error reports.
    for (const Call& c : callsOf(sources, R"(\bguarded\()")) {
        const QString what = textOf(c.args.value(0));
        if (!what.isEmpty())
            add(ShownText::Report, what + " gagal.", fileCause, c.origin);
    }
    for (const Call& c : callsOf(sources, R"(\bseams::reportError\()")) {
        const QString what = textOf(c.args.value(0));
        if (!what.isEmpty())
            add(ShownText::Report, what, fileCause, c.origin);
    }

    // Questions.
    for (const Call& c : callsOf(sources, R"(\bbuildConfirmation\()"))
        if (c.args.size() > 2)
            add(ShownText::Question, textOf(c.args[2]), {}, c.origin, windowOf(c.origin));
    static const QRegularExpression questionLabel(R"(\b(Form[458])->Label\d*->setText\()");
    for (const Source& s : sources) {
        QRegularExpressionMatchIterator it = questionLabel.globalMatch(s.text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            add(ShownText::Question, textOf(callArguments(s.text, m.capturedEnd())), {},
                s.file + ":" + QString::number(s.lineOf(m.capturedStart())), m.captured(1));
        }
    }
    for (const Call& c : callsOf(sources, R"(\bseams::confirmOverwrite\(|\bseams::mayWrite\()"))
        add(ShownText::Question, longDataFile(), {}, c.origin);
    return out;
}

void showText(const ShownText& t) {
    switch (t.kind) {
    case ShownText::Message:
        seams::message(t.text, Form1);
        break;
    case ShownText::Report:
        seams::reportError(t.text, t.cause);
        break;
    case ShownText::Question:
        if (t.window == "Form4") {
            Form4->Label1->setText(t.text);
            seams::runModal(Form4);
        } else if (t.window == "Form5") {
            Form5->Label1->setText(t.text);
            seams::runModal(Form5);
        } else if (t.window == "Form8") {
            Form8->Label2->setText(t.text);
            seams::runModal(Form8);
        } else {
            seams::confirmOverwrite(t.text, Form1);
        }
        break;
    }
}
