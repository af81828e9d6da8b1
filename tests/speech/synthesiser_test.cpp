/*
 * Checks the speech synthesiser end to end. It must be ready with its data and turn a word into
 * samples at a positive rate. Text that is empty, or only blanks and a comma, must give no
 * samples. An acute stress mark must change the phonemes it speaks. Pointed at an empty folder, it
 * must name the data it lacks. A run of samples must wrap into a WAVE file.
 */
#include "speech/synthesiser.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace lexibor::speech {
namespace {

TEST(Synthesiser, SpeaksAWordIntoMemoryAndNothingForAnEmptyText) {
    Synthesiser voice;
    ASSERT_TRUE(voice.ready()) << voice.problem();
    const Audio word = voice.synthesise("книга");
    EXPECT_GT(word.sampleRate, 0);
    // The word must last longer than a tenth of a second: at a rate of 22050 that is more than
    // 2205 samples.
    EXPECT_GT(word.samples.size(), static_cast<std::size_t>(word.sampleRate) / 10);
    EXPECT_TRUE(voice.synthesise("").samples.empty());
    EXPECT_TRUE(voice.synthesise(" \t, ").samples.empty());
}

TEST(Synthesiser, HonoursTheStressMark) {
    Synthesiser voice;
    ASSERT_TRUE(voice.ready()) << voice.problem();
    EXPECT_EQ(voice.spokenPhonemes("за\u0301мок"), "z'Am@k");
    // A mark on the vowel the engine stresses anyway leaves its reading unchanged, and so do marks
    // on each word of a phrase.
    EXPECT_EQ(voice.spokenPhonemes("замо\u0301к"), voice.spokenPhonemes("замок"));
    EXPECT_EQ(voice.spokenPhonemes("вода\u0301"), voice.spokenPhonemes("вода"));
    EXPECT_EQ(voice.spokenPhonemes("кого\u0301, что\u0301"), voice.spokenPhonemes("кого, что"));
    // Brackets in the text never switch the engine to phonemes.
    EXPECT_EQ(voice.spokenPhonemes("[[z'amok]]"), voice.spokenPhonemes("z'amok"));
}

TEST(Synthesiser, MissingDataNamesThePackageToInstall) {
    const testing::TempDir empty;
    Synthesiser voice(empty.path());
    EXPECT_FALSE(voice.ready());
    EXPECT_NE(voice.problem().find("espeak-ng-data"), std::string::npos) << voice.problem();
    // An engine that is not ready gives no samples rather than failing.
    EXPECT_TRUE(voice.synthesise("книга").samples.empty());
}

TEST(Audio, WritesAWaveFile) {
    const Audio audio{22050, {0, 1, -1}};
    const std::string file = waveFile(audio);
    // A 44-byte header followed by two bytes for each of the three samples.
    ASSERT_EQ(file.size(), 44u + 6u);
    EXPECT_EQ(file.substr(0, 4), "RIFF");
    EXPECT_EQ(file.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(file.substr(36, 4), "data");
    EXPECT_EQ(file.substr(44), std::string("\x00\x00\x01\x00\xff\xff", 6));
}

} // namespace
} // namespace lexibor::speech
