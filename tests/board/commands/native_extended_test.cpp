// Every key of the native settings command finds its own place on a scanner of the extended command set.
#include "board/commands/native_fixture.h"

namespace zyv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One setting, and the only byte of a block that it changes.
struct Landing {
    const char* name;
    std::uint32_t value;
    // Zero-based offset in the vendor block or in the multifeed page, depending on the test.
    std::size_t at;
    // The whole expected byte, including bits that are there without the setting.
    std::uint8_t byte;
};

// Gives the tests direct access to the driver's vendor block, on a model with all the listed
// options, so that no key is dropped for want of a feature.
class NativeOnExtended : public NativeFixture {
protected:
    // The cast is unchecked, so the model passed to Build must be one that gets an ExtendedDriver.
    NativeOnExtended() : m_driver(static_cast<ExtendedDriver&>(Build(WithEveryOption()))) {}

    // Static because it supplies an argument to Build within the initializer list and needs no
    // state of the fixture.
    static sim::Model WithEveryOption() {
        using namespace sim::feature;
        sim::Model model = sim::ModelNamed("Kodak 9");
        for (const sim::Feature option : {kStapleDetection, kVerifyCount, kMoireRemoval, kBleedThrough,
                                          kMultifeedSensitivity, kFeederPage, kSleepMode, kLeftOffsets})
            model = model.With(option);
        model.pageF1[35] = 240;  // the longest sleep time-out
        return model;
    }

    // Refers to the driver that Build returned and does not own it.
    ExtendedDriver& m_driver;
};

// Many options share a byte as separate bits, for example 0x40 and 0x80 in byte 28, so each one is
// set alone. Some values are converted on the way: a JPEG quality of 80 lands as 6.
TEST_F(NativeOnExtended, ImageOptionsLandInTheVendorBlock) {
    const Landing cases[] = {
        {"ScannerColorDropout.Front.BaseColor", 32, 3, 0x20},
        {"ScannerColorDropout.Back.BaseColor", 64, 4, 0x40},
        {"JPEG.Quality.Custom.Value", 80, 6, 6},
        {"Zyvscsi.Camera.Gamma.Value", 22, 18, 22},
        {"Zyvscsi.DocSetup.RaggedEdgeIgnore.Size", 10, 19, 10},
        {"Zyvscsi.Page.Count.Value", 77, 24, 77},
        {"Zyvscsi.Moire.Removal.Enable", 1, 28, 0x40},
        {"Zyvscsi.Reduce.Bleedthrough.Enable", 1, 28, 0x80},
        {"Zyvscsi.Scanner.Speed.Selection", 2, 29, 0x02},
        {"Zyvscsi.Camera.SRGB.Enable", 1, 29, 0x10},
        {"Zyvscsi.Camera.Gamma.Enable", 1, 29, 0x80},
        {"Zyvscsi.Verify.Count.Enable", 1, 30, 0x01},
        {"Zyvscsi.Staple.Detection.Enable", 1, 30, 0x02},
        {"Zyvscsi.DocSetup.RaggedEdgeIgnore.Enable", 1, 30, 0x08},
        {"Zyvscsi.DocSetup.NegativeInputImage.Enable", 1, 30, 0x60},
        {"Zyvscsi.Error.Recovery.Enable", 1, 31, 0x01},
        {"Zyvscsi.DocSetup.HighSkewScanMode.Enable", 1, 31, 0x08},
        {"Zyvscsi.DocSetup.VeryLongDoc.Enable", 1, 31, 0x10},
        {"Zyvscsi.Camera.ICC.Enable", 1, 32, 0x01},
        {"Zyvscsi.Dark.Background.Crop.Value", 0x83, 32, 0x06},
        {"auto_crop", 1, 2, 0x86},
    };
    const auto expectLanding = [&](const Landing& c) {
        // Settings pile up in the block, so it is emptied before each one.
        m_driver.m_vendorBlock = {};
        VendorBlock expected;
        expected.bytes.at(c.at) = c.byte;
        // Nothing may be sent; these settings only change the block in memory.
        EXPECT_THAT(SetAll({Number(c.name, c.value)}), IsEmpty());
        // Comparing the whole block also catches a setting that writes to a second place.
        EXPECT_EQ(m_driver.m_vendorBlock.bytes, expected.bytes) << c.name;
    };
    for (const Landing& c : cases) expectLanding(c);

    // Relies on auto_crop being the last row of the table, so that its setting is still in force
    // here.
    EXPECT_TRUE(m_native->IsAutoCropEnabled());
    m_native->InitPacket();
    EXPECT_FALSE(m_native->IsAutoCropEnabled());
    // Removes anything logged so far, before expectLanding again requires that nothing is sent.
    TheScanner().ClearLog();

    // These two act on other makes only.
    m_record.dwScannerFamily = 5;
    // Lands on the same bit as Zyvscsi.Error.Recovery.Enable in the table, as does the ultrasonic
    // key below. The fields of m_record decide whether these two take effect.
    expectLanding({"Zyvscsi.Recover.OOP.At.Scanner.Enable", 1, 31, 0x01});
    m_record.dwScannerFamily = 2;
    m_record.bRapidaPresent = 1;
    CopyText(m_record.szMakeDesc, "Canon");
    expectLanding({"Zyvscsi.Multifeed.Ultrasonic.Enable", 1, 31, 0x01});
}

