// Program entry: title, windows, event loop.
#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Temboraya SSP 4.5");
    return 0;
}
