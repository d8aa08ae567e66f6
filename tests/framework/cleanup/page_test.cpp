// A page's way from the driver into the host's bags, and what happens when it fails on the way.
#include <functional>

#include "framework/cleanup/cleanup_fixture.h"

namespace zyv {
namespace {

using rig::host::Side;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class CleanupPage : public CleanupFixture {
protected:
    CleanupPage() {
        // The other result keys are answered with -2, so a page publishes from these four alone.
        m_driver.results = {{"rotate_angle", BagValue(90u)},
                            {"skew_angle_detected", BagValue(12u)},
                            {"Trap.multifeed", BagValue(1u)},
                            {"EA.text", BagValue("No.7")}};
    }

    std::vector<std::string> PackedKeys(std::uint32_t field) {
        // Large enough for the results of one page; a buffer that is too small gets -27 and no
        // text.
        char text[4000];
        EXPECT_EQ(Read(field, text, sizeof text), 0);
        std::vector<std::string> keys;
        for (const auto& entry : rig::host::Unpack(text)) keys.push_back(entry.key);
        return keys;
    }

    // Fails each store call of the operation in turn. Only the listed ones may go unreported.
    template <class Operation>
    void ExpectEveryStoreFailureIsSafe(Operation operation, const std::set<std::string>& optionalKeys) {
        // A rescan and a reprocessing need a page in hand, so one is delivered before the calls
        // are counted.
        ASSERT_EQ(Page(), 0);
        rig::host::StartCallLog(rig::host::Library::Store);
        // A first run without failures lists the calls. Each later run of the operation fails one
        // of them, by its position in this list.
        ASSERT_EQ(operation(), 0);
        const auto calls = rig::host::TakeCallLog();
        for (int nth = 0; const auto& call : calls) {
            SCOPED_TRACE(call.function + ' ' + call.key);
            // Counted before the skip below, because the position includes the calls that are not
            // made to fail.
            ++nth;
            if (call.function == "BGS_Release" || call.function == "UtilAttribute_Pack") continue;
            rig::host::FailCall(rig::host::Library::Store, -777, nth);
            const int result = operation();
            EXPECT_TRUE(result == -777 || (result == 0 && optionalKeys.contains(call.key))) << result;
            // The record must not keep a handle that a bag already owns, or the image would be
            // released twice.
            EXPECT_FALSE(rig::host::IsImageInBag(m_record.hID));

            // One failure must not spoil the next page: it has to deliver its own new image, and
            // nothing may be outstanding after it.
            ASSERT_EQ(Page(), 0);
            EXPECT_EQ(m_host.Current().Image(), m_driver.lastImage);
            EXPECT_EQ(rig::host::CountOutstanding(), rig::host::Outstanding{});
        }
    }
};

TEST_F(CleanupPage, LandsInANewBagWithItsResultsWhereTheirFlagsSay) {
    ASSERT_EQ(Page(), 0);
    const std::uint32_t first = m_driver.lastImage;
    // The second page belongs to the back and has another skew angle, which tells the two
    // persistent bags apart.
    m_host.SetCurrentSide(Side::Back);
    m_driver.results["skew_angle_detected"] = BagValue(13u);
    ASSERT_EQ(Page(), 0);

    const auto pages = m_host.Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].Image(), first);
    EXPECT_EQ(pages[1].Image(), m_driver.lastImage);
    // The results were asked for while the record still held the image. Afterwards the bag owns it
    // and the record's handle is 0.
    EXPECT_EQ(m_driver.imageWhileAsked, m_driver.lastImage);
    EXPECT_EQ(m_record.hID, 0u);
    EXPECT_EQ(m_driver.counterSteps, 2);

    EXPECT_EQ(pages[1].Dword("rotate_angle"), 90u);
    EXPECT_EQ(pages[1].Entries().size(), 2u);
    // The rotation goes into the bag of its page, the skew angle and the text into the bag of the
    // side. The document width, which the driver does not know, is not written at all.
    EXPECT_EQ(m_host.front.Dword("skew_angle_detected", "Attribute.Status"), 12u);
    EXPECT_EQ(m_host.back.Dword("skew_angle_detected"), 13u);
    EXPECT_EQ(m_host.back.Text("EA.text"), "No.7");
    EXPECT_FALSE(m_host.back.Has("document_width_detected"));
}

