#pragma once

// The four most recently opened lists, most recent first, under keys "1" to "4" of the settings
// section "Register". Paths compare as the platform compares them (letter case counts here).

#include <QString>
#include <QStringList>

namespace lexibor::app {

class SettingsStore;

// Moves the path to the top, shifting the entries above its old place down by one.
void rememberOpenedList(SettingsStore& settings, const QString& path);

// The entries to show: keys "1" … "4" up to the first empty one.
QStringList recentLists(const SettingsStore& settings);

// The path of recent entry `index` (1–4), or empty text.
QString recentList(const SettingsStore& settings, int index);

// A list's name: its file name without the folder and without its last four characters
// (the ".mdb" extension).
QString listNameOf(const QString& path);

} // namespace lexibor::app
