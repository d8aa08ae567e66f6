// SourceQMD: the plain scan source, and the base of every driver and model descriptor.
#pragma once

#include <memory>

#include "framework/base_qmd.h"

namespace zyv {

class ZyvScsiAdvProperties;

// The source name before a scanner has been identified.
inline constexpr char kUnknownSource[] = "Unknown Source";

// What a model descriptor's GetDriverFamily answers.
namespace driver_family {
constexpr int kNone = -1;
constexpr int kFujitsu = 0;
constexpr int kExtended = 3;
}  // namespace driver_family

class SourceQMD : public BaseQMD {
public:
    using BaseQMD::BaseQMD;

    std::string GetName() override;
    int DefineModuleTable() override;
    int OnSetField(const HostCall& call) override;
    int OnAcquirePage(const HostCall& call) override;

    // Scan-top: the host's image-cleanup engine sits on top of this source.
    [[nodiscard]] int CheckScanTop(bool& scanTop);
    bool IsScanTop() const { return m_lpQMDSpec->bScanTop != 0; }
    bool GetRescanFlag() const { return m_lpQMDSpec->bRescan != 0; }
    std::uint32_t GetScanDpi() const { return m_lpQMDSpec->dwScanDPI; }  // a dpi_flag
    // Dots per inch; 0 for a flag that names no resolution.
    static std::uint32_t DpiFromFlag(std::uint32_t flags);

    [[nodiscard]] virtual int NegotiateColorMode() { return status::kOk; }
    // The driver's page operation; `newPage` is false when the last side is to be read again.
    [[nodiscard]] virtual int ApplyScanSettings(bool /*newPage*/) { return status::kSourceNotFound; }

    // Answered by the model descriptors.
    virtual std::unique_ptr<SourceQMD> CreateScanObject() { return nullptr; }
    virtual int GetDriverFamily() { return driver_family::kNone; }

    [[nodiscard]] virtual int ShowAdvancedProperties(ZyvScsiAdvProperties* properties, void* parentWindow);

    // Filled in by the image-cleanup source.
    virtual void AdvanceEndorserCounter() {}
    [[nodiscard]] virtual int SaveSettings(const char* /*iniFile*/) { return status::kOk; }
    [[nodiscard]] virtual int LoadSettings(const char* /*iniFile*/) { return status::kOk; }
    [[nodiscard]] virtual int ReadAutoOrientDpi(const char* /*iniFile*/) { return status::kOk; }
};

}  // namespace zyv
