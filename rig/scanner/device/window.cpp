#include "scanner/device/window.h"

#include "scanner/device/wire.h"

namespace rig::sim {
namespace {

constexpr std::size_t kHeaderSize = 8;
constexpr Field kDescriptorLength{6, 2};
constexpr std::size_t kFujitsuSize = 64;
constexpr std::size_t kExtendedSize = 136;

constexpr Field kId{0};
constexpr Field kXResolution{2, 2};
constexpr Field kYResolution{4, 2};
constexpr Field kWidth{14, 4};
constexpr Field kLength{18, 4};
constexpr Field kComposition{25};
constexpr Field kBitsPerPixel{26};
constexpr Flag kReverseImage{29, 0x80};
constexpr Flag kJpegCompression{32, 0x80};

// The extended form's vendor area.
constexpr Field kVendorTag{40, 4};
constexpr Flag kJpegMarker{44, 0x80};
constexpr Flag kRotation{61, 0x03};
constexpr Flag kSwitchByColor{82, 0x01};
constexpr Flag kSwitchByPatch{108, 0x80};
constexpr Flag kBitonalStart{108, 0x20};

constexpr std::uint32_t kInch = 1200;
constexpr std::uint32_t kMaxWidth = 18 * kInch;
constexpr std::uint32_t kMaxLength = 240 * kInch;
constexpr std::uint32_t kMinDpi = 50;
constexpr std::uint32_t kMaxDpi = 600;

struct Composition {
    std::uint32_t code;
    std::uint32_t bits;
    ColorMode mode;
};

constexpr Composition kCompositions[] = {
    {0, 1, ColorMode::Bitonal}, {2, 8, ColorMode::Gray}, {5, 8, ColorMode::Color}};

int Pixels(std::uint32_t size, std::uint32_t dpi) {
    return static_cast<int>((size * dpi + kInch / 2) / kInch);
}

const char* ParseFormat(ByteView descriptor, PageFormat& format) {
    const std::uint32_t dpi = Get(descriptor, kXResolution);
    if (dpi < kMinDpi || dpi > kMaxDpi || dpi != Get(descriptor, kYResolution)) return "bad resolution";

    const std::uint32_t width = Get(descriptor, kWidth);
    const std::uint32_t length = Get(descriptor, kLength);
    if (width > kMaxWidth || length > kMaxLength) return "window too large";
    if (Pixels(width, dpi) == 0 || Pixels(length, dpi) == 0) return "empty window";

    const auto* composition =
        std::ranges::find(kCompositions, Get(descriptor, kComposition), &Composition::code);
    if (composition == std::end(kCompositions) || composition->bits != Get(descriptor, kBitsPerPixel)) {
        return "bad image composition";
    }
    format = {Pixels(width, dpi), Pixels(length, dpi), composition->mode, static_cast<int>(dpi),
              composition->mode != ColorMode::Bitonal && Get(descriptor, kJpegCompression)};
    return nullptr;
}

const char* ParseVendorArea(ByteView descriptor, Window& window) {
    if (TextOf(descriptor.subspan(kVendorTag.offset, kVendorTag.size)) != "ZYVW") return "no vendor tag";
    window.format.jpeg = window.format.jpeg && Get(descriptor, kJpegMarker);
    window.format.turns = ClockwiseTurns(Get(descriptor, kRotation));
    window.startsWithSecond = Get(descriptor, kBitonalStart);
    if (Get(descriptor, kSwitchByColor)) window.switching = Switching::ByColor;
    if (Get(descriptor, kSwitchByPatch)) window.switching = Switching::ByPatch;
    return nullptr;
}

}  // namespace

WindowList ParseWindows(ByteView data, const Model& model) {
    if (data.size() < kHeaderSize) return {.fault = "no window header"};
    const std::size_t size = Get(data, kDescriptorLength);
    const bool extended = size == kExtendedSize;
    if (extended ? !model.extendedCommands : size != kFujitsuSize || !model.fujitsuCommands) {
        return {.fault = "bad descriptor length"};
    }
    data = data.subspan(kHeaderSize);
    if (data.size() != size && data.size() != 2 * size) return {.fault = "neither one descriptor nor two"};

    WindowList list;
    for (; !data.empty() && !list.fault; data = data.subspan(size)) {
        const Side side = list.windows.empty() ? Side::Front : Side::Back;
        Window& window = list.windows.emplace_back();
        window.id = static_cast<std::uint8_t>(Get(data, kId));
        window.reverseImage = Get(data, kReverseImage);
        list.fault = ParseFormat(data, window.format);
        if (!list.fault && extended) list.fault = ParseVendorArea(data, window);
        if (window.id != (WindowId(side) | (list.windows[0].id & window_id::kSecond)))
            list.fault = "bad window id";
    }
    return list;
}

}  // namespace rig::sim
