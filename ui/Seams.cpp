#include "ui/Seams.h"

#include "ui/PrintRunner.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QUrl>

namespace seams {

Hooks& hooks() {
    static Hooks h;
    return h;
}

QWidget* messageOwner(QWidget* about) {
    if (about && about->window()->isVisible())
        return about->window();
    if (QWidget* active = QApplication::activeWindow())
        return active;
    QWidget* fallback = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || (w->windowFlags() & Qt::Popup) == Qt::Popup)
            continue;
        if (w->windowFlags() & Qt::WindowStaysOnTopHint)
            return w;
        if (!fallback)
            fallback = w;
    }
    return fallback;
}

void placeOnTop(QWidget* box, QWidget* about) {
    // The windows that stay on top would cover a box parented to the main window; the box
    // therefore stays on top itself, and belongs to the window it concerns so that the window
    // manager keeps it over that window. A disabled window would disable its box with it, so
    // such a window only lends its place.
    QWidget* parent = messageOwner(about);
    if (parent && parent->isEnabled()) {
        box->setParent(parent, box->windowFlags());
    } else if (parent) {
        box->adjustSize();
        box->move(parent->frameGeometry().center() - box->rect().center());
    }
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

namespace {
void messageBox(QMessageBox::Icon ikon, const QString& text, QWidget* about) {
    QMessageBox box(ikon, QApplication::applicationName(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // messages quote file names and stored texts
    box.setWindowModality(Qt::ApplicationModal);
    // A short sentence would make the box narrower than its caption (the title bar also holds
    // the icon and the window buttons).
    if (auto* label = box.findChild<QLabel*>("qt_msgbox_label"))
        label->setMinimumWidth(box.fontMetrics().horizontalAdvance(box.windowTitle()) + 140);
    placeOnTop(&box, about);
    box.exec();
}
} // namespace

void message(const QString& text, QWidget* about) {
    if (hooks().message)
        return hooks().message(text);
    messageBox(QMessageBox::Information, text, about);
}

void reportError(const QString& what, const QString& cause) {
    if (hooks().reportError)
        return hooks().reportError(what, cause);
    messageBox(QMessageBox::Critical, what + "\n\n" + cause, nullptr);
}

int runModal(QDialog* dialog) {
    if (hooks().runModal)
        return hooks().runModal(dialog);
    return dialog->exec();
}

QString chooseOpenFile(QWidget* parent, const QString& title, const QString& filter,
                       const QString& folder) {
    if (!folder.isEmpty() && hooks().chooseOpenFileIn)
        return hooks().chooseOpenFileIn(title, filter, folder);
    if (hooks().chooseOpenFile)
        return hooks().chooseOpenFile(title, filter);
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString chooseSaveFile(QWidget* parent, const QString& title, const QString& filter) {
    if (hooks().chooseSaveFile)
        return hooks().chooseSaveFile(title, filter);
    return QFileDialog::getSaveFileName(parent, title, QString(), filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

bool printDialog(QWidget* parent, QPrinter* printer) {
    if (hooks().printDialog)
        return hooks().printDialog(printer);
    QPrintDialog dialog(printer, parent);
    suggestPrintFile(dialog);
    return dialog.exec() == QDialog::Accepted;
}

void printPreviewDialog(QPrintPreviewDialog* dialog) {
    if (hooks().printPreviewDialog)
        return hooks().printPreviewDialog(dialog);
    dialog->exec();
}

bool openLink(const QUrl& url) {
    if (hooks().openLink)
        return hooks().openLink(url);
    return QDesktopServices::openUrl(url);
}

QDateTime now() {
    if (hooks().now)
        return hooks().now();
    return QDateTime::currentDateTime();
}

} // namespace seams
