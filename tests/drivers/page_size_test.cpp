/*
 * Checks how the scan area follows from the paper flag, orientation, format, product and host
 * settings, and when a window can serve a rescan. Compute calls the calculation directly and gets
 * its result in units of 1200 to the inch; the tests that send command 53 read the published size
 * back in pixels. Settings and record values stay in force until the end of a test, so its later
 * lines build on the earlier ones and their order matters.
 */
#include "drivers/bare_driver.h"

namespace zyv {
namespace {

using Area = std::pair<std::uint32_t, std::uint32_t>;

class PageSizeTest : public BareDriverFixture {
protected:
    // A fed, bitonal page at 300 dpi, where a pixel is 4 units.
    PageSizeTest() {
        m_record.dwScanDPI = 0x20;
        m_record.dwScanBitsPerSample = m_record.dwScanSamplesPerPixel = 1;
        m_record.wScanPaperSource = 2;
    }

    Area Compute(std::uint32_t paperSize = 0x10, std::uint16_t orientation = 1) {
        // Marks the outputs as untouched: an unknown paper has to return false and leave both
        // values alone. No whole number of pixels gives 7, since a pixel is 4 units.
        Area area{7, 7};
        const bool known = m_driver.ComputePageSize(paperSize, orientation, area.first, area.second);
        EXPECT_EQ(known, area != Area(7, 7));
        return area;
    }
    static Area Pixels(std::uint32_t width, std::uint32_t length) { return {width * 4, length * 4}; }
    // Rounding up is on unless this is called, so the tests that expect exact truncated sizes call
    // it first.
    void Truncate() { m_host.ui.Set("ZyvScsi.Page.Dimension.Round.Up", 0); }
};

TEST_F(PageSizeTest, EachPaperFlagHasItsSize) {
    Truncate();
    m_host.ui.Set("ZyvScsi.Paper.Too.Long.Padding", 0);
    // With rounding and padding off these are the bare sizes. Where several flags are set one of
    // them decides: 0x98 is 0x80, 0x10 and 0x08 together and gives the size of 0x10. Adding
    // 0x2000000 to 0x400000 selects a size of its own, and 0x4 has none.
    const std::pair<std::uint32_t, Area> sizes[] = {{0x10, Pixels(2480, 3507)},
                                                    {0x08, Pixels(3507, 4960)},
                                                    {0x20, Pixels(1748, 2480)},
                                                    {0x800000, Pixels(1240, 1748)},
                                                    {0x40, Pixels(3295, 5090)},
                                                    {0x1000, Pixels(2952, 4169)},
                                                    {0x2000, Pixels(2078, 2952)},
                                                    {0x80, Pixels(2539, 3295)},
                                                    {0x8000, Pixels(2539, 4192)},
                                                    {0x400000, Pixels(3600, 5100)},
                                                    {0x2400000, Pixels(1650, 1500)},
                                                    {0x98, Pixels(2480, 3507)},
                                                    {0x4, Area(7, 7)}};
    for (const auto& [flags, area] : sizes) EXPECT_EQ(Compute(flags), area) << std::hex << flags;

    m_record.bJisPaperSizes = 1;
    EXPECT_EQ(Compute(0x1000), Pixels(3035, 4299));
    EXPECT_EQ(Compute(0x2000), Pixels(2149, 3035));
    m_record.wScanPaperSource = 1;
    EXPECT_EQ(Compute(0x400000), Pixels(3600, 4200));
}

TEST_F(PageSizeTest, RoundingAndAlignmentFollowTheFormat) {
    // In pixels this is 2496 by 3808. The width goes from 2480 to the next multiple of 32, and the
    // length is 3507 plus 300 for one inch of padding, rounded up.
    EXPECT_EQ(Compute(), Area(9984, 15232));
    m_record.dwScanBitsPerSample = 8;
    EXPECT_EQ(Compute(0x80), Pixels(2552, 3600));
    EXPECT_EQ(Compute(0x8000), Pixels(2552, 4500));

    Truncate();
    // Truncated, the same page keeps its 2480 pixels, and its length is exactly 3507 + 300 = 3807.
    EXPECT_EQ(Compute(), Area(9920, 15228));
    EXPECT_EQ(Compute(0x20), Pixels(1748, 2780));
    m_record.dwScanSamplesPerPixel = 3;
    // Three samples bring both sides down to a multiple of 8: 1748 becomes 1744 and 2780 becomes
    // 2776.
    EXPECT_EQ(Compute(0x20), Pixels(1744, 2776));
}

TEST_F(PageSizeTest, OnlySomeFedPagesArePadded) {
    // The padding goes on after the sides are swapped: 2480 is now the length and becomes 2780,
    // while 3507 becomes the width and is aligned to 3520.
    EXPECT_EQ(Compute(0x10, 2), Pixels(3520, 2780));
    m_driver.m_strProduct = "E-fi-5650C";
    EXPECT_EQ(Compute(), Pixels(2496, 3808));
    m_driver.m_strProduct = "fi-5650C";
    // The product name decides by its beginning: without "E-" the inch of padding is gone, 3508
    // instead of 3808.
    EXPECT_EQ(Compute(), Pixels(2496, 3508));

    m_driver.m_strProduct = "M4097D";
    m_record.wScanPaperSource = 1;
    EXPECT_EQ(Compute(), Pixels(2496, 3508));
    m_record.wScanPaperSource = 8;
    m_host.ui.Set("Zyvscsi.DocSetup.VeryLongDoc.Enable", 1);
    EXPECT_EQ(Compute(), Pixels(2496, 3508));
}

TEST_F(PageSizeTest, LongPaperReplacesTheLength) {
    m_host.ui.Set("long_paper_enable", 1);
    // 39600 units are 33 inches, with no padding added. The second setting raises this to 40
    // inches, and a current length of 100 gives 100 * 1200 = 120000.
    EXPECT_EQ(Compute().second, 39600u);
    m_host.ui.Set("Zyvscsi.Document.Max.Length.Capable", 1);
    EXPECT_EQ(Compute().second, 48000u);
    m_host.ui.Set("Zyvscsi.Document.Current.Length", 100);
    EXPECT_EQ(Compute().second, 120000u);
}

TEST_F(PageSizeTest, APageThatIsCroppedLaterIsScannedAtFullWidth) {
    m_record.bUmbraScanning = 1;
    EXPECT_EQ(Compute(), Pixels(3616, 3808));
    // A rescan goes back to the paper's own width, except in dwVuroMode 2, which keeps the full
    // one.
    m_record.bRescan = 1;
    EXPECT_EQ(Compute(), Pixels(2496, 3808));
    m_record.dwVuroMode = 2;
    EXPECT_EQ(Compute(), Pixels(3616, 3808));
    m_record.dwVuroMode = 1;
    m_host.ui.Set("QC_stop_mode", 4);
    // With the sides swapped it is the length that grows: 3600 + 300 = 3900 instead of 2780.
    EXPECT_EQ(Compute(0x10, 2), Pixels(3520, 3900));
}

TEST_F(PageSizeTest, PreparingPublishesThePixelSizeAndRefusesWhatCannotBeScanned) {
    m_record.dwScanPaperSize = 0x4;
    EXPECT_EQ(Command(53), -67);
    m_record.dwScanPaperSize = 0x10;
    m_record.dwScanDPI = 0x100;  // no resolution
    EXPECT_EQ(Command(53), -67);
    EXPECT_EQ(Field(24), 3400u);

    m_record.dwScanDPI = 0x20;
    EXPECT_EQ(Command(53), 0);
    EXPECT_EQ(Area(Field(24), Field(25)), Area(2496, 3808));
    EXPECT_EQ(Field(34), 0x20u);

    m_record.bScanDuplex = m_record.wScanPaperSource = 1;
    EXPECT_EQ(Command(53), -233);
    EXPECT_EQ(Field(1), 0u);

    m_record.dwScanPaperSize = 0x400000;
    m_driver.maxWidth = 17.0f;
    EXPECT_EQ(Command(53), -98);
    // 17 inches at 300 dpi are 5100 pixels, aligned to 5120. The width is published even though
    // the command is refused.
    EXPECT_EQ(Field(24), 5120u);
}

TEST_F(PageSizeTest, AWindowServesARescanOnlyInAFittingColourMode) {
    const struct {
        std::uint8_t windowBits;
        std::uint32_t modeBits, scanned, asked, multibit, vuroMode, rescan, stopMode;
        // Neighbouring rows differ in little, to show what decides. The first and third differ
        // only in multibit, which dwVuroMode 2 needs here. In the last three a 1-bit window serves
        // an 8-bit mode only if rescan is set and the stop mode is 4.
        bool matches;
    } cases[] = {
        {8, 8, 3, 3, 1, 2, 0, 1, true},  {8, 8, 3, 2, 1, 2, 0, 1, false}, {8, 8, 3, 3, 0, 2, 0, 1, false},
        {8, 8, 3, 2, 0, 1, 0, 1, true},  {8, 8, 2, 2, 0, 1, 0, 1, true},  {8, 8, 2, 1, 0, 1, 0, 1, false},
        {8, 8, 1, 1, 0, 1, 0, 1, true},  {8, 8, 1, 3, 0, 1, 1, 4, false}, {1, 1, 3, 1, 0, 2, 0, 1, true},
        {8, 1, 3, 3, 0, 1, 0, 1, true},  {8, 1, 3, 2, 0, 1, 0, 1, false}, {1, 8, 3, 3, 0, 1, 0, 4, false},
        {1, 8, 3, 3, 0, 1, 1, 1, false}, {1, 8, 3, 3, 0, 1, 1, 4, true},
    };
    for (const auto& row : cases) {
        WindowData window;
        window.bytes[34] = row.windowBits;
        m_record.dwModeBitsPerSample = row.modeBits;
        m_record.dwOutputColorFormat = row.scanned;
        m_record.bMultibitForBitonal2 = row.multibit;
        m_record.dwVuroMode = row.vuroMode;
        m_record.bRescan = row.rescan;
        m_host.ui.Set("output_image_color_format", row.asked);
        m_host.ui.Set("QC_stop_mode", row.stopMode);
        // The pointer difference is the row's index, which names the failing case.
        EXPECT_EQ(m_driver.ColourModeMatches(window), row.matches) << &row - cases;
    }
}

}  // namespace
}  // namespace zyv
