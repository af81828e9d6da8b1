#include "app/command_icon.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>

#include <algorithm>
#include <array>
#include <map>

// The drawings live in a static library, whose resources must be registered by hand (the PNGs
// rendered from them register themselves).
static void registerDrawings() {
    Q_INIT_RESOURCE(icons);
}

namespace lexibor::app {
namespace {

// The sizes the build renders (app/CMakeLists.txt): toolbar icons of 22 and 24 pixels, on plain
// and on double-density screens.
constexpr std::array prerenderedIconSizes{LEXIBOR_PRERENDERED_ICON_SIZES};

QString drawingFile(const QString& name) {
    return ":/icons/" + name + ".svg";
}

QString renderedFile(const QString& name, int size) {
    return QStringLiteral(":/icons/%1/%2.png").arg(size).arg(name);
}

bool isPrerendered(const QSize& size) {
    return size.height() == size.width() &&
           std::ranges::find(prerenderedIconSizes, size.width()) != prerenderedIconSizes.end();
}

// Hands each size to the PNG rendered for it, or else to the SVG drawing; each is opened when
// first asked for.
class CommandIconEngine final : public QIconEngine {
  public:
    explicit CommandIconEngine(QString name) : name_(std::move(name)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return iconFor(size).pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return iconFor(size).actualSize(size, mode, state);
    }
    // As the SVG engine paints: the pixmap for the device's pixels, drawn into the rectangle.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        QSize size = rect.size();
        if (painter->device()) {
            size *= painter->device()->devicePixelRatio();
        }
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }
    QIconEngine* clone() const override { return new CommandIconEngine(name_); }
    QString key() const override { return QStringLiteral("lexibor-command"); }

  private:
    const QIcon& iconFor(const QSize& size) {
        const bool prerendered = isPrerendered(size);
        QIcon& icon = prerendered ? rendered_[size.width()] : drawing_;
        if (icon.isNull()) {
            icon = QIcon(prerendered ? renderedFile(name_, size.width()) : drawingFile(name_));
        }
        return icon;
    }

    QString name_;
    QIcon drawing_;
    std::map<int, QIcon> rendered_; // by size
};

} // namespace

QIcon commandDrawing(const QString& name) {
    [[maybe_unused]] static const bool registered = (registerDrawings(), true);
    if (!QFile::exists(drawingFile(name))) {
        return {};
    }
    return QIcon(new CommandIconEngine(name));
}

} // namespace lexibor::app
