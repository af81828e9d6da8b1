#pragma once

// The per-user settings store: text values addressed by section and key. A missing key reads as
// the caller's default. The program keeps it where the desktop keeps settings of the
// organisation and application "Lexibor"; tests give it a file of their own.

#include <QSettings>
#include <QString>

#include <memory>

namespace lexibor::app {

class SettingsStore {
  public:
    SettingsStore();
    explicit SettingsStore(const QString& iniFile);

    QString read(const QString& section, const QString& key, const QString& fallback = {}) const;
    void write(const QString& section, const QString& key, const QString& value);

  private:
    std::unique_ptr<QSettings> settings_;
};

} // namespace lexibor::app
