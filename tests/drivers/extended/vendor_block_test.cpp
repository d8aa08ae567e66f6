// The settings that the scanner's own image functions take through the vendor parameter block.
#include "drivers/extended/recording_driver.h"

namespace zyv {
namespace {

// Checks how the option setters fill the vendor parameter block, which is later spread over the
// window descriptors. Each test arranges capabilities, host settings and batch state, calls
// setters and compares block bytes. The setters share bytes, so the tests also watch that
// neighbouring bits survive. Bytes gives an inclusive range as hex.
class VendorBlockTest : public RecordingFixture {
protected:
    std::string Bytes(std::size_t first, std::size_t last) const {
        return sim::Hex(ConstBytes(m_driver.m_vendorBlock.bytes).subspan(first, last - first + 1));
    }
};

// Each row starts from an empty block and compares all 33 bytes, so a setter that touches a
// foreign byte fails its row. Values wider than their field lose the upper part: 0x116 is stored
// as 0x16.
TEST_F(VendorBlockTest, EachOptionWritesItsOwnBitsAndNeedsItsCapability) {
    constexpr bool kCleared = true;
    const struct {
        Driver::Setter setter;
        int capability;
        std::uint32_t value;
        std::size_t at;
        std::uint8_t byte;
        // Tells what a setter does without its capability: when true it clears its bits even if
        // asked to set them, otherwise it leaves the block as it was.
        bool clearedWithout = false;
    } cases[] = {
        {&Driver::SetDropoutColorFront, 6, 64, 3, 0x40},
        {&Driver::SetDropoutColorBack, 6, 128, 4, 0x80},
        {&Driver::SetDropoutColorBack, 6, 96, 4, 0},
        {&Driver::SetJpegQualityValue, 7, 100, 6, 7},
        {&Driver::SetJpegQualityValue, 7, 14, 6, 1},
        {&Driver::SetJpegQualityValue, 7, 15, 6, 2},
        {&Driver::SetCameraGammaValue, 67, 0x116, 18, 0x16, kCleared},
        {&Driver::SetBrightnessStep, 71, 0x120, 20, 0x20},
        {&Driver::SetContrastStep, 71, 0x21, 21, 0x21},
        {&Driver::SetGrayscaleGamma, 71, 0x22, 22, 0x22},
        {&Driver::SetColorGamma, 71, 0x23, 23, 0x23},
        {&Driver::SetPageCountValue, 39, 0x12500, 25, 0x25},
        {&Driver::SetMoireRemoval, 36, 1, 28, 0x40, kCleared},
        {&Driver::SetReduceBleedthrough, 44, 1, 28, 0x80},
        {&Driver::SetScannerSpeed, 35, 7, 29, 0x07, kCleared},
        {&Driver::SetCameraSrgbEnable, 66, 1, 29, 0x10, kCleared},
        {&Driver::SetCameraGammaEnable, 67, 1, 29, 0x80, kCleared},
        {&Driver::SetVerifyCount, 39, 3, 30, 0x01},
        {&Driver::SetStapleDetection, 37, 1, 30, 0x02},
        {&Driver::SetStapleDetection, 37, 2, 30, 0},
        {&Driver::SetPageCountEnable, 39, 1, 30, 0x04},
        {&Driver::SetRaggedEdgeIgnore, 61, 1, 30, 0x08, kCleared},
        {&Driver::SetNegativeInputImage, 58, 1, 30, 0x60, kCleared},
        {&Driver::SetNegativeInputImage, 58, 2, 30, 0x20, kCleared},
        {&Driver::SetNegativeInputImage, 58, 4, 30, 0x40, kCleared},
        {&Driver::SetCapability38Option, 38, 1, 30, 0x80},
        {&Driver::SetErrorRecovery, 74, 1, 31, 0x01},
        {&Driver::SetHighSkewScanMode, 60, 1, 31, 0x08, kCleared},
        {&Driver::SetVeryLongDoc, 64, 6, 31, 0x20, kCleared},
        {&Driver::SetIntelligentBrightness, 71, 2, 31, 0x40},
        {&Driver::SetIntelligentContrast, 71, 2, 31, 0x80},
        {&Driver::SetCameraIccEnable, 65, 1, 32, 0x01, kCleared},
        {&Driver::SetDarkBackgroundCrop, 78, 0x8D, 32, 0x0A, kCleared},
        {&Driver::SetDarkBackgroundCrop, 78, 0x05, 32, 0, kCleared},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        m_driver.m_vendorBlock = {};
        std::array<std::uint8_t, 33> expected{};
        expected[c.at] = c.byte;

        m_driver.Allow({c.capability});
        EXPECT_TRUE(Set(c.setter, c.value));
        EXPECT_EQ(m_driver.m_vendorBlock.bytes, expected);

        m_driver.Forbid();
        // Rows that must clear get the same nonzero value again. The others get 0, which would
        // wipe the byte if the setter ignored the missing capability.
        EXPECT_FALSE(Set(c.setter, c.clearedWithout ? c.value : 0));
        if (c.clearedWithout) expected = {};
        EXPECT_EQ(m_driver.m_vendorBlock.bytes, expected);
    }
    EXPECT_EQ(TakeTraffic(), Lines{});
}

TEST_F(VendorBlockTest, OptionsFollowTheScannerAndTheBatch) {
    m_driver.Allow({7, 35, 39, 71});
    // Starting from all ones shows which bits a setter clears and that it spares the rest.
    m_driver.m_vendorBlock.bytes.fill(0xFF);

    m_record.dwScannerFamily = 3;
    Set(&Driver::SetScannerSpeed, 7);
    m_host.ui.Set("REX.First.Page", 1);
    Set(&Driver::SetPageCountEnable, 1);
    m_record.bMultibitForBitonal2 = 1;
    Set(&Driver::SetIntelligentBrightness, 1);
    // Family 3 limits speed 7 to 3 in the low half of byte 29. The first-page setting drops bit
    // 0x04 of byte 30, and the multibit flag drops bit 0x40 of byte 31, although both setters were
    // called with 1.
    EXPECT_EQ(Bytes(28, 32), HexOf("FF F3 FB BF FF"));

    EXPECT_FALSE(Set(&Driver::SetJpegQualityValue, 101));
    // With this host setting the top quality becomes 5 instead of 7.
    m_host.ui.Set("CBinarize.Do_Adv_Clarity.Bool", 1);
    Set(&Driver::SetJpegQualityValue, 100);
    EXPECT_EQ(Block(6), 5);
}

TEST_F(VendorBlockTest, RaggedEdgeSizeStaysWithinTheScannersRange) {
    // Capabilities 62 and 63 hold the smallest and largest size. Without capability 61 the
    // smallest is stored and the call fails. A value that had to be limited is stored too, but
    // reported as false: 9 becomes 10 and 300 becomes 50.
    m_driver.Give(62, 10);
    m_driver.Give(63, 50);
    EXPECT_FALSE(Set(&Driver::SetRaggedEdgeIgnoreSize, 30));
    EXPECT_EQ(Block(19), 10);

    m_driver.Allow({61});
    for (const auto& [value, stored] : {std::pair{50, 50}, {9, 10}, {300, 50}, {10, 10}}) {
        EXPECT_EQ(Set(&Driver::SetRaggedEdgeIgnoreSize, value), value == stored);
        EXPECT_EQ(Block(19), stored);
    }
}

TEST_F(VendorBlockTest, ColorIsCroppedAndDeskewedOnlyAsJpeg) {
    const struct {
        std::uint32_t samples;
        bool jpeg;
        std::initializer_list<int> capabilities;
        // Bit 0x02 enables crop and 0x08 deskew. Capability 14 adds 0x84, and color with
        // capability 17 also gets 0x40, making 0xCE. Uncompressed color loses every bit when the
        // capabilities are there, but keeps the crop bit when there are none.
        int byte2;
    } cases[] = {
        {1, false, {}, 0x0A}, {1, false, {1, 14}, 0x8E},  {3, true, {1, 14, 17}, 0xCE},
        {3, true, {1}, 0x0A}, {3, false, {1, 14, 17}, 0}, {3, false, {}, 0x02},
    };
    for (const auto& c : cases) {
        m_driver.m_vendorBlock = {};
        m_driver.m_vendorBlock.bytes[7] = c.jpeg ? 0x80 : 0;
        m_driver.Forbid();
        m_driver.Allow(c.capabilities);
        ScanAs(8, c.samples);

        // Both setters return true even where they leave their bit off, so a caller must look at
        // IsAutoCropEnabled and IsAutoDeskewEnabled for the outcome.
        EXPECT_TRUE(Set(&Driver::SetAutoCrop, 1) && Set(&Driver::SetAutoDeskew, 1));
        EXPECT_EQ(Block(2), c.byte2) << "case " << &c - cases;
        EXPECT_EQ(m_driver.IsAutoCropEnabled(), (c.byte2 & 0x02) != 0);
        EXPECT_EQ(m_driver.IsAutoDeskewEnabled(), (c.byte2 & 0x08) != 0);
    }

    // Without the capability only the content setter touches the enable bit.
    m_driver.m_vendorBlock.bytes[2] = 0x48;
    Set(&Driver::SetAutoDeskew, 0);
    EXPECT_FALSE(Set(&Driver::SetDeskewContent, 0));
    EXPECT_EQ(Block(2), 0x40);
    // With capability 71 the content setter also removes bit 0x40 and reports success.
    m_driver.Allow({71});
    EXPECT_TRUE(Set(&Driver::SetDeskewContent, 0));
    EXPECT_EQ(Block(2), 0);
}

TEST_F(VendorBlockTest, JpegAndItsSampling) {
    m_driver.Allow({7, 10});
    m_host.ui.Set("output_image_color_format", 1);
    ScanAs(8, 3);

    // Byte 7 holds the JPEG switch, and bytes 5 and 10 the sampling. A value of 0x01 is refused
    // and leaves them unchanged.
    EXPECT_TRUE(Set(&Driver::SetJpegEnable, 0x80));
    EXPECT_FALSE(Set(&Driver::SetJpegEnable, 0x01));
    EXPECT_EQ(Bytes(5, 10), HexOf("82 00 80 00 00 82"));

    // 0xC0 is stored as 0x81 and 0x40 as 0x82, in bytes 5 and 10 alike. 0x20 and 0x00 go only into
    // byte 10, with byte 5 still at 0x81.
    for (const auto& [value, bytes] : {std::pair{0xC0, "81 00 80 81 03 81"},
                                       {0x20, "81 00 80 81 03 20"},
                                       {0x00, "81 00 80 80 03 00"},
                                       {0x40, "82 00 80 81 03 82"}}) {
        EXPECT_TRUE(Set(&Driver::SetJpegYuvValue, value));
        EXPECT_EQ(Bytes(5, 10), HexOf(bytes));
    }

    // A batch keeps its sampling, and an umbra rescan the switch of its scan.
    m_record.bBatchActive = 1;
    Set(&Driver::SetJpegYuvValue, 0x80);
    Set(&Driver::SetJpegEnable, 0x80);
    m_record.bRescan = 1;
    m_host.ui.Set("umbra_scanning", 1);
    Set(&Driver::SetJpegEnable, 0);
    EXPECT_EQ(Bytes(5, 10), HexOf("82 00 80 81 03 82"));

    // Hardware cleanup to a bitonal page has no use for either.
    m_record.dwVuroMode = 1;
    m_host.ui.Remove("output_image_color_format");
    Set(&Driver::SetJpegEnable, 0x80);
    Set(&Driver::SetJpegYuvValue, 0x80);
    EXPECT_EQ(Bytes(5, 10), HexOf("00 00 00 80 03 00"));
}

TEST_F(VendorBlockTest, HardwareOrientationNeedsItsResolutionFormatAndNoCleanup) {
    // The check leaves its verdict in the shared record, and each call replaces the one before.
    const auto usable = [&](std::uint32_t dpi, bool checkCleanup) {
        m_driver.CheckHwOrientation(dpi, checkCleanup);
        return m_record.bHwOrientation != 0;
    };
    // Each mask lists resolutions by bit: 0x08 admits 200 dpi for gray and 0x100 admits 600 dpi
    // for color. A resolution without a bit, such as 201, is refused.
    m_record.dwAutoOrientDpiBitonal = 0x1FF;
    m_record.dwAutoOrientDpiGray = 0x08;
    m_record.dwAutoOrientDpiColor = 0x100;
    ScanAs(8, 1);
    EXPECT_FALSE(usable(200, false));
    m_driver.Allow({27});
    EXPECT_TRUE(usable(200, false));
    EXPECT_FALSE(usable(600, false) || usable(201, false));
    // One-bit images are refused even though their mask has all nine bits set.
    ScanAs(1, 1);
    EXPECT_FALSE(usable(200, false));

    ScanAs(8, 3);
    m_record.dwLegacyAutoOrient = 1;
    EXPECT_FALSE(usable(600, true));
    m_record.dwLegacyAutoOrient = 2;
    // Each of these settings needs the image in the host, and one is enough to rule out hardware
    // orientation, but only if the caller asks for the cleanup check. Each is reset to 0 so that
    // the next is tested alone.
    for (const char* key :
         {"REX.Blank.Page.Deletion.Enable", "REX.Blank.Page.Detect.Only", "REX.Fill.Holes.Enable",
          "ZyvScsi.Multibit.Image.Required", "ZyvScsi.Color.Bitonal.Switching"}) {
        m_host.ui.Set(key, 1);
        EXPECT_FALSE(usable(600, true)) << key;
        EXPECT_TRUE(usable(600, false)) << key;
        m_host.ui.Set(key, 0);
        EXPECT_TRUE(usable(600, true)) << key;
    }
}

TEST_F(VendorBlockTest, WindowSettersLeaveTheBlockAlone) {
    // Only the low byte of 0x111 is kept. These values go straight into the window data, unlike
    // SetBrightnessStep and SetContrastStep, which write the block.
    Set(&Driver::SetWindowBrightness, 0x111);
    Set(&Driver::SetWindowContrast, 0x22);
    Set(&Driver::SetWindowGammaByte, 0x33);
    EXPECT_EQ(sim::Hex(m_driver.GetBrightnessContrast()), "1122");
    EXPECT_EQ(m_driver.m_windowData.bytes[95], 0x33);
    EXPECT_THAT(m_driver.m_vendorBlock.bytes, testing::Each(0));
}

}  // namespace
}  // namespace zyv
