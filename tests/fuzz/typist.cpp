/*
 * Sends texts through the notations and the endorser model as the dialogs would, and throws the
 * results away: what counts is that no text makes them crash or hang. Type takes the texts the
 * model has loaded and the typed one, and passes each through print strings, offsets and lengths,
 * whatever field it came from. Only then does it store the typed text in the model.
 */
#include "fuzz/typist.h"

#include "ui/models/adv_properties.h"
#include "ui/notation/bbh_notation.h"
#include "ui/notation/clip_text.h"
#include "ui/notation/date_tokens.h"
#include "ui/notation/endorser_fields.h"
#include "ui/notation/imprinter_offset.h"
#include "ui/notation/kodak_notation.h"
#include "ui/notation/numbers.h"
#include "ui/notation/page_values.h"

namespace zyv::fuzz {
namespace {

constexpr int kUnits[] = {length_unit::kInches, length_unit::kMillimetres, length_unit::kPixels};

void ShowPrintString(const std::string& text, EndorserTextProperties& model) {
    const int digits = model.GetDigitChoice(model.DigitIndex());
    const int room = model.GetRemainingChars(digits);
    // Capped at the largest value for the digits, as the start value may come from an unchecked
    // setting.
    const std::string counter = std::to_string(std::min(model.StartValue(), model.GetCounterMax(digits)));

    bbh_notation::RenderSample(text, counter, digits,
                               bbh_notation::FindCounterCodes(text).layout.value_or(0));
    kodak_notation::RenderSample(text, counter, digits,
                                 kodak_notation::FindCounterCodes(text).layout.value_or(0));
    kodak_notation::CountDateCodes(text);
    // Works from the inside out: dates are expanded, then each & is doubled, because a Windows
    // label takes a single one as a shortcut mark, and the cut to the room comes last.
    LastCharacters(DoubleCharacter(ExpandDateTokens(text), '&'), room);
    ExpandCanonDateTokens(CutToPrintedLength(text, room));
    model.GetAllowedChars();
}

void ShowOffset(const std::string& text, EndorserTextProperties& model) {
    const int dpi = model.Dpi();
    for (const int unit : kUnits) {
        ConvertOffsetText(text, model.Units(), unit, dpi);
        IsOffsetOverLimit(model.MaxUnits(), unit, ParseDecimal(text), model.GetScaledTopMax(), dpi);
        FormatImprintPosition(model.HorzOffset(model.LeftPrint()), unit, dpi);
        model.ParseTextOffset(text, unit);
        // Both offsets are built anew for each unit, so nothing that Load or Parse leaves behind
        // reaches the next.
        for (ImprinterOffset offset :
             {ImprinterOffset::Left(dpi), ImprinterOffset::Top(dpi, model.TopMax())}) {
            offset.Load(text, model.Units());
            offset.Parse(text, unit);
            offset.Text(unit);
            offset.MaximumText(unit);
        }
    }
}

void ShowLength(const std::string& text, int dpi) {
    const std::int32_t whole = ParseWhole(text);
    FormatInches(ParseInches(text));
    FormatMillimetres(ParseMillimetres(text));
    ConvertToPixels(ConvertToInches(text, dpi), dpi);
    CorrectJpegQuality(whole);
    ThresholdPercent(whole);
    // What was parsed is formatted again in the same unit, so formatting meets every value that
    // parsing lets through.
    for (const int unit : kUnits) FormatZoneValue(ParseZoneValue(text, unit, dpi), unit, dpi);
    for (const bool inches : {false, true}) {
        FormatClipValue(ParseClipValue(text, dpi, inches), whole, dpi, inches);
        StepClipValue(text, whole, inches);
    }
}

}  // namespace

void Type(const std::string& typed, ZyvScsiAdvProperties& properties) {
    EndorserTextProperties& model = *properties.GetEndorserText();
    // The list copies all four texts before the first is shown.
    for (const std::string& text : {model.Format(), model.Top(), model.Left(), typed}) {
        ShowPrintString(text, model);
        ShowOffset(text, model);
        ShowLength(text, model.Dpi());
    }
    // Comes last, or the loaded texts would be lost before they were shown.
    if (!typed.empty()) model.Format() = model.Top() = model.Left() = typed;
}

}  // namespace zyv::fuzz
