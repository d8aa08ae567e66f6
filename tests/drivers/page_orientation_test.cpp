// The orientation pass, and the clip and rotation of a stored page.
#include "drivers/page_road_fixture.h"

namespace zyv {
namespace {

using rig::host::Pixels;
using testing::ElementsAre;

// Sets up a pass that reads a side twice: the first image goes to a scripted module that reports
// orientation and confidence, and the second read is the one delivered. Tests change the members
// below, which the module consults at each call.
class OrientationPass : public PageRoadFixture {
protected:
    OrientationPass() {
        m_driver.Allow(Capability::OrientationResult);
        m_host.ui.Set("DetectOrientation.Enable", 1);
        m_record.bHwOrientation = m_record.bHwOrientationOn = 1;
        // The module must be called with this very address. The same variable also holds the
        // status it returns, so a test can make the module fail.
        m_record.dwHostField77 = &m_moduleStatus;
        rig::host::SetOtherModule([this](const rig::host::ProcessCall& call) {
            EXPECT_EQ(call, (rig::host::ProcessCall{&m_moduleStatus, 0x1020, 1}));
            const rig::host::Bag page = m_host.Current();
            // The data must be those of the first read, which proves the module runs before the
            // second.
            EXPECT_THAT(rig::host::ImageData(page.Image()), ElementsAre(1));
            page.Set(m_front ? "DetectOrientation.Found.Front" : "DetectOrientation.Found.back", m_found);
            page.Set(m_front ? "AutoOrientation.Confidence.Front" : "AutoOrientation.Confidence.Back",
                     m_confidence);
            return m_moduleStatus;
        });
    }

    // Drops the page and the recorded qualifiers first, so one test can acquire repeatedly and
    // still check each pass by itself.
    int Acquire(std::vector<ScriptedSide> reads = {Numbered(1), Numbered(2)}) {
        DiscardPage();
        m_driver.qualifiers.clear();
        m_driver.Feed(std::move(reads));
        m_host.SetCurrentSide(m_front ? rig::host::Side::Front : rig::host::Side::Back);
        return m_driver.ApplyOrientationSettings(m_window, false, 0, false, Side::Front);
    }

