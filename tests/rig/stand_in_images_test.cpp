#include "platform/host/host_api.h"
#include "support/host_fixture.h"

namespace zyv {
namespace {

using rig::host::Pixels;

// Opens a stored image for pixel operations, and gives everything back at the end.
class Opened {
public:
    explicit Opened(const Pixels& pixels) : m_image(rig::host::MakeImage(pixels)) {
        EXPECT_EQ(PXLStorageGetImage(m_image, &m_image, &m_work, 16, 1), 0);
        m_info = DerefImageHandle(m_work, nullptr);
    }
    // The work image and the stored image are separate resources, and the fixture counts both as
    // leaks if either is left.
    ~Opened() {
        PXLImageClose(m_work);
        DSKF_Release(m_image);
    }

    int Clip(host::ClipWords box) { return PXLImageClip(m_info, m_info, &box, &m_output); }
    int Rotate(std::uint32_t code) {
        PXLImageConvert(m_work, 16384);
        return PXLImageRotate(m_work, m_work, code, &m_output);
    }
    // The caller states the size of the result, since a turn or a clip changes it: a 3 by 2 image
    // turned by code 2 is read back as 2 by 3.
    Pixels Stored(std::uint32_t width, std::uint32_t height) {
        EXPECT_EQ(PXLStoragePutImage(m_image, m_work), 0);
        DSKF_SetProperty(m_image, 10, width, nullptr);
        DSKF_SetProperty(m_image, 11, height, nullptr);
        return rig::host::ImagePixels(m_image);
    }

private:
    std::uint32_t m_image;
    std::uint32_t m_work = 0;
    std::uint32_t m_output = 0;
    host::ImageInfo* m_info = nullptr;
};

using StandInImagesTest = HostFixture;

const Pixels kGray{3, 2, 8, 1, {1, 2, 3, 4, 5, 6}};

TEST_F(StandInImagesTest, RotatesClockwise) {
    struct Case {
        Pixels source;
        std::uint32_t code;
        Pixels turned;
    };
    // Codes 2, 4 and 8 turn by a quarter, a half and three quarters. In colour, whole triples
    // change places, not single bytes. The bitonal rows 110 and 001 become 01, 01 and 10, each
    // padded to a full byte: 0x40, 0x40, 0x80.
    const Case cases[] = {
        {kGray, 2, {2, 3, 8, 1, {4, 1, 5, 2, 6, 3}}},
        {kGray, 4, {3, 2, 8, 1, {6, 5, 4, 3, 2, 1}}},
        {kGray, 8, {2, 3, 8, 1, {3, 6, 2, 5, 1, 4}}},
        {{2, 1, 8, 3, {1, 2, 3, 4, 5, 6}}, 4, {2, 1, 8, 3, {4, 5, 6, 1, 2, 3}}},
        {{3, 2, 1, 1, {0xC0, 0x20}}, 2, {2, 3, 1, 1, {0x40, 0x40, 0x80}}},
    };
    for (const Case& c : cases) {
        Opened image(c.source);
        ASSERT_EQ(image.Rotate(c.code), 0);
        EXPECT_EQ(image.Stored(c.turned.width, c.turned.height), c.turned);
    }
}

TEST_F(StandInImagesTest, ClipsTopFirstAndOnlyInsideTheImage) {
    Opened gray(kGray);
    // The words are top, left, width and height. The first box ends at column 4 of 3. In the
    // second, top plus height wraps round to 1 in 32 bits, which must not pass for a box inside
    // the image.
    EXPECT_LT(gray.Clip({0, 2, 2, 1}), 0);
    EXPECT_LT(gray.Clip({0xFFFFFFFF, 0, 1, 2}), 0);
    ASSERT_EQ(gray.Clip({0, 1, 2, 2}), 0);
    EXPECT_EQ(gray.Stored(2, 2), (Pixels{2, 2, 8, 1, {2, 3, 5, 6}}));

    // The clip starts in the middle of a byte, so the bits must shift: from bit 4 of 0000 1010
    // 0101 1111, nine bits are 1010 0101 1, stored as 0xA5 and 0x80.
    Opened bitonal({16, 1, 1, 1, {0x0A, 0x5F}});
    ASSERT_EQ(bitonal.Clip({0, 4, 9, 1}), 0);
    EXPECT_EQ(bitonal.Stored(9, 1), (Pixels{9, 1, 1, 1, {0xA5, 0x80}}));
}

TEST_F(StandInImagesTest, AJpegPageIsKeptAsWrittenAndCopiedDecoded) {
    // One flat block of 8 by 8 grey pixels: all quantisers 1, and one code in each Huffman table.
    std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xDB, 0, 67, 0};
    jpeg.insert(jpeg.end(), 64, 1);
    jpeg.insert(jpeg.end(), {0xFF, 0xC0, 0, 11, 8, 0, 8, 0, 8, 1, 1, 0x11, 0});
    // Table 0x00 is for DC and 0x10 for AC. The count 1 and the 16 zeros after it give a single
    // code, the bit 0, for the symbol 0.
    for (const std::uint8_t table : {0x00, 0x10}) {
        jpeg.insert(jpeg.end(), {0xFF, 0xC4, 0, 20, table, 1});
        jpeg.insert(jpeg.end(), 16, 0);
    }
    // The scan byte 0x3F holds two 0 bits, for no DC difference and the end of the block, then
    // padding ones. All coefficients are zero, so each pixel decodes to the middle level, 128.
    jpeg.insert(jpeg.end(), {0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 63, 0, 0x3F, 0xFF, 0xD9});
    const auto size = static_cast<std::uint32_t>(jpeg.size());

    std::uint32_t image = 0, copy = 0, settings = 0, context = 0, block = 0;
    ASSERT_EQ(PXLStorageCreateDescrip(0, 14, &image, 1), 0);
    for (const auto& [property, value] : {std::pair(143, 0x2000), {26, 8}, {25, 1}, {15, 300}}) {
        DSKF_SetProperty(image, property, value, nullptr);
    }
    EXPECT_LT(DSKF_WriteData(image, jpeg.data(), size, &context, 0), 0) << "out of turn";
    ASSERT_EQ(DSKF_CommitFormat(image), 0);
    ASSERT_EQ(DSKF_BeginWrite(image, &context, &block, 0, 8), 0);
    ASSERT_EQ(DSKF_WriteData(image, jpeg.data(), size, &context, 0), 0);
    // A last call without data ends the write; only then are the stored bytes and their size
    // compared.
    ASSERT_EQ(DSKF_WriteData(image, nullptr, 0, &context, 1), 0);
    EXPECT_EQ(rig::host::ImageData(image), jpeg);
    EXPECT_EQ(DSKF_GetProperty(image, 133, nullptr), size);

    ASSERT_EQ(PXLSettingsOpen(&settings), 0);
    ASSERT_EQ(PXLStorageCreateDescrip(0, 14, &copy, 1), 0);
    ASSERT_EQ(PXLImageCopy(image, copy, settings), 0);
    EXPECT_FALSE(rig::host::IsJpeg(copy));
    EXPECT_EQ(rig::host::ImageProperty(copy, rig::host::property::kHorizontalDpi), 300u);
    EXPECT_EQ(rig::host::ImagePixels(copy), (Pixels{8, 8, 8, 1, std::vector<std::uint8_t>(64, 128)}));

    PXLSettingsClose(settings);
    DSKF_Release(image);
    DSKF_Release(copy);
}

}  // namespace
}  // namespace zyv
