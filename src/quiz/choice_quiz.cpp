#include "quiz/choice_quiz.h"

#include "quiz/quiz_sql.h"
#include "text/letters.h"

namespace lexibor::quiz {

std::string choiceClassOf(std::string_view wordType) {
    const std::string lower = text::toLower(wordType);
    if (lower.find("verb") != std::string::npos && lower != "adverb") {
        return "Verb";
    }
    return std::string(wordType);
}

ChoiceQuiz::ChoiceQuiz(store::Database& database, const QuizOptions& options, RandomDraw random)
    : database_(database), questionLanguage_(options.language("MasLang")),
      random_(std::move(random)), table_(database, "General"),
      session_(database, "General", table_.count()) {
    // Master's texts, which the wrong choices are copied from, are up to 50 letters long.
    database_.execute("DROP TABLE IF EXISTS Guess; CREATE TABLE Guess (" +
                      scratchTextColumn("Choice", 50) + ")");
}

bool ChoiceQuiz::start() {
    session_.start();
    return nextQuestion();
}

bool ChoiceQuiz::nextQuestion() {
    for (;;) {
        row_ = table_.pick(random_());
        question_ = {};
        if (!row_) {
            session_.finish();
            return false;
        }
        session_.score().askNext();
        question_.text = row_->question;
        question_.choices = drawChoices(row_->answer, candidatesFor(*row_), random_);
        if (!question_.choices.texts.empty()) {
            return true;
        }
        // No other word of its class: the question cannot be asked.
        table_.remove(row_->id);
        session_.score().withdrawQuestion();
    }
}

std::vector<std::string> ChoiceQuiz::candidatesFor(const QuestionRow& row) {
    const std::string wordClass = choiceClassOf(row.label);
    const std::string_view choice = columnOf(otherLanguage(questionLanguage_));
    const std::string_view asked = columnOf(questionLanguage_);
    std::vector<std::string> candidates;
    try {
        database_.execute("DELETE FROM Guess");
        if (wordClass == "Pronoun") {
            database_.execute("INSERT INTO Guess SELECT Choice FROM ProGuess");
        } else {
            database_
                .prepare("INSERT INTO Guess SELECT " + std::string(choice) +
                         " FROM Master WHERE WordType = ?1 AND " + std::string(asked) +
                         " <> ?2 AND " + std::string(choice) + " <> ''")
                .bind(1, wordClass)
                .bind(2, row.question)
                .run();
        }
        store::Statement guesses = database_.prepare("SELECT Choice FROM Guess ORDER BY rowid");
        while (guesses.step()) {
            candidates.push_back(guesses.text(0));
        }
        database_.execute("DELETE FROM Guess");
    } catch (const store::StoreError&) {
        // Without its candidates (no ProGuess, for one) the question offers no choice.
        candidates.clear();
    }
    return candidates;
}

ChoiceOutcome ChoiceQuiz::judge(std::optional<std::size_t> chosen) {
    if (!isRunning() || !row_) {
        return ChoiceOutcome::Unanswered;
    }
    const std::vector<std::string>& texts = question_.choices.texts;
    if (!chosen || *chosen >= texts.size()) {
        session_.score().leftUnanswered();
        return ChoiceOutcome::Unanswered;
    }
    if (*chosen != question_.choices.right) {
        recordMiss(texts[*chosen]);
        return ChoiceOutcome::Wrong;
    }
    session_.score().answeredRight();
    table_.remove(row_->id);
    return ChoiceOutcome::Right;
}

void ChoiceQuiz::pass() {
    if (isRunning() && row_) {
        recordMiss("Passed");
    }
}

void ChoiceQuiz::recordMiss(std::string_view response) {
    session_.recordMiss(question_.text, response, question_.choices.texts[question_.choices.right]);
}

} // namespace lexibor::quiz
