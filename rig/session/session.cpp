/*
 * Drives a module through a batch as a host would and hands the images to the receiver. ScanBatch
 * begins the batch, starts the feed and asks for sides until a command returns something other
 * than kOk, then ends the batch whatever happened. A plain source leaves images in the module's
 * image field, which has to be emptied after each; other sources leave them in the page bag.
 * m_side names the side expected next: it goes into the bag before a page command and moves on
 * only when an image is received.
 */
#include "session/session.h"

#include <algorithm>
#include <utility>

#include "framework/record.h"
#include "host/images.h"
#include "platform/status.h"

namespace rig {
namespace {

namespace command = zyv::command;
namespace dpi_flag = zyv::dpi_flag;
namespace field = zyv::field;
namespace format_flag = zyv::format_flag;
namespace output_format = zyv::output_format;
namespace status = zyv::status;

struct ResolutionRow {
    int dpi;
    std::uint32_t flag;
};

constexpr ResolutionRow kResolutions[] = {
    {75, dpi_flag::k75},   {100, dpi_flag::k100}, {150, dpi_flag::k150},
    {200, dpi_flag::k200}, {240, dpi_flag::k240}, {300, dpi_flag::k300},
    {400, dpi_flag::k400}, {500, dpi_flag::k500}, {600, dpi_flag::k600},
};

struct ModeRow {
    sim::ColorMode mode;
    std::uint32_t outputFormat;
    std::uint32_t bitsFlag;
    std::uint32_t samplesFlag;
};

// Needs a row for each color mode, because Configure relies on finding one.
constexpr ModeRow kModes[] = {
    {sim::ColorMode::Color, output_format::kColor, format_flag::kEightBits, format_flag::kThreeSamples},
    {sim::ColorMode::Gray, output_format::kGray, format_flag::kEightBits, format_flag::kOneSample},
    {sim::ColorMode::Bitonal, output_format::kBitonal, format_flag::kOneBit, format_flag::kOneSample},
};

// Discards the image when TakeFromField returns, so the receiver can use a handle from the field
// only during its call. Images from the page bag are not discarded here.
struct OwnedImage {
    std::uint32_t handle = 0;

