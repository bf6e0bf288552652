/*
 * Streams samples to a wave file, rewriting the header at the start after each append so that its
 * sizes match the data written so far.
 */
#include "engine/audio/wave_file.h"

WaveFile::WaveFile(const std::filesystem::path& path, int sampleRate)
    : file(path, std::ios::binary), sampleRate(static_cast<uint32_t>(sampleRate)) {
    WriteHeader();
}

void WaveFile::Append(std::span<const int16_t> interleaved) {
    // Writing the header leaves the position just behind it, so new samples must first seek to the
    // end.
    file.seekp(0, std::ios::end);
    file.write(reinterpret_cast<const char*>(interleaved.data()), std::ssize(std::as_bytes(interleaved)));
    dataBytes += static_cast<uint32_t>(interleaved.size_bytes());
    WriteHeader();
}

void WaveFile::WriteHeader() {
    constexpr uint32_t headerBytesAfterSize = 36, formatBytes = 16;
    constexpr uint16_t plainSamples = 1, channels = 2, bitsPerSample = 16, frameBytes = 4;
    const auto put = [&](auto... numbers) {
        (file.write(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    };
    file.seekp(0) << "RIFF";
    // This size leaves out the first 8 bytes: 400 bytes of samples give 436.
    put(headerBytesAfterSize + dataBytes);
    file << "WAVEfmt ";
    put(formatBytes, plainSamples, channels, sampleRate, sampleRate * frameBytes, frameBytes, bitsPerSample);
    file << "data";
    put(dataBytes);
    file.flush();
}
