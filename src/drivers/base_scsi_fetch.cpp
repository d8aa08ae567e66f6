// BaseSCSI: fetching one side, and reading it from the scanner.
#include "drivers/base_scsi.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

constexpr std::uint8_t kImageData = 0x00;  // data type
constexpr os::Milliseconds kBusyPause{500};
constexpr os::Milliseconds kMultifeedPause{30};

// Written in this order, the data size last.
constexpr std::pair<const char*, host::ImageProperty> kSizeAttributes[] = {
    {"Master.Image.Width", host::ImageProperty::Width},
    {"Master.Image.Lenth", host::ImageProperty::Length},
    {"Master.Image.CompFormat", host::ImageProperty::Compression},
};

// Describes the image in hID in the persistent store of its side. An image that cannot tell its data size
// leaves the store alone.
int PublishImageSize(const QMDSpec& record) {
    std::uint32_t dataSize = 0;
    if (const int result = host::GetImageProperty(record.hID, host::ImageProperty::DataSize, dataSize)) {
        return result;
    }
    const host::Bag bag = HostBag(record);
    // Only negative answers of the bag and the store are failures; a positive one lets the work go
    // on. A side that isn't duplex counts as front without the bag being asked.
    std::uint32_t duplex = 0;
    if (const int result = bag.Read("scan_duplex", duplex); result < 0) return result;
    bool front = true;
    if (const int result = duplex ? bag.IsCurrentFront(front) : status::kOk; result < 0) return result;

    host::Bag store;
    if (const int result =
            bag.OpenStore(key::kCurrentPersistentImageStore, store, attribute::OfSide(front))) {
        return result;
    }
    for (const auto& [name, property] : kSizeAttributes) {
        std::uint32_t value = 0;
        if (const int result = host::GetImageProperty(record.hID, property, value)) return result;
        if (const int result = store.Write(name, value); result < 0) return result;
    }
    // Reached only when the three attributes before it were written. If one of them fails, the
    // store keeps its old data size beside those already replaced.
    const int result = store.Write("Master.Image.DataSize", dataSize);
    return result < 0 ? result : status::kOk;
}

// When the host is going to work on the pixels of a JPEG side, decoding it ahead takes that off its thread.
bool ShouldDecodeAhead(const QMDSpec& record) {
    // Outside prefetching nothing is gained, since the host's thread would do the decoding here as
    // well. Orientation detection counts only when the scanner doesn't do it itself.
    if (!record.bPrefetchActive || record.bRapidaPresent || record.bMultiCore) return false;
    return record.bMultibitForBitonal2 || record.bMultibitOutput || record.bBlankPageDeletion ||
           record.bBlankPageDetectOnly || record.bFillHoles ||
           (record.bDetectOrientation && !record.bHwOrientation);
}

// With prefetching on, the side just read need not be the one being delivered, so its format goes
// to the dwRead fields and leaves the dwOut fields alone.
void NoteFormat(QMDSpec& record, const PixelFormat& format) {
    const bool ahead = record.bPrefetchActive;
    (ahead ? record.dwReadBitsPerSample : record.dwOutBitsPerSample) = format.bitsPerSample;
    (ahead ? record.dwReadSamplesPerPixel : record.dwOutSamplesPerPixel) = format.samplesPerPixel;
}

}  // namespace

template <class T>
int BaseSCSI<T>::FetchPage(const WindowData& window, bool /*boardFeature*/, std::uint32_t /*compression*/,
                           bool explicitSide, Side side, std::uint16_t qualifierAddend) {
    const QMDSpec& record = *m_lpQMDSpec;
    const SideRequest request{
        .resolution = static_cast<std::uint16_t>(window.Get(descriptor::kResolutionX)),
        .side = explicitSide ? std::optional(side) : std::nullopt,
        .qualifierAddend = qualifierAddend,
    };
    // The ring holds sides in feeding order, so a request for a named side goes past it to the
    // scanner, even in a batch with prefetching on.
    const bool fromRing = record.bScanBatch && record.bPrefetchActive && !explicitSide;
    if (const int result = fromRing ? FetchPrefetchedPage() : FetchPageNow(request)) return result;
    // Both ways have left the side in hID by now, and that is the image described.
    return PublishImageSize(record);
}

