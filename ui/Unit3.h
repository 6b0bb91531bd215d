#pragma once
#include <QWidget>

class QLabel;
class QPlainTextEdit;

// Information window "Donasi": a short text about the program, the usage instructions and the
// link label. It is shown without disabling the main window.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    QLabel* Label29;       // link label: AlamatTautan from its eighth character
    QPlainTextEdit* Memo1; // about the program, refilled at every showing
    QPlainTextEdit* Memo2; // usage instructions

    void FormCreate();
    void FormShow();

public slots:
    void Label29Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

extern TForm3* Form3;

// Opens AlamatTautan in the desktop's web browser; when none can be started a message says so
// and names the address. Both link labels (here and in the main window) use it.
void openLinkAddress();
// The caption of a link label: AlamatTautan without its first seven characters.
QString linkText();
// Gives `label` the look of a link label (yellow background, underlined text in a fixed
// dark blue, the hand cursor) with a font of `pixel` pixels.
void linkStyle(QLabel* label, int pixel);
