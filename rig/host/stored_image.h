// Inside the stand-in host: what the storage and the image library know about a stored image.
#pragma once

#include "host/images.h"
#include "host/state.h"

namespace rig::host {

constexpr std::uint32_t kCompressionRaw = 0x10;
constexpr std::uint32_t kCompressionJpeg = 0x2000;

// 0 for a property that nobody set.
std::uint32_t PropertyOf(const StoredImage& image, std::uint32_t id);
Pixels Decode(const StoredImage& image);
// Replaces the data by raw pixels. Width and length stay as they were.
void StorePixels(StoredImage& image, Pixels pixels);
void StorePixelsAndSize(StoredImage& image, Pixels pixels);

// Serves a call on the image that the request names.
template <class Operation>
int ServeImage(const Request& request, Operation operation) {
    return Serve(request, [&](State& state) {
        StoredImage* image = Lookup(state.images, request.handle);
        return image ? operation(state, *image) : status::kInvalidHandle;
    });
}

}  // namespace rig::host