TEST_F(NativeOnExtended, JpegModeLandsInTheVendorBlock) {
    m_host.ui.Set("output_image_color_format", 1);
    m_record.dwVuroMode = 2;
    // A reference, so it shows the block as it stands after each SetAll. The block is not emptied
    // in between.
    const auto& bytes = m_driver.m_vendorBlock.bytes;
    SetAll({Number("JPEG.Enable", 0x80)});
    EXPECT_THAT((std::array{bytes[5], bytes[7], bytes[10]}), ElementsAre(0x82, 0x80, 0x82));
    SetAll({Number("JPEG.YUV.Custom.Value", 0x80)});
    // A custom YUV value moves bytes 5 and 10 from 0x82 to 0x81, while byte 7 keeps what
    // JPEG.Enable wrote.
    EXPECT_THAT((std::array{bytes[5], bytes[7], bytes[10]}), ElementsAre(0x81, 0x80, 0x81));
}

// The page goes out as one command for the whole group. Each round therefore sets every member,
// with all but one at zero, and compares the full page.
TEST_F(NativeOnExtended, MultifeedSettingsLandInTheirPage) {
    const Landing cases[] = {
        {"Zyvscsi.Multifeed.Length.Enable", 1, 0, 0x01},
        {"Zyvscsi.Multifeed.Action", 1, 0, 0x02},
        {"ZyvSCSI.Multifeed.Resolve.Action", 16, 0, 0x08},
        {"Zyvscsi.Multifeed.Sensor.Sensitivity", 2, 0, 0x80},
        {"Zyvscsi.Multifeed.Length", 1, 2, 0x41},
        {"Zyvscsi.Multifeed.Left.Sensor.Enable", 1, 5, 0x01},
        {"Zyvscsi.Multifeed.Left.Zone.Enable", 1, 5, 0x02},
        {"Zyvscsi.Multifeed.Left.Sensor.MinSize.Enable", 1, 5, 0x04},
        {"Zyvscsi.Multifeed.Leftzone.Top", 9, 7, 9},
        {"Zyvscsi.Multifeed.Leftzone.Bottom", 9, 9, 9},
        {"Zyvscsi.Multifeed.Left.Sensor.MinSize", 9, 11, 9},
        {"Zyvscsi.Multifeed.Center.Sensor.Enable", 1, 12, 0x01},
        {"Zyvscsi.Multifeed.Center.Zone.Enable", 1, 12, 0x02},
        {"Zyvscsi.Multifeed.Center.Sensor.MinSize.Enable", 1, 12, 0x04},
        {"Zyvscsi.Multifeed.Centerzone.Top", 9, 14, 9},
        {"Zyvscsi.Multifeed.Centerzone.Bottom", 9, 16, 9},
        {"Zyvscsi.Multifeed.Center.Sensor.MinSize", 9, 18, 9},
        {"Zyvscsi.Multifeed.Right.Sensor.Enable", 1, 19, 0x01},
        {"Zyvscsi.Multifeed.Right.Zone.Enable", 1, 19, 0x02},
        {"Zyvscsi.Multifeed.Right.Sensor.MinSize.Enable", 1, 19, 0x04},
        {"Zyvscsi.Multifeed.Rightzone.Top", 9, 21, 9},
        {"Zyvscsi.Multifeed.Rightzone.Bottom", 9, 23, 9},
        {"Zyvscsi.Multifeed.Right.Sensor.MinSize", 9, 25, 9},
        {"Zyvscsi.Multifeed.Leftmost.Sensor.Enable", 1, 26, 0x01},
        {"Zyvscsi.Multifeed.Leftmost.Zone.Enable", 1, 26, 0x02},
        {"Zyvscsi.Multifeed.LeftMost.Zone.Top", 9, 28, 9},
        {"Zyvscsi.Multifeed.LeftMost.Zone.Bottom", 9, 30, 9},
        {"Zyvscsi.Multifeed.Rightmost.Sensor.Enable", 1, 33, 0x01},
        {"Zyvscsi.Multifeed.Rightmost.Zone.Enable", 1, 33, 0x02},
        {"Zyvscsi.Multifeed.RightMost.Zone.Top", 9, 35, 9},
        {"Zyvscsi.Multifeed.RightMost.Zone.Bottom", 9, 37, 9},
    };
    Configure({});
    // Configure may have sent commands of its own, which must not count as the result of the first
    // SetAll.
    TheScanner().ClearLog();
    m_host.ui.Set("Zyvscsi.Multifeed.Ultrasonic.Enable", 1);
    for (const Landing& c : cases) {
        Settings group;
        // Compares addresses, not names or values, so exactly one row gets its own value.
        for (const Landing& member : cases) group.push_back(Number(member.name, &member == &c ? c.value : 0));
        group.push_back(Number("Zyvscsi.Multifeed.Sensors", 5));

        // 0x3840 is 14400, which is 12 inches at 1200 units per inch.
        sim::Bytes page{0x00, 0x38, 0x40, 5};  // 11 inches and one of padding, five sensors
        // 40 bytes is the 0x28 in the command's length field.
        page.resize(40);
        // Overwrites the byte, so a row must include the bits already there.
        // Zyvscsi.Multifeed.Length has 0x41 for that reason: its value 1 is added to the 14400 and
        // gives 0x3841.
        page[c.at] = c.byte;
        EXPECT_THAT(SetAll(group), ElementsAre(Wire("2A 00 AE 00 0002 000028 00", sim::Hex(page)))) << c.name;
    }
}

