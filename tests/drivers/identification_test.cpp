/*
 * Drives a bare driver through numbered commands and checks how it identifies the scanner. The
 * inquiry texts are put straight into the driver's members, then 51 or 56 opens the device and 52
 * closes it. What the open derives is read back from the shared record, its text fields and the
 * host's store. The last test adds a scripted still image service, whose hold on a device lasts
 * until the next close.
 */
#include "drivers/bare_driver.h"
#include "drivers/scripted_still_image.h"
#include "drivers/still_image_handoff.h"

namespace zyv {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class IdentificationTest : public BareDriverFixture {
protected:
    int Open(std::string vendor, std::string product, std::string productId = "") {
        m_driver.m_strVendor = std::move(vendor);
        m_driver.m_strProduct = std::move(product);
        m_driver.m_strProductId = std::move(productId);
        return Command(51);
    }
};

TEST_F(IdentificationTest, TheNameJoinsScannerSourceAndBoard) {
    m_driver.scannerPresent = false;
    EXPECT_EQ(m_driver.GetName(), "Vendor & Product Unknown");

    m_driver.scannerPresent = true;
    m_driver.m_strVendor = "FUJITSU  ";
    // The s suffix keeps both NULs in the string, so trimming has to remove them as well as the
    // blanks that pad the vendor.
    m_driver.m_strProduct = "fi-6800\0\0"s;
    EXPECT_EQ(m_driver.GetName(), "FUJITSU fi-6800 without REX without QZA ");
    m_record.dwBoardOptions = 1;
    EXPECT_EQ(m_driver.GetName(), "FUJITSU fi-6800 without REX with QZA ");
}

TEST_F(IdentificationTest, OpeningDescribesTheScanner) {
    // A product id, where given, supplies the model: "9125DC Scanner" loses its second word and
    // "8080DB" its last letter. Otherwise the product does, without a leading "e-" in either case.
    // Some rewrites reach only the description, as "FI-6800A" does in becoming "fi-6800". Just one
    // trailing blank of the vendor is dropped, so "Kodak" with two keeps one and its description
    // shows two.
    const struct {
        const char *vendor, *product, *productId, *make, *model, *description;
        std::uint32_t family;
    } cases[] = {
        {"Kodak ", "9", "9125DC Scanner  ", "Kodak", "9125DC", "Kodak 9125DC", 1},
        {"Kodak ", "i5600V", "i5600V Scanner  ", "Kodak", "i5600V", "Kodak i5600V", 5},
        {"BBH ", "8", "8080DB          ", "BBH", "8080D", "BBH 8080D", 3},
        {"Canon ", "DR-X10C ZEF", "", "Canon", "DR-X10C ZEF", "Canon DR-X10C ZEF", 2},
        {"B+H ", "9", "9150DC          ", "B+H", "9150D", "B+H 9150D", 0},
        {"FUJITSU ", "e-fi-5650C", "", "FUJITSU", "fi-5650C", "FUJITSU fi-5650C", 0},
        {"FUJITSU ", "E-Fi-5900A", "", "FUJITSU", "Fi-5900A", "FUJITSU Fi-5900C", 0},
        {"FUJITSU ", "FI-6800A", "", "FUJITSU", "FI-6800A", "FUJITSU fi-6800", 0},
        {"Kodak  ", "M4097D", "", "Kodak ", "M4097D", "Kodak  M4097D", 0},
    };
    for (const auto& scanner : cases) {
        SCOPED_TRACE(scanner.description);
        ASSERT_EQ(Open(scanner.vendor, scanner.product, scanner.productId), 0);
        EXPECT_EQ(TextField(19), scanner.make);
        EXPECT_EQ(m_host.Text("Zyvscsi.Scanner.Make"), scanner.make);
        EXPECT_EQ(TextField(20), scanner.model);
        EXPECT_EQ(TextField(26), scanner.description);
        EXPECT_EQ(m_record.dwScannerFamily, scanner.family);
        EXPECT_EQ(m_record.bJisPaperSizes, scanner.family == 2 ? 1u : 0u);
    }
}

TEST_F(IdentificationTest, TextsTooLongForTheRecordAreReportedAndCut) {
    ASSERT_EQ(Open(std::string(80, 'V'), std::string(80, 'P')), 0);
    // The make is cut before the join, hence 79 V's and not 80; with the blank and 47 P's that
    // makes 127 characters.
    EXPECT_EQ(m_record.szDevDescrip, std::string(79, 'V') + ' ' + std::string(47, 'P'));
    EXPECT_THAT(TakeAssertions(), ElementsAre("sizeof(m_lpQMDSpec->szMakeDesc) > strVendorId.size()",
                                              "sizeof(m_lpQMDSpec->szModelDesc) > strProductId.size()",
                                              "sizeof(m_lpQMDSpec->szDevDescrip) > szDevDescrip.size()"));
}

TEST_F(IdentificationTest, OnlyAGoodOpenMarksTheDeviceOpen) {
    struct Descriptor : SourceQMD {
        using SourceQMD::SourceQMD;
        int GetDriverFamily() override { return 3; }
    } descriptor(&m_record);
    // The record holds a plain pointer, so the descriptor has to outlive the commands below.
    m_record.lpModelDescriptor = &descriptor;

    // A failure while reading capabilities becomes the answer of the open, and the opened mark
    // stays clear.
    m_driver.capabilitiesResult = -42;
    EXPECT_EQ(Command(51), -42);
    EXPECT_EQ(m_record.bDeviceOpened, 0u);

    m_driver.capabilitiesResult = 0;
    EXPECT_EQ(Command(56), 0);
    EXPECT_EQ(m_record.bDeviceOpened, 1u);
    EXPECT_TRUE(m_driver.m_featureCodes.Contains(0x12F00000));

    EXPECT_EQ(Command(52), 0);
    EXPECT_EQ(m_record.bDeviceOpened, 0u);
}

TEST_F(IdentificationTest, TheGenericSourceSelectsByItsConfigurationString) {
    CopyText(m_record.szDriverName, "Unknown Source");
    ASSERT_EQ(SetTextField(23, "FUJITSU fi-5650C"), 0);
    EXPECT_EQ(Command(51), -203);
    EXPECT_EQ(m_record.bDeviceOpened, 0u);
}

TEST_F(IdentificationTest, TheScannerIsTakenFromTheStillImageServiceUntilClose) {
    ScriptedStillImage service;
    // Only the last entry fits, ignoring case and as a prefix of the product. The fourth has 17
    // characters and would match only if the comparison ran past the 16 product bytes into the
    // revision.
    service.devices = {{L"camera", false, "FUJITSU", "fi-5650C"},
                       {L"other make", true, "Canon", "fi-5650C"},
                       {L"other model", true, "FUJITSU", "fi-5750C"},
                       {L"into the revision", true, "FUJITSU", "fi-5650Cdj      0"},
                       {L"ours", true, "Fujitsu", "FI-5650C"}};
    const std::string_view text = "FUJITSU fi-5650Cdj      0100xxxxxxxxxx";
    // A vector of exactly these bytes has no closing NUL, so the search must keep to the span's
    // length.
    const std::vector<std::uint8_t> unterminated(text.begin(), text.end());
    const auto find = [&] { return FindStiDevice(unterminated, ConstBytes(unterminated).subspan(8)); };

    service.available = false;
    EXPECT_FALSE(find());
    service.available = true;
    EXPECT_TRUE(find());
    EXPECT_TRUE(find());
    EXPECT_EQ(Command(52), 0);
    EXPECT_EQ(Command(52), 0);
    // The second find reuses the device already held, and the second close finds nothing to
    // release, so each call appears once.
    EXPECT_THAT(service.calls, ElementsAre(L"lock ours 100", L"disable ours", L"enable ours", L"end"));
}

}  // namespace
}  // namespace zyv
