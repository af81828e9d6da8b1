/*
 * Runs the multiple-choice quiz over the question table. nextQuestion takes a row: the first one
 * for the review, otherwise one picked with a random draw. It builds the row's choices from
 * candidatesFor and removes rows that offer none. judge and pass record the answer through the
 * session, which removes a row answered right. candidatesFor fills the scratch table Guess, reads
 * it back and empties it again, so Guess holds nothing between questions.
 */
#include "quiz/choice_quiz.h"

#include "quiz/quiz_sql.h"
#include "text/letters.h"

namespace lexibor::quiz {

// The test ignores case, so "Perfective Verb" gives "Verb" while "Adverb" or "ADVERB" is returned
// as given; every other class comes back unchanged, in its original case.
std::string choiceClassOf(std::string_view wordType) {
    const std::string lower = text::toLower(wordType);
    if (lower.find("verb") != std::string::npos && lower != "adverb") {
        return "Verb";
    }
    return std::string(wordType);
}

// session_ is given table_.count(), so table_ must stay declared before session_ for the count to
// exist when session_ is built.
ChoiceQuiz::ChoiceQuiz(store::Database& database, RandomDraw random, AnswerKeeping keeping,
                       std::string quizType)
    : database_(database), random_(std::move(random)), table_(database, quizType),
      session_(database, quizType, table_.count(), std::move(keeping)) {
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
        row_ = session_.quizType() == "Review" ? table_.first() : table_.pick(random_());
        // The question is cleared before the row is checked, so an ended quiz leaves no stale
        // question behind.
        question_ = {};
        if (!row_) {
            session_.finish();
            return false;
        }
        // The question is counted before its choices are known; withdrawQuestion below takes the
        // count back when the row turns out to offer none.
        session_.score().askNext();
        question_.text = row_->question;
        question_.choices = drawChoices(row_->answer, candidatesFor(*row_), random_);
        if (!question_.choices.texts.empty()) {
            session_.questionShown();
            return true;
        }
        // No other word of its class: the question cannot be asked.
        table_.remove(row_->id);
        // Removing the row keeps the loop from drawing it again, so the loop ends once every row
        // is asked or removed and row_ comes back empty.
        session_.score().withdrawQuestion();
    }
}

std::vector<std::string> ChoiceQuiz::candidatesFor(const QuestionRow& row) {
    const std::string wordClass = choiceClassOf(row.label);
    // The choices are texts in the answer language. Words whose asked-language text equals the
    // question are left out, and so are words with no text in the answer column.
    const Language questionLanguage =
        row.direction == store::Direction::EnglishToRussian ? Language::English : Language::Russian;
    const std::string_view choice = columnOf(otherLanguage(questionLanguage));
    const std::string_view asked = columnOf(questionLanguage);
    std::vector<std::string> candidates;
    try {
        database_.execute("DELETE FROM Guess");
        // ProGuess exists only when the general quiz was set up with pronouns and MasTest 1;
        // otherwise the statement fails and the catch below leaves no candidates.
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
        // Reading by rowid keeps the candidates in insertion order, so the same random draws give
        // the same choices.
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

// Nothing is recorded when the quiz is not running or no row is shown.
ChoiceOutcome ChoiceQuiz::judge(std::optional<std::size_t> chosen) {
    if (!isRunning() || !row_) {
        return ChoiceOutcome::Unanswered;
    }
    const std::vector<std::string>& texts = question_.choices.texts;
    // A place outside the choices counts the same as no choice: only the score notes it, and the
    // row stays in the set.
    if (!chosen || *chosen >= texts.size()) {
        session_.score().leftUnanswered();
        return ChoiceOutcome::Unanswered;
    }
    const bool right = *chosen == question_.choices.right;
    recordAnswer(texts[*chosen], right);
    return right ? ChoiceOutcome::Right : ChoiceOutcome::Wrong;
}

// A passed question is recorded as a miss and its row stays in the table.
void ChoiceQuiz::pass() {
    if (isRunning() && row_) {
        recordAnswer("Passed", false);
    }
}

// A right choice is not asked again: its question leaves the set with the answer.
void ChoiceQuiz::recordAnswer(std::string_view response, bool right) {
    // expected is the right choice's text, which drawChoices copied unchanged from row_->answer.
    const AnsweredQuestion answer{.wordId = row_->wordId,
                                  .direction = row_->direction,
                                  .label = row_->label,
                                  .translation = true,
                                  .mode = memory::AnswerMode::Choice,
                                  .question = question_.text,
                                  .response = std::string(response),
                                  .expected = question_.choices.texts[question_.choices.right],
                                  .right = right};
    // The callback removes the row only for a right answer; a wrong or passed row stays in the
    // table.
    const std::int64_t id = row_->id;
    session_.recordAnswer(answer, [&] {
        if (right) {
            table_.remove(id);
        }
    });
}

} // namespace lexibor::quiz
