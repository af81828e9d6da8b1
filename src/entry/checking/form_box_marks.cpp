/*
 * Watches a window's form boxes and marks those whose text the dictionary doubts. Each box has a
 * Mark holding its verdict and its own tool tip. Typing in a box rechecks that box, and the
 * dictionary's loaded signal rechecks all of them. Checks go through one FormChecker, kept until
 * the word from the WordSource differs, and through show, which changes a box's style and tool tip
 * only when its verdict turns. The stored verdicts then answer isDoubtful and suggestionsFor and
 * fill the context menu in addSuggestions.
 */
#include "entry/checking/form_box_marks.h"

#include "entry/checking/form_dictionary.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace lexibor::entry {
namespace {

constexpr auto doubtfulStyle = "QLineEdit { border: 2px solid #c62828; background: #fdecea; }";

// Two words count as the same, and so share a checker, when their class, dictionary form, aspect
// and each noun option match.
bool sameWord(const check::CheckedWord& left, const check::CheckedWord& right) {
    return left.wordClass == right.wordClass && left.dictionaryForm == right.dictionaryForm &&
           left.nounOptions.gender == right.nounOptions.gender &&
           left.nounOptions.animate == right.nounOptions.animate &&
           left.nounOptions.singularOnly == right.nounOptions.singularOnly &&
           left.nounOptions.declension == right.nounOptions.declension &&
           left.aspect == right.aspect;
}

} // namespace

FormBoxMarks::FormBoxMarks(FormDictionary& dictionary, std::vector<FormBox> boxes, WordSource word,
                           QObject* parent)
    : QObject(parent), dictionary_(dictionary), word_(std::move(word)) {
    // Marks are pushed only here and never added or removed later, so each index captured below
    // keeps naming its box's mark.
    marks_.reserve(boxes.size());
    for (const FormBox& form : boxes) {
        marks_.push_back({form, {}, {}});
    }
    for (std::size_t index = 0; index < marks_.size(); ++index) {
        connect(marks_[index].form.box, &QLineEdit::textChanged, this,
                [this, index] { recheck(marks_[index]); });
    }
    // Loading starts here and does nothing if already begun; when it ends, recheckAll gives every
    // box a verdict.
    connect(&dictionary_, &FormDictionary::loaded, this, &FormBoxMarks::recheckAll);
    dictionary_.startLoading();
}

void FormBoxMarks::recheckAll() {
    for (Mark& mark : marks_) {
        recheck(mark);
    }
}

const check::FormChecker* FormBoxMarks::checker() {
    const check::RussianDictionary* dictionary = dictionary_.dictionary();
    // The word source is asked only when there is a dictionary; if either is missing, the checker
    // is dropped.
    const std::optional<check::CheckedWord> word = dictionary ? word_() : std::nullopt;
    if (!word) {
        checker_.reset();
    } else if (!checker_ || !sameWord(checker_->word(), *word)) {
        checker_ = std::make_unique<check::FormChecker>(*dictionary, *word);
    }
    return checker_.get();
}

void FormBoxMarks::recheck(Mark& mark) {
    // With no checker the box gets a default FormCheck, which show treats as not doubtful.
    const check::FormChecker* current = checker();
    show(mark, current ? current->check(mark.form.field, mark.form.box->text().toStdString())
                       : check::FormCheck{});
}

void FormBoxMarks::show(Mark& mark, check::FormCheck verdict) {
    QLineEdit* box = mark.form.box;
    if (verdict.doubtful) {
        // The box's own tool tip is saved only on the turn to doubtful, so rechecks while it stays
        // doubtful do not save the doubt note over it.
        if (!mark.verdict.doubtful) {
            mark.ownToolTip = box->toolTip();
        }
        box->setStyleSheet(doubtfulStyle);
        box->setToolTip(
            QString::fromStdString(check::doubtfulFormNote(checker_->word().dictionaryForm)));
    } else if (mark.verdict.doubtful) {
        box->setStyleSheet({});
        box->setToolTip(mark.ownToolTip);
    }
    mark.verdict = std::move(verdict);
}

const FormBoxMarks::Mark* FormBoxMarks::markOf(const QLineEdit* box) const {
    for (const Mark& mark : marks_) {
        if (mark.form.box == box) {
            return &mark;
        }
    }
    return nullptr;
}

bool FormBoxMarks::isDoubtful(const QLineEdit* box) const {
    const Mark* mark = markOf(box);
    return mark && mark->verdict.doubtful;
}

QStringList FormBoxMarks::suggestionsFor(const QLineEdit* box) const {
    QStringList suggestions;
    if (const Mark* mark = markOf(box)) {
        for (const std::string& suggestion : mark->verdict.suggestions) {
            suggestions << QString::fromStdString(suggestion);
        }
    }
    return suggestions;
}

void FormBoxMarks::addSuggestions(QMenu& menu, QLineEdit* box) const {
    const QStringList suggestions = suggestionsFor(box);
    if (suggestions.isEmpty()) {
        return;
    }
    // Each suggestion goes in before what was the first action, so the suggestions keep their
    // order at the top; on an empty menu first is nullptr and insertAction appends.
    QAction* first = menu.actions().isEmpty() ? nullptr : menu.actions().constFirst();
    for (const QString& suggestion : suggestions) {
        auto* action = new QAction(suggestion, &menu);
        action->setObjectName(QStringLiteral("suggestion"));
        // Put in as typing is, so the box's Undo can take the choice back.
        connect(action, &QAction::triggered, box, [box, suggestion] {
            box->selectAll();
            box->insert(suggestion);
        });
        menu.insertAction(first, action);
    }
    // The separator parts the suggestions from the menu's own actions and is left out when the
    // menu had none.
    if (first) {
        menu.insertSeparator(first);
    }
}

} // namespace lexibor::entry
