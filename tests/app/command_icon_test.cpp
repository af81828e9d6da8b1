#include "app/command_icon.h"

#include <QDir>
#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

namespace lexibor::app {
namespace {

QImage drawn(const QIcon& icon, int size, QIcon::Mode mode) {
    return icon.pixmap(QSize(size, size), mode)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The toolbar's sizes come from the PNGs rendered at build time, the others from the SVG: either
// way every command icon looks exactly as the SVG icon engine draws its drawing, in every mode.
TEST(CommandIcon, LooksExactlyAsItsDrawingAtEverySizeAndMode) {
    ASSERT_FALSE(commandDrawing("new").isNull()); // which also registers the drawings
    const QStringList drawings = QDir(":/icons").entryList({"*.svg"}, QDir::Files);
    ASSERT_FALSE(drawings.isEmpty());
    for (const QString& file : drawings) {
        const QString name = file.chopped(4);
        const QIcon icon = commandDrawing(name);
        const QIcon drawing(":/icons/" + file);
        for (const int size : {16, 22, 24, 30, 44, 48}) {
            for (const QIcon::Mode mode :
                 {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                const QImage shown = drawn(icon, size, mode);
                EXPECT_EQ(shown.size(), QSize(size, size)) << name.toStdString() << " " << size;
                EXPECT_TRUE(shown == drawn(drawing, size, mode))
                    << name.toStdString() << " at " << size << " in mode " << mode;
            }
        }
    }
}

TEST(CommandIcon, IsNullForACommandWithoutADrawing) {
    EXPECT_TRUE(commandDrawing("saveas").isNull());
}

} // namespace
} // namespace lexibor::app
