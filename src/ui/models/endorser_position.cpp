// Where the endorser prints. The store keeps offsets in 1/1200 inch, the model as text in the user's unit.
#include <algorithm>

#include "platform/host/setting_keys.h"
#include "ui/models/endorser_text_properties.h"
#include "ui/models/setting_rows.h"
#include "ui/saturate.h"

namespace zyv {
namespace {

constexpr auto kStoredPerInch = static_cast<int>(kLengthsPerInch);
// The 64-bit type of these two constants carries the products below past 32 bits, and Saturate
// then brings the results back.
constexpr std::int64_t kThousandths = 1000;
constexpr std::int64_t kHundredths = 100;

// Relies on the unit constants being consecutive, from kInches to kPixels.
bool IsUnit(int unit) { return unit >= length_unit::kInches && unit <= length_unit::kPixels; }

// Thousandths of an inch are the common step between units, so an inch value passes unchanged. 100
// pixels at 200 dpi give 100 * 1000 / 200 = 500; a resolution below 1 gives 0 instead of a
// division by zero.
std::int32_t ToThousandthsOfInch(std::int32_t value, int unit, std::int32_t dpi) {
    switch (unit) {
        case length_unit::kMillimetres: return MQL_HundredthMmToThousandthInch(Saturate(value * kHundredths));
        case length_unit::kPixels: return dpi < 1 ? 0 : Saturate(value * kThousandths / dpi);
        default: return value;
    }
}

std::int32_t FromThousandthsOfInch(std::int32_t value, int unit, std::int32_t dpi) {
    switch (unit) {
        case length_unit::kMillimetres:
            // Adding half a millimetre first rounds to the nearest one: 1050 hundredths become 11,
            // and 1049 become 10.
            return Saturate((MQL_ThousandthInchToHundredthMm(value) + kHundredths / 2) / kHundredths);
        case length_unit::kPixels: return Saturate(std::int64_t{dpi} * value / kThousandths);
        default: return value;
    }
}

}  // namespace

// Equal units return the value before any check, so even an unknown unit passes then; otherwise an
// unknown unit on either side gives 0.
std::int32_t EndorserTextProperties::ConvertTextOffset(std::int32_t value, int fromUnit, int toUnit) const {
    if (fromUnit == toUnit) return value;
    if (!IsUnit(fromUnit) || !IsUnit(toUnit)) return 0;
    return FromThousandthsOfInch(ToThousandthsOfInch(value, fromUnit, m_nDpi), toUnit, m_nDpi);
}

std::int32_t EndorserTextProperties::ParseTextOffset(CText text, int unit) const {
    // Inches are read with their decimals and go straight to pixels: "1.5" at 200 dpi is 300. The
    // other units are read as whole numbers.
    if (unit == length_unit::kInches) return Truncate(m_nDpi * ParseDecimal(text));
    if (!IsUnit(unit)) return 0;
    return ConvertTextOffset(ParseWhole(text), unit, length_unit::kPixels);
}

// Goes from 1/1200 inch to whole pixels and then to the user's unit: 1800 at 200 dpi is 300
// pixels, then 1500 thousandths, then "1.50". The stop at whole pixels drops finer differences, so
// 1801 gives the same text.
std::string EndorserTextProperties::OffsetText(std::uint32_t stored) const {
    const std::int32_t pixels = Saturate(std::int64_t{std::max(m_nDpi, 0)} * stored / kStoredPerInch);
    const std::int32_t value = ConvertTextOffset(pixels, length_unit::kPixels, m_nUnits);
    if (m_nUnits != length_unit::kInches) return std::to_string(value);
    // The qualifier is needed because the class has a member named Format that would hide the free
    // function.
    return zyv::Format("%.2f", value / double{kThousandths});
}

// Divides by m_nDpi, so the caller has to make sure that it is above 0, as SavePosition does.
// Negative offsets become 0; "1.50" inches at 200 dpi goes back to 300 * 1200 / 200 = 1800.
std::int32_t EndorserTextProperties::StoredOffset(const std::string& text) const {
    const std::int64_t pixels = std::max(ParseTextOffset(text, m_nUnits), 0);
    return Saturate(pixels * kStoredPerInch / m_nDpi);
}

float EndorserTextProperties::GetScaledTopMax() const {
    return static_cast<float>(m_nDpi / double{kStoredPerInch} * m_fTopMax);
}

std::uint16_t& EndorserTextProperties::HorzOffset(int index) {
    return m_awHorzOffsets[std::clamp(index, 0, kMaxHorzOffsets - 1)];
}

// Needs m_nDpi to be loaded already. The unit has to be read before the top and left offsets,
// because OffsetText writes them in m_nUnits.
void EndorserTextProperties::LoadPosition(SettingReader& reader) {
    // A field takes its value only once its own key has been read.
    const auto read = [&](const char* key, auto take) {
        std::uint32_t stored = 0;
        reader.Read({{key, &stored}});
        if (!reader.Failed()) take(stored);
    };
    if (!reader.Failed()) m_nMaxUnits = length_unit::kPixels;
    read(key::kEaTextOffsetTopMax, [&](std::uint32_t topMax) {
        m_fTopMax = static_cast<float>(static_cast<double>(topMax) * std::max(m_nDpi, 0) / kStoredPerInch);
    });
    read(key::kEaTextOffsetLeftMax, [&](std::uint32_t leftMax) { m_fLeftMax = static_cast<float>(leftMax); });
    std::uint32_t storedUnit = 0;
    reader.Read({
        {key::kEaPrivateTextOffsetUnits, &m_nUnits, length_unit::kPixels},
        {key::kEaTextOffsetUnits, &storedUnit, 1},
    });
    read(key::kEaTextOffsetTop, [&](std::uint32_t top) { m_strTop = OffsetText(top); });
    read(key::kEaTextOffsetLeft, [&](std::uint32_t left) { m_strLeft = OffsetText(left); });
    reader.Read({{key::kEaTextOffsetLeftPrint, &m_nLeftPrint}});
}

void EndorserTextProperties::LoadHorzOffsets(SettingReader& reader) {
    const std::int32_t count = reader.Number(key::kEndorserHorizontalOffsetCount);
    const std::vector<std::uint8_t> bytes = reader.Bytes(key::kEndorserHorizontalOffsetValues);
    if (reader.Failed()) return;
    // Each offset takes two bytes, so an odd last byte is ignored: 7 bytes hold 3 offsets. The
    // count is then held to what the bytes and the array really contain, which keeps the loop
    // inside both.
    const auto held = static_cast<std::int32_t>(std::min(bytes.size() / 2, m_awHorzOffsets.size()));
    m_nHorzOffsetCount = std::clamp(count, 0, held);
    for (int i = 0; i < m_nHorzOffsetCount; ++i) {
        // The low byte comes first: 0x34, 0x12 gives 0x1234.
        m_awHorzOffsets[i] = static_cast<std::uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    }
}

void EndorserTextProperties::SavePosition(SettingWriter& writer) const {
    // Without a resolution the texts say nothing, so the stored offsets stay.
    if (m_nDpi > 0) {
        writer.Write({
            {key::kEaTextOffsetTop, StoredOffset(m_strTop)},
            {key::kEaTextOffsetLeft, StoredOffset(m_strLeft)},
        });
    }
    // This is an index and not a length, so it can be saved without a resolution.
    writer.Write({{key::kEaTextOffsetLeftPrint, m_nLeftPrint}});
}

}  // namespace zyv
