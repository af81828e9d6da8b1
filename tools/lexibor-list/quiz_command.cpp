// quiz: the question set a quiz command would ask of a list, printed and then thrown away.

#include "commands.h"

#include "quiz/question_set.h"
#include "quiz/quiz_kind.h"
#include "quiz/quiz_options.h"
#include "store/list_file.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lexibor::tool {
namespace {

constexpr std::string_view quizUsage = "quiz FILE TYPE [--option KEY=VALUE]...";

int printUsage() {
    std::cerr << "usage: lexibor-list " << quizUsage << '\n';
    return 2;
}

int refuse(const std::string& message, int status) {
    std::cerr << "lexibor-list: " << message << '\n';
    return status;
}

// The options given as "--option KEY=VALUE" pairs; nothing when the pairs are malformed.
std::optional<quiz::QuizOptions> optionsOf(Arguments pairs) {
    quiz::QuizOptions options;
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        const std::size_t equals = i + 1 < pairs.size() ? pairs[i + 1].find('=') : 0;
        if (pairs[i] != "--option" || equals == 0 || equals == std::string::npos) {
            return std::nullopt;
        }
        options.set(pairs[i + 1].substr(0, equals), pairs[i + 1].substr(equals + 1));
    }
    return options;
}

// Prints Test1 in table order: question, answer, label, and the mark of a preposition. The word's
// key and the direction, which the quiz keeps for its answer history, are not printed.
void printQuestions(const store::Database& database) {
    for (const std::vector<std::string>& row : quiz::questionRows(database)) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            std::cout << (column == 0 ? "" : "\t") << row[column];
        }
        std::cout << '\n';
    }
}

int printQuestionSet(const std::filesystem::path& path, quiz::QuizKind kind,
                     const quiz::QuizOptions& options) {
    store::CheckedListFile checked(path);
    if (checked.verdict() != store::FileCheck::Valid) {
        return refuse(path.string() + " is not a valid vocabulary list or is in use.", 1);
    }
    // Everything is built inside the list's pending transaction, which closing rolls back.
    store::OpenList list(std::move(checked));
    quiz::buildQuestionSet(list.database(), kind, options);
    if (kind != quiz::QuizKind::Numeral) {
        printQuestions(list.database());
    }
    std::cout.flush();
    return std::cout ? 0 : refuse("the output could not be written", 1);
}

} // namespace

int runQuiz(Arguments arguments) {
    if (arguments.size() < 2) {
        return printUsage();
    }
    const std::optional<quiz::QuizKind> kind = quiz::quizKindNamed(arguments[1]);
    if (!kind) {
        return refuse("'" + arguments[1] + "' is not a quiz: General, Noun, Adjective, Verb, " +
                          "Preposition, Pronoun or Numeral",
                      2);
    }
    try {
        const std::optional<quiz::QuizOptions> options = optionsOf(arguments.subspan(2));
        if (!options) {
            return printUsage();
        }
        return printQuestionSet(arguments[0], *kind, *options);
    } catch (const std::invalid_argument& error) {
        return refuse(error.what(), 2);
    } catch (const std::exception& error) {
        return refuse(error.what(), 1);
    }
}

} // namespace lexibor::tool
