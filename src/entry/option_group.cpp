/*
 * Builds and drives the radio-button arrays of the entry windows through one QButtonGroup, whose
 * button ids are the option indexes, so that a stored code maps straight to a button and back.
 */
#include "entry/option_group.h"

#include <QBoxLayout>
#include <QRadioButton>

namespace lexibor::entry {

QButtonGroup* addOptionGroup(QWidget* parent, QBoxLayout* layout, const QString& name,
                             const QStringList& captions, int firstIndex) {
    auto* group = new QButtonGroup(parent);
    group->setObjectName(name);
    int index = firstIndex;
    for (const QString& caption : captions) {
        auto* option = new QRadioButton(caption, parent);
        option->setObjectName(name + QString::number(index));
        // The id is the running index, so `firstIndex` lets a second group carry on one numbering,
        // as the verb window's direction group does from 2.
        group->addButton(option, index++);
        layout->addWidget(option);
    }
    return group;
}

void chooseOption(QButtonGroup* group, std::optional<std::int64_t> code) {
    QAbstractButton* option = nullptr;
    // Codes outside 0 to 32767 are never looked up, so the cast to int keeps the value; a code
    // with no button gets nullptr and falls to chooseNoOption.
    if (code && *code >= 0 && *code <= 32767) {
        option = group->button(static_cast<int>(*code));
    }
    if (option) {
        option->setChecked(true);
    } else {
        chooseNoOption(group);
    }
}

void chooseNoOption(QButtonGroup* group) {
    // An exclusive group never lets its chosen option go, so exclusivity is lifted meanwhile.
    group->setExclusive(false);
    for (QAbstractButton* option : group->buttons()) {
        option->setChecked(false);
    }
    group->setExclusive(true);
}

std::optional<std::int64_t> chosenOption(const QButtonGroup* group) {
    const int id = group->checkedId();
    return id == -1 ? std::nullopt : std::optional<std::int64_t>(id);
}

} // namespace lexibor::entry
