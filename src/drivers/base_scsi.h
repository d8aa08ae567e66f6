// BaseSCSI: the root of every scanner driver, over the plain or the image-cleanup source. It owns the way
// to the scanner and the road of a page, and declares what a command set has to supply.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>

#include "drivers/capabilities.h"
#include "drivers/error_index.h"
#include "drivers/feature_code_list.h"
#include "drivers/page_assembler.h"
#include "drivers/page_ring.h"
#include "drivers/scanner_lock.h"
#include "drivers/transport/scsi_bus.h"
#include "drivers/window_data.h"
#include "framework/source_qmd.h"

// Ends each file that defines members of a driver template; that file includes source_rex_qmd.h.
#define ZYV_INSTANTIATE_DRIVER(Driver) \
    template class Driver<SourceQMD>;  \
    template class Driver<SourceREXQMD>

namespace zyv {

// Where the feeder is within a sheet.
enum class FeederState { Unknown = -1, Idle = 0, Simplex = 1, DuplexFront = 2, DuplexBack = 3 };

// One read of a side. Without `side` it follows the feeder state.
struct SideRequest {
    std::uint16_t resolution = 0;
    std::optional<Side> side;
    std::uint16_t qualifierAddend = 0;
};

// In pixels.
struct ClipBox {
    std::uint32_t top = 0;
    std::uint32_t left = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The flags of dwScanPaperSize whose measures the model supplies.
namespace paper_size {
constexpr std::uint32_t kModelPage = 0x2000000;
constexpr std::uint32_t kLargestPage = 0x400000;
}  // namespace paper_size

// The values of dwMultifeedResolveAction and of the setting that it comes from.
namespace resolve_action {
constexpr std::uint32_t kStop = 2;
constexpr std::uint32_t kTrap = 8;
constexpr std::uint32_t kAtScanner = 16;
}  // namespace resolve_action

// What GetCompression answers.
namespace compression {
constexpr std::uint32_t kNone = 0;
constexpr std::uint32_t kJpeg = 2;
}  // namespace compression

// The values of dwScannerFamily.
namespace scanner_family {
constexpr std::uint32_t kGeneric = 0;
constexpr std::uint32_t kKodak9000 = 1;
constexpr std::uint32_t kCanon = 2;
constexpr std::uint32_t kBbh = 3;
constexpr std::uint32_t kKodakOther = 5;
}  // namespace scanner_family

constexpr bool IsKodak9000OrBbh(std::uint32_t family) {
    return family == scanner_family::kKodak9000 || family == scanner_family::kBbh;
}

constexpr bool IsKodakOrBbh(std::uint32_t family) {
    return IsKodak9000OrBbh(family) || family == scanner_family::kKodakOther;
}

inline bool UsesFeeder(const QMDSpec& record) { return record.wScanPaperSource & paper_source::kAnyFeeder; }
inline bool UsesFlatbed(const QMDSpec& record) { return record.wScanPaperSource & paper_source::kFlatbed; }

template <class T>
class BaseSCSI : public T {
public:
    using T::m_lpQMDSpec;

    explicit BaseSCSI(QMDSpec* record);
    ~BaseSCSI() override;

    // Source operations.
    std::string GetName() override;
    virtual std::string GetBoardSuffix();
    virtual bool IsBoardPresent() { return false; }
    int DefineModuleTable() override;
    int OnGetField(const HostCall& call) override;
    int OnSetField(const HostCall& call) override;
    int OnShowDialog(const HostCall& call) override;
    int OnOpen(const HostCall& call) override;
    int OnClose(const HostCall& call) override;
    int OnPrepareAcquisition(const HostCall& call) override;
    int OnSourceCommand2(const HostCall& call) override;
    int OnSourceCommand6(const HostCall& call) override;
    int OnBatchEnd(const HostCall& call) override;
    int ApplyScanSettings(bool /*newPage*/) override { return status::kOk; }

    // Commands. A failure leaves its cause in the last error index.
    //
    // On the host's thread ExecuteCommand first waits until the prefetch thread is parked. When that wait
    // runs out it sends nothing, leaves the error index alone, and the message answers status::kTimeout.
    bool ExecuteCommand(ConstBytes cdb, const DataPhase& data = {});
    // The same wait, for code that changes what the thread uses before it sends its command.
    [[nodiscard]] bool ClaimScanner();
    // Of the last command that failed.
    const SenseData& GetSenseData() const;
    // The qualifier goes out low byte first.
    virtual bool SendData(ConstBytes data, std::uint8_t dataType, std::uint16_t qualifier) = 0;
    // True when the whole buffer was filled. `received` counts the bytes that came, also of a short read.
    virtual bool ReadData(Bytes buffer, std::uint32_t& received, std::uint8_t dataType,
                          std::uint16_t qualifier, bool postRead) = 0;
    // Tells a scanner with host buffer management that a buffer became free. Always answers 0.
    virtual int SendRecordQ4();
    virtual bool StartScan(bool duplex, bool secondWindow) = 0;
    [[nodiscard]] virtual int EjectPaper(std::uint32_t /*value*/) { return status::kOk; }

    // Errors.
    virtual void InterpretSense() = 0;
    virtual std::uint32_t GetLastErrorIndex() = 0;
    virtual void ClearLastError() = 0;
    virtual int MapErrorIndex(std::uint32_t index) = 0;
    int MapLastError() { return MapErrorIndex(GetLastErrorIndex()); }

