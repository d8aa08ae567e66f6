// One side, from the scanner's blocks to the image in hID.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "drivers/page_road_fixture.h"
#include "drivers/pixel_passes.h"

namespace zyv {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// A linear congruential generator with a fixed seed, so each run and each call yields the same
// bytes and a shorter result is a prefix of a longer one. The top byte is taken because the low
// bits of such a generator repeat quickly. The first state is 1015568748, which gives 60.
ByteList Noise(std::size_t size) {
    ByteList bytes(size);
    std::uint32_t state = 1;
    for (std::uint8_t& byte : bytes) byte = (state = state * 1664525 + 1013904223) >> 24;
    return bytes;
}

ByteList Inverted(ByteList bytes) {
    for (std::uint8_t& byte : bytes) byte ^= 0xFF;
    return bytes;
}

// Yields only the opening bytes of a JFIF file followed by the given ones. That is enough to be
// recognised as JPEG, but not to be decoded.
ByteList Jfif(const ByteList& rest) {
    ByteList bytes{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00};
    for (const std::uint8_t byte : rest) bytes.push_back(byte);
    return bytes;
}

ByteList ColourJpeg(int width, int height) {
    ByteList file;
    // The writer hands over the file in several pieces, so the callback has to append and must not
    // replace what is there.
    const auto append = [](void* to, void* data, int size) {
        std::copy_n(static_cast<std::uint8_t*>(data), size, std::back_inserter(*static_cast<ByteList*>(to)));
    };
    stbi_write_jpg_to_func(append, &file, width, height, 3, Noise(width * height * 3).data(), 90);
    return file;
}

class PageFetch : public PageRoadFixture {
protected:
    int Read(ScriptedSide side) {
        m_driver.Feed({std::move(side)});
        return Fetch();
    }
};

TEST_F(PageFetch, RawFormatFollowsTheAmountOfDataAndLeavesTheAskedOneAlone) {
    // The depth is the one nearest to the bits that arrived per pixel. For 1000 x 1000 pixels the
    // border between 1 and 8 bits lies at 4.5, which is 562500 bytes, and the border between 8 and
    // 24 lies at 16, which is 2000000 bytes. A size exactly on a border takes the deeper format.
    const struct {
        std::size_t size;
        std::uint32_t bits, samples;
    } cases[] = {{125000, 1, 1},  {560000, 1, 1},  {562499, 1, 1}, {562500, 8, 1},
                 {1000000, 8, 1}, {1999999, 8, 1}, {2000000, 8, 3}};
    // No raw side is delivered as 4 bits with 2 samples, so a request overwritten by the result
    // would show in the two checks after the loop.
    Ask(4, 2);
    for (const auto& [size, bits, samples] : cases) {
        SCOPED_TRACE(size);
        ASSERT_EQ(Read({ByteList(size), 1000, 1000}), 0);
        EXPECT_EQ(Property(26), bits);
        EXPECT_EQ(Property(25), samples);
        EXPECT_EQ(Property(133), size);
        EXPECT_EQ(m_record.dwOutBitsPerSample, bits);
        EXPECT_EQ(m_record.dwOutSamplesPerPixel, samples);
    }
    EXPECT_EQ(m_record.dwScanBitsPerSample, 4u);
    EXPECT_EQ(m_record.dwScanSamplesPerPixel, 2u);

    // 65536 x 65536 is not 0 pixels.
    ASSERT_EQ(Read({ByteList(100), 65536, 65536}), 0);
    EXPECT_EQ(Property(26), 1u);
}

TEST_F(PageFetch, EveryByteArrivesWhereverTheLastBlockEnds) {
    // The sizes lie around the 65536 byte block: one byte short, exact, one byte over, and several
    // blocks with and without a remainder. The 7 comes last, so bytes left from the larger sides
    // would show up behind it.
    for (const std::uint32_t size : {65535u, 65536u, 65537u, 131072u, 5 * 65536u, 300001u, 7u}) {
        const ByteList data = Noise(size);
        ASSERT_EQ(Read({data, size, 1}), 0) << size;
        EXPECT_TRUE(PageData() == data) << size;
    }
}

TEST_F(PageFetch, OnlyRawEightBitDataBehindABoardAreComplementedWhateverWasAsked) {
    const ByteList gray = Noise(400 * 400), bitonal = Noise(1600 / 8 * 400), jpeg = Jfif(Noise(70000));
    // These 100 bytes for 10 x 10 pixels count as raw gray, yet begin like a JPEG after the
    // complement. The format must therefore be decided on the bytes as they arrived.
    const ByteList looksLikeJpegOnceInverted = Inverted(Jfif(Noise(89)));
    m_record.dwBoardOptions = 1;
    for (const auto& [bits, samples] : {std::pair{1, 1}, {8, 1}, {8, 3}}) {
        SCOPED_TRACE(bits * samples);
        Ask(bits, samples);
        ASSERT_EQ(Read({gray, 400, 400}), 0);
        EXPECT_TRUE(PageData() == Inverted(gray));
        ASSERT_EQ(Read({bitonal, 1600, 400}), 0);
        EXPECT_TRUE(PageData() == bitonal);
        ASSERT_EQ(Read({jpeg, 400, 400}), 0);
        EXPECT_TRUE(PageData() == jpeg);
        ASSERT_EQ(Read({looksLikeJpegOnceInverted, 10, 10}), 0);
        EXPECT_EQ(Property(143), 0x10u);
        // Six bytes for two pixels are 24 bits each, so this is colour in three planes of two
        // bytes. Each pixel takes its bytes from the last plane to the first, C1 B1 A1 and then C2
        // B2 A2, and all are complemented.
        ASSERT_EQ(Read({{0xA1, 0xA2, 0xB1, 0xB2, 0xC1, 0xC2}, 2, 1}), 0);
        EXPECT_EQ(PageData(), Inverted({0xC1, 0xB1, 0xA1, 0xC2, 0xB2, 0xA2}));
    }
}

TEST_F(PageFetch, OnlyTheWholeColourLinesThatCameAreInterleaved) {
    rig::host::SetPitchAlignment(4);  // 8 bytes for 2 pixels
    // One whole line of 8 bytes and 5 bytes of a second. A plane has 8 / 3 = 2 bytes, so 1 to 6
    // are reordered while 7 and 8 stay. The broken line is left in the order it came.
    const ByteList data{1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15};
    const ByteList expected{5, 3, 1, 6, 4, 2, 7, 8, 11, 12, 13, 14, 15};
    ASSERT_EQ(Read({data, 2, 3}), 0);
    EXPECT_EQ(PageData(), expected);

    // With the board, the complement also covers the padding and the broken line, although neither
    // is reordered.
    m_record.dwBoardOptions = 1;
    Ask(8, 3);
    ASSERT_EQ(Read({data, 2, 3}), 0);
    EXPECT_EQ(PageData(), Inverted(expected));
}

TEST(InterleavePlanes, AnyPitchGivesReversedPixelsAndKeepsTheRestOfTheLine) {
    for (std::size_t pitch = 1; pitch < 160; ++pitch) {
        const ByteList planar = Noise(2 * pitch);
        ByteList expected = planar;
        const std::size_t n = pitch / 3;
        for (const std::size_t line : {std::size_t{0}, pitch}) {
            // Byte i belongs to pixel i / 3 and comes from plane 2 - i % 3. With a pitch of 8,
            // byte 0 is taken from offset 4 and byte 1 from offset 2. Pitches 1 and 2 have empty
            // planes, so nothing moves.
            for (std::size_t i = 0; i < 3 * n; ++i)
                expected[line + i] = planar[line + (2 - i % 3) * n + i / 3];
        }
        for (const bool complement : {false, true}) {
            ByteList lines = planar, lineBuffer(pitch);
            // Two lines are passed but a buffer for one, whose size tells the function where a
            // line ends.
            InterleavePlanes(lines, lineBuffer, complement);
            ASSERT_EQ(lines, complement ? Inverted(expected) : expected) << pitch;
        }
    }
}

TEST(PageBuffer, GrowsGeometricallyAndKeepsItsContentsWhenItCannot) {
    PageBuffer buffer;
    int growths = 0;
    for (std::size_t size = 1024; size <= 1024 * 1024; size += 1024) {
        const std::size_t before = buffer.Contents().size();
        ASSERT_TRUE(buffer.Reserve(size));
        // Marked once, after the first reservation, so the value must survive each later growth
        // and the refused one.
        if (before == 0) buffer.Contents()[0] = 42;
        growths += buffer.Contents().size() != before;
    }
    // Doubling from 1 KiB to 1 MiB passes through 11 sizes, while growing by each request would
    // take 1024 steps.
    EXPECT_LE(growths, 11);
    EXPECT_FALSE(buffer.Reserve(0x100000000));
    EXPECT_EQ(buffer.Contents()[0], 42);
}

TEST_F(PageFetch, JpegSamplesComeFromAWholeFrameHeaderOrElseFromTheRequest) {
    Ask(8, 1);
    // The doubled 0xFF is a fill byte, which JPEG allows before a marker. The marker also lies
    // within the 16 bytes that the JFIF segment claims as its length, so a search jumping from
    // segment to segment would miss it. The last byte, 3, is the component count.
    ASSERT_EQ(Read({Jfif({0xFF, 0xFF, 0xC0, 0, 17, 8, 0, 5, 0, 5, 3}), 5, 5}), 0);
    EXPECT_EQ(Property(25), 3u);
    EXPECT_EQ(Property(26), 8u);
    EXPECT_EQ(Property(143), 0x2000u);
    EXPECT_EQ(Property(144), 8u);

    // The buffer still holds the 3 of the side before, just beyond these data.
    ASSERT_EQ(Read({Jfif({0xFF, 0xFF, 0xC0, 0, 17, 8, 0, 5, 0, 5}), 5, 5}), 0);
    // The header now stops one byte before its component count, so the 1 that was asked for
    // applies.
    EXPECT_EQ(Property(25), 1u);
    Ask(8, 3);
    ASSERT_EQ(Read({Jfif({}), 5, 5}), 0);
    EXPECT_EQ(Property(25), 3u);
}

TEST_F(PageFetch, JpegIsDecodedOnlyWhilePrefetchingForAHostThatNeedsThePixels) {
    const ScriptedSide side{ColourJpeg(16, 8), 16, 8};
    m_record.bFillHoles = 1;
    ASSERT_EQ(Read(side), 0);
    EXPECT_EQ(Property(143), 0x2000u);

    m_record.bPrefetchActive = 1;
    // A value no side would produce: a prefetch must leave the output fields alone and report its
    // format in the read fields.
    m_record.dwOutSamplesPerPixel = 77;
    ASSERT_EQ(Read(side), 0);
    EXPECT_EQ(Property(143), 0x10u);
    EXPECT_EQ(PageData().size(), 16u * 8 * 3);
    EXPECT_EQ(m_record.dwOutSamplesPerPixel, 77u);
    EXPECT_EQ(m_record.dwReadSamplesPerPixel, 3u);

    rig::host::FailCall("PXLImageCopy", -77);
    EXPECT_EQ(Read(side), -77);

    // With this set, the JPEG is kept as it came even during a prefetch.
    m_record.bMultiCore = 1;
    ASSERT_EQ(Read(side), 0);
    EXPECT_EQ(Property(143), 0x2000u);
}

TEST_F(PageFetch, DuplexSidesUseTheirWindowsAndPublishTheirSizes) {
    m_record.bScanDuplex = 1;
    m_host.Set("scan_duplex", 1);
    ASSERT_EQ(Read({Noise(6), 3, 2}), 0);
    EXPECT_EQ(Property(225), 1u);
    EXPECT_EQ(Property(15), 300u);
    EXPECT_EQ(Property(16), 300u);
    m_host.SetCurrentSide(rig::host::Side::Back);
    ASSERT_EQ(Read({Noise(20), 4, 5}), 0);
    EXPECT_EQ(Property(225), 0u);

    // Each side has its own set of words, so reading the back must leave the front's width at 3.
    EXPECT_EQ(m_host.front.Dword("Master.Image.Width"), 3u);
    EXPECT_EQ(m_host.back.Dword("Master.Image.Width"), 4u);
    EXPECT_EQ(m_host.back.Dword("Master.Image.Lenth"), 5u);
    EXPECT_EQ(m_host.back.Dword("Master.Image.CompFormat"), 0x10u);
    EXPECT_EQ(m_host.back.Dword("Master.Image.DataSize"), 20u);

    m_driver.Feed({Numbered(9)});
    // The addend 0x9000 contributes 0x90 as the low byte and the back window 0x80 as the high one,
    // giving 0x8090.
    ASSERT_EQ(Fetch(Side::Back, 0x9000), 0);
    EXPECT_EQ(Property(225), 0u);
    EXPECT_EQ(m_driver.currentResult, 9);
    // Low byte first on the wire: the addend's high byte, then the window.
    EXPECT_THAT(m_driver.qualifiers, ElementsAre(0x0000, 0x8000, 0x8090));
}

TEST_F(PageFetch, BusyScannerIsAskedAgainForAWholeBlock) {
    ASSERT_EQ(Read({.data = {7}, .width = 1, .length = 1, .busyReads = 2}), 0);
    // Each retry asks for the full 65536 bytes again, even though one byte is all that comes.
    EXPECT_THAT(m_driver.requests, ElementsAre(65536, 65536, 65536));
    EXPECT_THAT(m_clock.TakePauses(), ElementsAre(500ms, 500ms));
    EXPECT_THAT(PageData(), ElementsAre(7));
}

TEST_F(PageFetch, ConditionsAtTheEndOfTheData) {
    // A condition without data is the answer itself. A jam fails the side even after 70000 bytes,
    // and so does a width of 0; none of these leaves an image in the record.
    EXPECT_EQ(Read(Failing(ends::kMultifeed)), -306);
    EXPECT_EQ(Read(Failing(0)), -31743);
    EXPECT_EQ(Read({Noise(70000), 700, 100, ends::kJam}), -38);
    EXPECT_EQ(Read({Noise(10), 0, 10}), -32491);
    EXPECT_EQ(m_record.hID, 0u);
    EXPECT_THAT(m_clock.TakePauses(), testing::IsEmpty());

    // A multifeed reported behind data does not fail the side: the page is delivered, after a
    // pause of 30 ms.
    EXPECT_EQ(Read(Numbered(5, ends::kMultifeed)), 0);
    EXPECT_THAT(m_clock.TakePauses(), ElementsAre(30ms));
    ASSERT_EQ(Read({Noise(70000), 256, 256, ends::kHarmless}), 0);
    EXPECT_EQ(Property(133), 65536u);

    m_driver.savesResults = false;
    EXPECT_EQ(Read(Numbered(1)), 1);
    m_driver.sizeKnown = false;
    EXPECT_EQ(Read(Numbered(1)), -49);
    // The multifeed takes precedence over the -49 for an unknown size.
    EXPECT_EQ(Read(Numbered(1, ends::kMultifeed)), -306);
}

TEST_F(PageFetch, FailingStorageCallFailsTheSideAndLeaksNothing) {
    const std::pair<const char*, int> calls[] = {
        {"PXLStorageCreateDescrip", 1}, {"DSKF_SetProperty", 1},  {"DSKF_SetProperty", 6},
        {"DSKF_SetProperty", 9},        {"DSKF_CommitFormat", 1}, {"DSKF_BeginWrite", 1},
        {"DSKF_WriteData", 1},          {"DSKF_WriteData", 2},
    };
    // The counts pick out different calls of the same function, so a failure is tried at several
    // stages of building the image. Whatever was created by then must be released.
    for (const auto& [function, nth] : calls) {
        rig::host::FailCall(function, -77, nth);
        EXPECT_EQ(Read(Numbered(1)), -77) << function << nth;
        EXPECT_EQ(rig::host::LiveImageCount(), 0);
    }
    // Publishing comes after storing: its failure is returned, but the finished image stays in the
    // record.
    rig::host::FailKey("Master.Image.Lenth", -78);
    EXPECT_EQ(Read(Numbered(3)), -78);
    EXPECT_THAT(PageData(), ElementsAre(3));

    // Without its data size the side is not described at all: the store keeps the last side's words.
    rig::host::ClearFailures();
    ASSERT_EQ(Read({Noise(6), 3, 2}), 0);
    rig::host::Fail({.status = -79, .function = "DSKF_GetProperty", .key = "133"});
    EXPECT_EQ(Read({Noise(20), 4, 5}), -79);
    EXPECT_EQ(m_host.front.Dword("Master.Image.Width"), 3u);
    EXPECT_EQ(m_host.front.Dword("Master.Image.DataSize"), 6u);
}

}  // namespace
}  // namespace zyv