template <class T>
int BaseSCSI<T>::FetchPageNow(const SideRequest& request) {
    // The assembler and the feeder state are also used by the prefetch thread, so nothing of them
    // may be touched until it is parked.
    if (const int result = WaitForPrefetchThread()) return result;
    QMDSpec& record = *m_lpQMDSpec;
    // What stands when the read fails before the format is known.
    if (!record.bPrefetchActive)
        NoteFormat(record, {record.dwScanBitsPerSample, record.dwScanSamplesPerPixel});

    // Owns the image until HandOver. When the read fails, hID still has its former value.
    AssembledSide side;
    if (const int result = ReadPageImage(request, side)) return result;
    record.hID = side.image.HandOver();

    ScanResult scanResult{};
    // If either half fails the answer is kScanResultLost, although hID already holds the new
    // image.
    const bool handedOver = SaveScanResult(scanResult) && RestoreScanResult(scanResult);
    return handedOver ? status::kOk : status::kScanResultLost;
}

template <class T>
int BaseSCSI<T>::ReadPageImage(const SideRequest& request, AssembledSide& side) {
    QMDSpec& record = *m_lpQMDSpec;
    // A named side neither starts a scan nor moves the feeder state here.
    if (!request.side) {
        if (const int result = PrepareNextSide()) return result;
    }
    // Taken before the read, when DuplexBack means that the back comes next. After ReadBlocks the
    // same state means that the front has just ended, so the two tests must not be merged.
    const bool back = request.side ? request.side == Side::Back : GetFeederState() == FeederState::DuplexBack;
    const std::uint16_t windowId = GetWindowId(back ? Side::Back : Side::Front);
    // SendData and ReadData put the low byte first, hence the swap: window 1 without an addend
    // becomes 0x0100 and goes out as 00 01.
    if (const int result = ReadBlocks(Swap16(windowId) + Swap16(request.qualifierAddend))) return result;

    SideLayout layout;
    // The size is asked for after the blocks are in, and the format detection needs it. If it
    // fails while a multifeed is the last error, the multifeed is answered rather than an unknown
    // size.
    if (!GetPhysicalSize(layout.width, layout.length)) {
        const bool multifeed = error_index::ConditionOf(GetLastErrorIndex()) == error_index::kMultifeed;
        return multifeed ? status::kMultifeed : status::kPageSizeUnknown;
    }
    layout.format = m_assembler.DetectFormat(layout.width, layout.length, record.dwScanSamplesPerPixel);
    layout.complement =
        !layout.format.jpeg && layout.format.bitsPerSample == 8 && this->GetBoardOptions() != 0;
    NoteFormat(record, layout.format);

    // The end of a front side has moved the feeder on to the back.
    const bool front = !record.bScanDuplex || (request.side ? request.side == Side::Front
                                                            : GetFeederState() == FeederState::DuplexBack);
    host::StoredImage image;
    if (const int result = PageAssembler::CreateImage(layout.format, front, image)) return result;
    std::uint16_t resolution = request.resolution;
    // May change the resolution, which is why a copy is passed; Store then has to use that copy
    // and not the request's value.
    PrepareImageRead(resolution);
    if (const int result = m_assembler.Store(layout, resolution, image)) return result;
    if (layout.format.jpeg && ShouldDecodeAhead(record)) {
        if (const int result = image.Decode()) return result;
    }
    side = {std::move(image), layout.format};
    return status::kOk;
}

