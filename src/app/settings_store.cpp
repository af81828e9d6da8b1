/*
 * Wraps QSettings, either the native per-user store or a given INI file, addressing each value as
 * "section/key" and reading it back as text.
 */
#include "app/settings_store.h"

namespace lexibor::app {

SettingsStore::SettingsStore() : settings_(std::make_unique<QSettings>("Lexibor", "Lexibor")) {}

SettingsStore::SettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

QString SettingsStore::read(const QString& section, const QString& key,
                            const QString& fallback) const {
    return settings_->value(section + "/" + key, fallback).toString();
}

void SettingsStore::write(const QString& section, const QString& key, const QString& value) {
    settings_->setValue(section + "/" + key, value);
    // Flushes to permanent storage after every write, not only when the QSettings object is
    // destroyed.
    settings_->sync();
}

} // namespace lexibor::app
