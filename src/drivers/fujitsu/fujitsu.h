// Fujitsu: the Fujitsu scanner command set, the search for a scanner and its lock. The concrete drivers
// add their models, capabilities and vendor window.
#pragma once

#include <atomic>
#include <string_view>
#include <vector>

#include "drivers/base_scsi.h"
#include "drivers/fujitsu/command_set.h"
#include "drivers/fujitsu/sense_table.h"

namespace zyv {

// The status word for a feature-coded operation that is to be carried out, not asked about.
extern int g_dwFeatureStatus;

// How far a request to stop the feed has got.
enum class EjectState { Failed = -1, None = 0, RunningOut = 1, Stopped = 2 };

// What the next window carries besides the record's scan fields.
struct ScanParams {
    std::array<std::uint8_t, 2> brightnessContrast{};
    std::uint8_t compressionCode = 0;
    std::uint8_t jpegLevel = 0;
};

template <class T>
class Fujitsu : public BaseSCSI<T> {
public:
    using BaseSCSI<T>::m_lpQMDSpec;

    explicit Fujitsu(QMDSpec* record);

    // Source operations.
    int OnSourceCommand(const HostCall&) override { return status::kOk; }
    int OnSourceSelected(const HostCall& call) override;
    int OnGetField(const HostCall& call) override;
    int OnSetField(const HostCall& call) override;
    int ApplyScanSettings(bool /*newPage*/) override { return PrepareScan(m_windowData); }

    // The search, and the lock against other processes.
    bool FindScanner(bool force = false) override;
    bool MatchVendor(std::string_view text);
    bool MatchProduct(std::string_view text);
    virtual std::string GetModelPath() = 0;  // the folder of the saved address
    virtual bool IsExtendedModel() { return false; }
    virtual bool IsModelSupported(std::string_view name);
    int LockDevice(std::uint32_t message, std::uint32_t subCode) override;
    int UnlockDevice(std::uint32_t message, std::uint32_t subCode) override;

    // Errors.
    virtual SenseRow LookupSense(std::uint8_t key, std::uint8_t asc, std::uint8_t ascq);
    void InterpretSense() override;
    std::uint32_t GetLastErrorIndex() override { return m_dwLastErrorIndex; }
    void ClearLastError() override { m_dwLastErrorIndex = error_index::kNone; }
    int MapErrorIndex(std::uint32_t index) override;
    // The host code for the answer of a command.
    [[nodiscard]] int StatusOf(bool done) { return done ? status::kOk : this->MapLastError(); }

    // True when `featureStatus` came as a query and the scanner performs the function itself. The
    // operations that take a status word then answer false without a command.
    bool AnswersFeatureQuery(int& featureStatus, std::uint32_t code) const;

    // Data.
    bool SendData(ConstBytes data, std::uint8_t dataType, std::uint16_t qualifier) override;
    bool ReadData(Bytes buffer, std::uint32_t& received, std::uint8_t dataType, std::uint16_t qualifier,
                  bool postRead) override;
    // Reads the results of a side, which has ended already. A failure leaves the feeder state alone, and
    // one that names no condition also the error index, in which the side's multifeed stands.
    bool ReadResultRecord(Bytes buffer, std::uint8_t dataType, std::uint16_t qualifier);
    // Moves the feeder state on after the short read that ends a side.
    void AfterRead(std::uint8_t dataType);
    bool GetPhysicalSize(std::uint32_t& width, std::uint32_t& length) override;
    // One table for each sample of a pixel; a null table is the identity.
    virtual bool DownloadGamma(const std::uint8_t* table0, const std::uint8_t* table1,
                               const std::uint8_t* table2, std::uint32_t entries);

    // Identification.
    bool Inquiry(InquiryData& data);
    // Asks for as many bytes as the buffer holds, at most 255. Those that do not come read CDh, the last 0.
    bool InquiryVPD(Bytes buffer, std::uint8_t page);
    bool ReadVendorPageF0(VendorPageF0& page, int& featureStatus, bool refresh);
    bool ReadVendorPageF0Cached(VendorPageF0& page, bool refresh);
    bool ReadVendorPageD0(VendorPageD0& page, bool refresh);

