// SourceREXQMD: the page operation, from the driver's scan to the image in the host's page bag.
#include <tuple>

#include "framework/cleanup/packed_results.h"
#include "framework/cleanup/setting_reads.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/image.h"
#include "platform/host/setting_keys.h"
#include "platform/set_on_exit.h"

namespace zyv {

// The rescan word in the host's bag decides the path: 0 has a new side scanned, anything else has
// the last side delivered again. RepeatStartInGray calls this method a second time from within
// AcquireNewPage, so it has to bear being entered again.
int SourceREXQMD::OnAcquirePage(const HostCall&) {
    QMDSpec& record = *m_lpQMDSpec;
    // Without the host's bag there is neither a request to read nor a place for a page, so the
    // call succeeds without scanning.
    if (!record.hGlobalBag) return status::kOk;

    std::uint32_t rescan = 0;
    if (const int result = ReadNumbers(HostBag(record), {{key::kRexReascan, rescan}})) return result;
    if (!rescan) {
        // While this is set, OnSaveSettings and OnLoadSettings answer OK and do nothing.
        record.bNoRescan = 1;
    } else if (const int result = WaitForPrefetchThread()) {
        // The wait comes before the record is changed, so a failed one leaves bRescan and
        // bPageDelivered as they were.
        return result;
    }
    record.bRescan = rescan;
    // Stays 0 until HandOver has published the results, so a page that fails on the way does not
    // count as delivered.
    record.bPageDelivered = 0;
    return rescan ? AcquireRescan() : AcquireNewPage();
}

int SourceREXQMD::AcquireNewPage() {
    if (const int result = ReadPageRequest()) return result;

    int scanned = ScanSide(/*newPage=*/true);
    // A start returns from this block whatever its outcome, so neither the recovery nor the
    // delivery below applies to it. If no page was found the start is repeated once, in gray;
    // m_bRepeatingStart keeps the repeated call from repeating itself.
    if (m_lpQMDSpec->bStartInProgress) {
        // A start only sets the scanner going: the first page is asked for like any other.
        return scanned == status::kNoPage && !m_bRepeatingStart ? RepeatStartInGray() : scanned;
    }
    // The recovery is tried once. Its own answer goes through the next test, so a second unit
    // attention ends the page.
    if (scanned == status::kUnitAttention) scanned = RecoverFromUnitAttention();
    if (scanned != status::kOk) return scanned;

    // Appended after the scan has succeeded, so a failed scan adds no page to the host's bag.
    // HandOver gets the appended bag as well, because it has to let go of it before the results
    // are published.
    host::AppendedBag page;
    if (const int result = HostBag(*m_lpQMDSpec).AppendPageBag(page)) return result;
    if (const int result = HandOver(*page, &page)) return result;
    // Reached only by a new page that was handed over in full; a rescan does not pass here and
    // leaves the counter alone.
    AdvanceEndorserCounter();
    return status::kOk;
}

int SourceREXQMD::ReadPageRequest() {
    OutputRequest output;
    // Without user settings the request keeps its defaults, and the flags are still set from it
    // below, so those of the page before do not linger.
    if (const host::Bag settings = UserSettings(*m_lpQMDSpec)) {
        if (const int result = output.Read(settings)) return result;
        if (const int result = ReadHostEngine(settings)) return result;
        if (!m_lpQMDSpec->bScanBatch) {
            std::uint32_t veryLong = 0;
            if (const int result = ReadNumbers(settings, {{key::kDocSetupVeryLongDocEnable, veryLong}}))
                return result;
            // Refused before the scanner is asked for anything. In a batch the setting is not even
            // read.
            if (veryLong) return status::kLongDocumentNeedsBatch;
        }
    }
    SetMultibitFlags(output);
    return status::kOk;
}

// An image that a failed page left behind must not pass for the new one.
int SourceREXQMD::ScanSide(bool newPage) {
    host::ReleaseImage(m_lpQMDSpec->hID);
    return ApplyScanSettings(newPage);
}

int SourceREXQMD::RepeatStartInGray() {
    if (const int result = WaitForPrefetchThread()) return result;

    QMDSpec& record = *m_lpQMDSpec;
    record.dwCommandScratch = 1;
    // Set ahead of the preparation, which looks at the sample depth when it chooses the multibit
    // flags.
    record.dwScanBitsPerSample = 8;
    // The answer is dropped because the page request below gives the one that the caller sees.
    std::ignore = OnPrepareAcquisition(SourceCommand(command::kPrepareAcquisition));
    record.dwCommandScratch = 0;

    // Raised just for the nested call and lowered again on every way out, so that a later start
    // may be repeated too.
    m_bRepeatingStart = true;
    const SetOnExit repeated(m_bRepeatingStart, false);
    return OnAcquirePage(SourceCommand(command::kAcquirePage));
}

// Begins the batch afresh, sends the settings and then scans. The order matters: a side scanned
// before the settings are back would be scanned without them.
int SourceREXQMD::RecoverFromUnitAttention() {
    if (const int result = WaitForPrefetchThread()) return result;
    BeginBatch();
    if (const int result = ResendSettings()) return result;

    // The scanner starts again at a front, which must not be delivered as the back that was lost.
    if (m_lpQMDSpec->bScanDuplex) {
        bool front = true;
        if (const int result = HostBag(*m_lpQMDSpec).IsCurrentFront(front); result < 0) return result;
        // On the back of a duplex sheet the settings have been sent again but nothing is scanned,
        // and the unit attention goes up to the host. On a front, or in simplex, the side is
        // simply scanned again.
        if (!front) return status::kUnitAttention;
    }
    return ScanSide(/*newPage=*/true);
}

int SourceREXQMD::AcquireRescan() {
    // Only a board keeps the page to work on it again.
    host::Bag page;
    if (GetBoardOptions() != 0) {
        if (const int result = ApplyRescanSettings()) return result;
        if (const int result = RescanSide(page)) return result;
    }
    return HandOver(page);
}

int SourceREXQMD::ApplyRescanSettings() {
    QMDSpec& record = *m_lpQMDSpec;
    OutputRequest output;
    std::uint32_t prefetchActive = 0;
    if (const host::Bag settings = UserSettings(record)) {
        if (const int result =
                ReadNumbers(settings, {{key::kOutputImageColorFormat, output.format},
                                       {key::kMultibitImageRequired, output.multibit},
                                       {key::kPrefetchActive, prefetchActive},
                                       {key::kColorBitonalSwitching, output.bitonalSwitching}}))
            return result;
    }
    SetMultibitFlags(output);

    if (record.bUmbraScanning) {
        if (const int result = LoadPageBagTable2()) return result;
        return ApplyCleanupTableB();
    }
    // A page read ahead on a scanner without the rescan command gets its settings from a mode
    // table alone; otherwise they come from the page's own bag.
    if (prefetchActive && !Has(Capability::RescanCommand)) {
        LoadModeTable4();
    } else {
        if (const int result = LoadPageBagTable1()) return result;
        // RequestReprocessing sets both flags together, so this is where its request takes effect.
        // Mode table 3 has to come after the page's bag, whose settings it changes, as in
        // ReprocessPage.
        if (record.bReprocessMode && record.bReprocessRequest) LoadModeTable3();
    }
    return ApplyFullCleanupTable();
}

// Has the last side delivered again, and finds the bag that it belongs in.
int SourceREXQMD::RescanSide(host::Bag& page) {
    if (const int result = ScanSide(/*newPage=*/false)) return result;
    return ErrorOf(HostBag(*m_lpQMDSpec).OpenCurrentBag(page));
}

int SourceREXQMD::HandOver(host::Bag page, host::AppendedBag* appended) {
    QMDSpec& record = *m_lpQMDSpec;
    // On a failure here the record still holds the image, and the next ScanSide releases it.
    if (const int result = page.WriteImage(key::kImage, record.hID)) return result;
    // The bag owns the image now, but the driver still measures it for the results.
    const SetOnExit handedOver(record.hID, 0);

    bool front = true;
    if (const int result = HostBag(record).IsCurrentFront(front)) return result;
    // PublishPageResults adds to the side's packed results, so without this those of the page
    // before would stay in front of the new ones.
    PackedResults::OfSide(front).Clear();
    // The results go to the host's current bag, which the host holds.
    if (appended) appended->Reset();
    if (const int result = PublishPageResults()) return result;
    // Set last, so that a page whose results could not be published does not count as delivered.
    record.bPageDelivered = 1;
    return status::kOk;
}

int SourceREXQMD::ReprocessPage() {
    QMDSpec& record = *m_lpQMDSpec;
    // Whatever the outcome, the page in hand counts as delivered, so that its counter can be rewound.
    const SetOnExit delivered(record.bPageDelivered, 1);
    // Both guards stand before the first test, so they act even when reprocessing is not
    // supported.
    const SetOnExit finished(record.bReprocessMode, 0);
    if (!record.bReprocessCapable) return status::kNotSupported;
    if (const int result = WaitForPrefetchThread()) return result;

    // Takes the present value as the one to put back, so it has to be created before bRescan is
    // set to 1 below.
    const SetOnExit restored(record.bRescan, record.bRescan);
    record.bReprocessMode = 1;
    record.bRescan = 1;
    if (const int result = LoadPageBagTable1()) return result;
    LoadModeTable3();
    if (const int result = ApplyFullCleanupTable()) return result;

    host::Bag page;
    if (const int result = RescanSide(page)) return result;
    // Replaces the image in the current page's bag without going through HandOver, so the results
    // and the packed copy stay as they were published.
    if (const int result = page.WriteImage(key::kImage, record.hID)) return result;
    // The bag owns the image now. If the record kept it, the next ScanSide would release an image
    // that the bag still holds.
    record.hID = 0;

    // Give the driver the page's own settings back.
    if (const int result = LoadPageBagTable1()) return result;
    // Mode table 3 is left out this time, so the page's own values take the place of those used
    // for reprocessing.
    return ApplyFullCleanupTable();
}

int SourceREXQMD::PublishPageResults() {
    QMDSpec& record = *m_lpQMDSpec;
    const host::Bag bag = HostBag(record);
    host::Bag persistent;
    host::Bag page;
    host::Bag settings;
    std::uint32_t prefetchActive = 0;
    if (const int result = bag.IsCurrentFront(m_bFrontSide)) return result;
    if (const int result = bag.OpenPersistentBag(persistent); result < 0) return result;
    if (const int result = bag.OpenCurrentBag(page); result < 0) return result;
    if (const int result = bag.OpenUserSettings(settings); result < 0) return result;
    if (const int result = ReadNumbers(settings, {{key::kPrefetchActive, prefetchActive}})) return result;

    const bool readAhead = prefetchActive && !record.bUmbraScanning;
    // The needed flags add up. A rescan of a page read ahead, on a scanner without the rescan
    // command, publishes just the results that carry both; a new page that was not read ahead
    // needs none, and every result passes.
    std::uint8_t neededFlags = record.bRescan ? setting_flag::kOnRescan : 0;
    if (readAhead && !Has(Capability::RescanCommand)) neededFlags |= setting_flag::kDuringPrefetch;

    for (BoundSetting& entry : m_results.Entries()) {
        const SettingEntry& definition = *entry.definition;
        // The validator goes first, so the attribute is asked for only if it makes sense for this
        // page.
        int result = definition.validator(*this, entry);
        if (result == status::kOk) result = GetAttribute(definition.key, &entry.value, definition.attribute);
        // Either answer skips this one result; any other failure ends the publishing, with the
        // earlier results already written.
        if (result == status::kNotHandled || result == status::kNotAvailableNow) continue;
        if (result != status::kOk) return result;
        if ((definition.flags & neededFlags) != neededFlags) continue;

        const bool forHost = definition.Has(setting_flag::kHostBag);
        // The host's bag wins if a definition carries both flags. A result with neither goes to
        // the page's bag.
        const bool persists = !forHost && definition.Has(setting_flag::kPersistent);
        result = WriteBagValue(forHost    ? bag
                               : persists ? persistent
                                          : page,
                               definition.key, definition.attribute, entry.value);
        if (result < 0) return result;
        // Only persistent results are packed, and not while reading ahead.
        if (persists && !readAhead) PackedResults::OfSide(m_bFrontSide).Add(entry, record, settings);
    }

    // The boundary lasts until both sides of the first sheet are out.
    if (!record.bRescan && record.bBatchBoundary) record.bBatchBoundary = record.bScanDuplex && m_bFrontSide;
    return status::kOk;
}

}  // namespace zyv