TEST_F(NativeOnExtended, FeederAndSleepRecordsGoOutAndTheirFailureIsReported) {
    // Three settings make two commands: height 500 (01F4) and time-out 30 (1E) share a ten-byte
    // record, while the sleep time-out of 15 (000F) has its own.
    EXPECT_THAT(SetAll({Number("Zyvscsi.ADF.Elevator.Height", 500), Number("Zyvscsi.ADF.Timeout", 30),
                        Number("Zyvscsi.Sleep.Mode.Timeout", 15)}),
                ElementsAre(Wire("2A 00 AE 00 0009 00000A 00", "01F4 1E 00000000000000"),
                            Wire("2A 00 AE 00 0005 000003 00", "03 000F")));

    // The failure has to be planted before the setting is sent. The sense decides the code that
    // comes back: -2 for an invalid parameter, -34 for a unit attention.
    TheScanner().Fail(sim::SendOf(0xAE), sim::sense::kInvalidParameter);
    EXPECT_EQ(Set("Zyvscsi.Sleep.Mode.Timeout", 16), -2);
    TheScanner().Fail(sim::SendOf(0xAE), sim::sense::kUnitAttention);
    EXPECT_EQ(Set("Zyvscsi.Sleep.Mode.Timeout", 17), -34);
}

TEST_F(NativeOnExtended, ImprinterSettingsLandInTheirPages) {
    m_host.ui.Set("EA.page.index.digit.count", 6);
    // Limits the increment, so the 9 in the group goes out as 0007.
    m_host.ui.Set("EA.page.index.max.step.size", 7);
    const Settings group = {
        Number("Zyvscsi.Endorser.Selection", 2),
        {"EA.format.string", BagValue("ABC")},
        Number("EA.format.string.type", 0),
        Number("Zyvscsi.Imprinter.Print.On.Patch.Enable", 1),
        Number("EA.char.size", 2),
        Number("EA.char.rotation", 4),
        Number("EA.char.spacing", 3),
        Number("EA.page.index.enable", 0x8D),
        Number("EA.page.index.digit.count", 6),
        Number("EA.page.index.inc.value", 9),
        Number("EA.page.index.start.value", 123456),
        Number("EA.page.index.reset.value", 11),
        Number("EA.page.index.inc.patch.type", 1),
        Number("EA.page.index.reset.patch.type", 8),
        Number("EA.text.offset.top", 600),
        Number("EA.text.offset.left.print", 1200),
    };
    // Numbers are big-endian: 123456 is 0001E240, 11 is 0000000B, and the offsets 600 and 1200 are
    // 0258 and 04B0. The patch types 1 and 8 are translated to 03 and 01. With the 44 zero bytes
    // the page is 76 bytes long, the 4C in its command.
    const std::string page = "03 90 00 02 04 03 8D 0000 06 0000 0007 00000000 0001E240 0000000B 03 01" +
                             std::string(2 * 44, '0') + "0258 04B0";
    // The text goes out before the page. Its eight bytes are four of header, then ABC and a
    // closing zero.
    EXPECT_THAT(SetAll(group), ElementsAre(Wire("2A 00 ED 00 0301 000008 00", "03 01 04 00 414243 00"),
                                           Wire("2A 00 EC 00 0300 00004C 00", page)));

    std::uint32_t flags = 0;
    std::int32_t step = 0;
    EXPECT_TRUE(m_native->GetEndorserFlags(flags) && m_native->GetPageIndexStep(step));
    // The flags equal the selection, and the step is the limited 7 with its sign reversed.
    EXPECT_EQ(std::pair(flags, step), std::pair(2u, -7));

    m_record.bBatchActive = 1;
    m_record.bStartSeen = 0;
    // With a batch active, neither the enable key nor a complete group may reach the scanner.
    EXPECT_THAT(SetAll({Number("EA.Endorse.enable", 0)}), IsEmpty()) << "during a batch";
    EXPECT_THAT(SetAll(group), IsEmpty()) << "during a batch";

    m_record.bBatchActive = 0;
    m_host.ui.Set("EA.page.index.max.step.size", 1);
    // Set again after the limit has changed, so that the new limit applies. A limit of 1 gives a
    // step of -2, not -1.
    SetAll({Number("EA.page.index.inc.value", 9)});
    EXPECT_TRUE(m_native->GetPageIndexStep(step));
    EXPECT_EQ(step, -2);
}

