// FeatureCodeList: the functions that a scanner family performs itself instead of leaving them to the
// board or the host. With its flags it also serves as the set of written fields of a vendor page.
#pragma once

#include <cstdint>
#include <map>

namespace zyv {

// Operation code << 24 | page, data type or board marker << 16 | id << 8 | sub-id.
namespace feature {
constexpr std::uint32_t kInquiryPageF0 = 0x12F00000;
constexpr std::uint32_t kInquiryPageF1 = 0x12F10000;
constexpr std::uint32_t kModePage27 = 0x15270000;
constexpr std::uint32_t kModePage37 = 0x15370000;
constexpr std::uint32_t kModePage39 = 0x15390000;  // colour dropout
constexpr std::uint32_t kModePage3A = 0x153A0000;
constexpr std::uint32_t kModePage3C = 0x153C0000;  // crop and deskew
constexpr std::uint32_t kScannerFirmwareId = 0x1D040000;
constexpr std::uint32_t kBoardFirmwareId = 0x1D050000;
constexpr std::uint32_t kWindowFunctions = 0x245A5900;
constexpr std::uint32_t kWindowJpeg = 0x24810000;
constexpr std::uint32_t kWindowVendorArea = 0x24C10000;
constexpr std::uint32_t kReadType01 = 0x28010000;
constexpr std::uint32_t kReadType80 = 0x28800000;
constexpr std::uint32_t kScanCompleteRecord = 0x28A10300;
constexpr std::uint32_t kSendType88 = 0x2A880000;
constexpr std::uint32_t kBoardCropRequest = 0x2AA00118;
constexpr std::uint32_t kBoardGammaMapping = 0x2AA00600;
constexpr std::uint32_t kBoardSettingsRecord1 = 0x2AA00B01;
constexpr std::uint32_t kBoardSettingsRecord3 = 0x2AA00B03;
constexpr std::uint32_t kBoardSettingsRecord9 = 0x2AA00B09;
constexpr std::uint32_t kEndorser = 0xC1000000;
}  // namespace feature

// The status word of Contains.
namespace feature_status {
constexpr int kQuery = -2;  // the caller only asks whether the scanner performs the function
constexpr int kNoQuery = -1;
constexpr int kNative = 0;  // the answer to a query for a listed code
constexpr int kNotListed = 1;
constexpr int kListed = 2;
}  // namespace feature_status

class FeatureCodeList {
public:
    // Replaces the entries by the codes of a feature mode; a driver_family is one.
    void Build(int mode);

    bool Contains(std::uint32_t code) const { return m_flags.contains(static_cast<std::int32_t>(code)); }
    bool Contains(int& status, std::uint32_t code) const;

    // Adds the entry when it is not there yet.
    void SetFlag(std::uint32_t code, bool flag) { m_flags[static_cast<std::int32_t>(code)] = flag; }
    void SetAllFlags(bool flag);
    // With `clear`, a true answer also lowers every flag.
    bool AllFlagged(bool clear);

private:
    std::map<std::int32_t, bool> m_flags;
};

}  // namespace zyv
