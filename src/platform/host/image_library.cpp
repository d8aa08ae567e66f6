/*
 * Wraps the host's image calls in owners, so that an early return still closes what was opened. A
 * StoredImage is created, given its properties, committed and then written. For pixel work a
 * WorkImage loads a page, changes it and stores it back. Errors travel as the library's status
 * codes, and a sequence ends at the first one unless a closing step must still run.
 */
#include "platform/host/image_library.h"

#include "platform/status.h"

namespace zyv::host {
namespace {

constexpr std::uint32_t kPageStorage = 14;
constexpr std::uint32_t kUnpackConversion = 16384;

// The attributes of a work image.
enum class WorkAttribute : std::uint32_t {
    BitsPerSample = 500,
    SamplesPerPixel = 501,
    Kind = 503,
    HorizontalDpi = 513,
    VerticalDpi = 514,
};

// Owned needs a function of exactly this type, while the library's own returns a status.
void CloseCopySettings(CopySettingsHandle settings) { PXLSettingsClose(settings); }

}  // namespace

// Receive first releases a page that this object already holds.
int StoredImage::Create() { return PXLStorageCreateDescrip(0, kPageStorage, Receive(), 1); }

int StoredImage::CommitFormat() const { return DSKF_CommitFormat(Handle()); }

int StoredImage::BeginWrite(bool raw, std::uint32_t pitch) {
    std::uint32_t preferredBlockSize = 0;
    // This sets the context that WriteAll passes on, so it must come before WriteAll.
    return DSKF_BeginWrite(Handle(), &m_writeContext, &preferredBlockSize, raw, pitch);
}

int StoredImage::WriteAll(std::span<const std::uint8_t> data) {
    const auto size = static_cast<std::uint32_t>(data.size());
    const int written = DSKF_WriteData(Handle(), data.data(), size, &m_writeContext, 0);
    // The empty last call ends the write even if the data call failed. A negative data status
    // wins: -5 then 0 gives -5, but 3 then 0 gives 0.
    const int closed = DSKF_WriteData(Handle(), nullptr, 0, &m_writeContext, 1);
    return written < 0 ? written : closed;
}

int StoredImage::Decode() {
    Owned<CloseCopySettings> settings;
    if (const int result = PXLSettingsOpen(settings.Receive())) return result;
    StoredImage copy;
    if (const int result = copy.Create()) return result;
    // The copy is built aside, so a failure up to here leaves the present page as it was.
    if (const int result = PXLImageCopy(Handle(), copy.Handle(), settings.Handle())) return result;
    *this = std::move(copy);
    // Handing the handle over keeps the destructor from closing it again, and lets the closing
    // status be returned.
    return PXLSettingsClose(settings.HandOver());
}

int WorkImage::Load(ImageHandle page, ImageKind kind) {
    // `page` is a by-value parameter, so the handle written back never reaches the caller.
    const int result = PXLStorageGetImage(page, &page, Receive(), static_cast<std::uint32_t>(kind), 1);
    return result != status::kOk ? result : Dereference();
}

int WorkImage::OpenClipOf(const WorkImage& source, const ClipWords& box) {
    if (const int result = PXLImageOpen(Receive())) return result;
    if (const int result = Dereference()) return result;

    // The source must already be loaded or opened, because its m_info is null until then.
    const ImageInfo& from = *source.m_info;
    const std::pair<WorkAttribute, std::uint32_t> attributes[] = {
        {WorkAttribute::BitsPerSample, from.bitsPerSample},
        {WorkAttribute::SamplesPerPixel, from.samplesPerPixel},
        {WorkAttribute::Kind, static_cast<std::uint32_t>(ImageKind::Raw)},
        {WorkAttribute::VerticalDpi, from.verticalDpi},
        {WorkAttribute::HorizontalDpi, from.horizontalDpi},
    };
    for (const auto& [attribute, value] : attributes) {
        const int result = PXLSet(Handle(), static_cast<std::uint32_t>(attribute), 0, value, sizeof value);
        if (result != status::kOk) return result;
    }
    std::uint32_t output = 0;
    return PXLImageClip(&from, m_info, &box, &output);
}

int WorkImage::Unpack() const { return PXLImageConvert(Handle(), kUnpackConversion); }

int WorkImage::Rotate(RotateCode code) const {
    std::uint32_t output = 0;
    // Source and target are the same handle, so the image is rotated in place.
    return PXLImageRotate(Handle(), Handle(), static_cast<std::uint32_t>(code), &output);
}

int WorkImage::Store(ImageHandle page) const { return PXLStoragePutImage(page, Handle()); }

int WorkImage::Dereference() {
    int result = status::kOk;
    m_info = DerefImageHandle(Handle(), &result);
    // A null pointer with a good status becomes an error, so success always means a usable m_info.
    return result == status::kOk && !m_info ? status::kInvalidHandle : result;
}

int SetImageProperties(ImageHandle image, std::initializer_list<PropertyValue> values) {
    for (const auto& [property, value] : values) {
        if (const int result = SetImageProperty(image, property, value)) return result;
    }
    return status::kOk;
}

std::uint32_t LinePitch(std::uint32_t width, std::uint32_t bitsPerSample, std::uint32_t samplesPerPixel) {
    std::uint32_t pitch = 0;
    PXLImageWidthToAlignPitch(width, bitsPerSample, samplesPerPixel, &pitch);
    return pitch;
}

}  // namespace zyv::host
