/*
 * Derives angles, paper sizes, position and text from the raw bytes of a scan result. The sizes
 * are limited to the image, and the scan range relies on that limit.
 */
#include "drivers/extended/scan_result.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace zyv {

bool ScanResultRecord::IsTagged() const {
    constexpr std::uint8_t kTag[] = {'Z', 'Y', 'V', 'I', 0};
    // The closing zero is compared too, so a longer tag with the same start does not match.
    return std::equal(std::begin(kTag), std::end(kTag), bytes.begin());
}

std::int32_t ScanResultRecord::SkewAngle() const {
    constexpr float kTangentScale = 4095.0F;
    constexpr double kDegreesPerRadian = 57.29577950560105;

    const float tangent = static_cast<float>(SkewTangent()) / kTangentScale;
    // In single precision, so that a tangent of 1 is not cut to 44.99 degrees.
    const auto radians = static_cast<float>(std::atan(static_cast<double>(tangent)));
    // The cast cuts toward zero: a SkewTangent of 4095 is a tangent of 1 and gives 4500.
    return static_cast<std::int32_t>(static_cast<double>(radians) * kDegreesPerRadian * 100.0);
}

std::uint32_t ScanResultRecord::DocumentWidth() const {
    return SizeDetected() ? std::min(DetectedWidth(), MaxWidth()) : MaxWidth();
}

std::uint32_t ScanResultRecord::DocumentHeight() const {
    return SizeDetected() ? std::min(DetectedHeight(), MaxLength()) : MaxLength();
}

std::uint32_t ScanResultRecord::ScanRange() const {
    // Paper that seems to reach beyond the image is moved back into it.
    const std::uint32_t width = DocumentWidth();
    const auto left = static_cast<std::uint32_t>(std::max(UpperLeftX(), 0));
    // The subtraction cannot wrap, as DocumentWidth is at most MaxWidth. In an image of 1000 with
    // paper of 800 found at 300, the range is 200 to 1000.
    const std::uint32_t first = std::min(left, MaxWidth() - width);
    return first << 16 | (first + width);
}

std::string_view ScanResultRecord::AnnotationText() const {
    constexpr std::size_t kLengthIndicator = 4, kText = 97;
    constexpr std::uint32_t kLengthWithoutText = 93;

    // The length counts from byte 4, so 93 reaches just to the text at 97.
    if (LoadLittle(bytes, kLengthIndicator, 2) <= kLengthWithoutText) return {};
    return TextOf(ConstBytes(bytes).subspan(kText));
}

}  // namespace zyv
