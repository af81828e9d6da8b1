#pragma once

// Synthesised speech in memory: mono 16-bit samples, and the same as a WAVE file for playback.

#include <cstdint>
#include <string>
#include <vector>

namespace lexibor::speech {

struct Audio {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

// A RIFF WAVE file (PCM, 16-bit, mono) holding the audio.
std::string waveFile(const Audio& audio);

} // namespace lexibor::speech
