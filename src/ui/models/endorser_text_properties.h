// Everything that the endorser or imprinter prints: the text, its place, its characters and the page
// counter, with the limits that the scanner sets.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/bag.h"
#include "ui/models/endorser_rules.h"
#include "ui/notation/numbers.h"

namespace zyv {

class SettingReader;
class SettingWriter;

namespace char_rotation {
constexpr int k0 = 1;
constexpr int k90 = 2;
constexpr int k180 = 4;
constexpr int k270 = 8;
}  // namespace char_rotation

// How the counter changes from one page to the next.
namespace step_mode {
constexpr int kUpByOne = 0;
constexpr int kUpByTwo = 1;
constexpr int kDownByOne = 2;
constexpr int kDownByTwo = 3;
constexpr int kUpBySize = 4;
constexpr int kDownBySize = 5;
}  // namespace step_mode

// Decides the digit counts on offer, the counter's limit and the room for text.
enum class PrinterType { None, Fujitsu16Bit, Fujitsu24Bit, Fujitsu32Bit, OtherEndorser, Imprinter };

class EndorserTextProperties {
public:
    static constexpr int kMaxHorzOffsets = 50;

    // Load can also answer status::kAbsent, which is no failure.
    [[nodiscard]] int Load(host::Bag bag);
    [[nodiscard]] int Save(host::Bag bag) const;

    // Store where the counter goes on after the page just scanned, or take one such step back. Both load
    // the model first, and do nothing for a feeder mask of 0.
    [[nodiscard]] int AdvancePageCounter(host::Bag bag, std::uint32_t feederMask);
    [[nodiscard]] int RewindPageCounter(host::Bag bag, std::uint32_t feederMask);

    // A new kind leaves the printer type as it is until the next load.
    int SetPrinterKind(int kind) { return m_nPrinterKind = kind; }
    int GetPrinterKind() const { return m_nPrinterKind; }
    void SetPrinterType(std::int32_t maxDigits, std::int32_t minDigits);

    // The room for text beside a counter of `used` digits.
    std::int32_t GetRemainingChars(std::int32_t used) const;
    std::int32_t GetMaxChars() const { return m_nFormatMax; }
    std::uint32_t GetCounterMax(std::int32_t digits) const;
    std::string_view GetAllowedChars() const;

    // 0 for an index outside the list.
    std::int32_t GetDigitChoice(int index) const;
    int GetDigitChoiceCount() const { return static_cast<int>(m_aDigitChoices.size()); }
    int AddDigitChoice(std::int32_t digits);  // answers its index
    void ClearDigitChoices() { m_aDigitChoices.clear(); }

    std::int32_t ParseTextOffset(CText text, int unit) const;  // answers pixels
    // Here inches are thousandths of an inch.
    std::int32_t ConvertTextOffset(std::int32_t value, int fromUnit, int toUnit) const;
    float GetScaledTopMax() const;
    // An index outside the array gives its nearest element.
    std::uint16_t& HorzOffset(int index);

    // The text and its place.
    std::int32_t& Dpi() { return m_nDpi; }
    std::string& Format() { return m_strFormat; }
    std::string& Language() { return m_strLanguage; }
    std::string& Make() { return m_strMake; }
    float& TopMax() { return m_fTopMax; }
    float& LeftMax() { return m_fLeftMax; }
    std::int32_t& MaxUnits() { return m_nMaxUnits; }
    std::int32_t& Units() { return m_nUnits; }
    std::string& Top() { return m_strTop; }
    std::string& Left() { return m_strLeft; }
    std::int32_t& LeftPrint() { return m_nLeftPrint; }
    std::int32_t& HorzOffsetCount() { return m_nHorzOffsetCount; }
    std::uint32_t& ImprinterSide() { return m_nImprinterSide; }

    // The characters.
    bool& RotationCapable() { return m_bRotationCapable; }
    std::uint32_t& RotationCaps() { return m_nRotationCaps; }
    std::int32_t& Rotation() { return m_nRotation; }
    std::int32_t& CharSize() { return m_nCharSize; }
    std::int32_t& CharSpacing() { return m_nCharSpacing; }
    std::int32_t& CharMaxSizeCode() { return m_nCharMaxSizeCode; }
    std::int32_t& CharMaxSpacing() { return m_nCharMaxSpacing; }

