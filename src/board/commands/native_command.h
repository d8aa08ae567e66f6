// CMD_SetNativeX: the settings that the scanner carries out instead of the board: endorser, colour dropout,
// JPEG, and the options of the extended command set. It sends no board packet.
#pragma once

#include "board/commands/board_command.h"
#include "board/commands/native_blocks.h"

namespace zyv {

class CMD_SetNativeX : public CMD_BpZyvan {
public:
    explicit CMD_SetNativeX(BoardOwner& owner);

    int ApplySetting(const std::string& key, const BagValue& value) override;
    // Looks for the endorser again. Each block keeps its values and goes out with its next full set of keys.
    void InitPacket();
    // For a batch start: the endorser command goes out again even if its values are the same.
    void MarkEndorserChanged() { m_endorserCommand.MarkChanged(); }
    // Whether the scanner has an endorser. `counterBits` may become a counter_width; preset it.
    bool ReadVendorPageF0(std::uint32_t& counterBits, bool refresh);
    // No setting leads here.
    bool ApplyAutoDeskew(const BagValue& value, bool commit);

    // Queries. One that answers false has left its output alone.
    bool GetEndorserFlags(std::uint32_t& flags);  // a set of endorser_flag
    bool GetPageIndexStep(std::int32_t& step);
    bool GetPageIndexMaxStep(std::uint32_t& value);
    bool GetPageIndexMaxStart(std::uint32_t& value);
    bool GetPageIndexMinDigits(std::uint32_t& value);
    bool GetPageIndexMaxDigits(std::uint32_t& value);
    bool GetPageIndexCapability(std::uint32_t& value);
    bool GetPageIndexPatchCapability(std::uint32_t& value);
    bool GetCharRotationCapability(std::uint32_t& value);
    bool GetTextOffsetTopMax(std::uint32_t& value);
    bool GetTextOffsetLeftMax(std::uint32_t& value);
    bool GetTextOffsetUnits(std::uint32_t& value);
    bool GetFormatStringMax(std::uint32_t& value);
    bool IsFormatStringCapable(std::uint32_t& value);
    bool IsEndorserCapable(std::uint32_t& value);
    bool IsColorBCGSliderCapable(std::uint32_t& value);
    bool IsLongPaperCapable(std::uint32_t& value);
    bool IsTarvoMasterImageCapable(std::uint32_t& value);
    // Turns the digits asked for into those that will be printed.
    bool ClampPageIndexDigits(std::uint32_t& digits, std::uint32_t maxDigits);
    // The characters left for the print string beside a counter of `digits`.
    bool GetFormatStringRoom(std::int32_t& room, std::uint32_t digits);

    // These two also set `text`, from what came, when only the reply failed.
    bool GetFirmwareId(std::string& text);
    bool GetBoardFirmwareId(std::string& text);

    bool IsAutoDeskewEnabled();
    bool IsAutoCropEnabled();

private:
    using Setter = ExtendedDriver::Setter;
    using Getter = bool (ExtendedDriver::*)(std::uint32_t& value);

    // The imprinters of the extended command set.
    bool ApplyEndorseEnableA(const BagValue& value, bool commit);
    bool ApplyEndorseEnableB(const BagValue& value, bool commit);
    bool ApplyEndorserSelectionA(const BagValue& value, bool commit);
    bool ApplyEndorserSelectionB(const BagValue& value, bool commit);
    bool ApplyEndorseEnable(Setter operation, std::uint32_t first, std::uint32_t second,
                            const BagValue& value, bool commit);

    // The endorser of either family.
    bool ApplyEndorserEnable(const BagValue& value, bool commit);
    bool ApplyPageIndexDigitCount(const BagValue& value, bool commit);
    bool ApplyPageIndexStartValue(const BagValue& value, bool commit);
    bool ApplyPageIndexEnable(const BagValue& value, bool commit);
    bool ApplyPageIndexIncValue(const BagValue& value, bool commit);
    bool ApplyPageIndexDigitWidth(const BagValue& value, bool commit);
    bool ApplyTextOffsetTop(const BagValue& value, bool commit);
    bool ApplyTextOffsetLeft(const BagValue& value, bool commit);
    bool ApplyCharRotation(const BagValue& value, bool commit);
    bool ApplyFormatStringType(const BagValue& value, bool commit);
    bool ApplyFormatString(const BagValue& value, bool commit);

    template <class Native, class Composed>
    bool ApplyToEndorser(Native native, Composed composed);
    template <class Composed>
    bool ApplyToEndorser(Setter operation, const BagValue& value, bool commit, Composed composed);
    bool IsEndorserFrozen() const;
    bool HasEndorser();
    bool PrintsOnBack(std::uint32_t side) const;
    bool SendEndorserCommand(bool commit);
    bool SendEaPacket(bool commit);

    // The image.
    bool ApplyAutoCrop(const BagValue& value, bool commit);
    bool ApplyDropoutColorFront(const BagValue& value, bool commit);
    bool ApplyDropoutColorBack(const BagValue& value, bool commit);
    bool ApplyJpegEnable(const BagValue& value, bool commit);
    bool ApplyJpegQuality(const BagValue& value, bool commit);
    bool ApplyJpegYuv(const BagValue& value, bool commit);
    bool SendCropAndDeskew(bool commit);
    bool SendDropout(bool commit);

    // Both call the extended driver. Without one, Forward accepts the value and CallScanner declines it.
    bool Forward(Setter operation, const BagValue& value, bool commit);
    bool CallScanner(Setter operation, const BagValue& value, bool commit);

    struct EndorserLimits;
    const EndorserLimits& ProbedLimits();
    bool AnswerLimit(Getter native, std::uint32_t EndorserLimits::*limit, std::uint32_t& value);
    bool AnswerCapability(Getter native, std::uint32_t answer, std::uint32_t& value);

    bool m_bAutoCrop = false;
    bool m_bAutoDeskew = false;
    EndorserCommandBlock m_endorserCommand;
    EaPacketBlock m_eaPacket;
    VendorPageF0 m_pageF0{};  // as InitPacket last read it
    DropoutBlock m_dropout;
};

}  // namespace zyv
