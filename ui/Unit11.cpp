#include "ui/Unit11.h"

#include "print/SSPPage.h"
#include "text/Text.h"
#include "ui/ErrorReport.h"
#include "ui/MainWindowLock.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Widgets.h"
#include "ui/WindowKeys.h"

#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>

TForm11* Form11 = nullptr;

TForm11::TForm11(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    mainwindow::enableWhenClosed(this); // FormClose
    setObjectName("Form11");
    setWindowTitle(QString());
    setFixedSize(640, 369);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0)); // clMoneyGreen
    pal.setColor(QPalette::WindowText, Qt::black); // readable on a dark desktop theme too
    setPalette(pal);
    setAutoFillBackground(true);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(16, 16, 609, 184);
    // A narrow face keeps each line of the help text on one line of the memo at 16 pixels.
    setPixelFont(Memo1, 16);
    QFont memoFont = Memo1->font();
    memoFont.setFamilies({"Liberation Sans", "Arial", memoFont.family()});
    Memo1->setFont(memoFont);
    Memo1->setReadOnly(true);
    Memo1->setPlainText(
        "Untuk printer laser yang sudah di isi ulang tonernya kadang-kadang garis tidak bisa \n"
        "tercetak karena kwalitas serbuk toner atau drumnya yang sudah tidak prima. Untuk \n"
        "itu diperlukan pengaturan ketebalan garis sehingga terlihat pada saat dicetak.\n"
        "\n"
        "Garis paling tipis 0 dan paling tebal 10, silahkan sesuaikan dengan kondisi printer \n"
        "anda. \n"
        "\n"
        "Semoga Bermanfaat");

    Label9 = new QLabel("Tebal Garis", this);
    Label9->setObjectName("Label9");
    setPixelFont(Label9, 16);
    Label9->move(16, 224);
    Label9->adjustSize();

    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName("ComboBox2");
    setPixelFont(ComboBox2, 16);
    ComboBox2->setGeometry(136, 224, 98, ComboBox2->sizeHint().height());
    for (int i = 0; i <= 10; ++i)
        ComboBox2->addItem(QString::number(i));
    ComboBox2->setCurrentIndex(-1);

    Button1 = new QPushButton("Simpan", this);
    Button1->setObjectName("Button1");
    setPixelFont(Button1, 21);
    Button1->setGeometry(256, 224, 128, 32);
    connect(Button1, &QPushButton::clicked, this, &TForm11::Button1Click);
    closeOnEscape(this);
}

void TForm11::setChoices(const QString& text) {
    ComboBox2->setCurrentIndex(ComboBox2->findText(text));
}

void TForm11::applySetting(const ThicknessSetting& setting) {
    TebalGaris = setting.TebalGaris;
    if (setting.found)
        setChoices(QString::fromStdString(setting.selectorText));
}

void TForm11::Button1Click() {
    guarded("Menyimpan tebal garis", [this] {
        const std::string text = ComboBox2->currentText().toStdString();
        try {
            StrToInt(text);
        } catch (const ConvertError&) {
            seams::message("Masukkan bilangan bulat dari 0 sd 255");
            return;
        }
        TebalGaris = storeThickness(text);
        seams::message("Data Sudah di Simpan");
    });
}

void TForm11::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    centreOnScreen(this);
    showWholeHelp();
}

void TForm11::showWholeHelp() {
    // The help text wraps into more lines than its designed 184 pixels hold at some fonts;
    // the memo then grows, a line at a time, until its last line ("Semoga Bermanfaat") shows,
    // and the row of controls moves down with it.
    const int designHeight = 184, limit = height() - 16 - 24 - Button1->height() - 16;
    int height = designHeight;
    Memo1->resize(Memo1->width(), height);
    const int lines = Memo1->fontMetrics().lineSpacing();
    while (Memo1->verticalScrollBar()->maximum() > 0 && height + lines <= limit) {
        height += lines;
        Memo1->resize(Memo1->width(), height);
    }
    const int y = Memo1->y() + height + 24; // 224 at the designed height
    Label9->move(Label9->x(), y);
    ComboBox2->move(ComboBox2->x(), y);
    Button1->move(Button1->x(), y);
}