TEST_F(NativeOnExtended, EnablingSwitchesOffThePrinterPairsThatTheSelectionNames) {
    const struct {
        // The selection is read from the user's settings, while value is passed with the enable
        // key itself.
        std::uint32_t selection, value;
        // First bytes of the expected pages, in sending order. With value 1, selections 1 and 2
        // switch off printer 1, selections 4 and 8 switch off printer 3, and 3 switches off
        // neither.
        sim::Bytes printers;
    } cases[] = {{3, 0, {1, 3}}, {3, 1, {}},  {1, 1, {1}},   {4, 1, {3}},
                 {2, 1, {1}},    {8, 1, {3}}, {0, 4, {1, 3}}};
    for (const auto& c : cases) {
        // Must be in place before the enable key is set, which looks it up.
        m_host.ui.Set("Zyvscsi.Endorser.Selection", c.selection);
        EXPECT_EQ(Set("EA.Endorse.enable", c.value), 0);
        sim::Bytes printers;
        for (const sim::Exchange& sent : TheScanner().Log(sim::SendOf(0xEC))) {
            printers.push_back(sent.out.at(0));
            // Zero means off; a page for a printer that is on has 80 or 90 here.
            EXPECT_EQ(sent.out.at(1), 0);
        }
        EXPECT_EQ(printers, c.printers) << "case " << &c - cases;
        // Keeps the pages of this case out of the next one's list.
        TheScanner().ClearLog();
    }

    // Only without a selection does the side code choose a printer, which the rest of the page then finds on.
    Settings rest;
    // Depends on the last case above, selection 0 with value 4, having just run. Every value is
    // zero, so nothing in this group itself asks for a printer.
    for (const char* name :
         {"Zyvscsi.Imprinter.Print.On.Patch.Enable", "EA.char.size", "EA.char.rotation", "EA.char.spacing",
          "EA.page.index.enable", "EA.page.index.digit.count", "EA.page.index.inc.value",
          "EA.page.index.start.value", "EA.page.index.reset.value", "EA.page.index.inc.patch.type",
          "EA.page.index.reset.patch.type", "EA.text.offset.top", "EA.text.offset.left.print"})
        rest.push_back(Number(name, 0));
    // Only the first two bytes matter: printer 3, and 80 for on.
    EXPECT_THAT(SetAll(rest), ElementsAre(testing::StartsWith(Wire("2A 00 EC 00 0300 00004C 00", "03 80"))));
}

}  // namespace
}  // namespace zyv