template <class T>
int BaseSCSI<T>::PrepareNextSide() {
    const bool duplex = m_lpQMDSpec->bScanDuplex != 0;
    const bool newSheet = !duplex || GetFeederState() != FeederState::DuplexBack;
    // The order of the tests matters: the back of a duplex sheet never reaches BeginSheet, and
    // StartScan is sent only when BeginSheet answers true. A failed start whose error maps to 0
    // does not stop the side.
    if (newSheet && ThePageRing().BeginSheet() && !StartScan(duplex, true)) {
        if (const int result = MapLastError()) return result;
    }
    // Only Idle is moved on. DuplexBack has to stay, or the back would be read as another front.
    if (GetFeederState() == FeederState::Idle) {
        SetFeederState(duplex ? FeederState::DuplexFront : FeederState::Simplex);
    }
    return status::kOk;
}

// Reads until the scanner ends the side. On success the assembler holds at least one byte.
template <class T>
int BaseSCSI<T>::ReadBlocks(std::uint16_t qualifier) {
    const QMDSpec& record = *m_lpQMDSpec;
    // The real format isn't known until the data is in, so this goes by what was asked for.
    const bool askedGray = record.dwScanBitsPerSample == 8 && record.dwScanSamplesPerPixel == 1;
    m_assembler.Begin(askedGray && record.dwBoardOptions != 0);

    for (;;) {
        const Bytes block = m_assembler.NextBlock(m_dwReadBlockSize);
        if (block.empty()) return status::kOutOfMemory;
        std::uint32_t received = 0;
        // True means a full block. With 64 KB blocks a side of 150000 bytes gives two full ones,
        // 131072 bytes, and then a short read with 18928 in `received`, which EndBlocks adds.
        if (ReadImageData(block, received, qualifier, true)) {
            m_assembler.Add(received);
            continue;
        }
        const std::uint32_t condition = error_index::ConditionOf(GetLastErrorIndex());
        const bool sideEnded = condition == error_index::kNone || condition == error_index::kMultifeed;
        if (sideEnded && GetSenseData().IsShortTransfer() && GetSenseData().Residue() > block.size()) {
            return status::kImageTransferError;  // nobody knows how much of the last block came
        }
        // A busy scanner is asked again for as long as it stays busy, without a limit on the
        // tries. The stop request is tested before the pause so that a thread that is to end
        // doesn't keep waiting here.
        if (condition != error_index::kBusy) return EndBlocks(condition, received);
        if (ThePageRing().IsStopRequested()) return status::kTimeout;
        os::TheClock().Sleep(kBusyPause);
    }
}

template <class T>
int BaseSCSI<T>::EndBlocks(std::uint32_t condition, std::uint32_t lastReceived) {
    // A multifeed that comes with data is a good side; the mark travels beside it.
    const bool hasData = m_assembler.Size() != 0 || lastReceived != 0;
    // Skips the error mapping and keeps the last bytes. A multifeed without data takes the other
    // branch and is mapped like any failure.
    if (condition == error_index::kMultifeed && hasData) {
        os::TheClock().Sleep(kMultifeedPause);
    } else if (condition != error_index::kNone) {
        // An error that maps to 0 lets the side end normally, but the bytes of the failed read are
        // dropped.
        if (const int result = MapErrorIndex(condition)) return result;
        lastReceived = 0;
    }
    m_assembler.Add(lastReceived);
    // An end without a single byte is an error, which is what lets the caller go on to detect a
    // format.
    return m_assembler.Size() != 0 ? status::kOk : status::kUnmappedDeviceError;
}

template <class T>
bool BaseSCSI<T>::ReadImageData(Bytes buffer, std::uint32_t& received, std::uint16_t qualifier,
                                bool postRead) {
    // ReadBlocks calls this rather than ReadData, so that an override, such as the board
    // adapter's, sees the end of the side.
    return ReadData(buffer, received, kImageData, qualifier, postRead);
}

ZYV_INSTANTIATE_DRIVER(BaseSCSI);

}  // namespace zyv
