#pragma once

// The doubtful forms stored in a list: every form of every noun, adjective and verb that the
// form checker doubts, with its suggestions, for cleaning an old list.

#include "entry/check/form_checker.h"
#include "store/sqlite.h"

#include <cstdint>
#include <functional>
#include <string>

namespace lexibor::check {

struct DoubtfulForm {
    std::int64_t wordId = 0;
    std::string russian;
    std::string field; // the list column, "GenSing"
    std::string form;
    std::vector<std::string> suggestions;
};

// Visits the doubtful stored forms in Word_ID order, each word's in its columns' box order.
void forEachDoubtfulForm(const store::Database& database, const RussianDictionary& dictionary,
                         const std::function<void(const DoubtfulForm&)>& visit);

} // namespace lexibor::check