// The store calls of an operation, from the first of `from` on, with their keys where they have one.
std::vector<std::string> StoreCalls(const std::function<int()>& operation, const std::string& from,
                                    std::size_t count) {
    rig::host::StartCallLog(rig::host::Library::Store);
    EXPECT_EQ(operation(), 0);
    std::vector<std::string> calls;
    for (const auto& call : rig::host::TakeCallLog()) {
        const std::string name = call.key.empty() ? call.function : call.key;
        // Collecting starts at the first call named `from` and stops after `count` names. If
        // `from` does not occur, the list stays empty and the comparison fails.
        if ((!calls.empty() || name == from) && calls.size() < count) calls.push_back(name);
    }
    return calls;
}

TEST_F(CleanupPage, TheHostIsAskedInTheOrderOfTheOperation) {
    const char* const format = "output_image_color_format";
    // The image goes into its bag first. After that the side is asked for, and the persistent bag
    // of that side is fetched for the results.
    EXPECT_THAT(StoreCalls([&] { return Page(); }, "Image", 5),
                ElementsAre("Image", "BGS_UtilIsCurrentFront", "BGS_Release", "BGS_UtilIsCurrentFront",
                            "BGS_UtilGetPersistentBag"));
    // A rescan and a preparation read much the same settings, but the preparation looks at the
    // binarization after the format and not at Prefetch.Active.
    EXPECT_THAT(StoreCalls([&] { return Rescan(); }, format, 4),
                ElementsAre(format, "ZyvScsi.Multibit.Image.Required", "Prefetch.Active",
                            "ZyvScsi.Color.Bitonal.Switching"));
    EXPECT_THAT(StoreCalls([&] { return Prepare(); }, "Prefetch.Capable", 5),
                ElementsAre("Prefetch.Capable", format, "CBinarize.Do_Adv_Clarity.Bool",
                            "ZyvScsi.Multibit.Image.Required", "ZyvScsi.Color.Bitonal.Switching"));
}

TEST_F(CleanupPage, PackedResultsAreReadOnceAndSurviveASmallBuffer) {
    ASSERT_EQ(Page(), 0);
    ASSERT_EQ(Page(), 0);
    char small[8];
    // The failed read must not use the results up, since the caller comes back with a larger
    // buffer.
    EXPECT_EQ(Read(209, small, sizeof small), -27);
    // Two pages were delivered but their results appear once, so the second page replaced those of
    // the first. The skew angle is listed twice because it is published under two attributes.
    EXPECT_THAT(
        PackedKeys(209),
        ElementsAre("ZyvScsi.Color.Bitonal.Switching.Capable", "SystemConfig.REXHardwareAvailable",
                    "Umbra.HW.Setting.Packed.for.RexServer", "Zyvscsi.Scanner.Make", "source_has_cache",
                    "Trap.multifeed", "skew_angle_detected", "skew_angle_detected"));
    // A successful read empties the list.
    EXPECT_THAT(PackedKeys(209), IsEmpty());

    m_host.ui.Set("Zyvan.Rapida.Present", 1);
    m_host.SetCurrentSide(Side::Back);
    ASSERT_EQ(Page(), 0);
    const auto keys = PackedKeys(210);
    // With the engine present the back page packs 23 entries instead of 8.
    EXPECT_EQ(keys.size(), 8u + 1 + 12 + 1 + 1);
    EXPECT_THAT(keys, Contains("EA.text"));
}

TEST_F(CleanupPage, APageReadAheadPublishesFewerResultsAndPacksNone) {
    m_host.ui.Set("Prefetch.Active", 1);
    ASSERT_EQ(Page(), 0);
    EXPECT_TRUE(m_host.front.Has("Trap.multifeed"));
    // While reading ahead, the trap is still published but the skew angle is not. Capability 31
    // brings the angle back, yet the page still packs nothing.
    EXPECT_FALSE(m_host.front.Has("skew_angle_detected"));

    m_driver.capabilities = {31};
    ASSERT_EQ(Page(), 0);
    EXPECT_TRUE(m_host.front.Has("skew_angle_detected"));
    EXPECT_THAT(PackedKeys(209), IsEmpty());
}

