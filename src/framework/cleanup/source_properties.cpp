// SourceREXQMD: what it leaves to the property models: the endorser's counter and text, and the sheet.
#include <tuple>

#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/resources.h"
#include "platform/host/setting_values.h"
#include "ui/dialog_requests.h"
#include "ui/models/adv_properties.h"
#include "ui/models/endorser_rules.h"

namespace zyv {
namespace {

struct CharSetRow {
    const char* make;         // compared without case
    const char* modelPrefix;  // compared with case
    EndorserCharSet set;
};

// The first row that fits counts; any other scanner prints the basic set.
constexpr CharSetRow kCharSets[] = {
    {make_name::kFujitsu, "", EndorserCharSet::Fujitsu},
    {make_name::kBbh, "9", EndorserCharSet::Extended},
    {make_name::kKodak, "9", EndorserCharSet::Extended},
    {make_name::kKodak, "i5600V", EndorserCharSet::Extended},
    {make_name::kKodak, "i5200V", EndorserCharSet::Extended},
    {make_name::kCanon, "", EndorserCharSet::Canon},
};

EndorserCharSet CharSetOf(const QMDSpec& record) {
    for (const CharSetRow& row : kCharSets) {
        if (EqualsNoCase(TextOf(record.szMakeDesc), row.make) &&
            TextOf(record.szModelDesc).starts_with(row.modelPrefix))
            return row.set;
    }
    return EndorserCharSet::Basic;
}

// A counter that cannot be moved must not cost the page, so its status is dropped.
void MoveCounter(const QMDSpec& record, int (ZyvScsiAdvProperties::*move)(host::Bag, std::uint32_t)) {
    if (EqualsNoCase(TextOf(record.szMakeDesc), make_name::kFujitsu)) {
        std::ignore =
            (fj4990AdvProperties().*move)(HostBag(record), record.wScanPaperSource & paper_source::kFeeder);
    } else {
        std::ignore = (bh8000AdvProperties().*move)(HostBag(record),
                                                    record.wScanPaperSource & paper_source::kAnyFeeder);
    }
}

}  // namespace

void SourceREXQMD::AdvanceEndorserCounter() {
    MoveCounter(*m_lpQMDSpec, &ZyvScsiAdvProperties::AdvancePageCounter);
}

void SourceREXQMD::RewindEndorserCounter() {
    if (m_lpQMDSpec->bPageDelivered) MoveCounter(*m_lpQMDSpec, &ZyvScsiAdvProperties::RewindPageCounter);
}

int SourceREXQMD::CheckEndorserText(const char* text) const {
    if (!text) return status::kInvalidArgument;
    return IsValidEndorserText(CharSetOf(*m_lpQMDSpec), text) ? status::kOk : status::kInvalidEndorserText;
}

int SourceREXQMD::ShowAdvancedProperties(ZyvScsiAdvProperties* properties, void* parentWindow) {
    if (!properties) return status::kInvalidArgument;
    const host::Bag bag = HostBag(*m_lpQMDSpec);
    if (bag)
        std::ignore =
            properties->LoadAll(bag, StartsWithNoCase(TextOf(m_lpQMDSpec->szMakeDesc), make_name::kFujitsu));
    return RunSheetAndSave(*properties, bag,
                           {.parentWindow = parentWindow,
                            .startPage = properties->m_nActivePage,
                            .treeView = true,
                            .helpLanguage = HostLanguage()});
}

}  // namespace zyv