    bool m_front = true;
    std::uint32_t m_found = 0;
    std::uint32_t m_confidence = 100;
    int m_moduleStatus = 0;
};

TEST_F(OrientationPass, SecondReadCarriesTheRotationCode) {
    // The code is 0x8C plus the quarter turns of the finding and of the configured angle, added
    // modulo 4. Finding 1 counts 3 and angle 2 counts 2, so 5 leaves 1 and gives 0x8D. A finding
    // of 5 counts 0. Confidence 50 is enough; at 49, or when the module fails, the code is 0x84
    // and the angle is not used.
    const struct {
        std::uint32_t confidence, found, angle;
        int moduleStatus;
        std::uint16_t code;
    } cases[] = {
        {50, 0, 8, 0, 0x8C}, {75, 1, 8, 0, 0x8F},  {75, 2, 3, 0, 0x8E}, {75, 1, 2, 0, 0x8D},
        {75, 3, 1, 0, 0x8C}, {75, 3, 4, 0, 0x8E},  {75, 5, 1, 0, 0x8F}, {75, 5, 8, 0, 0x8C},
        {49, 1, 2, 0, 0x84}, {75, 1, 2, -1, 0x84},
    };
    for (const auto& row : cases) {
        m_confidence = row.confidence;
        m_found = row.found;
        m_moduleStatus = row.moduleStatus;
        m_host.ui.Set("DriverLevelRotate.Front.Angle", row.angle);
        ASSERT_EQ(Acquire(), 0);
        EXPECT_THAT(m_driver.qualifiers, ElementsAre(0x90, row.code)) << "row " << &row - cases;
        EXPECT_THAT(PageData(), ElementsAre(2));
        EXPECT_EQ(m_host.Current().Dword("Inverted.Bitonal.Image"), 0u);
    }
}

TEST_F(OrientationPass, BothReadsOfADuplexSideGoToItsWindow) {
    m_record.bScanDuplex = 1;
    m_host.ui.Set("DriverLevelRotate.Back.Angle", 2);
    ScriptedSide first = Numbered(1), second = Numbered(2);
    // The readback flag must be set for the first read only, so it is checked from within each
    // read.
    first.onRead = [&] { EXPECT_EQ(m_record.bAnnotationReadback, 1u); };
    second.onRead = [&] { EXPECT_EQ(m_record.bAnnotationReadback, 0u); };
    ASSERT_EQ(Acquire({first, second}), 0);
    EXPECT_THAT(m_driver.qualifiers, ElementsAre(0x0090, 0x008C));
    EXPECT_THAT(rig::host::ImageData(m_host.Current().Image("CAOrient.Image.Image")), ElementsAre(1));

    m_front = false;
    ASSERT_EQ(Acquire(), 0);
    // Both reads carry the back window 0x80 in the high byte. Without a finding, angle 2 alone
    // adds two quarter turns to 0x8C.
    EXPECT_THAT(m_driver.qualifiers, ElementsAre(0x8090, 0x808E));
    EXPECT_EQ(m_driver.GetFeederState(), FeederState::DuplexFront);
}

TEST_F(OrientationPass, IsLeftOutWhenItCannotWork) {
    // Changes one word, expects a single read with a plain qualifier, and puts the word back so
    // that the next condition is tested alone.
    const auto expectOnePlainRead = [&](auto& word, std::uint32_t value) {
        const std::uint32_t before = word;
        word = value;
        ASSERT_EQ(Acquire({Numbered(7)}), 0);
        EXPECT_THAT(m_driver.qualifiers, ElementsAre(0));
        word = before;
    };
    m_host.ui.Set("REX.Fill.Holes.Enable", 1);
    m_record.bBlankPageDeletion = 1;
    expectOnePlainRead(m_record.dwScanBitsPerSample, 1);
    expectOnePlainRead(m_record.bRescan, 1);
    expectOnePlainRead(m_record.bPrefetchActive, 1);
    expectOnePlainRead(m_record.bHwOrientationOn, 0);
    EXPECT_TRUE(m_host.Pages().empty());
    // Leaving out the pass must not leave out the settings: the switches are still taken over, and
    // blank page deletion stays on.
    EXPECT_TRUE(m_record.bDetectOrientation && m_record.bFillHoles && m_record.bBlankPageDeletion);
}

// A multifeed at the end of the first read normally rules out the second, so the first image is
// delivered and the side is marked complete. With product "9" the second read takes place all the
// same.
TEST_F(OrientationPass, SideThatEndsOnAConditionIsDeliveredAsRead) {
    ASSERT_EQ(Acquire({Numbered(1, ends::kMultifeed)}), 0);
    EXPECT_THAT(PageData(), ElementsAre(1));
    EXPECT_EQ(m_host.Current().Dword("DetectOrientation.HW.Complete", "Attribute.Front_Side"), 1u);

    m_driver.m_strProduct = "9";
    ASSERT_EQ(Acquire({Numbered(1, ends::kMultifeed), Numbered(2)}), 0);
    EXPECT_THAT(PageData(), ElementsAre(2));
}

TEST_F(OrientationPass, FailureNeverLeavesTheBagsImageInTheRecord) {
    // The jam strikes after the first image has gone to the bag. The record must not keep that
    // handle, or two owners would refer to one image.
    EXPECT_EQ(Acquire({Numbered(1), Failing(ends::kJam)}), -38);
    EXPECT_EQ(m_record.hID, 0u);
    rig::host::FailKey("CAOrient.Image.Image", -77);
    EXPECT_EQ(Acquire({Numbered(1)}), -77);
    EXPECT_EQ(m_record.hID, 0u);
}

class ClipAndRotate : public PageRoadFixture {
protected:
    void Load(Pixels pixels) {
        DiscardPage();
        // The two resolutions differ so that a quarter turn which forgets to swap them is noticed.
        m_record.hID = rig::host::MakeImage(std::move(pixels), 300, 200);
    }
    Pixels Page() const { return rig::host::ImagePixels(m_record.hID); }