TEST_F(CleanupPage, CameraProfileComesOncePerSideAndIsClearedWhenSwitchedOff) {
    const char* const key = "ZyvScsi.Camera.ICC.Profile.Data";
    std::uint8_t profile[] = {1, 2};
    // The value refers to this array and does not copy it, so changing the array changes what the
    // driver would answer next.
    m_driver.results[key].SetBuffer(profile);
    m_driver.results[key].SetBufferLength(2);
    m_driver.capabilities = {65};
    m_record.bScanDuplex = 1;
    SetScanFormat(8, 3);
    m_host.ui.Set("Zyvscsi.Camera.ICC.Enable", 1);
    ASSERT_EQ(m_driver.OnBatchStart({}), 0);
    ASSERT_EQ(Start(), 0);
    for (const Side side : {Side::Front, Side::Back, Side::Front, Side::Back}) {
        m_host.SetCurrentSide(side);
        ASSERT_EQ(Page(), 0);
        // The four pages would see first bytes of 1, 2, 3 and 4. The front keeps 1 and the back
        // keeps 2, so pages three and four did not fetch the profile again.
        ++profile[0];
    }
    EXPECT_THAT(m_host.Buffer(key, "Attribute.Front_Side").value(), ElementsAre(1, 2));
    EXPECT_THAT(m_host.Buffer(key, "Attribute.Back_Side").value(), ElementsAre(2, 2));
    EXPECT_FALSE(m_host.Current().Has("rotate_angle"));  // colour, on a scanner that does not deskew

    m_host.ui.Set("Zyvscsi.Camera.ICC.Enable", 0);
    m_host.SetCurrentSide(Side::Front);
    // The switch is followed by a new batch and a new start before the page that clears the
    // profile.
    ASSERT_EQ(m_driver.OnBatchStart({}), 0);
    ASSERT_EQ(Start(), 0);
    ASSERT_EQ(Page(), 0);
    // The key is still there but its buffer has no bytes, so the old profile cannot be taken for a
    // current one.
    EXPECT_THAT(m_host.Buffer(key, "Attribute.Front_Side").value(), IsEmpty());
}

TEST_F(CleanupPage, RescanReplacesTheImageUsingThePagesOwnSettings) {
    ASSERT_EQ(Page(), 0);
    // Set in the page's own bag and not in the user settings; the 77 offered below shows which one
    // a rescan reads.
    m_host.Current().Set("global_threshold", 77);
    m_driver.results["EA.text"] = BagValue("No.8");
    m_driver.results["skew_angle_detected"] = BagValue(3u);
    ASSERT_EQ(Rescan(), 0);

    // 33 less 3 leaves 30 settings offered.
    EXPECT_EQ(m_driver.offered.size(), 33u - 3);
    EXPECT_THAT(m_driver.Offered("global_threshold"), ElementsAre(77));
    EXPECT_THAT(m_driver.Offered("JPEG.Quality.Custom.Value"), ElementsAre(64));
    // The page was scanned as a new one, the rescan was not. It also replaces the image in the
    // same bag, so there is still one page.
    EXPECT_THAT(m_driver.scans, ElementsAre(true, false));
    ASSERT_EQ(m_host.Pages().size(), 1u);
    EXPECT_EQ(m_host.Current().Image(), m_driver.lastImage);
    EXPECT_EQ(m_host.front.Dword("skew_angle_detected"), 3u);
    // The skew angle follows the new image, but the endorser text stays as it was and the counter
    // does not step again: the paper has been printed once.
    EXPECT_EQ(m_host.front.Text("EA.text"), "No.7");
    EXPECT_EQ(m_driver.counterSteps, 1);

    // For a page, -2 on a setting ends the rescan with -79.
    m_driver.settingAnswers["auto_crop"] = {-2};
    EXPECT_EQ(Rescan(), -79);
    m_record.bUmbraScanning = 1;
    EXPECT_EQ(Rescan(), 0);
    // With Umbra on, a shorter set of 13 settings is offered.
    EXPECT_EQ(m_driver.offered.size(), 13u);
}

