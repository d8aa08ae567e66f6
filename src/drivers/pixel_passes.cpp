#include "drivers/pixel_passes.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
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
    std::uint8_t flip;
};

#ifdef __SSE2__

// Stores four pixels of 32 bits as 12 bytes, and spoils the two bytes after them.
void StoreFourPixels(std::uint8_t* out, __m128i pixels) {
    const __m128i even = _mm_and_si128(pixels, _mm_set_epi32(0, -1, 0, -1));
    const __m128i odd = _mm_slli_epi64(_mm_srli_epi64(pixels, 32), 24);
    const __m128i pairs = _mm_or_si128(even, odd);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), pairs);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 2 * kPlanes), _mm_unpackhi_epi64(pairs, pairs));
}

// Answers the pixels done. At least one is left, whose bytes the caller writes over the spoilt ones.
std::size_t InterleaveVectors(const Planes planes, std::uint8_t* out) {
    const __m128i flip = _mm_set1_epi8(static_cast<char>(planes.flip));
    const __m128i zero = _mm_setzero_si128();
    std::size_t done = 0;
    for (; done + kVector < planes.pixels; done += kVector, out += kVector * kPlanes) {
        const auto load = [&](const std::uint8_t* run) {
            return _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(run + done)), flip);
        };
        const auto storeEight = [](std::uint8_t* to, __m128i firstTwo, __m128i third) {
            StoreFourPixels(to, _mm_unpacklo_epi16(firstTwo, third));
            StoreFourPixels(to + 4 * kPlanes, _mm_unpackhi_epi16(firstTwo, third));
        };
        const __m128i first = load(planes.first), second = load(planes.second), third = load(planes.third);
        storeEight(out, _mm_unpacklo_epi8(first, second), _mm_unpacklo_epi8(third, zero));
        storeEight(out + 8 * kPlanes, _mm_unpackhi_epi8(first, second), _mm_unpackhi_epi8(third, zero));
    }
    return done;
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
    const Planes planes{runs + 2 * pixels, runs + pixels, runs, pixels,
                        static_cast<std::uint8_t>(complement ? 0xFF : 0)};

    for (; pitch != 0 && lines.size() >= pitch; lines = lines.subspan(pitch)) {
        std::memcpy(lineBuffer.data(), lines.data(), pitch);
        InterleaveLine(planes, lines.data());
        if (complement) Complement(lines.first(pitch).subspan(kPlanes * pixels));
    }
}

}  // namespace zyv
