#pragma once

// Where core text (UTF-8 std::string) and widget text (QString) meet: windows convert with these
// at their edge, and nothing else converts.

#include <QString>

#include <string>
#include <string_view>

namespace lexibor::app {

inline QString qtext(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string utf8(const QString& text) {
    return text.toStdString();
}

} // namespace lexibor::app
