// Program entry: title, the ten windows, the event loop.
#include "app/Aplikasi.h"
#include "ui/Forms.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
    Aplikasi app(argc, argv);
    QApplication::setApplicationName("Temboraya SSP 4.5");
    // The program ends when the main window closes, even while other windows are shown.
    QApplication::setQuitOnLastWindowClosed(false);
    buatJendela();
    Form1->show();
    const int hasil = QApplication::exec();
    hapusJendela();
    return hasil;
}
