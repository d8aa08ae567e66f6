/*
 * Carries the endorser's text, position, rotation and page counter between the host's store and
 * the model. Load picks the attribute for the endorser's side and passes one reader through the
 * helpers, whose order matters because later steps use the resolution, capabilities and make read
 * earlier. SetSteps folds the stored counter bits and increment into one step mode, and
 * SaveCounter unfolds it again. LoadLimits sets the printer type, which decides the digit counts
 * on offer. Save looks the side up afresh and writes through one writer.
 */
#include "ui/models/endorser_text_properties.h"

#include <algorithm>

#include "platform/host/resources.h"
#include "platform/host/setting_keys.h"
#include "ui/models/setting_rows.h"

namespace zyv {
namespace {

constexpr std::uint32_t kRotationBits = 0x0F;
// The value of "EA.text.offset.units" for offsets in 1/1200 inch.
constexpr int kStoredOffsetUnit = 4;

// The rotation of a printer that offers no choice.
int FixedRotation(std::uint32_t capable) {
    // The order decides between several bits: 0x0C holds 180 and 270 degrees and gives k270.
    for (const int rotation :
         {char_rotation::k0, char_rotation::k90, char_rotation::k270, char_rotation::k180}) {
        if (capable & rotation) return rotation;
    }
    return char_rotation::k0;
}

bool HasAll(std::uint32_t value, std::uint32_t bits) { return (value & bits) == bits; }

}  // namespace

int EndorserTextProperties::Load(host::Bag bag) {
    SettingReader reader(bag, GetEndorserSideAttribute(bag));
    // The resolution comes first because LoadPosition turns the stored offsets into text with it.
    // It is read under kValue and not under the side's attribute.
    reader.Read({{key::kDestinationVerticalDpi, &m_nDpi, 200, attribute::kValue}});
    reader.ReadText(key::kEaFormatString, m_strFormat);
    LoadPosition(reader);
    LoadHorzOffsets(reader);
    LoadRotation(reader);
    LoadCounter(reader);
    if (!reader.Failed()) m_strLanguage = HostLanguage();
    LoadLimits(reader);
    reader.Read({
        {key::kEaCharSize, &m_nCharSize},
        {key::kEaCharSpacing, &m_nCharSpacing},
        {key::kEaPageIndexIncPatchType, &m_nIncPatchType},
        {key::kEaPageIndexResetPatchType, &m_nResetPatchType},
        {key::kEaPageIndexResetValue, &m_nResetValue},
    });
    reader.ReadLeniently({key::kImprinterPrintOnPatchEnable, &m_bPrintOnPatch});
    reader.Read({{key::kImprinterPrintOnPatchCapable, &m_bPrintOnPatchCapable}});
    // The answer may be kAbsent, so callers should test for a negative value, as
    // AdvancePageCounter does.
    return reader.LastStatus();
}

void EndorserTextProperties::LoadRotation(SettingReader& reader) {
    reader.Read({{key::kEaCharRotationCapable, &m_nRotationCaps, char_rotation::k0}});
    if (reader.Failed()) return;
    m_bRotationCapable = m_nRotationCaps != 0;
    if (m_bRotationCapable) reader.Read({{key::kEaCharRotation, &m_nRotation, char_rotation::k0}});
    // A rotation without any of the four known bits, such as 0 or 0x10, becomes k0, and so does
    // any rotation of a printer that offers no choice.
    if (!m_bRotationCapable || !(m_nRotation & kRotationBits)) m_nRotation = char_rotation::k0;
}

void EndorserTextProperties::LoadCounter(SettingReader& reader) {
    using namespace counter_bit;
    if (reader.Failed()) return;
    // Cleared before the read, so that a failure leaves no capability from an earlier load.
    m_bCounterCapable = m_bIncrementAllowed = m_bDecrementAllowed = false;
    const std::uint32_t capable = reader.Number(key::kEaPageIndexCapable);
    if (reader.Failed()) return;
    m_bCounterCapable = HasAll(capable, kCounter);
    m_bIncrementAllowed = HasAll(capable, kCounter | kUp);
    // Counting down is allowed only together with counting up: 0x83 allows both, 0x82 only up, and
    // 0x81 neither.
    m_bDecrementAllowed = HasAll(capable, kCounter | kUp | kDown);

    // SetSteps interprets the bits differently depending on the reset capability, so that has to
    // be read before it runs.
    reader.Read({
        {key::kEaPageIndexStartValue, &m_nStartValue, 1},
        {key::kImprinterResetOnPatchCapable, &m_bResetOnPatchCapable},
        {key::kImprinterIncrOnPatchCapable, &m_bIncOnPatchCapable},
    });
    if (reader.Failed()) return;
    // Until the steps have been read, the counter is off.
    m_bCounterEnabled = false;
    std::uint32_t enable = 0;
    std::int32_t increment = 0;
    reader.Read({
        {key::kEaPageIndexEnable, &enable},
        {key::kEaPageIndexIncValue, &increment, 1},
    });
    if (!reader.Failed()) SetSteps(enable, increment);
}

// A printer that knows patch sheets only counts up.
void EndorserTextProperties::SetSteps(std::uint32_t enable, std::int32_t increment) {
    m_bCounterEnabled = enable & counter_bit::kCounter;
    // Without this capability the two patch flags keep their former values, as the stored bits are
    // not taken over.
    if (m_bResetOnPatchCapable) {
        m_bResetOnPatch = enable & counter_bit::kResetOnPatch;
        m_bIncOnPatch = enable & counter_bit::kIncOnPatch;
        m_nStepSize = increment;
    }
    const bool down = !m_bResetOnPatchCapable && (enable & counter_bit::kDown);
    // An increment of 5 with the down bit gives kDownBySize and a size of 5. Increments of 1 and 2
    // have modes of their own and need no size.
    if (increment > 2) {
        m_nStepSize = increment;
        m_nStepMode = down ? step_mode::kDownBySize : step_mode::kUpBySize;
    } else if (increment == 2) {
        m_nStepMode = down ? step_mode::kDownByTwo : step_mode::kUpByTwo;
    } else if (increment == 0 && !m_bResetOnPatchCapable) {
        m_nStepSize = 0;
        m_nStepMode = step_mode::kUpBySize;
    } else {
        m_nStepMode = down ? step_mode::kDownByOne : step_mode::kUpByOne;
    }
}

void EndorserTextProperties::LoadLimits(SettingReader& reader) {
    reader.Read({
        {key::kEaPageIndexMinDigits, &m_nMinDigits},
        {key::kEaPageIndexMaxDigits, &m_nMaxDigits},
    });
    if (reader.Failed()) return;
    // Index 0 is the fallback when the stored digit count is not on offer.
    m_nDigitIndex = 0;
    reader.Read({{key::kEaFormatStringMax, &m_nFormatMax}});
    reader.ReadMake(m_strMake);
    if (reader.Failed()) return;
    // Needs the make just read, and has to run before the search below because it rebuilds the
    // list being searched.
    SetPrinterType(m_nMaxDigits, m_nMinDigits);

    reader.Read({
        {key::kEaCharMaxSizeCode, &m_nCharMaxSizeCode},
        {key::kEaCharMaxSpacing, &m_nCharMaxSpacing},
    });
    // The store holds the number of digits and the model an index: with 5 and 8 on offer, a stored
    // 8 gives index 1, and a stored 7 leaves index 0.
    const auto chosen = std::ranges::find(m_aDigitChoices, reader.Number(key::kEaPageIndexDigitCount, 5));
    if (!reader.Failed() && chosen != m_aDigitChoices.end()) {
        m_nDigitIndex = static_cast<std::int32_t>(chosen - m_aDigitChoices.begin());
    }
}

int EndorserTextProperties::Save(host::Bag bag) const {
    // The side comes from the bag as it is now, so an enable value saved since Load decides where
    // these settings go.
    SettingWriter writer(bag, GetEndorserSideAttribute(bag));
    // The text is cut to the limit in the store, not to m_nFormatMax, and to at most kMaxPath - 1
    // characters.
    const std::size_t room = std::min<std::size_t>(writer.Stored(key::kEaFormatStringMax), kMaxPath - 1);
    writer.WriteText(key::kEaFormatString, m_strFormat.substr(0, room));
    writer.Write({
        {key::kEaFormatStringType, !m_strFormat.empty()},
        {key::kEaPrivateTextOffsetUnits, m_nUnits},
        {key::kEaTextOffsetUnits, kStoredOffsetUnit},
    });
    SavePosition(writer);
    const int rotation = m_bRotationCapable
                             ? m_nRotation
                             : FixedRotation(writer.Stored(key::kEaCharRotationCapable, char_rotation::k0));
    writer.Write({{key::kEaCharRotation, rotation}});
    SaveCounter(writer);
    writer.Write({
        {key::kEaCharSize, m_nCharSize},
        {key::kEaCharSpacing, m_nCharSpacing},
        {key::kEaPageIndexIncPatchType, m_nIncPatchType},
        {key::kEaPageIndexResetPatchType, m_nResetPatchType},
        {key::kEaPageIndexResetValue, m_nResetValue},
        {key::kImprinterPrintOnPatchEnable, m_bPrintOnPatch},
    });
    return writer.Status();
}

void EndorserTextProperties::SaveCounter(SettingWriter& writer) const {
    using namespace counter_bit;
    writer.Write({{key::kEaPageIndexStartValue, m_nStartValue}});

    std::uint32_t enable = m_bCounterEnabled ? kCounter : 0;
    // With the reset capability the word is built anew, without kDown, and kIncOnPatch takes the
    // place of kUp. SetSteps reads such a word as counting up in any case.
    if (m_bResetOnPatchCapable) {
        if (CountsUp()) enable |= m_bIncOnPatch ? kIncOnPatch : kUp;
        if (m_bResetOnPatch) enable |= kResetOnPatch;
    } else {
        // Here the bits that the model does not manage survive: a stored 0x13 keeps 0x10, and an
        // enabled counter that counts down then gives 0x91.
        enable |= writer.Stored(key::kEaPageIndexEnable) & ~(kCounter | kUp | kDown);
        if (CountsUp()) enable |= kUp;
        if (CountsDown()) enable |= kDown;
    }
    // With the reset capability, a mode that does not count up is stored as an increment of 1.
    // Otherwise a size of 0 is written as 0, which SetSteps reads back as standing still. The
    // digit count is stored as a number of digits, not as an index.
    writer.Write({
        {key::kEaPageIndexEnable, enable},
        {key::kEaPageIndexIncValue, m_bResetOnPatchCapable && !CountsUp() ? 1 : StepsPerPage()},
        {key::kEaPageIndexDigitCount, GetDigitChoice(m_nDigitIndex)},
    });
}

}  // namespace zyv
