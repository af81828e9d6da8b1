/*
 * Shows the backups it is given as a two-column list of when each was taken and how many words it
 * holds, with the first row selected, and maps the learner's choice back to a backup. choose
 * builds the dialog, runs it modally and asks chosen for the current row. That row's index is also
 * the index into backups_, because the rows are added in the vector's order and never re-sorted.
 */
#include "app/backup_picker.h"

#include "app/busy_cursor.h"
#include "help/manual.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lexibor::app {

namespace {

// A count that could not be read shows as text instead of a number; 1 gives "1 word" and 3 gives
// "3 words".
QString wordsText(const std::optional<std::int64_t>& words) {
    if (!words) {
        return QStringLiteral("cannot be read");
    }
    return *words == 1 ? QStringLiteral("1 word") : QString::number(*words) + " words";
}

} // namespace

BackupPicker::BackupPicker(const QString& listName, std::vector<store::Backup> backups,
                           QWidget* parent)
    : QDialog(parent), backups_(std::move(backups)), list_(new QTreeWidget(this)) {
    setObjectName("frmBackups");
    setWindowTitle("Restore Backup");
    setProperty("helpContext", help::context::restoringBackup);
    setModal(true);
    auto* label = new QLabel("Backups of " + listName +
                                 ", newest first. The backup you choose "
                                 "is saved as a new list:",
                             this);
    label->setObjectName("lblBackups");
    label->setWordWrap(true);
    list_->setObjectName("lstBackups");
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({"Taken", "Words"});
    for (const store::Backup& backup : backups_) {
        list_->addTopLevelItem(
            new QTreeWidgetItem({QString::fromStdString(backup.takenAt), wordsText(backup.words)}));
    }
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Selects the first row so Restore works at once; with an empty vector topLevelItem(0) is
    // null, nothing is selected and chosen later returns nullopt.
    list_->setCurrentItem(list_->topLevelItem(0));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText("&Restore...");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(420, 320);
}

std::optional<store::Backup> BackupPicker::chosen() const {
    // With no current item indexOfTopLevelItem gives -1, which is turned into nullopt before it
    // can index backups_.
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    if (row < 0) {
        return std::nullopt;
    }
    return backups_[static_cast<std::size_t>(row)];
}

std::optional<store::Backup>
BackupPicker::choose(const QString& listName, std::vector<store::Backup> backups, QWidget* parent) {
    BackupPicker picker(listName, std::move(backups), parent);
    // Puts the normal pointer over any hourglass while the dialog waits for the learner, and
    // removes it when choose returns.
    const NormalCursor pointer;
    if (picker.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return picker.chosen();
}

} // namespace lexibor::app
