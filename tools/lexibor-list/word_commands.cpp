// numeral, ordinal and decline: the quiz's expected answers for a number or word and a label;
// with --accepted, every answer the quiz accepts, one a line, the one it shows first.

#include "commands.h"

#include "quiz/words/adjective_declension.h"
#include "quiz/words/labels.h"
#include "quiz/words/numerals.h"
#include "quiz/words/ordinals.h"
#include "quiz/words/pronoun_declension.h"
#include "text/letters.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace lexibor::tool {
namespace {

int printUsage(std::string_view usage) {
    std::cerr << "usage: lexibor-list " << usage << '\n';
    return 2;
}

int refuse(const std::string& message) {
    std::cerr << "lexibor-list: " << message << '\n';
    return 1;
}

int printLine(const std::string& line) {
    std::cout << line << '\n';
    return 0;
}

int printLines(const words::AcceptedAnswers& lines) {
    for (const std::string& line : lines) {
        std::cout << line << '\n';
    }
    return 0;
}

constexpr std::string_view acceptedFlag = "--accepted";

// The arguments without the --accepted flag, and whether it was there.
struct CommandLine {
    std::vector<std::string> arguments;
    bool accepted = false;
};

CommandLine withoutFlag(Arguments arguments) {
    CommandLine line;
    for (const std::string& argument : arguments) {
        if (argument == acceptedFlag) {
            line.accepted = true;
        } else {
            line.arguments.push_back(argument);
        }
    }
    return line;
}

bool isDeclensionLabel(const std::string& label) {
    return words::parseDeclensionLabel(label).has_value();
}

std::string notALabel(const std::string& label) {
    return "'" + label + "' is not a declension label such as 'Feminine Genitive'";
}

// How a command writes a number or word for a label: the shown text, and every accepted answer.
struct Writer {
    std::string (*shown)(std::string_view, std::string_view);
    words::AcceptedAnswers (*accepted)(std::string_view, std::string_view);
};

// numeral and ordinal: NUMBER LABEL [--accepted], printed by `write`, which gives empty text for
// a number outside `range`.
int runNumberCommand(Arguments arguments, std::string_view usage, Writer write,
                     std::string_view range) {
    const CommandLine line = withoutFlag(arguments);
    if (line.arguments.size() != 2) {
        return printUsage(usage);
    }
    const std::string& number = line.arguments[0];
    const std::string& label = line.arguments[1];
    if (!isDeclensionLabel(label)) {
        return refuse(notALabel(label));
    }
    const std::string words = write.shown(number, label);
    if (words.empty()) {
        return refuse("'" + number + "' is not a whole number " + std::string(range));
    }
    return line.accepted ? printLines(write.accepted(number, label)) : printLine(words);
}

} // namespace

int runNumeral(Arguments arguments) {
    return runNumberCommand(arguments, "numeral NUMBER LABEL [--accepted]",
                            {words::numToText, words::cardinalAnswers},
                            "from 0 to 999999999999999");
}

int runOrdinal(Arguments arguments) {
    return runNumberCommand(arguments, "ordinal NUMBER LABEL [--accepted]",
                            {words::numToOrdinal, words::ordinalAnswers},
                            "from 1 to 999999999999999");
}

// The word is prepared as the quiz prepares a stored answer: trimmed and in lower case.
int runDecline(Arguments arguments) {
    constexpr std::string_view usage = "decline adjective|pronoun WORD LABEL [--accepted]";
    const CommandLine line = withoutFlag(arguments);
    const std::vector<std::string>& given = line.arguments;
    if (given.size() != 3 || (given[0] != "adjective" && given[0] != "pronoun")) {
        return printUsage(usage);
    }
    const std::string word = text::toLower(text::trim(given[1]));
    const std::string& label = given[2];
    if (!isDeclensionLabel(label)) {
        return refuse(notALabel(label));
    }
    const Writer write = given[0] == "adjective"
                             ? Writer{words::declineQuizAdjective, words::adjectiveAnswers}
                             : Writer{words::pronounForm, words::pronounAnswers};
    return line.accepted ? printLines(write.accepted(word, label))
                         : printLine(write.shown(word, label));
}

} // namespace lexibor::tool
