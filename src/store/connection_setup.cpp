#include "store/connection_setup.h"

#include "store/sqlite.h"
#include "store/wildcard.h"
#include "text/letters.h"

#include <sqlite3.h>
#include <unicode/ucol.h>

#include <cstdint>
#include <string_view>

namespace lexibor::store {
namespace {

// Russian dictionary order at secondary strength: letter case is ignored, ё sorts with е and
// only breaks ties, digits come before Cyrillic and Cyrillic before Latin.
UCollator* openRussianCollator() {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open("ru", &status);
    if (U_FAILURE(status)) {
        throw StoreError(SQLITE_ERROR, "the Russian collation is not available");
    }
    ucol_setStrength(collator, UCOL_SECONDARY);
    return collator;
}

// Raised whenever the comparison gains a rule of its own on top of the collator's, so that lists
// indexed under the old rules are re-indexed. 1: stress marks are ignored.
constexpr std::uint32_t kOwnRulesRevision = 1;

int collate(UCollator* collator, std::string_view left, std::string_view right) {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result =
        ucol_strcollUTF8(collator, left.data(), static_cast<int32_t>(left.size()), right.data(),
                         static_cast<int32_t>(right.size()), &status);
    return static_cast<int>(result);
}

// Stress marks (кни́га) are not part of the word, so both texts are compared without them. Only a
// text holding one is copied: plain words cost no more than a byte search.
int compareRussian(void* context, int leftLength, const void* left, int rightLength,
                   const void* right) {
    auto* collator = static_cast<UCollator*>(context);
    const std::string_view leftText(static_cast<const char*>(left),
                                    static_cast<std::size_t>(leftLength));
    const std::string_view rightText(static_cast<const char*>(right),
                                     static_cast<std::size_t>(rightLength));
    if (text::hasStressMark(leftText) || text::hasStressMark(rightText)) {
        return collate(collator, text::withoutStressMarks(leftText),
                       text::withoutStressMarks(rightText));
    }
    return collate(collator, leftText, rightText);
}

void closeCollator(void* context) {
    ucol_close(static_cast<UCollator*>(context));
}

std::string_view textArgument(sqlite3_value* value) {
    const auto* bytes = sqlite3_value_text(value);
    const int size = sqlite3_value_bytes(value);
    return bytes ? std::string_view(reinterpret_cast<const char*>(bytes),
                                    static_cast<std::size_t>(size))
                 : std::string_view();
}

// `X LIKE Y` reaches the engine as like(Y, X).
void likeFunction(sqlite3_context* context, int, sqlite3_value** arguments) {
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL ||
        sqlite3_value_type(arguments[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int(context,
                       matchesWildcard(textArgument(arguments[1]), textArgument(arguments[0])));
}

} // namespace

void registerListFunctions(sqlite3* database) {
    UCollator* collator = openRussianCollator();
    const int collation = sqlite3_create_collation_v2(database, "RUSSIAN", SQLITE_UTF8, collator,
                                                      compareRussian, closeCollator);
    if (collation != SQLITE_OK) {
        ucol_close(collator);
        throw StoreError(collation, sqlite3_errmsg(database));
    }
    const int like =
        sqlite3_create_function(database, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                likeFunction, nullptr, nullptr);
    if (like != SQLITE_OK) {
        throw StoreError(like, sqlite3_errmsg(database));
    }
}

int collatorVersion() {
    static const int version = [] {
        UCollator* collator = openRussianCollator();
        UVersionInfo info{};
        ucol_getVersion(collator, info);
        ucol_close(collator);
        const std::uint32_t packed = (std::uint32_t{info[0]} << 24) |
                                     (std::uint32_t{info[1]} << 16) |
                                     (std::uint32_t{info[2]} << 8) | std::uint32_t{info[3]};
        return static_cast<int>(packed + kOwnRulesRevision);
    }();
    return version;
}

} // namespace lexibor::store
