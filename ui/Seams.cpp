#include "ui/Seams.h"

#include "ui/PrintRunner.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpacerItem>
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
// Lets a message box grow with its text: QMessageBox sizes itself to its text when it is shown
// (wrapping a long text, and breaking a long file name anywhere, within the screen's width), as
// long as nothing fixes its label's width. The box is kept at least as wide as its caption
// (the title bar also holds the icon and the window buttons) by an empty row of that width
// under the text, which leaves the label free to wrap.
void fitToText(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText); // messages quote file names and stored texts
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int captionWidth = box.fontMetrics().horizontalAdvance(box.windowTitle()) + 140;
    grid->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

void messageBox(QMessageBox::Icon ikon, const QString& text, QWidget* about) {
    QMessageBox box(ikon, QApplication::applicationName(), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    fitToText(box);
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

bool confirmOverwrite(const QString& fileName, QWidget* about) {
    // The file dialog's own question, in Indonesian; "Tidak" is the default button, so that
    // Enter or Esc never replaces a file.
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(),
                    QString("%1 sudah ada.\nApakah akan ditimpa?").arg(fileName));
    box.setObjectName("KonfirmasiTimpa");
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton* yes = box.addButton("Ya", QMessageBox::YesRole);
    QPushButton* no = box.addButton("Tidak", QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    fitToText(box);
    placeOnTop(&box, about);
    runModal(&box);
    return box.clickedButton() == yes;
}

bool mayWrite(const QString& fileName, QWidget* about) {
    return !QFileInfo::exists(fileName) || confirmOverwrite(fileName, about);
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
    bool chosen = false;
    if (hooks().printDialog) {
        chosen = hooks().printDialog(printer);
    } else {
        QPrintDialog dialog(printer, parent);
        suggestPrintFile(dialog);
        chosen = dialog.exec() == QDialog::Accepted;
    }
    // A PDF file of that name is replaced only when the user says so.
    const bool toFile =
        printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty();
    return chosen && (!toFile || mayWrite(printer->outputFileName(), parent));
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
