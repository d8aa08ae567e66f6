/*
 * Works out the values with which the settings of a group go out, once all have arrived.
 * GroupSettings lays out the entries with the ids from kGroups. ValidateGroup copies one group,
 * checks its members, lets the validator change the copy and mark it valid, and writes it back if
 * accepted. An entry goes out later only if it is both changed and valid, so a validator holds one
 * back by clearing its valid mark.
 */
#include "board/setting_groups.h"

#include <span>

#include "board/endorser_format.h"
#include "platform/host/assertion.h"
#include "platform/host/setting_keys.h"
#include "platform/host/setting_values.h"

namespace zyv {
namespace {

bool ValidateConDensGroup(const Board& board, GroupEntries& group) {
    // With one bit per sample both levels go out neutral, whatever the host sent.
    if (board.Record().dwScanBitsPerSample == 1) {
        EntryOf(group, key::kGrayscaleLutBrightness).m_Value.SetDword(kNeutralLevel);
        EntryOf(group, key::kGrayscaleLutContrast).m_Value.SetDword(kNeutralLevel);
    }
    MarkAllValid(group);
    return true;
}

bool ValidateDeskewGroup(const Board&, GroupEntries& group) {
    // The host's angle is dropped here, while the auto-deskew switch and the polar angle go out as
    // they came.
    EntryOf(group, key::kRotateAngle).m_Value.SetDword(board_angle::kNone);
    MarkAllValid(group);
    return true;
}

// A scanner that offers only 4:2:2 takes the code of 4:4:4 for it.
std::uint32_t FitYuv(std::uint32_t wanted, std::uint32_t offered) {
    // A wanted value of 0 matches nothing and gets the fallback. If 4:1:1 is wanted and only 4:2:2
    // offered, the result is the code of 4:4:4; with none of the three offered it is 0.
    if (wanted & offered) return wanted;
    return offered & (yuv_sampling::k444 | yuv_sampling::k422) ? yuv_sampling::k444
                                                               : offered & yuv_sampling::k411;
}

std::uint32_t ChooseJpegEnable(const Board& board, std::uint32_t arrived) {
    const QMDSpec& record = board.Record();
    if (record.dwModeBitsPerSample == 1 && record.dwVuroMode == vuro_mode::kHardware) {
        const bool multibit = board.UiBag().Dword(key::kMultibitImageRequired) || record.bReprocessRequest;
        return multibit ? kJpegOn : kJpegOff;
    }
    // A mode with 3 samples per pixel keeps the value that arrived. With 1 sample that value is
    // ignored: the UI bag decides if the scanner has the capability, and otherwise JPEG is off.
    if (record.dwModeSamplesPerPixel != 1) return arrived;
    return board.Has(Capability::JpegSettingsGroup) ? board.UiBag().Dword(key::kJpegEnable, kJpegOn)
                                                    : kJpegOff;
}

bool ValidateJpegGroup(const Board& board, GroupEntries& group) {
    GroupEntry& rank = EntryOf(group, key::kJpegQualityRank);
    BagValue& enableValue = EntryOf(group, key::kJpegEnable).m_Value;
    BagValue& qualityValue = EntryOf(group, key::kJpegQualityCustomValue).m_Value;
    BagValue& yuvValue = EntryOf(group, key::kJpegYuvCustomValue).m_Value;

    std::uint32_t quality = qualityValue.GetDword();
    std::uint32_t yuv = yuvValue.GetDword();
    bool accepted = true;
    // Any rank but custom overrides the quality and sampling the host sent. A preset that cannot
    // be had does not end the work early: accepted becomes false, and ValidateGroup discards the
    // whole copy.
    if (rank.m_Value.GetDword() != jpeg_rank::kCustom) {
        quality = yuv = 0;
        accepted = board.m_driver.GetJpegPreset(rank.m_Value.GetDword(), quality, yuv);
    }
    yuv = FitYuv(yuv, board.m_driver.GetCapability(Capability::JpegYuv));

    const std::uint32_t enable = ChooseJpegEnable(board, enableValue.GetDword());
    enableValue.SetDword(enable);
    // With JPEG off both values go out as 0, even a custom quality of 80.
    qualityValue.SetDword(enable == kJpegOff ? 0 : quality);
    yuvValue.SetDword(enable == kJpegOff ? 0 : yuv);

    // The rank only chooses the preset. It never goes out, and so counts as arrived from now on.
    MarkAllValid(group);
    rank.m_bValid = false;
    return accepted;
}

struct GroupMember {
    AttributeKey key;
    const char* symbol;  // its name in an assertion report
};

constexpr GroupMember kConDens[] = {
    {key::kGrayscaleLutBrightness, "GRAYSCALE_LUT_BRIGHTNESS"},
    {key::kGrayscaleLutContrast, "GRAYSCALE_LUT_CONTRAST"},
};
constexpr GroupMember kDeskew[] = {
    {key::kAutoDeskew, "AUTO_DESKEW"},
    {key::kRotateAngle, "ROTATE_ANGLE"},
    {key::kPolarRotateAngle, "POLAR_ROTATE_ANGLE"},
};
constexpr GroupMember kEndorserFormat[] = {
    {key::kEaEndorseEnable, "EA_ENDORSE_ENABLE"},
    {key::kEaFormatStringType, "EA_FORMAT_STRING_TYPE"},
    {key::kEaFormatString, "EA_FORMAT_STRING"},
    {key::kEaPageIndexEnable, "EA_PAGE_INDEX_ENABLE"},
    {key::kEaPageIndexDigitCount, "EA_PAGE_INDEX_DIGIT_COUNT"},
    {key::kEaPageIndexStartValue, "EA_PAGE_INDEX_START_VALUE"},
};
constexpr GroupMember kJpeg[] = {
    {key::kJpegEnable, "JPEG_ENABLE"},
    {key::kJpegQualityRank, "JPEG_QUALITY_RANK"},
    {key::kJpegQualityCustomValue, "JPEG_QUALITY_CUSTOM_VALUE"},
    {key::kJpegYuvCustomValue, "JPEG_YUV_CUSTOM_VALUE"},
};

struct SettingGroup {
    const char* name;
    std::span<const GroupMember> members;
    bool (*validate)(const Board& board, GroupEntries& group);
};

// A group's id is its place here, counted from 1.
constexpr SettingGroup kGroups[] = {
    {"ConDens", kConDens, ValidateConDensGroup},
    {"Deskew", kDeskew, ValidateDeskewGroup},
    {"EnFmtStr", kEndorserFormat, ValidateEndorserFormatGroup},
    {"JPEGComp", kJpeg, ValidateJpegGroup},
};

// EntryOf adds a missing member with group id 0, which is what makes the check fail. For the first
// member the text reads ConDensBagSettings[bgs_GRAYSCALE_LUT_BRIGHTNESS_VALUE].m_dwGroupID > 0.
void VerifyMembers(const SettingGroup& group, GroupEntries& copy) {
    for (const GroupMember& member : group.members) {
        host::Verify(
            EntryOf(copy, member.key).m_dwGroupID > 0, Board::kAssertionUnit,
            std::string(group.name) + "BagSettings[bgs_" + member.symbol + "_VALUE].m_dwGroupID > 0");
    }
}

}  // namespace

void MarkAllValid(GroupEntries& entries) {
    for (auto& [key, entry] : entries) entry.m_bValid = true;
}

GroupEntries GroupSettings() {
    GroupEntries entries;
    std::uint32_t groupId = 0;
    for (const SettingGroup& group : kGroups) {
        ++groupId;
        for (const GroupMember& member : group.members) EntryOf(entries, member.key).m_dwGroupID = groupId;
    }
    EntryOf(entries, key::kEaFormatString).m_Value.SetString("");
    return entries;
}

// The id must be one given out by GroupSettings, 1 to 4, because it is used as an index into
// kGroups without a check.
bool ValidateGroup(const Board& board, GroupEntries& entries, std::uint32_t groupId) {
    GroupEntries copy;
    for (const auto& keyed : entries) {
        if (keyed.second.m_dwGroupID == groupId) copy.insert(keyed);
    }

    const SettingGroup& group = kGroups[groupId - 1];
    VerifyMembers(group, copy);
    if (!group.validate(board, copy)) return false;

    // An entry that a validator adds through EntryOf under a foreign key has id 0 and is not
    // carried over.
    for (auto& [key, entry] : copy) {
        if (entry.m_dwGroupID == groupId) entries[key] = std::move(entry);
    }
    return true;
}

}  // namespace zyv
