#pragma once

// frmBackups: the modal window in which the learner picks one of the open list's backups, each
// shown with the time it was taken and its word count, newest first.

#include "store/backups.h"

#include <QDialog>

#include <optional>
#include <vector>

class QTreeWidget;

namespace lexibor::app {

class BackupPicker : public QDialog {
    Q_OBJECT

  public:
    BackupPicker(const QString& listName, std::vector<store::Backup> backups, QWidget* parent);

    // The backup chosen, or nullopt when the learner cancelled.
    static std::optional<store::Backup> choose(const QString& listName,
                                               std::vector<store::Backup> backups, QWidget* parent);

    std::optional<store::Backup> chosen() const;

  private:
    std::vector<store::Backup> backups_;
    QTreeWidget* list_ = nullptr;
};

} // namespace lexibor::app
