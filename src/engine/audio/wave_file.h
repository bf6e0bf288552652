#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

/// A 16-bit stereo wave file that is complete after every append.
class WaveFile {
public:
    WaveFile(const std::filesystem::path& path, int sampleRate);

    bool IsGood() const { return file.good(); }
    void Append(std::span<const int16_t> interleaved);

private:
    void WriteHeader();

    std::ofstream file;
    uint32_t sampleRate;
    uint32_t dataBytes = 0;
};
