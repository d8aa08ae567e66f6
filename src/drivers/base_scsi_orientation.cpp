// BaseSCSI: the page acquisition that lets the host's auto-orientation module judge a side, and then has
// the scanner deliver it again, upright.
#include "drivers/base_scsi.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

// What is added to the qualifier of the image READ.
namespace read_code {
constexpr std::uint16_t kPlain = 0;
constexpr std::uint16_t kForDetection = 0x9000;
constexpr std::uint16_t kUndecided = 0x8400;
constexpr std::uint16_t kByQuarterTurns[] = {0x8C00, 0x8F00, 0x8E00, 0x8D00};
}  // namespace read_code

constexpr std::uint32_t kFullTurn = 4;
constexpr std::uint32_t kLeastConfidence = 50;

// The values of the "DriverLevelRotate" angles.
constexpr std::uint32_t kOneQuarter = 1;
constexpr std::uint32_t kTwoQuarters = 2;
constexpr std::uint32_t kThreeQuarters = 4;
constexpr std::uint32_t kNoRotation = 8;

struct OrientationSettings {
    bool detect = false;
    bool errorRecovery = false;
    std::uint32_t frontAngle = kNoRotation;
    std::uint32_t backAngle = kNoRotation;
};

struct Verdict {
    std::uint32_t found = 0;  // quarter turns
    std::uint32_t confidence = 0;
};

// Also refreshes the record's copies. The prefetch thread may be reading those, so each is stored once.
OrientationSettings ReadOrientationSettings(QMDSpec& record) {
    const host::Bag bag = UserSettings(record);
    OrientationSettings settings;
    if (!bag) return settings;

    const auto refresh = [&](SharedWord& word, const char* key) { word = bag.Dword(key, word); };
    record.bDetectOrientation = bag.Dword(key::kDetectOrientationEnable);
    settings.detect = record.bDetectOrientation != 0;
    settings.frontAngle = bag.Dword(key::kDriverLevelRotateFrontAngle, kNoRotation);
    settings.backAngle = bag.Dword(key::kDriverLevelRotateBackAngle, kNoRotation);
    refresh(record.bBlankPageDeletion, key::kRexBlankPageDeletionEnable);
    refresh(record.bBlankPageDetectOnly, key::kRexBlankPageDetectOnly);
    refresh(record.bFillHoles, key::kRexFillHolesEnable);
    settings.errorRecovery = bag.Dword(key::kErrorRecoveryEnable) != 0;
    if (record.bReprocessMode) refresh(record.bReprocessRequest, key::kMasterImageRequired);
    return settings;
}

bool AllowsOrientationPass(const QMDSpec& record) {
    return !record.bPrefetchActive && !record.bRescan && !ScansBitonal(record) && record.bHwOrientation &&
           record.bHwOrientationOn && record.dwHostField77;
}

bool ResolvesMultifeed(const QMDSpec& record, const OrientationSettings& settings) {
    const std::uint32_t action = record.dwMultifeedResolveAction;
    return action == resolve_action::kAtScanner ||
           (action == resolve_action::kTrap && settings.errorRecovery);
}

// The page bag holds `image` already. A module that fails leaves the verdict undecided.
int AskOrientationModule(void* module, const host::Bag& page, host::ImageHandle image, bool front,
                         Verdict& verdict) {
    const int judged =
        QMD_CallProcessProc(module, message::kSourceCommand, command::kAcquirePage, 0, nullptr, 0);
    page.Put("Inverted.Bitonal.Image", 0);
    if (judged != status::kOk) return status::kOk;

    int result = status::kOk;
    if (front) {
        verdict.found = page.Dword("DetectOrientation.Found.Front");
        verdict.confidence = page.Dword("AutoOrientation.Confidence.Front");
        result = page.WriteImage("CAOrient.Image.Image", image);
    } else {
        verdict.found = page.Dword("DetectOrientation.Found.back");
        result = page.Read("AutoOrientation.Confidence.Back", verdict.confidence);
    }
    return result < 0 ? result : status::kOk;
}

std::uint32_t QuarterTurnsOf(std::uint32_t angle) {
    switch (angle) {
        case kOneQuarter: return 1;
        case kTwoQuarters: return 2;
        case kThreeQuarters: return 3;
        default: return 0;
    }
}

std::uint16_t ReadCodeFor(const Verdict& verdict, std::uint32_t angle) {
    if (verdict.confidence < kLeastConfidence) return read_code::kUndecided;
    const std::uint32_t found = verdict.found < kFullTurn ? verdict.found : 0;
    return read_code::kByQuarterTurns[(found + QuarterTurnsOf(angle)) % kFullTurn];
}

}  // namespace

template <class T>
int BaseSCSI<T>::ApplyOrientationSettings(const WindowData& window, bool boardFeature,
                                          std::uint32_t compression, bool explicitSide, Side side) {
    QMDSpec& record = *m_lpQMDSpec;
    record.bAnnotationReadback = 0;
    const OrientationSettings settings = ReadOrientationSettings(record);
    if (!Has(Capability::OrientationResult) || !settings.detect || !AllowsOrientationPass(record)) {
        return FetchPage(window, boardFeature, compression, explicitSide, side, read_code::kPlain);
    }
    const bool judgesMultifeeds = m_strProduct == "8" || m_strProduct == "9" ||
                                  (Has(Capability::TrapResolve) && ResolvesMultifeed(record, settings));

    host::AppendedBag page;
    if (const int result = HostBag(record).AppendPageBag(page)) return result;
    bool front = true;
    if (const int result = HostBag(record).IsCurrentFront(front)) return result;

    const FeederState feederState = GetFeederState();
    record.bAnnotationReadback = 1;
    const int fetched = FetchPage(window, false, 0, explicitSide, side, read_code::kForDetection);
    record.bAnnotationReadback = 0;
    if (fetched != status::kOk) return fetched;

    // A side that ended on a condition cannot be read again, and is delivered as it is. Any index that
    // shares a bit with the multifeed's counts as one.
    const std::uint32_t condition = error_index::ConditionOf(GetLastErrorIndex());
    if (condition != error_index::kNone && !(judgesMultifeeds && (condition & error_index::kMultifeed))) {
        page->Put(key::kDetectOrientationHwComplete, 1, attribute::OfSide(front));
        return status::kOk;
    }

    if (const int result = page->WriteImage(key::kImage, record.hID)) return result;
    Verdict verdict;
    const int asked = AskOrientationModule(record.dwHostField77, *page, record.hID, front, verdict);
    record.hID = 0;  // the page bag's now
    if (asked != status::kOk) return asked;

    SetFeederState(feederState);
    return FetchPage(window, boardFeature, compression, explicitSide, front ? Side::Front : Side::Back,
                     ReadCodeFor(verdict, front ? settings.frontAngle : settings.backAngle));
}

ZYV_INSTANTIATE_DRIVER(BaseSCSI);

}  // namespace zyv
