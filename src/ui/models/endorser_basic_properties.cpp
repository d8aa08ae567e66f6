/*
 * Moves the endorsing and annotation settings between the host's bag and a small model. Load reads
 * the capabilities first, folds the on/off setting and the annotation bits into one mode and one
 * choice of sides, and then fetches the scanner's names. Save turns mode and sides back into
 * stored values and writes no capability or name. Both answer a status that the caller has to
 * check.
 */
#include "ui/models/endorser_basic_properties.h"

#include "platform/host/setting_keys.h"
#include "ui/models/endorser_rules.h"
#include "ui/models/setting_rows.h"

namespace zyv {
namespace {

constexpr std::uint32_t kAnnotateFront = 1;
constexpr std::uint32_t kAnnotateBack = 2;

// Expects at least one bit: without the back bit the answer is kFront, even for 0, so Load tests
// for 0 first.
int SidesFromBits(std::uint32_t bits) {
    if (!(bits & kAnnotateBack)) return annotation_sides::kFront;
    return bits & kAnnotateFront ? annotation_sides::kBoth : annotation_sides::kBack;
}

// kNone and unknown sides give 0; kBoth gives 1 | 2 = 3, which SidesFromBits turns back into
// kBoth.
std::uint32_t BitsFromSides(int sides) {
    switch (sides) {
        case annotation_sides::kFront: return kAnnotateFront;
        case annotation_sides::kBack: return kAnnotateBack;
        case annotation_sides::kBoth: return kAnnotateFront | kAnnotateBack;
        default: return 0;
    }
}

}  // namespace

int EndorserBasicProperties::Load(host::Bag bag) {
    SettingReader reader(bag);
    bool endorse = false;
    std::uint32_t annotate = 0;
    reader.Read({
        {key::kVirtualImprintersCapable, &m_nVirtualImprintersCapable},
        {key::kEaEndorseCapable, &m_nEndorserCapableSides},
        {key::kEaAnnotateSwCapable, &m_bAnnotationCapable},
    });
    m_bEndorserCapable = m_nEndorserCapableSides != 0;
    reader.Read({{key::kEaEndorseEnable, &endorse}});
    // A mode that was not read stays as it was.
    if (!reader.Failed()) m_nEndorseMode = endorse ? endorse_mode::kEndorser : endorse_mode::kOff;
    reader.Read({
        {key::kEndorserSelection, &m_nEndorserSelection},
        {key::kEaAnnotateSwEnable, &annotate},
    });
    // Leaving here keeps the earlier annotation sides and names, although the mode may already be
    // new.
    if (reader.Failed()) return reader.Status();

    m_nAnnotationSides = annotation_sides::kNone;
    if (endorse && annotate != 0) {
        m_nEndorseMode = endorse_mode::kEndorserAndAnnotation;
        m_nAnnotationSides = SidesFromBits(annotate);
    }
    reader.ReadText(key::kScannerMake, m_strMake);
    reader.ReadText(key::kScanModel, m_strModel);
    reader.ReadText(key::kScannerName, m_strScannerName);
    return reader.Status();
}

int EndorserBasicProperties::Save(host::Bag bag) const {
    if (!m_bEndorserCapable) return status::kOk;
    const bool endorse = m_nEndorseMode != endorse_mode::kOff;
    const bool annotate = endorse && m_nEndorseMode != endorse_mode::kEndorser;
    SettingWriter writer(bag);
    // Endorsing is stored as a side, not as a plain 1: a scanner with only capability bit 0x4 gets
    // kBack, which is 4.
    writer.Write({
        {key::kEaEndorseEnable, endorse ? GetEndorserCapableSide(bag) : endorser_side::kNone},
        {key::kEndorserSelection, m_nEndorserSelection},
        {key::kEaAnnotateSwEnable, annotate ? BitsFromSides(m_nAnnotationSides) : 0, m_bAnnotationCapable},
    });
    return writer.Status();
}

}  // namespace zyv
