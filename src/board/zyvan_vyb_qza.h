// ZyvanVybQZA: the board adapter, which puts the image-processing board in front of a scanner driver X.
#pragma once

#include "board/attribute_queries.h"
#include "board/commands/board_options.h"
#include "board/setting_dispatch.h"
#include "drivers/fujitsu/fujitsu499x.h"

namespace zyv {

template <class X, class T>
class ZyvanVybQZA : public X {
    static_assert(std::is_base_of_v<Fujitsu<T>, X> && std::is_base_of_v<BoardOwner, X>);

public:
    using X::m_lpQMDSpec;

    explicit ZyvanVybQZA(QMDSpec* record) : X(record) {}
    ~ZyvanVybQZA() override;

    // Source operations.
    std::string GetName() override { return X::GetName() + "(VYB SCSI)"; }
    std::string GetBoardSuffix() override { return GetBoardOptions() != 0 ? "with QZA " : "without QZA "; }
    // Asks the board once, as soon as the scanner has been found.
    std::uint32_t GetBoardOptions() override;
    int OnOpen(const HostCall& call) override;
    int OnBatchStart(const HostCall& call) override;

    // Settings, capabilities and page results. Before the source is open no key is known.
    int SetAttribute(const std::string& name, BagValue value, const std::string& attribute) override;
    int GetAttribute(const std::string& name, BagValue* value, const std::string& attribute) override;
    bool IsNativeEnabled();
    // Has the endorser command sent again with the next endorser setting.
    void MarkNativeSettingsChanged();

    // The page road.
    int PrepareScan(WindowData& window) override;
    // At the end of a side it also reads the board's results. Runs on the prefetch thread too.
    bool ReadImageData(Bytes buffer, std::uint32_t& received, std::uint16_t qualifier,
                       bool postRead) override;
    int EjectPaper(std::uint32_t value) override;
    int MapErrorIndex(std::uint32_t index) override;

private:
    [[nodiscard]] int DeliverAgain(WindowData& window);
    [[nodiscard]] int SendRescanWindow(WindowData& window);
    [[nodiscard]] int SelectRescanImage();
    void ReadScanCompleteRecord();

    std::unique_ptr<CMD_BoardOptsX> m_pcmdBoardOptions;
    std::uint32_t m_dwBoardOptions = 0;
    // Whether the side last delivered came with a multifeed; a rescan of it asks the board for that image.
    bool m_bDeliveredMultifeed = false;
    Board m_board{*this};
    SettingDispatch m_dispatch{m_board};
    AttributeQueries AttributeQueryMap;
};

using FujitsuBoardDriver = ZyvanVybQZA<Fujitsu499x<SourceREXQMD>, SourceREXQMD>;
using ExtendedBoardDriver = ZyvanVybQZA<ZyvSCSIExt<SourceREXQMD>, SourceREXQMD>;

extern template class ZyvanVybQZA<Fujitsu499x<SourceREXQMD>, SourceREXQMD>;
extern template class ZyvanVybQZA<ZyvSCSIExt<SourceREXQMD>, SourceREXQMD>;

}  // namespace zyv
