#pragma once

// Where the automatic backups of lists go and how many of each list are kept: the settings
// section "Backups", keys "Folder" (by default "backups" in the user's data folder) and "Keep"
// (by default 10).

#include "store/list_file.h"

namespace lexibor::app {

class SettingsStore;

store::BackupPlan backupPlan(const SettingsStore& settings);

} // namespace lexibor::app
