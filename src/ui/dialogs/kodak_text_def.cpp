/*
 * Fits the shared imprinter text dialog to the Kodak notation by handing it a table of control ids
 * and a table of codes, lists and functions. The base class runs the dialog and calls back through
 * the overrides: for the limits when the models are set, for the font controls on opening, for the
 * sample, and for the check of the codes on OK. That last check keeps the dialog open while the
 * definition holds more than one counter code or more than one date code.
 */
#include "ui/dialogs/kodak_text_def.h"

#include "resources/imprinter.h"
#include "ui/notation/kodak_notation.h"
#include "ui/saturate.h"

namespace zyv {
namespace {

// The base class keeps a reference to this table and to kNotation, so both must outlive the
// dialog. The units and rotations are found by index and must stay in the order that
// ImprinterControls gives.
constexpr ImprinterControls kControls{
    .dialog = IDD_KODAK_TEXT_CONTROLS,
    .help = IDC_KODAK_TEXT_HELP,
    .status = IDC_KODAK_TEXT_STATUS,
    .definition = IDC_KODAK_TEXT_DEFINITION,
    .definitionRoom = IDC_KODAK_TEXT_DEFINITION_ROOM,
    .sample = IDC_KODAK_TEXT_SAMPLE,
    .sampleRoom = IDC_KODAK_TEXT_SAMPLE_ROOM,
    .maximum = IDC_KODAK_TEXT_MAXIMUM,
    .dateTime = IDC_KODAK_TEXT_DATE_TIME,
    .counter = IDC_KODAK_TEXT_COUNTER,
    .printWith = IDC_KODAK_TEXT_PRINT_WITH,
    .start = IDC_KODAK_TEXT_START,
    .step = IDC_KODAK_TEXT_STEP,
    .digits = IDC_KODAK_TEXT_DIGITS,
    .top = IDC_KODAK_TEXT_TOP,
    .topRange = IDC_KODAK_TEXT_TOP_RANGE,
    .left = IDC_KODAK_TEXT_LEFT,
    .front = IDC_KODAK_TEXT_FRONT,
    .back = IDC_KODAK_TEXT_BACK,
    .units = {IDC_KODAK_TEXT_INCHES, IDC_KODAK_TEXT_MM, IDC_KODAK_TEXT_PIXELS},
    .rotations = {IDC_KODAK_TEXT_ROTATE_0, IDC_KODAK_TEXT_ROTATE_90, IDC_KODAK_TEXT_ROTATE_180,
                  IDC_KODAK_TEXT_ROTATE_270},
    .size = {IDC_KODAK_TEXT_NORMAL_HEIGHT, IDC_KODAK_TEXT_LARGE},
    .spacing = {IDC_KODAK_TEXT_NORMAL_WEIGHT, IDC_KODAK_TEXT_BOLD},
};

constexpr ComboEntry kLayouts[] = {
    {IDS_LEADING_SPACES, kodak_notation::kLeadingSpaces},
    {IDS_LEADING_ZEROS, kodak_notation::kLeadingZeros},
    {IDS_NO_PADDING, kodak_notation::kNoPadding},
};

constexpr ComboEntry kDateTimes[] = {
    {IDS_KODAK_CODE_T1, 0}, {IDS_CODE_D1, 1},       {IDS_KODAK_CODE_D2, 2},
    {IDS_CODE_D3, 3},       {IDS_KODAK_CODE_D4, 4}, {IDS_CODE_D5, 5},
};
// The values above run from 0 to 5 in list order. A code added on one side only stops the build
// here.
static_assert(std::size(kDateTimes) == std::size(kodak_notation::kDateTimeCodes));

constexpr ImprinterNotation kNotation{
    .render = kodak_notation::RenderSample,
    .findCounterCodes = kodak_notation::FindCounterCodes,
    .counterCodes = kodak_notation::kCounterCodes,
    .layoutEntries = kLayouts,
    .defaultLayout = kodak_notation::kLeadingZeros,
    .dateTimeCodes = kodak_notation::kDateTimeCodes,
    .dateTimeEntries = kDateTimes,
    .largestStep = 1,
};

}  // namespace

cKodakTextDef::cKodakTextDef(window::Handle owner)
    : ImprinterTextDialog(kControls, kNotation, help_id::kKodakTextControls, owner) {}

// The definition must be no longer than what the model stores.
cKodakTextDef::Limits cKodakTextDef::LimitsFor(int room) const {
    // A room of 20 allows a definition of 20 characters and a printed line of 21. The sum is made
    // in 64 bits, so the largest int cannot overflow before Saturate.
    return {.definition = room, .printed = Saturate(std::int64_t{room} + 1)};
}

void cKodakTextDef::InitOwnControls() {
    // For other sides the state set by InitFontChoice stands. Disabled buttons keep their check,
    // so OK still saves the font they show.
    if (m_pText->ImprinterSide() != imprinter_side::kAnnotateOnly) return;
    EnableItems({IDC_KODAK_TEXT_HEIGHT_GROUP, IDC_KODAK_TEXT_NORMAL_HEIGHT, IDC_KODAK_TEXT_LARGE,
                 IDC_KODAK_TEXT_BOLD_GROUP, IDC_KODAK_TEXT_NORMAL_WEIGHT, IDC_KODAK_TEXT_BOLD},
                false);
}

void cKodakTextDef::UpdateSample() {
    // A code typed by hand moves the list to its own layout. Without a code the list keeps its
    // selection, which then decides about the padding.
    if (const auto layout = FindCounterCodes().layout) m_cbPrintWith.Select(*layout);
    // A counter without padding will grow into its full number of digits.
    const bool grows = m_cbPrintWith.Selection() == kodak_notation::kNoPadding;
    // With 6 digits and a start value of "12", 4 more characters are reserved.
    ShowSample(grows ? Digits() - static_cast<int>(m_edStart.Text().size()) : 0);
}

bool cKodakTextDef::SettleCodes() {
    // The order matters: the base class may change the counter code to suit the check box, so the
    // date codes are counted last, in the text as it will be saved. The first failure skips the
    // rest.
    return CheckAtMostOne(FindCounterCodes().count) && ImprinterTextDialog::SettleCodes() &&
           CheckAtMostOne(kodak_notation::CountDateCodes(m_edDefinition.Text()));
}

bool cKodakTextDef::CheckAtMostOne(int codes) const {
    if (codes <= 1) return true;
    AskOkCancel(LoadText(IDS_TOO_MANY_CODES));  // either answer leads back to the dialog
    return false;
}

}  // namespace zyv
