// BaseSCSI: clipping and rotating a stored page, for scanners that cannot do it themselves.
#include <algorithm>
#include <utility>

#include "drivers/base_scsi.h"
#include "framework/cleanup/source_rex_qmd.h"

namespace zyv {
namespace {

using host::ImageKind;
using host::ImageProperty;

constexpr std::uint32_t kClipped = 2;  // ImageProperty::ClipState

struct Rotation {
    std::uint32_t degrees;
    host::RotateCode code;
    bool exchangesAxes;
};

constexpr Rotation kRotateCodes[] = {
    {90, host::RotateCode::Quarter, true},
    {180, host::RotateCode::Half, false},
    {270, host::RotateCode::ThreeQuarters, true},
};

// The compression is set before the pixels are stored. Its result is dropped, so the answer is
// that of the store alone.
int StoreAs(ImageKind kind, const host::WorkImage& work, host::ImageHandle image) {
    std::ignore = host::SetImageProperty(image, ImageProperty::Compression, static_cast<std::uint32_t>(kind));
    return work.Store(image);
}

int SetSize(host::ImageHandle image, std::uint32_t width, std::uint32_t length) {
    return host::SetImageProperties(image, {{ImageProperty::Width, width}, {ImageProperty::Length, length}});
}

int StoreRotated(ImageKind kind, const host::WorkImage& work, host::ImageHandle image,
                 const Rotation& rotation) {
    if (const int result = StoreAs(kind, work, image)) return result;

    // Storing the pixels has left the size as it was.
    std::uint32_t width = 0, length = 0;
    if (const int result = GetImageProperty(image, ImageProperty::Width, width)) return result;
    if (const int result = GetImageProperty(image, ImageProperty::Length, length)) return result;
    // A quarter turn of a 1700 x 2200 image writes 2200 as the width and 1700 as the length; a
    // half turn writes the values back as they were.
    return rotation.exchangesAxes ? SetSize(image, length, width) : SetSize(image, width, length);
}

int StoreClipped(const host::WorkImage& work, host::ImageHandle image, const ClipBox& box) {
    if (const int result = StoreAs(ImageKind::Raw, work, image)) return result;
    return SetSize(image, box.width, box.height);
}

// Works on a copy, so a failure up to and including the turn itself is returned without setting
// `damage`. From StoreRotated on, the compression, pixels and size may no longer agree, and the
// failure is also noted in `damage`.
int Rotate(host::ImageHandle image, const Rotation& rotation, int& damage) {
    std::uint32_t bits = 0, horizontalDpi = 0, verticalDpi = 0;
    if (const int result = GetImageProperty(image, ImageProperty::BitsPerSample, bits)) return result;
    if (const int result = GetImageProperty(image, ImageProperty::HorizontalDpi, horizontalDpi))
        return result;
    if (const int result = GetImageProperty(image, ImageProperty::VerticalDpi, verticalDpi)) return result;

    // The depth decides the road: 1 bit is loaded as Bitonal and turned as it is, while more bits
    // are loaded as Raw and have to be unpacked before the turn.
    const ImageKind kind = bits == 1 ? ImageKind::Bitonal : ImageKind::Raw;
    host::WorkImage work;
    if (const int result = work.Load(image, kind)) return result;
    if (const int result = bits > 1 ? work.Unpack() : status::kOk) return result;
    if (const int result = work.Rotate(rotation.code)) return result;
    if (const int result = StoreRotated(kind, work, image, rotation)) return damage = result;
    if (!rotation.exchangesAxes) return status::kOk;

    // The resolutions follow their axes: 300 across and 200 down become 200 across and 300 down.
    // Both were read before the store, so the first write cannot spoil the second. A zero is not
    // passed on, and a failure here doesn't count because pixels and size are already in place.
    if (horizontalDpi != 0) std::ignore = SetImageProperty(image, ImageProperty::VerticalDpi, horizontalDpi);
    if (verticalDpi != 0) std::ignore = SetImageProperty(image, ImageProperty::HorizontalDpi, verticalDpi);
    return status::kOk;
}

int Clip(host::ImageHandle image, const ClipBox& box, int& damage) {
    host::WorkImage whole, part;
    if (const int result = whole.Load(image, ImageKind::Raw)) return result;
    if (const int result = part.OpenClipOf(whole, {box.top, box.left, box.width, box.height})) return result;
    // Still ahead of the store, so a failure here leaves the old pixels with the old size and is
    // not damage.
    if (const int result = SetImageProperty(image, ImageProperty::ClipState, kClipped)) return result;
    if (const int result = StoreClipped(part, image, box)) return damage = result;
    return status::kOk;
}

}  // namespace

template <class T>
int BaseSCSI<T>::ClipImage(host::ImageHandle image, const ClipBox& box) {
    // Only a box of four zeros means that nothing is to be clipped; one with just an offset still
    // goes to Clip.
    const bool noBox = box.top == 0 && box.left == 0 && box.width == 0 && box.height == 0;
    return noBox ? status::kOk : Clip(image, box, m_nImageDamage);
}

template <class T>
int BaseSCSI<T>::RotateImage(host::ImageHandle image, std::uint32_t degrees) {
    const auto rotation = std::ranges::find(kRotateCodes, degrees, &Rotation::degrees);
    // An angle outside the table, such as 0, 360 or 45, is answered with kOk and leaves the image
    // alone.
    return rotation == std::end(kRotateCodes) ? status::kOk : Rotate(image, *rotation, m_nImageDamage);
}

template <class T>
int BaseSCSI<T>::TakeImageDamage() {
    // Reading clears the mark, so one failure is reported once. A later successful clip or
    // rotation does not clear it.
    return std::exchange(m_nImageDamage, status::kOk);
}

ZYV_INSTANTIATE_DRIVER(BaseSCSI);

}  // namespace zyv