    // Discovery. The counts, SelectUnit, RescanBus and AspiSetTimeout are m_bus's; FindStiDevice is in
    // still_image_handoff.h.
    [[nodiscard]] int DetectDevice();
    int DetectScanner(std::string& detected) override {
        const int result = DetectDevice();
        if (result == status::kOk) detected = GetVendorString() + GetProductString();
        return result;
    }
    virtual bool FindScanner(bool force = false) = 0;
    std::string GetVendorString() const { return m_strVendor; }
    std::string GetProductString() const { return m_strProduct; }

    // Capabilities and features.
    [[nodiscard]] virtual int InitCapabilities() = 0;
    // Overrides the image-cleanup source's operation, and is a new one over the plain source.
    virtual std::uint32_t GetCapability(Capability id, std::uint32_t index = 0) {
        return m_capabilities.Get(id, index);
    }
    bool Has(Capability id) { return GetCapability(id) != 0; }
    void SetFeatureMode(int mode);

    // The model's limits, in inches.
    virtual float GetModelPageWidth(bool feeder) = 0;
    virtual float GetModelPageLength(bool feeder) = 0;
    virtual float GetMaxWidth(bool feeder) = 0;
    virtual float GetMaxLength(bool feeder) = 0;
    virtual float GetMaxLongDocLength(bool feeder) = 0;

    // The scan area in 1/1200 inch. False, with the outputs untouched, for an unknown size or resolution.
    virtual bool ComputePageSize(std::uint32_t paperSize, std::uint16_t orientation, std::uint32_t& width,
                                 std::uint32_t& length);
    [[nodiscard]] virtual int ValidateScanSettings();

    // The window.
    virtual std::uint8_t GetWindowId(Side side) = 0;
    virtual bool IsDuplexWindow() = 0;
    virtual std::span<std::uint8_t, 2> GetBrightnessContrast() = 0;
    virtual std::uint32_t GetCompression() { return compression::kNone; }
    // Whether the window last sent still fits what the host asks for now.
    virtual bool ColourModeMatches(const WindowData& window);
    virtual bool IsDuplexCurrent(const WindowData& window);

    // The feeder.
    FeederState GetFeederState() const { return m_feederState; }
    virtual void SetFeederState(FeederState state) { m_feederState = state; }
    [[nodiscard]] virtual int ResetFeederState();
    virtual bool SleepMs(std::uint32_t milliseconds);

    // What the page road needs of a command set.
    virtual bool GetPhysicalSize(std::uint32_t& width, std::uint32_t& length) = 0;
    virtual bool PrepareImageRead(std::uint16_t& resolution) = 0;
    virtual bool SaveScanResult(ScanResult& result) = 0;
    virtual bool RestoreScanResult(const ScanResult& result) = 0;

    // The page road. Without `explicitSide` the side follows the feeder state and may come from the ring.
    [[nodiscard]] virtual int FetchPage(const WindowData& window, bool boardFeature,
                                        std::uint32_t compression, bool explicitSide, Side side,
                                        std::uint16_t qualifierAddend);
    [[nodiscard]] virtual int ApplyOrientationSettings(const WindowData& window, bool boardFeature,
                                                       std::uint32_t compression, bool explicitSide,
                                                       Side side);
    virtual bool ReadImageData(Bytes buffer, std::uint32_t& received, std::uint16_t qualifier, bool postRead);
    [[nodiscard]] virtual int ClipImage(host::ImageHandle image, const ClipBox& box);
    [[nodiscard]] virtual int RotateImage(host::ImageHandle image, std::uint32_t degrees);
    // The failure with which one of those two has left its image half rewritten, since the last call.
    [[nodiscard]] int TakeImageDamage();
    bool IsMultifeedError();
    [[nodiscard]] int GetPrefetchError();
    int WaitForPrefetchThread() override;
    int StopPrefetchThread() override;
    static bool OnPrefetchThread();
    // With the thread parked: releases every side that a scanner with host buffer management still holds,
    // and answers how many that were. The rest of the ring's state is ThePageRing()'s.
    int ReleaseScannerSides();

    std::string m_strVendor;  // the entries of the driver's lists that the search matched
    std::string m_strProduct;
    std::string m_strRevision;  // as the scanner reported them
    std::string m_strProductId;
    bool m_bDeviceFound = false;

    int m_nFeatureMode = driver_family::kNone;
    FeatureCodeList m_featureCodes;
    // Whether the board commands hand a listed function to the driver's own operation.
    bool m_bNativeProcessing = false;

protected:
    ScsiBus m_bus;
    const std::uint32_t m_dwReadBlockSize;  // of one image read
    Capabilities m_capabilities;
    std::unique_ptr<CZyvScsiMutex> m_pScsiMutex;

private:
    // The two ways of FetchPage; both leave the side in hID.
    [[nodiscard]] int FetchPageNow(const SideRequest& request);
    [[nodiscard]] int FetchPrefetchedPage();
    [[nodiscard]] int TakePrefetchedPage();

    // On the prefetch thread.
    void PrefetchLoop() noexcept;
    PageRing::ReadOutcome ReadAhead(const PageRing::ReadOrder& order);

    // On whichever thread has the scanner.
    [[nodiscard]] int ReadPageImage(const SideRequest& request, AssembledSide& side);
    [[nodiscard]] int PrepareNextSide();
    [[nodiscard]] int ReadBlocks(std::uint16_t qualifier);
    [[nodiscard]] int EndBlocks(std::uint32_t condition, std::uint32_t lastReceived);

    PageAssembler m_assembler;
    int m_nImageDamage = status::kOk;

    std::atomic<FeederState> m_feederState = FeederState::Unknown;
};

}  // namespace zyv
