/*
 * Inverts bytes, and turns lines of three separate colour runs into pixels, writing the result
 * over the input. InterleavePlanes copies a line to the line buffer, and InterleaveLine writes it
 * back from there as pixels. Where the processor has SSSE3, blocks of 16 pixels go through byte
 * shuffles; the plain loop goes on from the count they return, so both ways give the same bytes.
 */
#include "drivers/pixel_passes.h"

#include <array>
#include <cstring>

#ifdef __SSE2__
#include <tmmintrin.h>
#endif

namespace zyv {
namespace {

constexpr std::size_t kPlanes = 3;
constexpr std::size_t kVector = 16;

// The three runs of a line, in the order that their samples take in a pixel.
struct Planes {
    const std::uint8_t* first;
    const std::uint8_t* second;
    const std::uint8_t* third;
    std::size_t pixels;
    // XORed onto each sample: 0xFF inverts it, 0 leaves it alone.
    std::uint8_t flip;
};

#ifdef __SSE2__

// Sixteen pixels fill three vectors. For each of those, and each run: which sample of the run goes into
// each byte.
constexpr auto kShuffles = [] {
    // A shuffle index with the top bit set yields a zero byte, so the three shuffled runs can
    // simply be ORed together.
    constexpr std::uint8_t kZero = 0x80;
    std::array<std::array<std::array<std::uint8_t, kVector>, kPlanes>, kPlanes> shuffles{};
    for (std::size_t at = 0; at < kPlanes * kVector; ++at) {
        for (std::size_t run = 0; run < kPlanes; ++run) {
            // Output byte 20, for example, is byte 4 of vector 1. As 20 % 3 is 2 and 20 / 3 is 6,
            // it takes sample 6 of the third run, and the other two runs give zero there.
            shuffles[at / kVector][run][at % kVector] = at % kPlanes == run ? at / kPlanes : kZero;
        }
    }
    return shuffles;
}();

__m128i Load(const std::uint8_t* bytes) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)); }

// The attribute allows SSSE3 in this function alone, so it may be called only after the processor
// check.
[[gnu::target("ssse3")]] std::size_t ShufflePixels(const Planes planes, std::uint8_t* out) {
    const __m128i flip = _mm_set1_epi8(static_cast<char>(planes.flip));
    std::size_t done = 0;
    // Whole blocks only, so no load runs past a run's end: of 40 pixels 32 are done here and 8 are
    // left.
    for (; done + kVector <= planes.pixels; done += kVector) {
        const __m128i first = Load(planes.first + done);
        const __m128i second = Load(planes.second + done);
        const __m128i third = Load(planes.third + done);
#pragma GCC unroll 3
        for (const auto& shuffle : kShuffles) {
            const __m128i pixels = _mm_shuffle_epi8(first, Load(shuffle[0].data())) |
                                   _mm_shuffle_epi8(second, Load(shuffle[1].data())) |
                                   _mm_shuffle_epi8(third, Load(shuffle[2].data()));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), pixels ^ flip);
            out += kVector;
        }
    }
    return done;
}

// Answers the pixels done.
std::size_t InterleaveVectors(const Planes planes, std::uint8_t* out) {
    return __builtin_cpu_supports("ssse3") ? ShufflePixels(planes, out) : 0;
}

#else

std::size_t InterleaveVectors(const Planes, std::uint8_t*) { return 0; }

#endif

void InterleaveLine(const Planes planes, std::uint8_t* out) {
    for (std::size_t i = InterleaveVectors(planes, out); i < planes.pixels; ++i) {
        out[kPlanes * i] = planes.first[i] ^ planes.flip;
        out[kPlanes * i + 1] = planes.second[i] ^ planes.flip;
        out[kPlanes * i + 2] = planes.third[i] ^ planes.flip;
    }
}

}  // namespace

void Complement(Bytes data) {
    // The compiler vectorises only a loop whose length it knows.
    for (; data.size() >= 2 * kVector; data = data.subspan(2 * kVector)) {
#pragma GCC unroll 2
        for (std::uint8_t& byte : data.first<2 * kVector>()) byte = ~byte;
    }
    for (std::uint8_t& byte : data) byte = ~byte;
}

void InterleavePlanes(Bytes lines, Bytes lineBuffer, bool complement) {
    const std::size_t pitch = lineBuffer.size();
    const std::size_t pixels = pitch / kPlanes;
    const std::uint8_t* runs = lineBuffer.data();
    // The last run supplies the first sample. With a pitch of 8 there are 2 pixels, and a0 a1 b0
    // b1 c0 c1 x y becomes c0 b0 a0 c1 b1 a1 x y.
    const Planes planes{runs + 2 * pixels, runs + pixels, runs, pixels,
                        static_cast<std::uint8_t>(complement ? 0xFF : 0)};

    // A pitch of 0 would never shorten the span and loop for ever. An incomplete last line is left
    // untouched.
    for (; pitch != 0 && lines.size() >= pitch; lines = lines.subspan(pitch)) {
        std::memcpy(lineBuffer.data(), lines.data(), pitch);
        InterleaveLine(planes, lines.data());
        // The samples were inverted by the XOR; only the leftover bytes still need it.
        if (complement) Complement(lines.first(pitch).subspan(kPlanes * pixels));
    }
}

}  // namespace zyv
