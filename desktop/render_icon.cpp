// render-icon SVG SIZE PNG [SIZE PNG...]: draws an SVG drawing as a square PNG of SIZE pixels for
// each pair, so fixed-size icons (the ones the desktop installs, the toolbar's) are made from the
// one drawing at build time. It draws as Qt's SVG icon engine does, pixel for pixel.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool render(QSvgRenderer& drawing, int size, const QString& png) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter);
    painter.end();
    return image.save(png, "PNG");
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv); // the drawing's text needs the font machinery
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4 || arguments.size() % 2 != 0) {
        std::fputs("usage: render-icon SVG SIZE PNG [SIZE PNG...]\n", stderr);
        return 2;
    }
    QSvgRenderer drawing(arguments[1]);
    if (!drawing.isValid()) {
        std::fprintf(stderr, "render-icon: %s is not a drawing\n", argv[1]);
        return 1;
    }
    for (qsizetype i = 2; i < arguments.size(); i += 2) {
        bool sized = false;
        const int size = arguments[i].toInt(&sized);
        if (!sized || size <= 0) {
            std::fputs("usage: render-icon SVG SIZE PNG [SIZE PNG...]\n", stderr);
            return 2;
        }
        if (!render(drawing, size, arguments[i + 1])) {
            std::fprintf(stderr, "render-icon: cannot write %s\n", argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
