/*
 * Serialises mono 16-bit audio as a WAVE file: a 44-byte header of RIFF, fmt and data chunks, then
 * every sample in little-endian order.
 */
#include "speech/audio.h"

namespace lexibor::speech {
namespace {

// Lowest byte first: 16 in four bytes gives 10 00 00 00 in hex.
void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

} // namespace

std::string waveFile(const Audio& audio) {
    constexpr std::uint32_t bytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(audio.samples.size() * bytesPerSample);
    const auto rate = static_cast<std::uint32_t>(audio.sampleRate);
    std::string file;
    file.reserve(44 + dataSize);
    file += "RIFF";
    // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the format chunk and 8 of the
    // data header, so 36 plus the sample bytes.
    appendLittleEndian(file, 36 + dataSize, 4);
    file += "WAVEfmt ";
    appendLittleEndian(file, 16, 4); // format chunk size
    appendLittleEndian(file, 1, 2);  // PCM
    appendLittleEndian(file, 1, 2);  // channels
    appendLittleEndian(file, rate, 4);
    appendLittleEndian(file, rate * bytesPerSample, 4); // bytes a second
    appendLittleEndian(file, bytesPerSample, 2);        // bytes a frame
    appendLittleEndian(file, 16, 2);                    // bits a sample
    file += "data";
    appendLittleEndian(file, dataSize, 4);
    for (const std::int16_t sample : audio.samples) {
        // The cast keeps the two's-complement bits, so -1 is written as FF FF.
        appendLittleEndian(file, static_cast<std::uint16_t>(sample), 2);
    }
    return file;
}

} // namespace lexibor::speech
