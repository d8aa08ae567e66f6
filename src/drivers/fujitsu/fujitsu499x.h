// Fujitsu499x: the driver of the fi- and M-series scanners that speak the Fujitsu command set.
#pragma once

#include "drivers/fujitsu/fujitsu.h"

namespace zyv {

template <class T>
class Fujitsu499x : public Fujitsu<T> {
public:
    using Fujitsu<T>::m_lpQMDSpec;

    explicit Fujitsu499x(QMDSpec* record);

    int DefineModuleTable() override;
    int OnSetField(const HostCall& call) override;
    int OnShowDialog(const HostCall& call) override;

    std::string GetModelPath() override { return "fj499x"; }
    int InitCapabilities() override;
    bool IsBoardFeatureAvailable() override;

    SenseRow LookupSense(std::uint8_t key, std::uint8_t asc, std::uint8_t ascq) override;
    int MapErrorIndex(std::uint32_t index) override;

    float GetModelPageWidth(bool /*feeder*/) override { return 5.5F; }
    float GetModelPageLength(bool /*feeder*/) override { return 5.0F; }
    float GetMaxWidth(bool /*feeder*/) override { return 12.0F; }
    float GetMaxLength(bool /*feeder*/) override { return 17.0F; }
    float GetMaxLongDocLength(bool feeder) override;
    bool ComputePageSize(std::uint32_t paperSize, std::uint16_t orientation, std::uint32_t& width,
                         std::uint32_t& length) override;
    int ValidateScanSettings() override;

    bool SetCompression(std::uint32_t mode) override;
    bool SetJpegQuality(std::uint32_t quality) override;
    bool SetCompressionMode(std::uint32_t mode) override;

    int BuildVendorWindow(WindowData& window) override;
    // SetWindow makes the checks itself: no command during a feed, and none without a scanner.
    bool SetWindowChecked(const WindowData& window, bool duplex) { return this->SetWindow(window, duplex); }
};

}  // namespace zyv
