#pragma once
// Every message, error report and question the program can show, read from its sources (not
// listed by hand), each filled with the longest realistic content: a file name in a folder path
// of 200 characters, a name of 75 characters, the highest entry number.
//
// Where the texts are found in the program's sources (app/, ui/, data/, print/, text/):
// - messages: the first argument of seams::message(...), the sentence of display(hooks, ...),
//   the texts that reach a message through a value: constants named Msg..., the literals a
//   function returns as std::string("...") and the bodies of functions named ...Message /
//   ...message, the literals of std::runtime_error(...) (a message or the cause of a report);
// - error reports: the "what" of every guarded(...) and seams::reportError(...), with the
//   longest cause (a file of that folder path and the longest system reason);
// - questions: the Ya/Tidak windows (buildConfirmation, and the texts set into their labels)
//   and the overwrite question (seams::confirmOverwrite, seams::mayWrite).
// A part of a text built from a value (`+ name +`, `.arg(...)`) gets the longest content of
// its kind.
#include <QList>
#include <QString>
#include <QStringList>

struct ShownText {
    enum Kind { Message, Report, Question } kind;
    QString text;   // the message, the "what" of a report, or the question
    QString cause;  // a report's cause
    QString origin; // file:line in the sources
    // A question's window: "Form4", "Form5", "Form8", or "" for the overwrite question (whose
    // text is then the file name it asks about).
    QString window;
};

// The folder path of 200 characters and a file name in it.
QString longFolder();
QString longDataFile();
// A name of 75 characters.
QString longName();

// Scans the sources under `sourceDir`.
QList<ShownText> shownTexts(const QString& sourceDir);

// Shows `t` as the program shows it, through the seams (the windows must exist), and returns
// once it is answered.
void showText(const ShownText& t);
