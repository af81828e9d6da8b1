#pragma once

// Test helpers for the form records: building a record from texts in field order, and readable
// failure messages (one "Name=text" per field, Cyrillic as is).

#include "entry/morph/adjective_forms.h"
#include "entry/morph/noun_forms.h"
#include "entry/morph/verb_conjugation.h"

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

namespace lexibor::morph {

namespace testing {

template <typename Record, std::size_t N>
Record recordOf(const std::array<Field<Record>, N>& fields,
                const std::type_identity_t<std::array<std::string_view, N>>& texts) {
    Record record;
    for (std::size_t i = 0; i < N; ++i) {
        record.*fields[i].member = std::string(texts[i]);
    }
    return record;
}

template <typename Record, std::size_t N>
void printFields(const Record& record, const std::array<Field<Record>, N>& fields,
                 std::ostream* out) {
    for (const auto& field : fields) {
        *out << "\n  " << field.name << "=" << record.*field.member;
    }
}

} // namespace testing

inline void PrintTo(const NounForms& forms, std::ostream* out) {
    testing::printFields(forms, nounFields, out);
}

inline void PrintTo(const AdjectiveForms& forms, std::ostream* out) {
    testing::printFields(forms, adjectiveFields, out);
}

inline void PrintTo(const VerbForms& forms, std::ostream* out) {
    testing::printFields(forms, verbFields, out);
}

} // namespace lexibor::morph
