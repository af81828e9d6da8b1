#pragma once

// The face of Russian text in boxes, labels and quizzes: a serif family with Cyrillic.

#include <QFont>

namespace lexibor::app {

// "Times New Roman" (fontconfig maps it to a metric twin), falling back to any serif face; a
// point size of -1 keeps the application's size.
inline QFont serifFont(int pointSize = -1) {
    QFont font("Times New Roman", pointSize);
    font.setStyleHint(QFont::Serif);
    return font;
}

} // namespace lexibor::app