TEST_F(CleanupPage, AFailedReadOfTheHostEngineEndsTheUmbraOfTheLastPage) {
    m_host.ui.Set("umbra_scanning", 1);
    m_host.ui.Set("Zyvan.Rapida.Present", 1);
    ASSERT_EQ(Page(), 0);
    // The page before had switched Umbra on. When the read fails, the record must not keep that
    // state, although the other flag, whose read did not fail, stays at 1.
    rig::host::FailKey("umbra_scanning", -777);
    EXPECT_EQ(Page(), -777);
    rig::host::ClearFailures();
    EXPECT_EQ(m_record.bUmbraScanning, 0u);
    EXPECT_EQ(m_record.bRapidaPresent, 1u);

    // The rescan of the page in hand is cleaned up with the full table again.
    ASSERT_EQ(Rescan(), 0);
    // 30 offers and not 13 show that the rescan no longer counts as an Umbra one.
    EXPECT_EQ(m_driver.offered.size(), 33u - 3);
}

TEST_F(CleanupPage, ReprocessingFetchesANeutralImageAndRestoresTheSettings) {
    ASSERT_EQ(Page(), 0);
    EXPECT_EQ(Write(72, 1), -33);

    m_record.bReprocessCapable = 1;
    m_host.Current().Set("auto_crop", 1);
    ASSERT_EQ(Write(72, 1), 0);
    // The crop is offered as 0 for the neutral scan and then as the page's own 1, so the driver
    // ends up with the settings it had.
    EXPECT_THAT(m_driver.Offered("auto_crop"), ElementsAre(0, 1));
    EXPECT_EQ(m_host.Current().Image(), m_driver.lastImage);
    EXPECT_FALSE(m_record.bRescan || m_record.bReprocessMode);

    // With several cores it waits for the next rescan.
    m_host.ui.Set("MultiCore.Rex.Enable", 1);
    ASSERT_EQ(Write(72, 1), 0);
    // The page and the first reprocessing make two scans; this write adds none. The neutral 0 is
    // offered when the rescan comes.
    EXPECT_EQ(m_driver.scans.size(), 2u);
    ASSERT_EQ(Rescan(), 0);
    EXPECT_THAT(m_driver.Offered("auto_crop"), ElementsAre(0));
}

TEST_F(CleanupPage, UnitAttentionIsRetriedOnceButNeverForABackSide) {
    m_record.bScanDuplex = 1;
    // One failure followed by success: the settings are sent again and the second scan delivers
    // the page.
    m_driver.scanAnswers = {-34};
    EXPECT_EQ(Page(), 0);
    EXPECT_THAT(m_driver.Offered("scan_zoom_percent"), ElementsAre(100));
    m_driver.scanAnswers = {-34, -34};
    // The retry fails as well, and its answer is returned without a third attempt.
    EXPECT_EQ(Page(), -34);

    m_host.SetCurrentSide(Side::Back);
    m_record.bStartSeen = 0;
    m_driver.scanAnswers = {-34};
    EXPECT_EQ(Page(), -34);
    // Two scans for each of the front calls and one for the back make five. A second scan for a
    // back side would feed the next sheet.
    EXPECT_EQ(m_driver.scans.size(), 5u);
    EXPECT_EQ(m_driver.Offered("scan_zoom_percent").size(), 3u);
    EXPECT_EQ(m_record.bStartSeen, 1u);
    EXPECT_EQ(m_host.Pages().size(), 1u);
}

TEST_F(CleanupPage, AStartWithoutAPageIsRepeatedOnceInEightBits) {
    // The first start uses two of the three answers: the scan and its one repeat. The third is
    // left for the next start.
    m_driver.scanAnswers = {-155, -155, -155};
    EXPECT_EQ(Start(), -155);
    EXPECT_EQ(m_driver.scans.size(), 2u);

    SetScanFormat(1, 1);
    EXPECT_EQ(Start(), 0);
    // The bitonal start met the last -155 and was repeated in 8 bits, which then worked. The
    // settings were offered twice, once by the preparation and once for the repeat.
    EXPECT_EQ(m_record.dwScanBitsPerSample, 8u);
    EXPECT_EQ(m_driver.Offered("scan_zoom_percent").size(), 2u);
    EXPECT_THAT(m_host.Pages(), IsEmpty());
}

