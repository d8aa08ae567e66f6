#include "board/capability_answers.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/host/setting_keys.h"
#include "platform/host/setting_values.h"

namespace zyv::capability_answer {
namespace {

constexpr std::uint32_t kAnnotatesBothSides = 3;

// These makes have the extended command set without saying so.
constexpr std::string_view kExtendedMakes[] = {make_name::kCanon, make_name::kBbh, make_name::kKodak};

struct EndorserKind {
    std::uint32_t type;
    Capability present;
    Capability offsetCount;
    Capability offsets;
};

// The first that the scanner has counts.
constexpr EndorserKind kEndorserKinds[] = {
    {1, Capability::HasOffsetList1, Capability::OffsetCount1, Capability::OffsetList1},
    {2, Capability::HasOffsetList2, Capability::OffsetCount2, Capability::OffsetList2},
    {3, Capability::HasOffsetList3, Capability::OffsetCount3, Capability::OffsetList3},
    {4, Capability::HasOffsetList4, Capability::OffsetCount4, Capability::OffsetList4},
};

void PublishOffsets(BoardOwner& driver, const EndorserKind& kind, host::Bag settings) {
    const std::uint32_t count = driver.GetCapability(kind.offsetCount);
    std::vector<std::uint8_t> offsets(count * sizeof(std::uint16_t));
    for (std::uint32_t index = 0; index < count; ++index) {
        StoreLittle(offsets, index * sizeof(std::uint16_t), sizeof(std::uint16_t),
                    driver.GetCapability(kind.offsets, index));
    }
    if (settings.Write(key::kEndorserHorizontalOffsetCount, count) < 0) return;
    std::ignore = settings.WriteBuffer(key::kEndorserHorizontalOffsetValues, offsets);
}

template <class Query>
bool FirmwareVersion(const Board& board, BagValue& value, Query query) {
    CMD_SetNativeX* native = board.SetNative();
    if (!native) return false;
    std::string version;
    const bool answered = (native->*query)(version);
    value.SetString(std::move(version));
    return answered;
}

bool AnswerText(BagValue& value, std::span<const char> field) {
    value.SetString(std::string(TextOf(field)));
    return true;
}

}  // namespace

bool GetTarvoMasterImageCapable(const Board& board, BagValue& value) {
    return board.SetNative() && FromScanner<Capability::MasterImage>(board, value);
}

bool GetEAAnnotateSwCapable(const Board& board, BagValue& value) {
    if (!FromNative<&CMD_SetNativeX::IsEndorserCapable>(board, value)) return false;
    if (value.GetDword() != 0) value.SetDword(kAnnotatesBothSides);
    return true;
}

bool GetTogglePatchBitonalResolutions(const Board& board, BagValue& value) {
    value.SetDword(board.Record().caps.dwfScanDPIBitonal);
    return true;
}

bool GetColorBitonalSwitchingCapable(const Board& board, BagValue& value) {
    value.SetDword(board.m_driver.GetCapability(Capability::BitonalSwitching));
    board.UiBag().Put("ZyvScsi.Color.Bitonal.Switching.Capable.Copy", value.GetDword());
    return true;
}

bool GetHorizontalOffsetCapable(const Board& board, BagValue& value) {
    const host::Bag settings = board.UiBag();
    const auto* kind = std::ranges::find_if(kEndorserKinds, [&](const EndorserKind& row) {
        return board.Has(row.present) && board.Has(row.offsetCount);
    });
    if (settings && kind != std::end(kEndorserKinds)) {
        value.SetDword(1);
        PublishOffsets(board.m_driver, *kind, settings);
    }
    return true;
}

bool GetEndorserTypeCapable(const Board& board, BagValue& value) {
    const auto* kind =
        std::ranges::find_if(kEndorserKinds, [&](const EndorserKind& row) { return board.Has(row.present); });
    const std::uint32_t type = kind != std::end(kEndorserKinds) ? kind->type : 0;
    value.SetDword(type);

    // The user's offset was chosen from another endorser's list.
    const host::Bag settings = board.UiBag();
    if (settings.Dword(key::kEndorserTypeCapable, type) != type) settings.Put(key::kEaTextOffsetLeftPrint, 0);
    return true;
}

bool GetHardwareAvailable(const Board& board, BagValue& value) {
    value.SetDword(board.m_driver.GetBoardOptions() != 0);
    return true;
}

bool GetZefInstalled(const Board& board, BagValue& value) {
    const std::string make = board.UiBag().Text(key::kScannerMake);
    const bool byMake =
        std::ranges::any_of(kExtendedMakes, [&](std::string_view name) { return EqualsNoCase(make, name); });
    value.SetDword(board.Record().bExtendedModel || byMake);
    return true;
}

bool GetScannerFirmwareVersion(const Board& board, BagValue& value) {
    return FirmwareVersion(board, value, &CMD_SetNativeX::GetFirmwareId);
}

bool GetMqzaFirmwareVersion(const Board& board, BagValue& value) {
    return FirmwareVersion(board, value, &CMD_SetNativeX::GetBoardFirmwareId);
}

bool GetScanMake(const Board& board, BagValue& value) { return AnswerText(value, board.Record().szMakeDesc); }

bool GetScanModel(const Board& board, BagValue& value) {
    return AnswerText(value, board.Record().szModelDesc);
}

bool GetScannerName(const Board& board, BagValue& value) {
    return AnswerText(value, board.Record().szDevDescrip);
}

}  // namespace zyv::capability_answer