    // Mode pages and vendor commands. Of a flag that is a number, bit 0 goes to the scanner.
    bool ModeSelectPage37(bool flag, int& featureStatus);
    bool ModeSelectPage39(std::uint32_t frontDropout, std::uint32_t backDropout, int& featureStatus);
    bool ModeSelectPage3A(bool batch, int& featureStatus);
    bool ModeSelectPage3C(std::uint32_t flagA, std::uint32_t flagB, std::uint32_t flagC);
    bool SendVendorC1(bool enable, std::uint32_t back, std::uint32_t wideCounter, std::uint32_t counter);
    // `data` is sent for any kind but those of the diagnostic namespace.
    bool SendDiagnostic(std::uint32_t kind, ConstBytes data = {});
    bool ReceiveDiagnostic(Bytes buffer);
    bool GetHWData(Bytes buffer);

    // The window.
    virtual bool InitWindowData(WindowData& window);
    [[nodiscard]] virtual int BuildVendorWindow(WindowData& window) = 0;
    [[nodiscard]] virtual int FillVendorWindowArea(WindowData& window) { return BuildVendorWindow(window); }
    std::uint8_t GetWindowId(Side side) override;
    bool IsDuplexWindow() override { return WasSentWithBothSides(m_windowData); }
    std::span<std::uint8_t, 2> GetBrightnessContrast() override { return m_scanParams.brightnessContrast; }
    int ValidateScanSettings() override;

    // Compression.
    std::uint32_t GetCompression() override;
    virtual bool GetJpegPreset(std::uint32_t rank, std::uint32_t& quality, std::uint32_t& yuv);
    virtual bool SetCompression(std::uint32_t /*mode*/) { return false; }
    virtual bool SetJpegQuality(std::uint32_t /*quality*/) { return false; }
    virtual bool SetCompressionMode(std::uint32_t /*mode*/) { return false; }

    // The feed. A command that the feeder state makes pointless is not sent and counts as done.
    [[nodiscard]] virtual int PrepareScan(WindowData& window);
    bool SetWindow(const WindowData& window, bool duplex);
    bool ObjectPosition(bool load);
    bool StartScan(bool duplex, bool secondWindow) override;
    int EjectPaper(std::uint32_t value) override;
    virtual bool IsBoardFeatureAvailable() { return false; }

    // This command set has no step before a side and no record about it.
    bool PrepareImageRead(std::uint16_t& /*resolution*/) override { return true; }
    bool SaveScanResult(ScanResult&) override { return true; }
    bool RestoreScanResult(const ScanResult&) override { return true; }

protected:
    std::string_view MatchedModel() const { return m_modelNames[m_nModelIndex]; }
    // The conditions of IsBoardFeatureAvailable that do not depend on the model.
    bool ScanSuitsBoardFeature();
    // InterpretSense without the source's pending error.
    void RecordSense();

    // MODE SELECT(6) of one page, given from its byte after the page length on.
    bool ModeSelect(std::uint8_t pageCode, ConstBytes page);
    // SET WINDOW of a valid window of any form. `vendorFields` are its own multi-byte fields.
    bool SendWindow(WindowData window, bool duplex, std::span<const descriptor::Field> vendorFields);
    bool WasSentWithBothSides(const WindowData& window) const;

    // Filled by the concrete driver's constructor. An entry matches every text that begins with it.
    std::vector<std::string_view> m_modelNames;
    std::vector<std::string_view> m_vendorNames;
    std::size_t m_nModelIndex = 0;

    std::atomic<std::uint32_t> m_dwLastErrorIndex = error_index::kNone;
    WindowData m_windowData;
    ScanParams m_scanParams;
    EjectState m_nEjectState = EjectState::None;

private:
    struct FoundScanner;

    bool SearchScanner(FoundScanner& found);
    bool Probe(int host, int target, FoundScanner& found);
    bool MatchName(const std::vector<std::string_view>& names, std::string_view text, std::string& matched);
    int ReadHardwareStatus();
    bool LacksFeedModePages();

    bool HasStopped();
    [[nodiscard]] int StartFeed(WindowData& window);
    [[nodiscard]] int DescribeScan(WindowData& window);
    [[nodiscard]] int ContinueFeed(bool sheetInPlace);
    [[nodiscard]] int FinishSide(int result);

    VendorPageF0 m_vpdPageF0{};
    VendorPageD0 m_vpdPageD0{};
    std::array<std::uint8_t, kGammaBlockSize> m_gammaData{};
    std::uint32_t m_dwWindowListLength = 0;  // of the last SET WINDOW
    bool m_bFirstSideWaiting = false;        // a start has fed a sheet and fetched nothing of it

    std::vector<std::string> m_supportedModels;
    bool m_bMutexHeld = false;
};

}  // namespace zyv