TEST_F(CleanupPage, AVeryLongDocumentNeedsABatch) {
    m_host.ui.Set("Zyvscsi.DocSetup.VeryLongDoc.Enable", 1);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(m_driver.OnBatchEnd({}), 0);
    // Refused before the driver is asked, so the number of scans stays at one.
    EXPECT_EQ(Page(), -365);
    EXPECT_EQ(m_driver.scans.size(), 1u);
}

TEST_F(CleanupPage, ABusyPrefetchThreadStopsAllButANormalPage) {
    m_driver.waitAnswer = -28;
    m_record.bReprocessCapable = 1;
    // A normal page goes through although the thread answers -28; the other operations give that
    // answer back.
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(Write(72, 1), -28);
    m_record.bPageDelivered = 0;
    EXPECT_EQ(Write(72, 1), -28);
    EXPECT_EQ(m_record.bPageDelivered, 1u);  // as after any other failure
    EXPECT_EQ(Rescan(), -28);
    EXPECT_EQ(Prepare(), -28);
    m_host.ui.Set("MultiCore.Rex.Enable", 1);
    EXPECT_EQ(m_driver.OnBatchStart({}), -28);
    EXPECT_THAT(m_driver.offered, IsEmpty());
    // The one scan is that of the normal page, so none of the refused operations reached the
    // scanner.
    EXPECT_EQ(m_driver.scans.size(), 1u);
    EXPECT_FALSE(m_record.bRescan || m_record.bBatchActive);
}

TEST_F(CleanupPage, AFailedResultLeavesTheImageWithItsBag) {
    m_driver.settingAnswers["rotate_angle"] = {-133};
    EXPECT_EQ(Page(), -133);
    // The image was handed over before the results were read, so the record no longer holds it.
    // The page does not count as delivered and the counter stays where it was.
    EXPECT_EQ(m_record.hID, 0u);
    EXPECT_FALSE(m_record.bPageDelivered);
    EXPECT_EQ(m_driver.counterSteps, 0);
}

TEST_F(CleanupPage, TerminateReleasesTheImageThatNoBagTook) {
    m_record.dwSignature = 0x53543542;
    // Here the handover itself fails, so the record remains the owner and the handle must not be
    // dropped before it is released.
    rig::host::FailCall("BGS_SetSettingImage", -777);
    EXPECT_EQ(Page(), -777);
    ASSERT_NE(m_record.hID, 0u);
    EXPECT_EQ(rig::host::LiveImageCount(), 1);

    EXPECT_EQ(m_driver.OnTerminate({0x1003}), 0);
    // The two are joined so that one check shows both cleared. The signature is left as it was.
    EXPECT_EQ(m_record.hID | m_record.hGlobalBag, 0u);
    EXPECT_EQ(m_record.dwSignature, 0x53543542u);
    EXPECT_EQ(rig::host::LiveImageCount(), 0);
}

TEST_F(CleanupPage, NoStoreFailureLeaksOrDoublesAnImage) {
    // Without these the page is still delivered, with defaults.
    std::set<std::string> optional = {"ui.bag", "ZyvScsi.Color.Bitonal.Switching.Capable",
                                      "SystemConfig.REXHardwareAvailable"};
    // The last of the three operations is refused with -33 unless this is set.
    m_record.bReprocessCapable = 1;
    ExpectEveryStoreFailureIsSafe([&] { return Page(); }, optional);
    ExpectEveryStoreFailureIsSafe([&] { return Rescan(); }, optional);
    // A reprocessing has no optional calls: every store failure in it must be reported.
    ExpectEveryStoreFailureIsSafe([&] { return Write(72, 1); }, {});
}

}  // namespace
}  // namespace zyv
