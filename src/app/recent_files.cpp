/*
 * Keeps up to four recently opened paths, most recent first, under keys "1" to "4" of the
 * "Register" settings section, and turns a path into a list name.
 */
#include "app/recent_files.h"

#include "app/settings_store.h"

namespace lexibor::app {
namespace {
const QString section = QStringLiteral("Register");
constexpr int shownEntries = 4;
} // namespace

void rememberOpenedList(SettingsStore& settings, const QString& path) {
    // found starts one past the last slot. For a path at slot 3, slots 2 and 1 move to 3 and 2.
    // For an unknown path, "4" moves to key "5", which recentLists never reads.
    int found = shownEntries + 1;
    for (int i = 1; i <= shownEntries; ++i) {
        if (settings.read(section, QString::number(i)) == path) {
            found = i;
            break;
        }
    }
    for (int j = found - 1; j >= 1; --j) {
        settings.write(section, QString::number(j + 1), settings.read(section, QString::number(j)));
    }
    settings.write(section, "1", path);
}

QStringList recentLists(const SettingsStore& settings) {
    QStringList entries;
    for (int i = 1; i <= shownEntries; ++i) {
        const QString path = settings.read(section, QString::number(i));
        if (path.isEmpty()) {
            break;
        }
        entries << path;
    }
    return entries;
}

QString recentList(const SettingsStore& settings, int index) {
    return settings.read(section, QString::number(index));
}

QString listNameOf(const QString& path) {
    const QString fileName = path.mid(path.lastIndexOf('/') + 1);
    // Clamped at zero, so a file name shorter than four characters gives empty text.
    return fileName.left(std::max<qsizetype>(0, fileName.size() - 4));
}

} // namespace lexibor::app
