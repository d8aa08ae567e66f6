// The image library: it copies stored images, and clips and rotates them as work images.
#include "host/pixel_operations.h"
#include "host/stored_image.h"

using namespace rig::host;
using zyv::host::ClipWords;
using zyv::host::ImageInfo;

namespace {

// The one conversion code that PXLImageConvert accepts.
constexpr std::uint32_t kConvertForRotation = 16384;

// The attributes of PXLSet that are words of the information record.
constexpr std::pair<std::uint32_t, std::uint32_t ImageInfo::*> kAttributes[] = {
    {500, &ImageInfo::bitsPerSample},
    {501, &ImageInfo::samplesPerPixel},
    {513, &ImageInfo::horizontalDpi},
    {514, &ImageInfo::verticalDpi},
};
// PXLSet accepts this attribute but stores nothing for it.
constexpr std::uint32_t kAttributeKind = 503;

// Rotate codes and their quarter turns.
constexpr std::pair<std::uint32_t, int> kRotations[] = {{2, 1}, {4, 2}, {8, 3}};

template <class Operation>
int ServeWork(const Request& request, Operation operation) {
    return Serve(request, [&](State& state) {
        WorkImage* work = Lookup(state.workImages, request.handle);
        return work ? operation(state, *work) : status::kInvalidHandle;
    });
}

// Serves a call that gives out a new handle.
template <class Create>
int ServeNew(const char* function, Handle* handle, Create create) {
    return Serve({Library::Pixels, function}, [&](State& state) {
        // The null test comes before NewHandle, so a refused call uses up no handle. The create
        // function must enter the new handle in the container it belongs to.
        if (!handle) return status::kInvalidArgument;
        create(state, *handle = state.NewHandle());
        return status::kOk;
    });
}

// Finds the work image whose information record lies at this address, as given out by
// DerefImageHandle. The address is only compared and not read, so null or an address that matches
// no open work image gives null.
WorkImage* OwnerOf(State& state, const ImageInfo* info) {
    for (auto& [handle, work] : state.workImages) {
        if (&work.info == info) return &work;
    }
    return nullptr;
}

bool LiesInside(const ClipWords& box, const Pixels& pixels) {
    // The sums are taken in 64 bits. In 32 bits a left of 0xFFFFFFFF and a width of 2 would wrap
    // to 1 and pass.
    return box.width != 0 && box.height != 0 && std::uint64_t{box.left} + box.width <= pixels.width &&
           std::uint64_t{box.top} + box.height <= pixels.height;
}

}  // namespace

// PXLImageWidthToAlignPitch divides by this value, so it has to be at least 1.
void rig::host::SetPitchAlignment(std::uint32_t bytes) { LockedState()->pitchAlignment = bytes; }

int ZYV_STDCALL PXLStorageCreateDescrip(std::uint32_t, std::uint32_t, Handle* image, std::uint32_t) {
    return ServeNew(__func__, image, [](State& state, Handle handle) { state.images[handle]; });
}

int ZYV_STDCALL PXLStorageGetImage(Handle handle, Handle* stored, Handle* work, std::uint32_t kind,
                                   std::uint32_t) {
    const Request request{Library::Pixels, __func__, handle, nullptr, nullptr, kind};
    return ServeImage(request, [&](State& state, StoredImage& image) {
        if (!stored || !work) return status::kInvalidArgument;
        WorkImage opened{.pixels = Decode(image)};
        // Decode gives no bytes unless the image is complete and readable; in that case neither
        // output is written.
        if (opened.pixels.bytes.empty()) return status::kInvalidImageFormat;
        // The format comes from the decoded pixels, since for JPEG the data decides it and not the
        // properties. The resolution comes from the properties and is 0 where it was not set.
        opened.info = {.bitsPerSample = opened.pixels.bitsPerSample,
                       .samplesPerPixel = opened.pixels.samplesPerPixel,
                       .horizontalDpi = PropertyOf(image, property::kHorizontalDpi),
                       .verticalDpi = PropertyOf(image, property::kVerticalDpi)};
        *stored = handle;
        *work = state.NewHandle();
        state.workImages[*work] = std::move(opened);
        return status::kOk;
    });
}

int ZYV_STDCALL PXLStoragePutImage(Handle handle, Handle workHandle) {
    return ServeImage({Library::Pixels, __func__, handle}, [&](State& state, StoredImage& image) {
        const WorkImage* work = Lookup(state.workImages, workHandle);
        if (!work) return status::kInvalidHandle;
        // A work image from PXLImageOpen has no pixels until it has been the target of a clip or a
        // rotation.
        if (work->pixels.bytes.empty()) return status::kEmptyImage;
        StorePixels(image, work->pixels);
        image.properties[property::kHorizontalDpi] = work->info.horizontalDpi;
        image.properties[property::kVerticalDpi] = work->info.verticalDpi;
        return status::kOk;
    });
}

int ZYV_STDCALL PXLImageWidthToAlignPitch(std::uint32_t width, std::uint32_t bitsPerSample,
                                          std::uint32_t samplesPerPixel, std::uint32_t* pitch) {
    return Serve({Library::Pixels, __func__}, [&](State& state) {
        // Bits are rounded up to bytes, then bytes to the alignment. Ten one-bit pixels take (10 +
        // 7) / 8 = 2 bytes; an alignment of 4 makes that (2 + 3) / 4 * 4 = 4.
        const std::uint64_t bytes = (std::uint64_t{width} * bitsPerSample * samplesPerPixel + 7) / 8;
        const std::uint64_t aligned =
            (bytes + state.pitchAlignment - 1) / state.pitchAlignment * state.pitchAlignment;
        if (!pitch || aligned > UINT32_MAX) return status::kInvalidArgument;
        *pitch = static_cast<std::uint32_t>(aligned);
        return status::kOk;
    });
}