    ~OwnedImage() { host::DiscardImage(handle); }
};

}  // namespace

std::vector<int> Resolutions() {
    std::vector<int> all;
    for (const ResolutionRow& row : kResolutions) all.push_back(row.dpi);
    return all;
}

bool FeederRanEmpty(int result) { return result == status::kNoPaper || result == status::kNoPaperAtStart; }

Session::Session(ModuleLink module, host::HostBag bag, Receiver receiver)
    : m_module(module), m_bag(bag), m_receiver(std::move(receiver)) {}

void Session::ChooseSource(SourceKind source) {
    m_source = source;
    if (source == SourceKind::Cleanup) {
        m_bag.SetText("scan_top_qmd", "Quarry.QMD");
    } else {
        // Otherwise an earlier choice of Cleanup would stay in the bag.
        m_bag.Remove("scan_top_qmd");
    }
}

int Session::Open() {
    if (const int result = m_module.SetField(field::kGlobalBag, m_bag.handle)) return result;
    return m_module.Command(command::kOpen);
}

int Session::Close() { return m_module.Command(command::kClose); }

int Session::ShowDialog(std::uint32_t dialog) {
    if (const int result = m_module.SetField(field::kActiveDialog, dialog)) return result;
    return m_module.Send(zyv::message::kShowDialog);
}

int Session::Configure(const BatchSettings& settings) {
    const auto* resolution = std::ranges::find(kResolutions, settings.dpi, &ResolutionRow::dpi);
    // A resolution without a row, such as 250, is refused before anything changes. A field refused
    // further down leaves the new settings, the bag and the earlier fields as already set.
    if (resolution == std::end(kResolutions)) return status::kResolutionNotSupported;
    const ModeRow& mode = *std::ranges::find(kModes, settings.mode, &ModeRow::mode);

    m_settings = settings;
    m_bag.Set("scan_duplex", settings.duplex);
    m_bag.ui.Set("output_image_color_format", mode.outputFormat);
    const std::pair<std::uint32_t, std::uint32_t> fields[] = {{field::kScanDuplex, settings.duplex},
                                                              {field::kScanDpi, resolution->flag},
                                                              {field::kBitsPerSample, mode.bitsFlag},
                                                              {field::kSamplesPerPixel, mode.samplesFlag}};
    for (const auto& [id, value] : fields) {
        if (const int result = m_module.SetField(id, value)) return result;
    }
    return status::kOk;
}

int Session::ScanBatch() {
    int result = BeginBatch();
    if (result == status::kOk) result = Start();
    while (result == status::kOk) result = NextSide();

    const int ended = EndBatch();
    // The loop ends only on a result other than kOk, so a good batch returns an out-of-paper
    // status, which FeederRanEmpty recognises. A failure to end the batch replaces that status,
    // but not a scan error, which came first.
    return FeederRanEmpty(result) && ended != status::kOk ? ended : result;
}

int Session::BeginBatch() {
    // The end of a feed switches batch mode off.
    if (const int result = m_module.SetField(field::kScanBatch, 1)) return result;
    return m_module.Command(command::kBatchStart);
}

int Session::Start() {
    // A duplex batch that broke off after a front would have left Back here.
    m_side = host::Side::Front;
    if (const int result = RunPageCommand(command::kStart)) return result;
    // The plain source of the Fujitsu family scans the first side at once.
    return m_source == SourceKind::Plain ? TakeFromField(false) : status::kOk;
}

int Session::NextSide() {
    if (const int result = RunPageCommand(command::kAcquirePage)) return result;
    return m_source == SourceKind::Plain ? TakeFromField(true) : TakeFromPageBag();
}

// Both commands are sent even if the first fails, and the first failure is the one returned.
int Session::EndBatch() {
    const int feed = m_module.Command(command::kEndFeed);
    const int batch = m_module.Command(command::kBatchEnd);
    return feed != status::kOk ? feed : batch;
}

int Session::RunPageCommand(std::uint32_t subCode) {
    m_bag.SetCurrentSide(m_side);
    const int result = m_module.Command(subCode);
    if (result != status::kOk && m_source == SourceKind::Plain) DiscardFromField();
    return result;
}

// A page can fail after its image has been put into the field, and that image is ours all the same.
void Session::DiscardFromField() {
    std::uint32_t image = 0;
    if (m_module.GetField(field::kImage, &image, sizeof image) != status::kOk || !image) return;
    // The module must let go of the handle first, or it would be left with one for a discarded
    // image.
    if (m_module.SetField(field::kImage, 0) == status::kOk) host::DiscardImage(image);
}

int Session::TakeFromPageBag() {
    const host::Bag page = m_bag.Current();
    const std::uint32_t image = page.Image();
    if (!image) return status::kEmptyImage;
    Receive(image, page);
    return status::kOk;
}

int Session::TakeFromField(bool required) {
    OwnedImage image;
    if (const int result = m_module.GetField(field::kImage, &image.handle, sizeof image.handle))
        return result;
    if (!image.handle) return required ? status::kEmptyImage : status::kOk;

    // If the module refuses to clear its field, the receiver still gets the image and the refusal
    // is returned afterwards.
    const int cleared = m_module.SetField(field::kImage, 0);
    Receive(image.handle, {});
    return cleared;
}

void Session::Receive(std::uint32_t image, host::Bag page) {
    // In duplex the sides run Front, Back, Front; otherwise they are all Front. The exchange
    // passes on the old side and moves m_side before the receiver is called.
    const bool backIsNext = m_settings.duplex && m_side == host::Side::Front;
    m_receiver({std::exchange(m_side, backIsNext ? host::Side::Back : host::Side::Front), image, page});
}

}  // namespace rig
