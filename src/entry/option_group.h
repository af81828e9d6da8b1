#pragma once

// An option array of an entry window: radio buttons named after the array with their index
// (optGender0 …), in one exclusive group whose button ids are those indexes, so that the stored
// code of the array is the id of the chosen button.

#include <QButtonGroup>
#include <QStringList>

#include <cstdint>
#include <optional>

class QBoxLayout;
class QWidget;

namespace lexibor::entry {

// Adds the options to `layout` (owned by `parent`); the first gets index `firstIndex`.
QButtonGroup* addOptionGroup(QWidget* parent, QBoxLayout* layout, const QString& name,
                             const QStringList& captions, int firstIndex = 0);

// Chooses the option of the code; a code with no option (or none) leaves no option chosen.
void chooseOption(QButtonGroup* group, std::optional<std::int64_t> code);

// Leaves no option of the group chosen.
void chooseNoOption(QButtonGroup* group);

// The index of the chosen option, or nullopt when none is chosen.
std::optional<std::int64_t> chosenOption(const QButtonGroup* group);

} // namespace lexibor::entry
