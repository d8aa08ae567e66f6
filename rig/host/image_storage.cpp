// The image storage. An image is described, its format committed, and then its data written.
#include "host/pixel_operations.h"
#include "host/stored_image.h"

using namespace rig::host;

namespace {

using Stage = StoredImage::Stage;

// Samples of these sizes never cross a byte boundary, which Pixels::At relies on when it takes a
// sample from a single byte. An unset property counts as 0 and is refused.
bool HasKnownFormat(const StoredImage& image) {
    const std::uint32_t bits = PropertyOf(image, property::kBitsPerSample);
    return (bits == 1 || bits == 4 || bits == 8) && PropertyOf(image, property::kSamplesPerPixel) != 0;
}

// Looks at one image under the lock and returns by value, so the result does not depend on the
// state once the lock is released. An unknown image gives a default Result: false, no value or no
// bytes.
template <class Result, class Read>
Result Inspect(Handle handle, Read read) {
    const LockedState state;
    const StoredImage* image = Lookup(state->images, handle);
    return image ? Result(read(*image)) : Result();
}

}  // namespace

namespace rig::host {

// An unset property reads as 0 here; ImageProperty keeps the two cases apart.
std::uint32_t PropertyOf(const StoredImage& image, std::uint32_t id) {
    const std::uint32_t* value = Lookup(image.properties, id);
    return value ? *value : 0;
}

Pixels Decode(const StoredImage& image) {
    // An empty result is how callers learn that there is nothing to read, and an image still being
    // described or written counts as such.
    if (image.stage != Stage::Complete) return {};
    // JPEG data carries its own size and format, so the other properties are not consulted.
    if (PropertyOf(image, property::kCompression) == kCompressionJpeg) return DecodeJpeg(image.data);

    Pixels pixels{PropertyOf(image, property::kWidth), 0, PropertyOf(image, property::kBitsPerSample),
                  PropertyOf(image, property::kSamplesPerPixel)};
    const std::size_t pitch = PropertyOf(image, property::kPitch);
    const std::size_t lineBytes = pixels.LineBytes();
    // Since lineBytes is not 0 and the pitch is no smaller, the division by the pitch below cannot
    // be by zero.
    if (!HasKnownFormat(image) || lineBytes == 0 || lineBytes > pitch) return {};

    // The smaller of the stated length and the number of whole lines present is used. With a
    // length of 100, a pitch of 32 and 1000 bytes, 1000 / 32 gives 31 lines, and the last 8 bytes
    // are left out.
    pixels.height = static_cast<std::uint32_t>(
        std::min<std::size_t>(PropertyOf(image, property::kLength), image.data.size() / pitch));
    pixels.bytes.reserve(lineBytes * pixels.height);
    for (std::size_t y = 0; y < pixels.height; ++y) {
        const std::uint8_t* line = image.data.data() + y * pitch;
        // Lines start one pitch apart, but only lineBytes of each are kept, which drops the
        // padding.
        pixels.bytes.insert(pixels.bytes.end(), line, line + lineBytes);
    }
    return pixels;
}

void StorePixels(StoredImage& image, Pixels pixels) {
    std::uint32_t& compression = image.properties[property::kCompression];
    // The data stored below is raw, so an unset or JPEG compression becomes raw; any other value
    // is kept.
    if (compression == 0 || compression == kCompressionJpeg) compression = kCompressionRaw;
    image.properties[property::kBitsPerSample] = pixels.bitsPerSample;
    image.properties[property::kSamplesPerPixel] = pixels.samplesPerPixel;
    image.properties[property::kPitch] = static_cast<std::uint32_t>(pixels.LineBytes());
    // The size has to be read before the bytes are moved away.
    image.properties[property::kDataSize] = static_cast<std::uint32_t>(pixels.bytes.size());
    image.data = std::move(pixels.bytes);
    image.stage = Stage::Complete;
}

void StorePixelsAndSize(StoredImage& image, Pixels pixels) {
    image.properties[property::kWidth] = pixels.width;
    image.properties[property::kLength] = pixels.height;
    StorePixels(image, std::move(pixels));
}

bool IsLiveImage(std::uint32_t image) { return LockedState()->images.contains(image); }

bool IsImageInBag(std::uint32_t image) {
    return Inspect<bool>(image, [](const StoredImage& stored) { return stored.bagKeys > 0; });
}

int LiveImageCount() { return static_cast<int>(LockedState()->images.size()); }

std::optional<std::uint32_t> ImageProperty(std::uint32_t image, std::uint32_t id) {
    return Inspect<std::optional<std::uint32_t>>(image, [&](const StoredImage& stored) {
        const std::uint32_t* value = Lookup(stored.properties, id);
        return value ? std::optional(*value) : std::nullopt;
    });
}

// An unknown image or an unset property gives an empty optional, which equals no value, so the
// answer is false.
bool IsJpeg(std::uint32_t image) { return ImageProperty(image, property::kCompression) == kCompressionJpeg; }

std::vector<std::uint8_t> ImageData(std::uint32_t image) {
    return Inspect<std::vector<std::uint8_t>>(image, [](const StoredImage& stored) { return stored.data; });
}

Pixels ImagePixels(std::uint32_t image) { return Inspect<Pixels>(image, Decode); }

std::uint32_t MakeImage(Pixels pixels, std::uint32_t horizontalDpi, std::uint32_t verticalDpi) {
    const LockedState state;
    const Handle handle = state->NewHandle();
    StoredImage& image = state->images[handle];
    // This assignment replaces the whole map, so it has to come before StorePixelsAndSize adds its
    // entries.
    image.properties = {{property::kHorizontalDpi, horizontalDpi}, {property::kVerticalDpi, verticalDpi}};
    StorePixelsAndSize(image, std::move(pixels));
    return handle;
}

void DiscardImage(std::uint32_t image) {
    const LockedState state;
    const StoredImage* stored = Lookup(state->images, image);
    if (stored && stored->bagKeys == 0) state->images.erase(image);
}

}  // namespace rig::host