int ZYV_STDCALL PXLSettingsOpen(Handle* settings) {
    // Settings carry no values here: the handle is merely kept in a set, where PXLImageCopy looks
    // for it.
    return ServeNew(__func__, settings,
                    [](State& state, Handle handle) { state.copySettings.insert(handle); });
}

int ZYV_STDCALL PXLSettingsClose(Handle settings) {
    return Serve({Library::Pixels, __func__, settings}, [&](State& state) {
        return state.copySettings.erase(settings) ? status::kOk
                                                  : state.RefuseRelease("PXLSettingsClose", settings);
    });
}

// The copy is always raw.
int ZYV_STDCALL PXLImageCopy(Handle handle, Handle targetHandle, Handle settings) {
    return ServeImage({Library::Pixels, __func__, handle}, [&](State& state, StoredImage& source) {
        StoredImage* target = Lookup(state.images, targetHandle);
        if (!target || !state.copySettings.contains(settings)) return status::kInvalidHandle;
        // Decoding comes before the target is touched, so an unreadable source leaves the target
        // as it was.
        Pixels pixels = Decode(source);
        if (pixels.bytes.empty()) return status::kInvalidImageFormat;
        // The source's properties are taken over first, and then those that describe the pixels
        // are overwritten. The other order would bring back the source's compression and pitch,
        // which need not fit the unpadded raw data.
        target->properties = source.properties;
        StorePixelsAndSize(*target, std::move(pixels));
        return status::kOk;
    });
}

int ZYV_STDCALL PXLImageOpen(Handle* work) {
    return ServeNew(__func__, work, [](State& state, Handle handle) { state.workImages[handle]; });
}

int ZYV_STDCALL PXLImageClose(Handle work) {
    return Serve({Library::Pixels, __func__, work}, [&](State& state) {
        return state.workImages.erase(work) ? status::kOk : state.RefuseRelease("PXLImageClose", work);
    });
}

// The pointer leads into the state's own work image, so it must not be used after PXLImageClose
// has erased that image. PXLImageClip takes such pointers in place of handles.
ImageInfo* ZYV_STDCALL DerefImageHandle(Handle handle, int* outcome) {
    ImageInfo* info = nullptr;
    const int result = ServeWork({Library::Pixels, __func__, handle}, [&](State&, WorkImage& work) {
        info = &work.info;
        return status::kOk;
    });
    if (outcome) *outcome = result;
    return info;
}

int ZYV_STDCALL PXLSet(Handle handle, std::uint32_t attribute, std::uint32_t, std::uint32_t value,
                       std::uint32_t) {
    const std::string key = std::to_string(attribute);
    return ServeWork({Library::Pixels, __func__, handle, key.c_str(), nullptr, value},
                     [&](State&, WorkImage& work) {
                         for (const auto& [id, word] : kAttributes) {
                             if (id != attribute) continue;
                             // This changes the record and not the pixels. For a clip target it
                             // sets the format that PXLImageClip compares with the source.
                             work.info.*word = value;
                             return status::kOk;
                         }
                         return attribute == kAttributeKind ? status::kOk : status::kNotAccepted;
                     });
}

int ZYV_STDCALL PXLImageClip(const ImageInfo* sourceInfo, ImageInfo* targetInfo, const ClipWords* box,
                             std::uint32_t* output) {
    return Serve({Library::Pixels, __func__}, [&](State& state) {
        const WorkImage* source = OwnerOf(state, sourceInfo);
        WorkImage* target = OwnerOf(state, targetInfo);
        if (!source || !target) return status::kInvalidHandle;
        if (!box || !output || !LiesInside(*box, source->pixels)) return status::kInvalidArgument;
        // The target's record must already state the source's format. OwnerOf has matched
        // targetInfo to an open work image, so it can be read here.
        if (targetInfo->bitsPerSample != source->pixels.bitsPerSample ||
            targetInfo->samplesPerPixel != source->pixels.samplesPerPixel) {
            return status::kInvalidImageFormat;
        }
        target->pixels = Clipped(source->pixels, box->left, box->top, box->width, box->height);
        *output = 0;
        return status::kOk;
    });
}

// Work images are always interleaved, so the conversion changes no pixel. It is demanded all the same.
int ZYV_STDCALL PXLImageConvert(Handle handle, std::uint32_t conversion) {
    const Request request{Library::Pixels, __func__, handle, nullptr, nullptr, conversion};
    return ServeWork(request, [&](State&, WorkImage& work) {
        if (conversion != kConvertForRotation) return status::kNotAccepted;
        // PXLImageRotate demands this flag when a sample has more than one bit.
        work.converted = true;
        return status::kOk;
    });
}

int ZYV_STDCALL PXLImageRotate(Handle handle, Handle targetHandle, std::uint32_t rotateCode,
                               std::uint32_t* output) {
    const Request request{Library::Pixels, __func__, handle, nullptr, nullptr, rotateCode};
    return ServeWork(request, [&](State& state, WorkImage& source) {
        WorkImage* target = Lookup(state.workImages, targetHandle);
        if (!target) return status::kInvalidHandle;
        if (source.pixels.bitsPerSample > 1 && !source.converted) return status::kInvalidImageFormat;
        for (const auto& [code, quarterTurns] : kRotations) {
            // A null output passes over each code and so ends in kInvalidArgument, as an unlisted
            // code does. On a match the new work image is built in full before it is assigned, so
            // source and target may be the same.
            if (code != rotateCode || !output) continue;
            *target = {source.info, Rotated(source.pixels, quarterTurns), source.converted};
            *output = 0;
            return status::kOk;
        }
        return status::kInvalidArgument;
    });
}
