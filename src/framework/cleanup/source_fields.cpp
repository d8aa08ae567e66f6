// SourceREXQMD: the host fields that the source answers itself, without the module table.
#include <cstring>

#include "framework/cleanup/packed_results.h"
#include "framework/cleanup/setting_reads.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_keys.h"
#include "platform/host/setting_values.h"

namespace zyv {
namespace {

// A dropout colour as the host's fields and as the settings name it.
struct DropoutColor {
    std::uint32_t hostFlag;
    std::uint32_t settingFlag;
};
// The two numberings run in opposite directions, 1 with 0x80 and 4 with 0x20, so a value has to be
// looked up and cannot be shifted across. DropoutChoices treats the columns as bits of a mask,
// SetDropoutColor as whole values.
constexpr DropoutColor kDropoutColors[] = {{1, 0x80}, {2, 0x40}, {4, 0x20}};

// Leaves the opened bag with the caller, so that a setter can test a capability and then write
// through the same bag.
int ReadUserSetting(const QMDSpec& record, const char* key, host::Bag& settings, std::uint32_t& value) {
    if (const int result = HostBag(record).OpenUserSettings(settings)) return result;
    return ReadNumbers(settings, {{key, value}});
}

// The word is copied bytewise because param is an untyped host pointer with no promise of
// alignment. The check comes first, so a refused result leaves the host's buffer untouched.
int Answer(const HostCall& call, std::uint32_t value) {
    if (const int result = call.CheckWordResult()) return result;
    std::memcpy(call.param, &value, sizeof value);
    return status::kOk;
}

// Answers the choices that a capability among the user's settings stands for.
template <class Choices>
int AnswerChoices(const QMDSpec& record, const HostCall& call, const char* capabilityKey, Choices choices) {
    // Answer makes the same check again. Making it here as well refuses a bad result before the
    // user's settings are opened and read.
    if (const int result = call.CheckWordResult()) return result;
    host::Bag settings;
    std::uint32_t capability = 0;
    if (const int result = ReadUserSetting(record, capabilityKey, settings, capability)) return result;
    return Answer(call, choices(capability));
}

// Translates bit by bit: a capability of 0xA0 holds 0x80 and 0x20, which gives 1 | 4 = 5. Bits
// without a row in the table are dropped.
std::uint32_t DropoutChoices(std::uint32_t capability) {
    std::uint32_t choices = 0;
    for (const DropoutColor& color : kDropoutColors) {
        if (capability & color.settingFlag) choices |= color.hostFlag;
    }
    return choices;
}

int SetMultifeedDetection(const QMDSpec& record, std::uint32_t value) {
    host::Bag settings;
    std::uint32_t capable = 0;
    if (const int result = ReadUserSetting(record, key::kMultifeedCapsCapable, settings, capable))
        return result;
    // A scanner without the capability answers OK and nothing is written, so the host sees no
    // error for a switch that has no effect.
    if (!capable) return status::kOk;
    // A negative answer stops here, before the ultrasonic switch is touched. A positive one goes
    // on, so that both kinds of detection get the same value.
    if (const int result = settings.Write(key::kMultifeedLengthEnable, value); result < 0) return result;
    return ErrorOf(settings.Write(key::kMultifeedUltrasonicEnable, value));
}

int SetScannerSpeed(const QMDSpec& record, std::uint32_t value) {
    host::Bag settings;
    std::uint32_t capable = 0;
    if (const int result = ReadUserSetting(record, key::kMultipleSpeedsCapable, settings, capable))
        return result;
    if (!capable) return status::kOk;
    // A request of 1 stores 1 and a request of 2 stores 0. Any other request stores the capability
    // word itself, which is not zero here: with a capability of 3, a request of 0 stores 3.
    const std::uint32_t selection = value == 1 ? 1 : value == 2 ? 0 : capable;
    return ErrorOf(settings.Write(key::kScannerSpeedSelection, selection));
}

int SetDropoutColor(const QMDSpec& record, std::uint32_t value) {
    host::Bag settings;
    if (const int result = HostBag(record).OpenUserSettings(settings)) return result;
    std::uint32_t baseColor = 0;
    for (const DropoutColor& color : kDropoutColors) {
        // The whole value must match, not a bit of it: 2 gives 0x40, while 3 matches no row and
        // leaves 0. Front and back are then given the same base colour.
        if (value == color.hostFlag) baseColor = color.settingFlag;
    }
    settings.Put(key::kScannerColorDropoutFrontBaseColor, baseColor);
    return settings.Write(key::kScannerColorDropoutBackBaseColor, baseColor);
}

int RequestReprocessing(SourceREXQMD& source, bool wanted) {
    QMDSpec& record = *source.m_lpQMDSpec;
    host::Bag settings;
    std::uint32_t multiCore = 0;
    if (const int result = ReadUserSetting(record, key::kMultiCoreRexEnable, settings, multiCore))
        return result;
    // Without the multi-core setting the page is reprocessed within this call, whatever wanted
    // says. With it, the two flags below are set and the call returns at once; a false wanted
    // clears them and so withdraws an earlier request. ApplyRescanSettings looks for both flags.
    if (!multiCore) return source.ReprocessPage();

    // The next rescan does the work.
    record.bReprocessMode = wanted;
    record.bReprocessRequest = wanted;
    return status::kOk;
}

}  // namespace

int SourceREXQMD::OnGetField(const HostCall& call) {
    const QMDSpec& record = *m_lpQMDSpec;
    switch (call.subCode) {
        case field::kScannerStatus: {
            if (const int result = call.CheckWordResult()) return result;
            std::uint32_t known = 0;
            std::memcpy(&known, call.param, sizeof known);
            // The host's word is input here as well as output: 0 clears the pending error before
            // the base class answers, any other value keeps it.
            if (known == 0) ClearPendingError();
            break;
        }
        case field::kPackedFront:
        case field::kPackedBack:
            // The answer is a block of packed results and not a word, so the pointer is tested
            // here in place of CheckWordResult, and the size goes along to MoveTo.
            // PublishPageResults is what fills a side.
            if (!call.param) return status::kInvalidArgument;
            return PackedResults::OfSide(call.subCode == field::kPackedFront)
                .MoveTo(static_cast<char*>(call.param), call.paramSize);
        case field::kMultifeedChoices:
            return AnswerChoices(record, call, key::kMultifeedCapsCapable, [&](std::uint32_t capable) {
                // The answer 2 needs both the capability and the make; a capable scanner of
                // another make gets 1, as does one without the capability.
                return capable && TextOf(record.szMakeDesc) == make_name::kCanon ? 2 : 1;
            });
        case field::kSpeedChoices:
            return AnswerChoices(record, call, key::kMultipleSpeedsCapable,
                                 [](std::uint32_t capable) { return capable ? 3 : 0; });
        case field::kChoices215: return Answer(call, 0);
        case field::kChoices217: return Answer(call, 1);
        case field::kDropoutChoices:
            return AnswerChoices(record, call, key::kScannerColorDropoutCapable, DropoutChoices);
    }
    return SourceQMD::OnGetField(call);
}

int SourceREXQMD::OnSetField(const HostCall& call) {
    switch (call.subCode) {
        case field::kRewindEndorser: RewindEndorserCounter(); return status::kOk;
        case field::kReprocess: return RequestReprocessing(*this, call.Value() != 0);
        // Keeps the host's pointer and not a copy of what it points to. The break then hands the
        // call to the base class as well, whereas the other cases in this switch end here. OnOpen
        // sets the field back to null.
        case field::kOrientationModule: m_lpQMDSpec->dwHostField77 = call.param; break;
        case field::kMultifeedDetection: return SetMultifeedDetection(*m_lpQMDSpec, call.Value());
        case field::kSpeed: return SetScannerSpeed(*m_lpQMDSpec, call.Value());
        case field::kOption216:
        // Both options are accepted without effect, and the base class does not get to see them.
        case field::kOption218: return status::kOk;
        case field::kDropoutColor: return SetDropoutColor(*m_lpQMDSpec, call.Value());
        case field::kCheckEndorserText: return CheckEndorserText(static_cast<const char*>(call.param));
    }
    return SourceQMD::OnSetField(call);
}

}  // namespace zyv