int ZYV_STDCALL DSKF_CommitFormat(Handle handle) {
    return ServeImage({Library::Storage, __func__, handle}, [](State&, StoredImage& image) {
        if (!HasKnownFormat(image)) return status::kInvalidImageFormat;
        // The earlier stage is not looked at, so a complete image can be committed again and
        // written anew. Until the new data is complete, Decode gives nothing for it.
        image.stage = Stage::Committed;
        return status::kOk;
    });
}

int ZYV_STDCALL DSKF_Release(Handle handle) {
    return Serve({Library::Storage, __func__, handle}, [&](State& state) {
        const StoredImage* image = Lookup(state.images, handle);
        if (!image || image->bagKeys > 0) return state.RefuseRelease("DSKF_Release", handle);
        state.images.erase(handle);
        return status::kOk;
    });
}

std::uint32_t ZYV_STDCALL DSKF_GetProperty(Handle handle, std::uint32_t id, int* outcome) {
    std::uint32_t value = 0;
    const int result = ServeImage({Library::Storage, __func__, handle, std::to_string(id).c_str()},
                                  [&](State&, StoredImage& image) {
                                      // An unset property succeeds with the value 0; only the
                                      // outcome tells it from an unknown image.
                                      value = PropertyOf(image, id);
                                      return status::kOk;
                                  });
    if (outcome) *outcome = result;
    return value;
}

void ZYV_STDCALL DSKF_SetProperty(Handle handle, std::uint32_t id, std::uint32_t value, int* outcome) {
    const int result =
        ServeImage({Library::Storage, __func__, handle, std::to_string(id).c_str(), nullptr, value},
                   [&](State&, StoredImage& image) {
                       image.properties[id] = value;
                       return status::kOk;
                   });
    if (outcome) *outcome = result;
}

int ZYV_STDCALL DSKF_BeginWrite(Handle handle, std::uint32_t* context, std::uint32_t* blockSize,
                                std::uint32_t raw, std::uint32_t pitch) {
    const Request request{Library::Storage, __func__, handle, nullptr, nullptr, raw};
    return ServeImage(request, [&](State&, StoredImage& image) {
        if (!context || !blockSize) return status::kInvalidArgument;
        if (image.stage != Stage::Committed) return status::kCommandSequenceError;
        const bool jpeg = PropertyOf(image, property::kCompression) == kCompressionJpeg;
        // This holds for the two mismatches: a JPEG image with raw set, and an image of another
        // compression with raw at 0.
        if (jpeg == (raw != 0)) return status::kInvalidImageFormat;
        *context = 0;
        *blockSize = pitch;
        image.data.clear();
        image.stage = Stage::Writing;
        return status::kOk;
    });
}

int ZYV_STDCALL DSKF_WriteData(Handle handle, const void* data, std::uint32_t length, std::uint32_t* context,
                               std::uint32_t last) {
    const Request request{Library::Storage, __func__, handle, nullptr, nullptr, length};
    return Guarded([&] {
        // The one copy of a page is made before the lock is taken, so that the other thread goes on.
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        // Null data makes an empty block, which the size test below refuses unless length is 0
        // too. A last call without data can therefore finish an image.
        std::vector<std::uint8_t> block(bytes, bytes ? bytes + length : bytes);

        return ServeImage(request, [&](State&, StoredImage& image) {
            if (!context || block.size() != length) return status::kInvalidArgument;
            if (image.stage != Stage::Writing) return status::kCommandSequenceError;
            // The first block is moved in without a second copy, and later ones are appended.
            // Blocks of 1000, 1000 and 500 bytes take the data size to 1000, 2000 and 2500.
            if (image.data.empty()) {
                image.data = std::move(block);
            } else {
                image.data.insert(image.data.end(), block.begin(), block.end());
            }
            image.properties[property::kDataSize] = static_cast<std::uint32_t>(image.data.size());
            if (last) image.stage = Stage::Complete;
            return status::kOk;
        });
    });
}
