#pragma once

// The quiz options as the settings store keeps them: section "Test", one text per key.

#include "quiz/quiz_options.h"

#include <QString>

#include <string_view>

namespace lexibor::app {
class SettingsStore;
}

namespace lexibor::quiz {

// Every option key's stored text, or its default where none is stored.
QuizOptions readQuizOptions(const app::SettingsStore& settings);

QString storedOption(const app::SettingsStore& settings, const OptionKey& key);
void storeOption(app::SettingsStore& settings, std::string_view key, const QString& value);

} // namespace lexibor::quiz
