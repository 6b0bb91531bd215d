// Build tool: renders the program's SVG icon as the PNG sizes that desktops and software
// centres look for (48, 128 and 256 pixels). Usage: render_icons ICON.svg OUTPUT_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_icons ICON.svg OUTPUT_FOLDER\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    for (int size : {48, 128, 256}) {
        QImageReader reader(svg);
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        const QString target = out.filePath(QStringLiteral("temboraya-ssp-%1.png").arg(size));
        if (image.isNull() || !image.save(target, "PNG")) {
            std::fprintf(stderr, "render_icons: %s: %s\n", argv[1],
                         reader.errorString().toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
