// The simulated scanner must refuse what a real one would, or the drivers' tests prove little.
#include "scanner/scanner.h"

#include <gmock/gmock.h>

#include <thread>

#include "rig/image_decoder.h"
#include "scanner/bus.h"

namespace rig::sim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

Bytes FromHex(std::string_view text) {
    Bytes bytes;
    for (std::size_t at = 0; at < text.size(); at += text[at] == ' ' ? 1 : 2) {
        if (text[at] != ' ') bytes.push_back(std::stoi(std::string(text.substr(at, 2)), nullptr, 16));
    }
    return bytes;
}

// 64 by 48 pixels at 100 dpi.
std::string Descriptor(const std::string& id, const std::string& composition) {
    return id + "00 0064 0064 00000000 00000000 00000300 00000240 008000" + composition +
           std::string(2 * 37, '0');
}

class ScannerTest : public testing::Test {
protected:
    explicit ScannerTest(std::string_view model = "FUJITSU fi-5650C") : m_scanner(model) {}

    Exchange Run(std::string_view cdb, Bytes& data, bus::Direction direction) {
        const Bytes block = FromHex(cdb);
        EXPECT_TRUE(bus::Execute(Transport::Usb, {0, 0}, {block, data, direction}));
        return m_scanner.Log().back();
    }

    Exchange Out(std::string_view cdb, std::string_view hex) {
        Bytes data = FromHex(hex);
        return Run(cdb, data, bus::Direction::Out);
    }

    Exchange In(std::string_view cdb, std::size_t length) {
        m_data.assign(length, 0);
        const Exchange exchange = Run(cdb, m_data, bus::Direction::In);
        m_data.resize(exchange.inLength);
        return exchange;
    }

    void Start(const std::string& composition = "0208") {
        Out("24 00 00 00 00 00 00 00 88 00",
            "000000000000 0040" + Descriptor("00", composition) + Descriptor("80", composition));
        Out("1B 00 00 00 02 00", "00 80");
    }

    Exchange ReadSide(Side side) {
        return In(side == Side::Front ? "28 00 00 00 00 00 01 00 00 00" : "28 00 00 00 00 80 01 00 00 00",
                  65536);
    }

    std::optional<Identity> ReadGray(Side side) {
        ReadSide(side);
        return Identify({64, 48, ColorMode::Gray, 64, m_data});
    }

    Scanner m_scanner;
    Bytes m_data;
};

TEST_F(ScannerTest, RefusesAndListsWhatIsMalformedOrOutOfTurn) {
    m_scanner.Load(1);
    const std::pair<Exchange, Sense> cases[] = {
        {Out("F7 00 00 00 00 00 00 00 00 00", ""), {5, 0x20, 0}},  // unknown
        {In("28 00 A4 00 00 01 00 00 1F 00", 31), {5, 0x20, 0}},   // of the other command set
        {In("12 00 00 00 2E 00 00", 46), {5, 0x20, 0}},            // a block too long
        {In("12 00 00 00 2E 00", 40), {5, 0x24, 0}},               // a buffer too short
        {Out("12 00 00 00 01 00", "00"), {5, 0x24, 0}},            // the wrong direction
        {Out("15 10 00 00 0C 00", "00000000 3806 000000000000"), {5, 0x26, 0}},
        {Out("2A 00 80 00 00 00 00 00 06 00", "07 A0 0B 01 7F 00"), {5, 0x26, 0}},
        {Out("24 00 00 00 00 00 00 00 48 00", "000000000000 0040" + Descriptor("00", "0201")), {5, 0x26, 0}},
        {Out("1B 00 00 00 01 00", "00"), {5, 0x2C, 2}},  // no window
        {ReadSide(Side::Front), {5, 0x2C, 0}},           // no scan
        {(Start(), ReadSide(Side::Back)), {5, 0x2C, 0}},
    };
    for (const auto& [exchange, expected] : cases) EXPECT_EQ(exchange.sense, expected) << TraceLine(exchange);
    EXPECT_THAT(m_scanner.Violations(), SizeIs(std::size(cases)));
}

