// SourceREXQMD: the scan source under the host's image-cleanup engine. It carries settings, capabilities
// and page results between the host's attribute store and the driver that derives from it.
#pragma once

#include <cstdint>
#include <string>

#include "framework/bag_value.h"
#include "framework/capability.h"
#include "framework/cleanup/setting_table.h"
#include "framework/source_qmd.h"

namespace zyv {

class SourceREXQMD : public SourceQMD {
public:
    static constexpr char kAssertionUnit[] = "srcrexqmd";

    explicit SourceREXQMD(QMDSpec* record);

    std::string GetName() override;
    int DefineModuleTable() override;

    bool IsRecoverableError(int code) override;
    bool SetPendingError(int code) override;
    int GetPendingError() override { return m_nPendingError; }
    bool ClearPendingError() override;

    int OnGetField(const HostCall& call) override;
    int OnSetField(const HostCall& call) override;
    int OnTerminate(const HostCall& call) override;
    int OnAcquirePage(const HostCall& call) override;
    int OnSourceCommand5(const HostCall& call) override;
    int OnOpen(const HostCall& call) override;
    int OnPrepareAcquisition(const HostCall& call) override;
    int OnBatchStart(const HostCall& call) override;
    int OnBatchEnd(const HostCall& call) override;
    int OnLoadSettings(const HostCall& call) override;
    int OnSaveSettings(const HostCall& call) override;

    int NegotiateColorMode() override;
    [[nodiscard]] int SetScannerColorMode(std::uint32_t format);  // an output_format
    int ApplyScanSettings(bool /*newPage*/) override { return status::kOk; }
    // Cleans the page in hand up again, with the settings of its page bag.
    [[nodiscard]] int ReprocessPage();

    int ShowAdvancedProperties(ZyvScsiAdvProperties* properties, void* parentWindow) override;
    void AdvanceEndorserCounter() override;
    int SaveSettings(const char* iniFile) override;
    int LoadSettings(const char* iniFile) override;
    int ReadAutoOrientDpi(const char* iniFile) override;

    // The hooks of the tables: a driver takes one setting, or fills in one capability or page result.
    virtual int SetAttribute(const std::string& key, BagValue value, const std::string& attribute);
    virtual int GetAttribute(const std::string& key, BagValue* value, const std::string& attribute);
    virtual std::uint32_t GetCapability(Capability id, std::uint32_t index = 0) = 0;
    bool Has(Capability id) { return GetCapability(id) != 0; }

    // The side whose results are being published, or were last.
    bool IsFrontSide() const { return m_bFrontSide; }
    const BoundSettingTable& ScanSettings() const { return m_settings; }

protected:
    [[nodiscard]] int LoadTableFromUiBag();
    // These two skip a setting that the driver does not know.
    [[nodiscard]] int ApplySettingTable();
    [[nodiscard]] int ApplyCleanupTableA();
    // These two fail at such a setting.
    [[nodiscard]] int ApplyFullCleanupTable();
    [[nodiscard]] int ApplyCleanupTableB();

    [[nodiscard]] int PublishCapabilities();
    [[nodiscard]] int PublishVersionString();
    [[nodiscard]] int PublishPageResults();

    int m_nPendingError = status::kOk;
    bool m_bFrontSide = true;

private:
    // What the host wants delivered.
    struct OutputRequest {
        std::uint32_t format = output_format::kBitonal;
        std::uint32_t multibit = 0;
        std::uint32_t bitonalSwitching = 0;

        [[nodiscard]] int Read(host::Bag settings);
    };

    [[nodiscard]] int LoadPageBagTable1();            // the full cleanup table, from the current page bag
    [[nodiscard]] int LoadPageBagTable2();            // cleanup table B, likewise
    void LoadModeTable1(std::uint32_t outputFormat);  // the scan settings for cleanup by the host
    void LoadModeTable2();                            // the scan settings for a neutral image
    void LoadModeTable3();  // the full cleanup table for a neutral image, neither deskewed nor cropped
    void LoadModeTable4();  // the full cleanup table for a neutral image

    [[nodiscard]] int ChooseScanFormat(host::Bag settings);
    [[nodiscard]] int ReadHostEngine(host::Bag settings);
    void SetMultibitFlags(const OutputRequest& output);
    [[nodiscard]] int PrepareScanSettings(std::uint32_t outputFormat, bool clarityPrefetch);
    [[nodiscard]] int PrepareRescan(bool clarityPrefetch);
    [[nodiscard]] int ResendSettings();

    [[nodiscard]] int AcquireNewPage();
    [[nodiscard]] int ReadPageRequest();
    [[nodiscard]] int ScanSide(bool newPage);
    [[nodiscard]] int RepeatStartInGray();
    [[nodiscard]] int RecoverFromUnitAttention();
    [[nodiscard]] int AcquireRescan();
    [[nodiscard]] int ApplyRescanSettings();
    [[nodiscard]] int RescanSide(host::Bag& page);
    // Releases the bag that the page operation appended, once the image is in it.
    [[nodiscard]] int HandOver(host::Bag page, host::AppendedBag* appended = nullptr);

    void RewindEndorserCounter();
    [[nodiscard]] int CheckEndorserText(const char* text) const;

    bool m_bRepeatingStart = false;
    BoundSettingTable m_settings;
    BoundSettingTable m_results;       // bound at open
    BoundSettingTable m_capabilities;  // bound at open
    BoundSettingTable m_fullCleanup;
    BoundSettingTable m_cleanupA;
    BoundSettingTable m_cleanupB;
};

}  // namespace zyv
