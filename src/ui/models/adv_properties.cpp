/*
 * Runs the load, the save and the endorser counter over all the models of one scanner. LoadAll and
 * SaveAll walk the same fixed list of models; the first one loaded tells the make and model, which
 * switch later models on or off during that same walk. A load that fails is remembered with the
 * model that caused it, so that SaveAll stops at the same place. The counter operations bypass the
 * walk and load only the basic endorser model.
 */
#include "ui/models/adv_properties.h"

#include <algorithm>
#include <type_traits>

#include "platform/host/setting_keys.h"
#include "platform/host/setting_values.h"
#include "ui/models/setting_rows.h"

namespace zyv {
namespace {

// One make, or one model of it, with the optional models it enables: feeder for m_adf, and
// togglePatch, docSetup and scannerSetup for the members named alike.
struct FamilyRow {
    const char* make;
    const char* model;  // null for any
    ScannerFamily family;
    bool feeder;
    bool togglePatch;
    bool docSetup;
    bool scannerSetup;
};

// Compared with case, and in this order.
constexpr FamilyRow kFamilies[] = {
    {make_name::kKodak, "i5600V", ScannerFamily::KodakI5600V, true, true, false, false},
    {make_name::kKodak, "i5200V", ScannerFamily::KodakI5200V, true, true, false, false},
    {make_name::kKodak, nullptr, ScannerFamily::Kodak, false, true, true, false},
    {make_name::kBbh, nullptr, ScannerFamily::Bbh, false, true, true, false},
    {make_name::kCanon, nullptr, ScannerFamily::Canon, false, false, false, true},
};

// A model without a member m_bEnabled takes part in every walk. The member is found by its name,
// so renaming it in a model would still compile but would switch that model on for every scanner.
template <class Model>
bool TakesPart(const Model& model) {
    if constexpr (requires { model.m_bEnabled; }) return model.m_bEnabled;
    return true;
}

}  // namespace

// Visits the models of the scanner's family, up to the first negative status, which it answers.
template <class Visit>
int ZyvScsiAdvProperties::ForEachModel(Visit visit) {
    int result = status::kOk;
    const auto visitAll = [&](auto&... model) {
        // The fold stops at the first negative result. A positive one lets the walk go on and is
        // dropped at the end, where a complete walk answers kOk. TakesPart is asked only when a
        // model's turn comes, so it sees the flags that the first model's load has set.
        return ((!TakesPart(model) || (result = visit(model)) >= 0) && ...);
    };
    // The order matters: m_endorserBasic comes first because the family is chosen from its make
    // and model, and m_endorserText and m_aboutInfo come before m_imprinter, whose load changes
    // the printer kind of both.
    const bool complete =
        visitAll(m_endorserBasic, m_endorserText, m_color, m_clip, m_rotation, m_scannerSetup, m_multifeed,
                 m_maxDoc, m_togglePatch, m_aboutInfo, m_imprinter, m_bbhDocSetup, m_advancedColor, m_adf);
    return complete ? status::kOk : result;
}

// Gives each model its load call: the colour model alone needs to know the make's default, and the
// basic endorser model is followed by the choice of the family.
template <class Model>
int ZyvScsiAdvProperties::LoadModel(Model& model, host::Bag bag, bool fujitsuMake) {
    if constexpr (std::is_same_v<Model, ColorProperties>) {
        return model.Load(bag, fujitsuMake);
    } else {
        // Not sooner: the counter's limits and the about text depend on the kind that the make gave.
        if (std::is_same_v<Model, ImprinterProperties>) SetPrinterKind(printer_kind::kImprinter);
        const int result = model.Load(bag);
        if (std::is_same_v<Model, EndorserBasicProperties> && result >= 0) ChooseFamily();
        return result;
    }
}

void ZyvScsiAdvProperties::ChooseFamily() {
    m_nScannerFamily = ScannerFamily::Generic;
    // The first match wins, so the rows with a model must stand before the one for the make alone.
    // A Kodak "i5200V" stops at the second row; another Kodak passes both and takes the third,
    // with toggle patch and document set-up but no feeder. A make without a row stays Generic and
    // leaves the flags untouched.
    for (const FamilyRow& row : kFamilies) {
        if (m_endorserBasic.Make() != row.make || (row.model && m_endorserBasic.Model() != row.model))
            continue;
        m_nScannerFamily = row.family;
        m_adf.m_bEnabled = row.feeder;
        m_togglePatch.m_bEnabled = row.togglePatch;
        m_bbhDocSetup.m_bEnabled = row.docSetup;
        m_scannerSetup.m_bEnabled = row.scannerSetup;
        return;
    }
}

int ZyvScsiAdvProperties::LoadAll(host::Bag bag, bool fujitsuMake) {
    m_loadStatus = ForEachModel([&](auto& model) {
        const int result = LoadModel(model, bag, fujitsuMake);
        // Used only as an identity to compare with in SaveAll. Each success resets it, so a full
        // load after a failed one clears it.
        m_failedModel = result < 0 ? &model : nullptr;
        return result;
    });
    if (m_loadStatus < 0) return m_loadStatus;

    SettingReader reader(bag);
    reader.Read({{key::kAdvancedPropertiesTabActivePage, &m_nActivePage}});
    // A failure here belongs to no model, so SaveAll still saves them all and then answers this
    // status. Positive statuses are kept as kOk but returned to the caller unchanged.
    m_loadStatus = std::min(reader.Status(), status::kOk);
    return reader.Status();
}

int ZyvScsiAdvProperties::SaveAll(host::Bag bag) {
    SettingWriter writer(bag);
    writer.Write({{key::kAdvancedPropertiesTabActivePage, m_nActivePage}});
    // The active page is written first, and when that fails no model is saved.
    if (writer.Failed()) return writer.Status();

    // From the model that failed to load on, the fields are not the user's and must not replace them.
    const int result = ForEachModel(
        [&](const auto& model) { return &model == m_failedModel ? m_loadStatus : model.Save(bag); });
    // A failure to save outranks the remembered failure to load.
    return result < 0 ? result : m_loadStatus;
}

// Loads the basic endorser model afresh, since LoadAll may not have run, and does nothing while
// endorsing is off. The member pointer picks the direction, and a positive status of the move is
// answered as kOk.
int ZyvScsiAdvProperties::MoveCounter(int (EndorserTextProperties::*move)(host::Bag, std::uint32_t),
                                      host::Bag bag, std::uint32_t feederMask) {
    if (const int result = m_endorserBasic.Load(bag); result < 0) return result;
    if (m_endorserBasic.EndorseMode() == endorse_mode::kOff) return status::kOk;
    return std::min((m_endorserText.*move)(bag, feederMask), status::kOk);
}

int ZyvScsiAdvProperties::AdvancePageCounter(host::Bag bag, std::uint32_t feederMask) {
    return MoveCounter(&EndorserTextProperties::AdvancePageCounter, bag, feederMask);
}

int ZyvScsiAdvProperties::RewindPageCounter(host::Bag bag, std::uint32_t feederMask) {
    // With no paper source in the mask there is nothing to take back, so the bag is not even read.
    // AdvancePageCounter has no such check and passes a zero mask on.
    if (feederMask == 0) return status::kOk;
    return MoveCounter(&EndorserTextProperties::RewindPageCounter, bag, feederMask);
}

// Each of the two models has its own copy of the kind, so change it here to keep them equal. Text
// that the about model has already composed does not change.
void ZyvScsiAdvProperties::SetPrinterKind(int kind) {
    m_endorserText.SetPrinterKind(kind);
    m_aboutInfo.SetPrinterKind(kind);
}

}  // namespace zyv
