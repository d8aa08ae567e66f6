// The extended command set's windows, byte for byte.
#include <map>

#include "drivers/extended/driver_test_fixture.h"

namespace zyv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
// The bytes of a descriptor that are not 0.
using NonZero = std::map<std::size_t, int>;

// Compares the window data that reaches the simulated scanner, either through a whole batch start
// or by calling the driver's window steps directly. Commands are taken from the scanner's log and
// cut into 136-byte descriptors, one for each window. Most tests then look only at the bytes that
// differ from a plain window, so the layout is spelled out once, in the first test.
class ExtendedWindow : public ExtendedDriverFixture {
protected:
    // The log is cleared first so that only the windows of this start are returned, in the order
    // they were sent.
    std::vector<sim::Exchange> WindowsOfAStart(const BatchSettings& settings) {
        TheScanner().ClearLog();
        EXPECT_EQ(StartBatch(settings), 0);
        EndBatch();
        return TheScanner().Log(sim::Opcode(0x24));
    }
    static sim::Bytes Descriptor(const sim::Exchange& window, sim::Side side = sim::Side::Front) {
        // The front descriptor follows an 8-byte header, and the back one follows the front, at 8
        // + 136 = 144.
        const auto start = window.out.begin() + (side == sim::Side::Front ? 8 : 144);
        return {start, start + 136};
    }
    // The bits in which the descriptors differ.
    static NonZero Changes(sim::ByteView from, sim::ByteView to) {
        NonZero changes;
        for (std::size_t i = 0; i < from.size(); ++i) {
            if (from[i] != to[i]) changes[i] = from[i] ^ to[i];
        }
        return changes;
    }
};

TEST_F(ExtendedWindow, LetterInGrayOnBothSides) {
    OpenScanner<PlainExtended>(Bbh());
    const auto windows = WindowsOfAStart({.duplex = true, .dpi = 300});

    // 2552 pixels wide, and an inch of padding longer than the paper.
    const std::string descriptor =
        "00 012C 012C 00000000 00000000 000027E0 00003840 01 80 01 02 08 0000 00 0000 00 00 000000000000"
        "5A595657 00000000 00000000 02 00 00 00 00000000"                     // 40 to 59
        "00000000 00000000 00000000 00000000 00000000 00000000 00000000"      // to 87
        "00 00 00 C0 00000000 000027E0 00003840 0064 0064 00000000 80000000"  // to 115
        "00000000 00000000 00000000 00000000 00000000";
    ASSERT_EQ(windows.size(), 1U);
    // The length in the command covers the header and both descriptors: 8 + 2 * 136 = 280, or
    // 0x118. With one side it is 144, or 0x90.
    EXPECT_EQ(sim::Hex(windows[0].cdb), "24000000000000011800");
    EXPECT_EQ(sim::Hex(windows[0].out), HexOf("000000000000 0088 00" + descriptor + "80" + descriptor));

    EXPECT_EQ(sim::Hex(WindowsOfAStart({}).at(0).cdb), "24000000000000009000");
}