    const Pixels m_gray{3, 2, 8, 1, {1, 2, 3, 4, 5, 6}};
};

TEST_F(ClipAndRotate, ClipCutsTheBoxOut) {
    Load(m_gray);
    // An empty box means no clipping and succeeds. Row 2 lies below a page of two rows, so that
    // box is refused; the page stays whole in both cases.
    EXPECT_EQ(m_driver.ClipImage(m_record.hID, {}), 0);
    EXPECT_NE(m_driver.ClipImage(m_record.hID, {.top = 2, .left = 0, .width = 1, .height = 1}), 0);
    EXPECT_EQ(Page(), m_gray);

    EXPECT_EQ(m_driver.ClipImage(m_record.hID, {.top = 0, .left = 1, .width = 2, .height = 1}), 0);
    EXPECT_EQ(Page(), (Pixels{2, 1, 8, 1, {2, 3}}));
    EXPECT_EQ(Property(221), 2u);
    EXPECT_EQ(Property(15), 300u);
    EXPECT_EQ(Property(16), 200u);
}

TEST_F(ClipAndRotate, RotationTurnsPixelsSizeAndResolution) {
    const struct {
        std::uint32_t degrees;
        Pixels pixels;
        std::uint32_t horizontalDpi;
    } cases[] = {
        {90, {2, 3, 8, 1, {4, 1, 5, 2, 6, 3}}, 200},
        {180, {3, 2, 8, 1, {6, 5, 4, 3, 2, 1}}, 300},
        {270, {2, 3, 8, 1, {3, 6, 2, 5, 1, 4}}, 200},
        {0, m_gray, 300},
        {45, m_gray, 300},
        {360, m_gray, 300},
    };
    for (const auto& [degrees, pixels, horizontalDpi] : cases) {
        SCOPED_TRACE(degrees);
        Load(m_gray);
        EXPECT_EQ(m_driver.RotateImage(m_record.hID, degrees), 0);
        EXPECT_EQ(Page(), pixels);
        EXPECT_EQ(Property(15), horizontalDpi);
        // The resolutions are 300 and 200, so the vertical one is whatever the horizontal one
        // leaves of 500.
        EXPECT_EQ(Property(16), 500 - horizontalDpi);
    }
    // One conversion for each of the three real turns; the other angles must not reach the library
    // call.
    EXPECT_EQ(rig::host::CallCount("PXLImageConvert"), 3);

    Load({3, 1, 1, 1, {0b11000000}});
    EXPECT_EQ(m_driver.RotateImage(m_record.hID, 90), 0);
    // Each row of a bitonal image starts on a new byte, so the pixels 1 1 0 become three bytes
    // with the pixel in the top bit. The conversion count stays at 3, as one-bit pages are turned
    // without it.
    EXPECT_EQ(Page(), (Pixels{1, 3, 1, 1, {0x80, 0x80, 0x00}}));
    EXPECT_EQ(Property(143), 1024u);
    EXPECT_EQ(rig::host::CallCount("PXLImageConvert"), 3);
}

TEST_F(ClipAndRotate, FailingLibraryCallIsTheAnswerAndLeaksNoWorkImage) {
    Load(m_gray);
    for (const char* function : {"DerefImageHandle", "PXLImageOpen", "PXLSet", "PXLStoragePutImage"}) {
        rig::host::FailCall(function, -77);
        EXPECT_EQ(m_driver.ClipImage(m_record.hID, {0, 0, 1, 1}), -77) << function;
    }
    for (const char* function : {"PXLStorageGetImage", "PXLImageConvert", "PXLImageRotate"}) {
        rig::host::FailCall(function, -77);
        EXPECT_EQ(m_driver.RotateImage(m_record.hID, 90), -77) << function;
    }
    // After failures at each of these stages the stored page is still the loaded one, so a result
    // replaces it only once the work has succeeded.
    EXPECT_EQ(Page(), m_gray);
}

}  // namespace
}  // namespace zyv