    // The page counter.
    bool& CounterCapable() { return m_bCounterCapable; }
    bool& IncrementAllowed() { return m_bIncrementAllowed; }
    bool& DecrementAllowed() { return m_bDecrementAllowed; }
    bool& CounterEnabled() { return m_bCounterEnabled; }
    std::uint32_t& StartValue() { return m_nStartValue; }
    std::int32_t& StepMode() { return m_nStepMode; }
    std::int32_t& StepSize() { return m_nStepSize; }
    std::int32_t& MinDigits() { return m_nMinDigits; }
    std::int32_t& MaxDigits() { return m_nMaxDigits; }
    std::int32_t& DigitIndex() { return m_nDigitIndex; }

    // What patch sheets do to it.
    bool& ResetOnPatchCapable() { return m_bResetOnPatchCapable; }
    bool& IncOnPatchCapable() { return m_bIncOnPatchCapable; }
    bool& PrintOnPatchCapable() { return m_bPrintOnPatchCapable; }
    bool& ResetOnPatch() { return m_bResetOnPatch; }
    bool& IncOnPatch() { return m_bIncOnPatch; }
    bool& PrintOnPatch() { return m_bPrintOnPatch; }
    std::int32_t& ResetPatchType() { return m_nResetPatchType; }
    std::int32_t& IncPatchType() { return m_nIncPatchType; }
    std::int32_t& ResetValue() { return m_nResetValue; }

private:
    void LoadPosition(SettingReader& reader);
    void LoadHorzOffsets(SettingReader& reader);
    void LoadRotation(SettingReader& reader);
    void LoadCounter(SettingReader& reader);
    void SetSteps(std::uint32_t enable, std::int32_t increment);
    void LoadLimits(SettingReader& reader);
    void SavePosition(SettingWriter& writer) const;
    void SaveCounter(SettingWriter& writer) const;

    std::string OffsetText(std::uint32_t stored) const;
    std::int32_t StoredOffset(const std::string& text) const;
    bool CountsUp() const;
    bool CountsDown() const;
    std::int32_t StepsPerPage() const;
    std::uint32_t Stepped(std::uint32_t value, bool forwards) const;

    int m_nPrinterKind = printer_kind::kFujitsu;
    PrinterType m_nPrinterType = PrinterType::Fujitsu16Bit;
    std::vector<std::int32_t> m_aDigitChoices;
    std::array<std::uint16_t, kMaxHorzOffsets> m_awHorzOffsets{};

    std::int32_t m_nDpi = 0;
    std::string m_strFormat;
    std::string m_strLanguage;
    std::string m_strMake;
    float m_fTopMax = 0;   // in pixels
    float m_fLeftMax = 0;  // as stored
    std::int32_t m_nMaxUnits = length_unit::kPixels;
    std::int32_t m_nUnits = length_unit::kInches;  // of m_strTop and m_strLeft
    std::string m_strTop;
    std::string m_strLeft;
    std::int32_t m_nLeftPrint = 0;  // an index into m_awHorzOffsets
    std::int32_t m_nHorzOffsetCount = 0;
    std::int32_t m_nFormatMax = 0;
    std::uint32_t m_nImprinterSide = 0;  // from the imprinter page to its dialog; never stored

    bool m_bRotationCapable = false;
    std::uint32_t m_nRotationCaps = 0;
    std::int32_t m_nRotation = char_rotation::k0;
    std::int32_t m_nCharSize = 0;
    std::int32_t m_nCharSpacing = 0;
    std::int32_t m_nCharMaxSizeCode = 0;
    std::int32_t m_nCharMaxSpacing = 0;

    bool m_bCounterCapable = false;
    bool m_bIncrementAllowed = false;
    bool m_bDecrementAllowed = false;
    bool m_bCounterEnabled = false;
    std::uint32_t m_nStartValue = 0;
    std::int32_t m_nStepMode = step_mode::kUpByOne;
    std::int32_t m_nStepSize = 1;
    std::int32_t m_nMinDigits = 0;
    std::int32_t m_nMaxDigits = 0;
    std::int32_t m_nDigitIndex = 0;  // an index into m_aDigitChoices

    bool m_bResetOnPatchCapable = false;
    bool m_bIncOnPatchCapable = false;
    bool m_bPrintOnPatchCapable = false;
    bool m_bResetOnPatch = false;
    bool m_bIncOnPatch = false;
    bool m_bPrintOnPatch = false;
    std::int32_t m_nResetPatchType = 0;
    std::int32_t m_nIncPatchType = 1;
    std::int32_t m_nResetValue = 0;
};

}  // namespace zyv
