/*
 * Reads and writes quiz option texts in the settings store's options section, converting the key
 * names and defaults to Qt strings. readQuizOptions walks optionKeys() and fills a QuizOptions
 * with each stored text.
 */
#include "quiz/windows/stored_options.h"

#include "app/settings_store.h"
#include "app/utf8.h"

namespace lexibor::quiz {
using app::qtext;

QString storedOption(const app::SettingsStore& settings, const OptionKey& key) {
    return settings.read(qtext(optionsSection), qtext(key.name), qtext(key.defaultText));
}

// The key is written as given; it is not checked against optionKeys().
void storeOption(app::SettingsStore& settings, std::string_view key, const QString& value) {
    settings.write(qtext(optionsSection), qtext(key), value);
}

QuizOptions readQuizOptions(const app::SettingsStore& settings) {
    QuizOptions options;
    for (const OptionKey& key : optionKeys()) {
        options.set(key.name, storedOption(settings, key).toStdString());
    }
    return options;
}

} // namespace lexibor::quiz
