#include "framework/cleanup/packed_results.h"

#include "platform/host/setting_keys.h"
#include "platform/status.h"

namespace zyv {
namespace {

constexpr const char* kClipKeys[] = {key::kClipEnable, key::kClipUnit,  key::kClipTop,
                                     key::kClipLeft,   key::kClipWidth, key::kClipHeight};

PackedResults g_packedFront;
PackedResults g_packedBack;

}  // namespace

PackedResults& PackedResults::OfSide(bool front) { return front ? g_packedFront : g_packedBack; }

void PackedResults::AddHeader(const QMDSpec& record, host::Bag settings) {
    const auto packSetting = [&](const char* key, const char* attr = attribute::kValue) {
        host::PackDword(m_text, key, attr, settings.Dword(key, 0, attr));
    };
    const auto packFlag = [&](const char* key) { host::PackDword(m_text, key, attribute::kValue, 1); };

    packSetting(key::kColorBitonalSwitchingCapable);
    packSetting(key::kSystemConfigRexHardwareAvailable);
    packFlag("Umbra.HW.Setting.Packed.for.RexServer");
    host::PackText(m_text, key::kScannerMake, attribute::kValue, std::string(TextOf(record.szMakeDesc)));
    packFlag(key::kSourceHasCache);
    if (!record.bRapidaPresent) return;

    packFlag(key::kScannerInuse);
    for (const char* key : kClipKeys) {
        packSetting(key, attribute::kFrontSide);
        packSetting(key, attribute::kBackSide);
    }
    packSetting(key::kClipDpiSetting);
}

void PackedResults::Add(const BoundSetting& result, const QMDSpec& record, host::Bag settings) {
    if (m_text[0] == '\0' && settings) AddHeader(record, settings);

    const SettingEntry& definition = *result.definition;
    if (definition.key == key::kEaText && !record.bRapidaPresent) return;
    if (result.value.GetType() == BagValue::Type::Dword) {
        host::PackDword(m_text, definition.key, definition.attribute, result.value.GetDword());
    } else {
        host::PackText(m_text, definition.key, definition.attribute, result.value.GetString());
    }
}

int PackedResults::MoveTo(char* buffer, std::uint32_t size) {
    const std::string_view text = TextOf(m_text);
    if (size <= text.size()) return status::kBufferTooSmall;
    CopyText({buffer, text.size() + 1}, text);
    Clear();
    return status::kOk;
}

}  // namespace zyv
