/*
 * Turns the alarm bits of a status page into up to three questions to the operator, asked in the
 * order consumables, ink, cleaning. One cancelled question makes the result false, and a later
 * confirmation does not undo it.
 */
#include "drivers/extended/maintenance_warnings.h"

#include "platform/host/resources.h"
#include "platform/os/alerts.h"
#include "resources/maintenance.h"

namespace zyv {
namespace {

struct Text {
    unsigned id;
    const char* english;
};

constexpr Text kConsumableCaption{IDS_CONSUMABLE_CAPTION, TEXT_CONSUMABLE_CAPTION};
constexpr Text kCleaningCaption{IDS_CLEANING_CAPTION, TEXT_CLEANING_CAPTION};
constexpr Text kConsumableWarning{IDS_CONSUMABLE_WARNING, TEXT_CONSUMABLE_WARNING};
constexpr Text kInkWarning{IDS_INK_WARNING, TEXT_INK_WARNING};
constexpr Text kCleaningWarning{IDS_CLEANING_WARNING, TEXT_CLEANING_WARNING};

// The ink alarms that are shown even when the batch has just been cancelled.
constexpr std::uint8_t kInsistentInkAlarms = 0xE0;

// The English text goes along with the resource id to ResourceText, so both have to say the same.
bool Confirm(const Text& caption, const Text& text) {
    return os::TheAlerts().ConfirmWarning(ResourceText(caption.id, caption.english),
                                          ResourceText(text.id, text.english));
}

}  // namespace

bool ConfirmMaintenanceWarnings(const StatusPage& page) {
    bool goOn = !page.ConsumableAlarm() || Confirm(kConsumableCaption, kConsumableWarning);
    // After a cancel only the bits in 0xE0 still count: 0x10 alone is passed over, while 0x30
    // leaves 0x20 and the ink warning appears.
    const bool inkLow = goOn ? page.InkAlarms() : page.InkAlarms() & kInsistentInkAlarms;
    if (inkLow && !Confirm(kConsumableCaption, kInkWarning)) goOn = false;
    // Not asked once an earlier warning was cancelled.
    return goOn && (!page.CleaningAlarm() || Confirm(kCleaningCaption, kCleaningWarning));
}

}  // namespace zyv