TEST_F(ExtendedWindow, EachBlockBitHasItsPlace) {
    enum Sides { Both, Front, Back };
    const struct {
        std::size_t byte;
        std::uint8_t bits;
        // Maps a descriptor offset to the bits that must change there. An empty map means that the
        // block bits have no effect on the window.
        NonZero expected;
        Sides sides = Both;
    } cases[] = {
        {2, 0x01, {{60, 0x04}}},
        {2, 0x02, {{60, 0x40}}},
        {2, 0x04, {{60, 0x80}}},
        {2, 0x08, {{61, 0x80}}},
        {2, 0x40, {{61, 0x40}}},
        {2, 0x80, {{60, 0x20}}},
        {3, 0x20, {{54, 0x20}}, Front},
        {4, 0x40, {{54, 0x40}}, Back},
        {5, 0x82, {{32, 0x82}}},
        {6, 7, {{33, 7}}},
        {7, 0x80, {{44, 0x80}}},
        {8, 0x81, {{45, 0x81}}},
        {9, 3, {{46, 3}}},
        {10, 0x82, {{47, 0x82}}},
        {11, 0xFF, {{71, 0xFF}}},
        {12, 0xFF, {{72, 0xFF}}},
        {13, 0xFF, {{73, 0xFF}}},
        {14, 0xFF, {{70, 0xFF}}},
        {15, 0xFF, {{115, 0xFF}}},
        {18, 0xFF, {{95, 0xFF}}},
        {19, 0xFF, {{119, 0xFF}}},
        {20, 0xFF, {{65, 0xFF}}},
        {21, 0xFF, {{66, 0xFF}}},
        {22, 0xFF, {{64, 0xFF}, {67, 0xFF}}},
        {23, 0xFF, {}},
        {24, 0x34, {{118, 0x34}}},
        {25, 0x12, {{117, 0x12}}},
        {26, 0xFF, {{75, 0xFF}}},
        {27, 0x21, {}},
        {27, 0x02, {{61, 1}}, Front},
        {27, 0x04, {{61, 2}}, Front},
        {27, 0x18, {{61, 3}}, Back},
        {27, 0x40, {{61, 8}}},
        {27, 0x80, {{113, 0x40}}},
        {28, 0x01, {{76, 0x40}}},
        {28, 0x02, {{61, 4}}},
        {28, 0x40, {{76, 8}}},
        {28, 0x80, {{76, 4}}},
        {29, 0x0F, {{68, 0x0F}}},
        {29, 0x10, {{92, 8}}},
        {29, 0x80, {{92, 1}}},
        {30, 0x01, {{116, 1}}},
        {30, 0x02, {{116, 2}}},
        {30, 0x04, {{116, 4}}},
        {30, 0x08, {{69, 4}}},
        {30, 0x20, {{69, 1}}, Front},
        {30, 0x40, {{69, 1}}, Back},
        {30, 0x80, {{116, 8}}},
        {31, 0x01, {{116, 0x10}}},
        {31, 0x02, {{116, 0x20}}},
        {31, 0x08, {{68, 0x80}}},
        {31, 0x10, {{69, 8}}},
        {31, 0x20, {{69, 0x10}}},
        {31, 0x40, {{62, 0x80}}},
        {31, 0x80, {{62, 0x40}}},
        {32, 0x01, {{90, 0x20}}},
        {32, 0x0E, {{62, 7}}},
    };
    PlainExtended& driver = OpenScanner<PlainExtended>(Bbh());
    Configure({.duplex = true});
    AllowViolations();  // a bit alone need not make sense to the scanner
    // Every call builds a fresh window in the order the driver needs: defaults, descriptor, then
    // the vendor area taken from the block. The log's last entry is the window just sent.
    const auto send = [&] {
        WindowData window;
        EXPECT_TRUE(driver.InitWindowData(window));
        EXPECT_EQ(driver.BuildWindowDescriptor(window), 0);
        EXPECT_EQ(driver.FillVendorWindowArea(window), 0);
        driver.SetWindow(window, true);
        return TheScanner().Log().back();
    };
    // The reference is taken while the block is still empty, and the block is emptied again for
    // each row, so every difference comes from that row's bits.
    const sim::Exchange plain = send();
    const auto changes = [&](const sim::Exchange& sent, sim::Side side) {
        return Changes(Descriptor(plain, side), Descriptor(sent, side));
    };

    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "byte " << row.byte << " bits " << int{row.bits});
        driver.m_vendorBlock = {};
        driver.m_vendorBlock.bytes[row.byte] = row.bits;
        const sim::Exchange sent = send();
        EXPECT_EQ(changes(sent, sim::Side::Front), row.sides != Back ? row.expected : NonZero{});
        EXPECT_EQ(changes(sent, sim::Side::Back), row.sides != Front ? row.expected : NonZero{});
    }

    // The host's own page detection switches crop and deskew off.
    driver.m_vendorBlock = {};
    // By the table above, 0xCE would give 0xE0 in byte 60 and 0xC0 in byte 61. None of these bits
    // may appear once the host detects the page itself.
    driver.m_vendorBlock.bytes[2] = 0xCE;
    m_host.ui.Set("Zyvscsi.SREX.Page.Detection.Enable", 1);
    m_host.ui.Set("Zyvscsi.OverScan.Enable", 1);
    m_record.wScanPaperSource = 0x0C;
    EXPECT_EQ(changes(send(), sim::Side::Back), (NonZero{{60, 0x09}, {69, 0x02}}));
}

TEST_F(ExtendedWindow, TogglePatchSendsABitonalWindowFirst) {
    OpenScanner(Bbh());
    // Taken before the toggle settings are made, so it serves as the base for both expected
    // windows.
    const sim::Bytes plain = Descriptor(WindowsOfAStart({.duplex = true, .dpi = 300}).at(0));
    m_host.ui.Set("Zyvscsi.Toggle.Patch.Enable", 1);
    m_host.ui.Set("Zyvscsi.Toggle.Patch.Bitonal.Start", 1);
    m_host.ui.Set("Zyvscsi.Toggle.Patch.Bitonal.Gamma", 255);
    m_host.ui.Set("global_threshold", 0x31);
    m_host.ui.Set("auto_deskew", 1);
    m_host.ui.Set("auto_crop", 1);

    const auto windows = WindowsOfAStart({.duplex = true, .dpi = 300});
    ASSERT_EQ(windows.size(), 2U);
    for (const sim::Side side : {sim::Side::Front, sim::Side::Back}) {
        sim::Bytes first = plain, second = plain;
        first[0] = side == sim::Side::Front ? 0x00 : 0x80;
        first[108] = 0xE1, first[109] = 0x40;
        // The bitonal window has the id of its side plus 1, a resolution of 200 dpi and one bit
        // per pixel. The threshold of 0x31 goes to byte 22, and the gamma of 255 is limited to
        // 100. Crop and deskew show in bytes 60 and 61 of this window only.
        const NonZero bitonal = {{0, first[0] + 1}, {2, 0},     {3, 200}, {4, 0},  {5, 200},
                                 {22, 0x31},        {24, 128},  {25, 0},  {26, 1}, {52, 1},
                                 {60, 0xE0},        {61, 0x80}, {64, 100}};
        for (const auto& [at, value] : bitonal) second[at] = static_cast<std::uint8_t>(value);
        // The names follow the window ids, not the order of sending: the window with the higher id
        // goes out first.
        EXPECT_EQ(Descriptor(windows[0], side), second);
        EXPECT_EQ(Descriptor(windows[1], side), first);
    }
    // The scan command must list all four windows, two for each side, or the extra ones would be
    // defined but not scanned.
    EXPECT_THAT(TakeCommands(sim::Opcode(0x1B)), ElementsAre(Wire("1B0000000400", "00018081")));
}

