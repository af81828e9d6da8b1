/*
 * Reads the backup folder and how many backups to keep from the "Backups" settings section. A Keep
 * that is missing, not a number, or zero or less leaves plan.keep at its default.
 */
#include "app/backup_plan.h"

#include "app/settings_store.h"

#include <QStandardPaths>

namespace lexibor::app {

store::BackupPlan backupPlan(const SettingsStore& settings) {
    const QString defaultFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/backups";
    store::BackupPlan plan;
    plan.folder = settings.read("Backups", "Folder", defaultFolder).toStdString();
    bool isNumber = false;
    const int keep = settings.read("Backups", "Keep").toInt(&isNumber);
    if (isNumber && keep > 0) {
        plan.keep = keep;
    }
    return plan;
}

} // namespace lexibor::app
