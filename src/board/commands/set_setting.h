// CMD_SetSettngX: the board's image-processing settings. A scanner that does the work itself also finds
// them in the extended driver's vendor parameter block.
#pragma once

#include "board/commands/packet_bits.h"
#include "board/commands/record_command.h"

namespace zyv {

// The bits of the options record.
namespace board_option {
constexpr BitField kZoom = PacketBits(0);
constexpr BitField kAutoDeskew = PacketBits(1);
constexpr BitField kIntelligentContrast = PacketBits(2);
constexpr BitField kIntelligentBrightness = PacketBits(3);
constexpr BitField kBit4 = PacketBits(4);
constexpr BitField kColorDeskew = PacketBits(5);
constexpr BitField kBitonalSwitching = PacketBits(6);
constexpr BitField kSmallColorObjects = PacketBits(7);
constexpr BitField kColorSelection = PacketBits(8, 2);
constexpr BitField kMasterImage = PacketBits(10);
constexpr BitField kOrientation = PacketBits(11);
constexpr BitField kAdvancedClarity = PacketBits(12);
}  // namespace board_option

class CMD_SetSettngX : public RecordCommand {
public:
    explicit CMD_SetSettngX(BoardOwner& owner);

    int ApplySetting(const std::string& key, const BagValue& value) override;
    // Goes back to the defaults and sends them.
    void InitPacket();

    // Both go out also when unchanged; false is a failed send.
    bool SetImageId(std::uint16_t id, bool commit);
    bool SetRecord13(std::uint16_t ejectValue, bool commit);

private:
    using Value = std::uint32_t;

    // One key fills both records of a pair with the same value.
    enum Pair { A, B };

    struct Records {
        SettingRecord edgeThreshold[2]{{1}, {2}};
        SettingRecord globalThreshold[2]{{3}, {4}};
        SettingRecord imageId{7};
        SettingRecord rotateAngle{8};
        SettingRecord options{9};
        SettingRecord eject{13};
        SettingRecord pageTooLong{14};
        SettingRecord frontRotation{15};
        SettingRecord backRotation{16};
        SettingRecord colorDetection[2]{{17}, {18}};
        SettingRecord color{19};
        SettingRecord saturation[2]{{20}, {21}};
        SettingRecord thresholdPerformance[2]{{0}, {0}};  // these have no id of their own
    };

    // Thresholds and geometry.
    bool SetEdgeThresholdA(Value value, bool commit) { return SetEdgeThreshold(A, value, commit); }
    bool SetEdgeThresholdB(Value value, bool commit) { return SetEdgeThreshold(B, value, commit); }
    bool SetGlobalThresholdA(Value value, bool commit) { return SetGlobalThreshold(A, value, commit); }
    bool SetGlobalThresholdB(Value value, bool commit) { return SetGlobalThreshold(B, value, commit); }
    bool SetThresholdPerformanceA(Value value, bool commit) { return SetPerformance(A, value, commit); }
    bool SetThresholdPerformanceB(Value value, bool commit) { return SetPerformance(B, value, commit); }
    bool SetAdvancedClarity(Value value, bool commit);
    bool SetIntelligentContrast(Value value, bool commit);
    bool SetIntelligentBrightness(Value value, bool commit);
    bool SetAutoDeskew(Value value, bool commit);
    bool SetRotateAngle(Value value, bool commit);
    bool SetFrontRotation(Value value, bool commit);
    bool SetBackRotation(Value value, bool commit);
    bool SetDetectOrientation(Value value, bool commit);
    bool SetZoomPercent(Value value, bool commit);
    bool SetPageTooLong(Value value, bool commit);
    bool SetPageCountEnable(Value value, bool commit);
    bool SetRecord9Bit4(Value value, bool commit);

    bool SetEdgeThreshold(Pair which, Value value, bool commit);
    bool SetGlobalThreshold(Pair which, Value value, bool commit);
    bool SetThreshold(SettingRecord& record, std::size_t windowByte, Value value, bool commit);
    bool SetPerformance(Pair which, Value value, bool commit);
    bool SetRotation(SettingRecord& record, BitField mirror, Value angle, bool commit);
    Value RotationCode(Value angle) const;

    // Colour.
    bool SetBitonalSwitching(Value value, bool commit);
    bool SetSmallColorObjectDetect(Value value, bool commit);
    bool SetColorDetectAggressivenessA(Value value, bool commit) { return SetColorDetect(A, value, commit); }
    bool SetColorDetectAggressivenessB(Value value, bool commit) { return SetColorDetect(B, value, commit); }
    bool SetSmallObjectAggressivenessA(Value value, bool commit) { return SetSmallObject(A, value, commit); }
    bool SetSmallObjectAggressivenessB(Value value, bool commit) { return SetSmallObject(B, value, commit); }
    bool SetSaturationAggressivenessA(Value value, bool commit) { return SetSaturation(A, value, commit); }
    bool SetSaturationAggressivenessB(Value value, bool commit) { return SetSaturation(B, value, commit); }
    bool SetColorSelectionChoice(Value value, bool commit);
    bool SetColorSaturation(Value value, bool commit);
    bool SetColorBackground(Value value, bool commit);
    bool SetSnapToWhite(Value value, bool commit);
    bool SetDropBackgroundColor(Value value, bool commit);
    bool SetMasterImageRequired(Value value, bool commit);

    bool SetColorDetect(Pair which, Value value, bool commit);
    bool SetSmallObject(Pair which, Value value, bool commit);
    bool SetSaturation(Pair which, Value value, bool commit);

    // Answers whether the field has changed, which leaves the packet pending.
    bool Store(SettingRecord& record, BitField field, Value value);
    // Also for a record that has not changed: the records are reset now and then, the block never.
    void Mirror(BitField field, Value value);
    // The common handler. The record is put and committed even when the device is not `capable`.
    bool SetMirrored(bool capable, SettingRecord& record, BitField field, BitField mirror, Value value,
                     bool commit);

    Records m_records;
};

}  // namespace zyv
