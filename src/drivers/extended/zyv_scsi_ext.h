// ZyvSCSIExt: the driver of the extended command set, for Kodak, Canon and BBH scanners and for Fujitsu
// models in their extended configuration. These scanners perform most of the board's functions themselves.
#pragma once

#include "drivers/extended/capability_record.h"
#include "drivers/extended/command_set.h"
#include "drivers/fujitsu/fujitsu.h"

namespace zyv {

template <class T>
class ZyvSCSIExt : public Fujitsu<T> {
public:
    using Fujitsu<T>::m_lpQMDSpec;

    explicit ZyvSCSIExt(QMDSpec* record);

    // Source operations.
    int OnGetField(const HostCall& call) override;
    int OnSetField(const HostCall& call) override;
    int OnShowDialog(const HostCall& call) override;
    int OnSourceCommand2(const HostCall& call) override;
    int OnSourceCommand59(const HostCall& call) override;
    int OnSourceCommand62(const HostCall& call) override;
    int OnSourceCommand63(const HostCall& call) override;
    int OnSourceCommand64(const HostCall& call) override;
    int OnSourceCommand65(const HostCall& call) override;
    int ApplyScanSettings(bool newPage) override;

    // The model. Sizes are in inches.
    std::string GetModelPath() override { return "bh8xxx"; }
    float GetModelPageWidth(bool) override { return 5.5F; }
    float GetModelPageLength(bool) override { return 5.0F; }
    float GetMaxWidth(bool feeder) override;
    float GetMaxLength(bool feeder) override;
    float GetMaxLongDocLength(bool) override { return 40.0F; }
    bool IsBoardFeatureAvailable() override;

    // Errors.
    SenseRow LookupSense(std::uint8_t key, std::uint8_t asc, std::uint8_t ascq) override;
    void InterpretSense() override { this->RecordSense(); }
    int MapErrorIndex(std::uint32_t index) override;

    // Identification. Without `refresh` the page last read is answered.
    int InitCapabilities() override;
    bool GetPageD0(VendorPageD0& page, bool refresh) { return this->ReadVendorPageD0(page, refresh); }
    bool GetPageF1(VendorPageF1& page, int& featureStatus, bool refresh);
    // Reads m_capabilityRecord again, and sets the scanner's clock when it asks for that.
    bool ReadCapabilityPageD4();
    bool DecodeCapabilityPageD4();

    // The window. The scan's own is m_windowData.
    bool InitWindowData(WindowData& window) override;
    [[nodiscard]] int BuildWindowDescriptor(WindowData& window);
    int FillVendorWindowArea(WindowData& window) override;
    int BuildVendorWindow(WindowData& window) override;
    // Makes the second window from `window`, and tells `window` what the second one is for.
    void BuildTogglePatchWindow(WindowData& window);
    WindowData& GetSecondWindowData() { return m_secondWindow; }
    bool SetWindow(const WindowData& window, bool duplex);
    bool SetVendorBlockBit0(bool flag, int& featureStatus);
    bool ComputePageSize(std::uint32_t paperSize, std::uint16_t orientation, std::uint32_t& width,
                         std::uint32_t& length) override;
    int ValidateScanSettings() override;
    std::uint32_t GetCompression() override;
    bool GetJpegPreset(std::uint32_t rank, std::uint32_t& quality, std::uint32_t& yuv) override;

    // The feed.
    int PrepareScan(WindowData& window) override;
    [[nodiscard]] int ApplyQcStopMode();
    bool ModeSelectPage27(bool batch, int& featureStatus, bool stop);
    bool SendRecordQ7();
    // Forgets the multifeed being resolved, the stored imprinter text and that the clock was set.
    void ResetImageDeletion();

    // The scanner's result record of a side.
    bool GetPhysicalSize(std::uint32_t& width, std::uint32_t& length) override;
    bool PrepareImageRead(std::uint16_t& resolution) override;
    bool SaveScanResult(ScanResult& result) override;
    bool RestoreScanResult(const ScanResult& result) override;
    void ClearScanResult();
    // These two are about the current record.
    bool IsScanResultComplete() const;
    bool CheckStatusByte(Side side) const;
    bool GetFoldedCorner(std::uint32_t& /*corner*/, Side) const { return false; }

    // --- The functions that the scanner performs in the board's place.
    void CheckHwOrientation(std::uint32_t resolution, bool checkCleanup);
    void SetRecordQ4Flag(bool flag);
    bool ReadControlRecord();
    bool IsTogglePatchDelete(std::uint32_t& value, Side side);
    bool ReadCameraIccProfile(ConstBytes& profile, Side side);

protected:
    bool MakeIs(std::string_view make) const { return TextOf(m_lpQMDSpec->szMakeDesc) == make; }
    bool MakeBeginsWith(std::string_view make) const {
        return StartsWithNoCase(TextOf(m_lpQMDSpec->szMakeDesc), make);
    }

    CapabilityRecord m_capabilityRecord;
    VendorPageF1 m_vpdPageF1{};

private:
    bool ReadStatusPage(StatusPage& page);
    void SetClockOnce();

    WindowData m_secondWindow;
    bool m_bClockSet = false;

    // --- The state of the functions that the scanner performs in the board's place.
};

}  // namespace zyv