TEST_F(ScannerTest, SendsColorAsPlanesAndEndsASideWithItsResidue) {
    m_scanner.Load(1);
    Start("0508");
    EXPECT_EQ(ReadSide(Side::Front).sense, (Sense{0, 0, 0, true, true, 65536 - 64 * 48 * 3}));
    const std::size_t inRedPatch = 15 * 64 * 3 + 12;
    EXPECT_LT(m_data[inRedPatch], 50);
    EXPECT_GT(m_data[inRedPatch + 2 * 64], 200);

    ReadSide(Side::Back);
    EXPECT_EQ(ReadSide(Side::Front).sense, sense::kNoPaper);
    EXPECT_THAT(m_scanner.Violations(), IsEmpty());
}

TEST_F(ScannerTest, FeedsTheInterruptedSheetAgainAfterAUnitAttention) {
    m_scanner.Load(3);
    m_scanner.Fail(FromNth(4, ImageRead()), sense::kUnitAttention);
    Start();
    EXPECT_EQ(ReadGray(Side::Front), (Identity{{1, Side::Front}}));
    EXPECT_EQ(ReadGray(Side::Back), (Identity{{1, Side::Back}}));
    EXPECT_EQ(ReadGray(Side::Front), (Identity{{2, Side::Front}}));
    EXPECT_EQ(ReadSide(Side::Back).sense, sense::kUnitAttention);
    EXPECT_EQ(ReadSide(Side::Front).sense, sense::kSequenceError);
    Start();
    EXPECT_EQ(ReadGray(Side::Front), (Identity{{2, Side::Front}}));
}

TEST_F(ScannerTest, BoardInvertsRescansAndReportsWhatTheEndorserPrinted) {
    m_scanner.Load(2);
    Out("C1 00 00 00 00 00 00 00 04 00", "80 00 0029");
    Out("2A 00 90 00 00 00 00 00 18 00", "80 02 000000000000000000000000000000 06 4E 25 30 35 75 64");
    Start();
    ReadSide(Side::Front);
    const Bytes plain = m_data;
    In("28 00 70 00 00 00 00 00 62 00", 98);
    EXPECT_EQ(Hex(ByteView(m_data).subspan(33, 11)), "2B0000004E253035756400");

    Out("2A 00 80 00 00 00 00 00 06 00", "06 A0 0B 07 FE FF");
    EXPECT_THAT(In("28 00 70 00 00 00 00 00 04 00", 4).in, ElementsAre(0x03, 0xA1, 0, 0));
    ReadSide(Side::Front);
    for (std::uint8_t& level : m_data) level = ~level;
    EXPECT_EQ(m_data, plain);
    EXPECT_EQ(m_scanner.SidesDelivered(), 1);
    EXPECT_THAT(m_scanner.Imprints(), ElementsAre(Imprint{1, "N00041", 41}));
    EXPECT_THAT(m_scanner.Violations(), IsEmpty());
}

TEST_F(ScannerTest, HoldsAReadUntilItIsReleased) {
    m_scanner.Load(1);
    Start();
    m_scanner.Hold(ImageRead());
    std::thread reader([&] { ReadSide(Side::Front); });
    EXPECT_TRUE(m_scanner.WaitUntilHeld());
    EXPECT_EQ(m_scanner.SidesDelivered(), 0);
    m_scanner.Release();
    EXPECT_TRUE(m_scanner.WaitForSides(1));
    reader.join();
}

class ExtendedScannerTest : public ScannerTest {
protected:
    ExtendedScannerTest() : ScannerTest("Kodak i5200V") {}

    void SetWindow(const std::string& id, const std::string& composition, std::uint8_t byte108 = 0) {
        Bytes data = FromHex("000000000000 0088" + Descriptor(id, composition));
        data.resize(144);
        std::ranges::copy(std::string_view("ZYVW"), data.begin() + 8 + 40);
        data[8 + 108] = byte108;
        Run("24 00 00 00 00 00 00 00 90 00", data, bus::Direction::Out);
    }

    void TearDown() override { EXPECT_THAT(m_scanner.Violations(), IsEmpty()); }
};

