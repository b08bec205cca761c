/*
 * Loads a whole WAV file into memory and walks its chunks from offset 12, just after the RIFF
 * header. The fmt chunk fills a Format that must pass CheckFormat, and the first data chunk after
 * it is converted and returned at once, so later chunks are not looked at. Other chunks are
 * skipped. 16-bit samples stay integers, while the other widths become floats. Each failure sets
 * the error text and returns nothing.
 */
#include "engine/audio/WavReader.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

constexpr std::uint16_t kIntegerPcm = 1;
constexpr std::uint16_t kFloatPcm = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr std::size_t kLargest = 64u << 20;  // bytes; no sound of the game comes near

// Builds the value from little-endian bytes whatever the host's byte order or alignment. The top
// byte is widened to unsigned first, since shifting it as an int could reach the sign bit.
std::uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

struct Format {
    std::uint16_t code = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

bool ReadFormat(const unsigned char* p, std::uint32_t size, Format& f, std::string& error) {
    if (size < 16) {
        error = "the fmt chunk is too short";
        return false;
    }
    f.code = U16(p);
    f.channels = U16(p + 2);
    f.sampleRate = static_cast<int>(U32(p + 4));
    f.bits = U16(p + 14);
    // The extensible form keeps the real format code in the first two bytes of its subformat
    // field, at offset 24, so the chunk must hold at least 26 bytes.
    if (f.code == kExtensible && size >= 26) f.code = U16(p + 24);
    return true;
}

// Success is read from the error text being empty, so the caller's string must be empty on entry.
bool CheckFormat(const Format& f, std::string& error) {
    const bool integer = f.code == kIntegerPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool floating = f.code == kFloatPcm && f.bits == 32;
    if (!integer && !floating) error = "format " + std::to_string(f.code) + " with " + std::to_string(f.bits) + " bits is not supported";
    else if (f.channels < 1 || f.channels > 2) error = std::to_string(f.channels) + " channels (1 or 2 are supported)";
    else if (f.sampleRate < 1000 || f.sampleRate > 192000) error = "sample rate " + std::to_string(f.sampleRate) + " is out of range";
    return error.empty();
}

float Decode(const unsigned char* p, const Format& f) {
    switch (f.bits) {
        // 8-bit WAV samples are unsigned with silence at 128, unlike the wider signed ones.
        case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16: return static_cast<std::int16_t>(U16(p)) / 32768.0f;
        case 24: {
            // Placing the three bytes at the top puts their sign bit at bit 31, so no separate
            // sign extension is needed. Bytes 00 00 40 become 0x40000000, which scales to 0.5.
            const std::uint32_t top = (std::uint32_t(p[0]) << 8) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 24);
            return static_cast<std::int32_t>(top) / 2147483648.0f;
        }
        default: break;
    }
    if (f.code == kFloatPcm) {
        float v;
        const std::uint32_t bits = U32(p);
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    return static_cast<std::int32_t>(U32(p)) / 2147483648.0f;
}

PcmData Convert(const unsigned char* data, std::size_t bytes, const Format& f) {
    PcmData pcm;
    pcm.channels = f.channels;
    pcm.sampleRate = f.sampleRate;
    const std::size_t width = static_cast<std::size_t>(f.bits / 8);
    // Whole frames only: 10 bytes of 16-bit stereo are 5 samples, rounded down to 4.
    const std::size_t count = bytes / width / f.channels * f.channels;
    if (f.code == kIntegerPcm && f.bits == 16) {
        pcm.shorts.resize(count);
        for (std::size_t i = 0; i < count; ++i) pcm.shorts[i] = static_cast<std::int16_t>(U16(data + 2 * i));
        return pcm;
    }
    pcm.floats.resize(count);
    for (std::size_t i = 0; i < count; ++i) pcm.floats[i] = Decode(data + width * i, f);
    return pcm;
}

}  // namespace

std::optional<PcmData> ReadWav(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "the file is missing or cannot be read";
        return std::nullopt;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() > kLargest) {
        error = "the file is larger than " + std::to_string(kLargest >> 20) + " MB";
        return std::nullopt;
    }
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    Format format;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + at;
        const std::uint32_t size = U32(chunk + 4);
        // The loop condition guarantees at + 8 fits, so this subtraction cannot wrap; adding the
        // size to `at` instead might, where size_t has 32 bits.
        if (size > bytes.size() - at - 8) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (!ReadFormat(chunk + 8, size, format, error) || !CheckFormat(format, error)) return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                error = "the data chunk comes before the fmt chunk";
                return std::nullopt;
            }
            return Convert(chunk + 8, size, format);
        }
        // Chunks are padded to even length and the size leaves the pad byte out: a 5-byte chunk
        // moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    error = haveFormat ? "the file has no data chunk" : "the file has no fmt chunk";
    return std::nullopt;
}

}  // namespace engine
