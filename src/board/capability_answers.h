// The getters of what the scanner and the board can do, and of what they are called.
#pragma once

#include "board/board.h"

namespace zyv::capability_answer {

template <std::uint32_t kAnswer>
bool Always(const Board&, BagValue& value) {
    value.SetDword(kAnswer);
    return true;
}

template <Capability kId>
bool FromScanner(const Board& board, BagValue& value) {
    value.SetDword(board.m_driver.GetCapability(kId));
    return true;
}

// A query of the native settings command, which works on the number that the value holds.
template <auto kQuery>
bool FromNative(const Board& board, BagValue& value) {
    CMD_SetNativeX* native = board.SetNative();
    if (!native) return false;
    std::uint32_t number = value.GetDword();
    const bool answered = (native->*kQuery)(number);
    value.SetDword(number);
    return answered;
}

// No key leads here.
inline constexpr auto GetCapability38 = FromScanner<Capability::WindowOption38>;

bool GetTarvoMasterImageCapable(const Board& board, BagValue& value);
bool GetEAAnnotateSwCapable(const Board& board, BagValue& value);
bool GetTogglePatchBitonalResolutions(const Board& board, BagValue& value);

// These three also leave companion settings in "ui.bag".
bool GetColorBitonalSwitchingCapable(const Board& board, BagValue& value);
bool GetHorizontalOffsetCapable(const Board& board, BagValue& value);
bool GetEndorserTypeCapable(const Board& board, BagValue& value);

bool GetHardwareAvailable(const Board& board, BagValue& value);
bool GetZefInstalled(const Board& board, BagValue& value);
bool GetScannerFirmwareVersion(const Board& board, BagValue& value);
bool GetMqzaFirmwareVersion(const Board& board, BagValue& value);
bool GetScanMake(const Board& board, BagValue& value);
bool GetScanModel(const Board& board, BagValue& value);
bool GetScannerName(const Board& board, BagValue& value);

}  // namespace zyv::capability_answer