TEST_F(ExtendedWindow, ColorDetectionUsesTheSecondWindowToo) {
    OpenScanner(Kodak());
    m_host.ui.Set("Zyvscsi.Dual.Window.ACD.Enable", 1);
    m_host.ui.Set("ZyvScsi.Color.Bitonal.Switching", 1);
    const auto windows = WindowsOfAStart({.mode = sim::ColorMode::Color});
    // A single side is scanned here, so the two windows come from color detection alone. The
    // window sent last carries the detection bits in bytes 82 and 108.
    ASSERT_EQ(windows.size(), 2U);
    EXPECT_EQ(Descriptor(windows[0])[64], 0);  // the middle gamma
    EXPECT_EQ(Descriptor(windows[1])[82], 0x01);
    EXPECT_EQ(Descriptor(windows[1])[108], 0x40);
    EXPECT_THAT(TakeRecords(7), ElementsAre(Wire("2A00AE00 0007 000004 00", "00000000")));
}

TEST_F(ExtendedWindow, ARescanBeforeAnyStartSendsNothing) {
    PlainExtended& driver = OpenScanner<PlainExtended>(Bbh());
    Configure({});
    m_record.bRescan = 1;
    WindowData window;
    // Filling succeeds although no start has left a window to repeat. The id of the back is in
    // place at byte 144, but the width is still 0, and SetWindow then refuses the data with an
    // assertion before any command goes out.
    EXPECT_EQ(driver.FillVendorWindowArea(window), 0);
    EXPECT_EQ(window.bytes[144], 0x80);
    EXPECT_EQ(window.Get(descriptor::kWidth), 0U);

    EXPECT_FALSE(driver.SetWindow(window, true));
    EXPECT_THAT(TakeAssertions(), ElementsAre("WindowData.WinDataSize"));
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(ExtendedWindow, SubsampledColorIsScannedInWholeJpegBlocks) {
    PlainExtended& driver = OpenScanner<PlainExtended>(Bbh());
    Configure({.mode = sim::ColorMode::Color});
    const auto size = [&](std::uint32_t paperSize) {
        // The odd start value of 7 reveals whether the outputs were written at all.
        std::uint32_t width = 7, length = 7;
        driver.ComputePageSize(paperSize, 1, width, length);
        return std::pair(width, length);
    };
    const auto largest = size(0x400000);
    // 0x82 is the subsampling that SetJpegYuvValue stores for 0x40. It widens the page to 10272
    // units, about 8.56 inches, so that the last JPEG block is whole. The largest paper size keeps
    // its width, as it was measured before the byte was set.
    driver.m_vendorBlock.bytes[5] = 0x82;
    EXPECT_EQ(size(m_record.dwScanPaperSize), std::pair(10272U, 14400U));
    EXPECT_EQ(size(0x400000).first, largest.first);

    // Without a resolution no size can be worked out, and both outputs keep their old values.
    m_record.dwScanDPI = 0;
    EXPECT_EQ(size(m_record.dwScanPaperSize), std::pair(7U, 7U));
}

TEST_F(ExtendedWindow, ATaggedResultGivesTheSizeWithoutACommand) {
    PlainExtended& driver = OpenScanner<PlainExtended>(Bbh());
    ASSERT_EQ(StartBatch({.dpi = 300}), 0);
    ASSERT_EQ(NextSide(), 0);
    ASSERT_TRUE(driver.ReadScanResult());
    // Discards the commands of the start and of reading the record, so the final check sees only
    // what the two getters cause.
    TakeCommands();

    std::uint32_t width = 0, length = 0;
    std::uint16_t resolution = 0;
    EXPECT_TRUE(driver.GetPhysicalSize(width, length));
    EXPECT_TRUE(driver.PrepareImageRead(resolution));
    // Width, length and resolution all come from the record already read.
    EXPECT_EQ(std::tuple(width, length, resolution), std::tuple(96, 64, 300));
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

}  // namespace
}  // namespace zyv