TEST_F(ExtendedScannerTest, ReportsEachSideAndFindsItAgainByItsNumber) {
    EXPECT_EQ(In("28 00 AE 00 00 04 00 00 04 00", 4).in[0], 0);
    m_scanner.Load(3);
    EXPECT_EQ(In("28 00 AE 00 00 04 00 00 04 00", 4).in[0], 8);
    Out("2A 00 EC 00 01 00 00 00 4C 00",
        "01 80 00000000 82 0000 03 0000 0001 00000000 00000007" + std::string(2 * 54, '0'));
    Out("2A 00 ED 00 01 01 00 00 06 00", "01 01 02 00 4E 00");
    SetWindow("00", "0208");
    Out("1B 00 00 00 01 00", "00");
    Out("2A 00 AE 00 00 06 00 00 02 00", "00 01");
    ReadSide(Side::Front);
    ReadSide(Side::Front);

    const ByteView result = (In("28 00 01 00 00 00 00 00 AA 00", 170), m_data);
    EXPECT_EQ(Hex(result.first(9)), "5A59564900A4000002");
    EXPECT_EQ(Hex(result.subspan(21, 10)), "00400030004000300064");
    EXPECT_EQ(Hex(result.subspan(55, 4)), "00000008");
    EXPECT_EQ(Hex(result.subspan(97, 5)), "4E30303800");

    Out("2A 00 AE 00 00 03 00 00 02 00", "02 01");
    EXPECT_EQ(ReadGray(Side::Front), (Identity{{1, Side::Front}}));
    In("28 00 00 00 90 00 01 00 00 00", 65536);
    In("28 00 00 00 8F 00 01 00 00 00", 65536);
    EXPECT_EQ(Identify({48, 64, ColorMode::Gray, 48, m_data}), (Identity{{3, Side::Front}, 1}));
    EXPECT_EQ(m_scanner.SidesDelivered(), 3);
}

TEST_F(ExtendedScannerTest, FeedsOnThroughAWaitAndAMultifeedAndTogglesAfterAPatch) {
    m_scanner.Load(3);
    m_scanner.RaiseAt(1, sense::kOperatorWait);
    m_scanner.RaiseAt(2, sense::kMultifeed);
    m_scanner.SetResult({1, Side::Front}, {.patchCode = 4});
    SetWindow("01", "0001");
    SetWindow("00", "0208", 0x81);
    Out("1B 00 00 00 02 00", "00 01");

    EXPECT_EQ(ReadSide(Side::Front).sense, (Sense{3, 0xD0, 0x10}));
    EXPECT_EQ(ReadSide(Side::Front).inLength, 64u * 48);
    EXPECT_EQ(ReadSide(Side::Front).sense, (Sense{3, 0xD0, 4}));
    EXPECT_EQ(In("28 00 A4 00 00 01 00 00 1F 00", 31).sense, (Sense{3, 0xD0, 4}));
    EXPECT_EQ(ReadSide(Side::Front).inLength, 8u * 48);

    Out("15 10 00 00 09 00", "00000000 2703 00 60 00");
    EXPECT_EQ(ReadSide(Side::Front).sense, (Sense{0x0B, 0xD0, 1}));
    EXPECT_EQ(m_scanner.SheetsLeft(), 1);
}

TEST(SimulatedPage, TellsSheetSideAndTurnsInEveryFormat) {
    for (const ColorMode mode : {ColorMode::Bitonal, ColorMode::Gray, ColorMode::Color}) {
        for (const int size : {32, 53, 850}) {
            for (int turns = 0; turns < 4; ++turns) {
                const SideId id{9990 + size, turns % 2 ? Side::Back : Side::Front};
                EXPECT_EQ(Identify(ExpectedPicture(id, {size, size + 8, mode, 100, false, turns})),
                          (Identity{id, turns}));
            }
        }
    }
}

TEST(SimulatedPage, JpegHasTheComponentsOfItsModeAndDecodesToThePage) {
    for (const auto& [mode, components] : {std::pair{ColorMode::Gray, 1}, {ColorMode::Color, 3}}) {
        const SideId id{7, Side::Back};
        const Bytes file = ExpectedJpeg(id, {203, 260, mode, 100, true});
        EXPECT_EQ(Hex(ByteView(file).first(11)), "FFD8FFE000104A46494600");

        int width = 0, length = 0, found = 0;
        stbi_uc* pixels = stbi_load_from_memory(file.data(), file.size(), &width, &length, &found, 0);
        ASSERT_NE(pixels, nullptr);
        const Picture decoded{width, length, mode, std::size_t(width * found),
                              Bytes(pixels, pixels + width * length * found)};
        stbi_image_free(pixels);
        EXPECT_EQ(found, components);
        EXPECT_EQ(Identify(decoded), Identity{id});
    }
}

}  // namespace
}  // namespace rig::sim
