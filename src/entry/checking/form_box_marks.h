#pragma once

// Marks the form boxes of an entry window whose text the Russian dictionary doubts: a tinted
// frame and the tool tip "Not found as a form of «читать» in the Russian dictionary", updated as
// the text changes (AutoGuess or the learner). The box's context menu offers the dictionary's
// suggestions; choosing one replaces the text. Nothing is ever changed by itself.

#include "entry/check/form_checker.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QLineEdit;
class QMenu;

namespace lexibor::entry {

class FormDictionary;

// A form box and the list column its text belongs to ("GenSing", "Ya").
struct FormBox {
    QLineEdit* box;
    std::string_view field;
};

class FormBoxMarks : public QObject {
    Q_OBJECT

  public:
    // The word the boxes hold forms of, as the window's options describe it now; nullopt while
    // the window has no word.
    using WordSource = std::function<std::optional<check::CheckedWord>()>;

    FormBoxMarks(FormDictionary& dictionary, std::vector<FormBox> boxes, WordSource word,
                 QObject* parent);

    // Checks every box again; for a window whose word or options changed.
    void recheckAll();

    bool isDoubtful(const QLineEdit* box) const;
    QStringList suggestionsFor(const QLineEdit* box) const;

    // Puts the box's suggestions at the top of the menu; choosing one replaces the box's text.
    void addSuggestions(QMenu& menu, QLineEdit* box) const;

  private:
    struct Mark {
        FormBox form;
        QString ownToolTip; // shown again once the box is no longer doubtful
        check::FormCheck verdict;
    };

    void recheck(Mark& mark);
    void show(Mark& mark, check::FormCheck verdict);
    // The checker of the current word, made anew when the word or its options changed; nullptr
    // without a dictionary or a word.
    const check::FormChecker* checker();
    const Mark* markOf(const QLineEdit* box) const;

    FormDictionary& dictionary_;
    std::vector<Mark> marks_;
    WordSource word_;
    std::unique_ptr<check::FormChecker> checker_;
};

} // namespace lexibor::entry
