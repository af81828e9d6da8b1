// numeral, ordinal and decline: the quiz's expected answers for a number or word and a label.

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

bool isDeclensionLabel(const std::string& label) {
    return words::parseDeclensionLabel(label).has_value();
}

std::string notALabel(const std::string& label) {
    return "'" + label + "' is not a declension label such as 'Feminine Genitive'";
}

using NumberWriter = std::string (*)(std::string_view number, std::string_view label);

// numeral and ordinal: NUMBER LABEL, printed by `write`, which gives empty text for a number
// outside `range`.
int runNumberCommand(Arguments arguments, std::string_view usage, NumberWriter write,
                     std::string_view range) {
    if (arguments.size() != 2) {
        return printUsage(usage);
    }
    const std::string& number = arguments[0];
    const std::string& label = arguments[1];
    if (!isDeclensionLabel(label)) {
        return refuse(notALabel(label));
    }
    const std::string words = write(number, label);
    if (words.empty()) {
        return refuse("'" + number + "' is not a whole number " + std::string(range));
    }
    return printLine(words);
}

} // namespace

int runNumeral(Arguments arguments) {
    return runNumberCommand(arguments, "numeral NUMBER LABEL", words::numToText,
                            "from 0 to 999999999999999");
}

int runOrdinal(Arguments arguments) {
    return runNumberCommand(arguments, "ordinal NUMBER LABEL", words::numToOrdinal,
                            "from 1 to 999999999999999");
}

// The word is prepared as the quiz prepares a stored answer: trimmed and in lower case.
int runDecline(Arguments arguments) {
    constexpr std::string_view usage = "decline adjective|pronoun WORD LABEL";
    if (arguments.size() != 3 || (arguments[0] != "adjective" && arguments[0] != "pronoun")) {
        return printUsage(usage);
    }
    const std::string word = text::toLower(text::trim(arguments[1]));
    const std::string& label = arguments[2];
    if (!isDeclensionLabel(label)) {
        return refuse(notALabel(label));
    }
    return printLine(arguments[0] == "adjective" ? words::declineQuizAdjective(word, label)
                                                 : words::pronounForm(word, label));
}

} // namespace lexibor::tool
