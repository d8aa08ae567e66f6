/*
 * Composes the text about a scanner's firmware and driver from the host's bag, and keeps the
 * scanner's name and make beside it. Load reads all the values first and builds the text only when
 * none of those reads failed, so a half-read scanner never shows as a half-filled text. The
 * printer kind must be set before Load, because it decides whether the endorser line is added.
 */
#include "ui/models/about_info.h"

#include "platform/host/resources.h"
#include "platform/host/setting_keys.h"
#include "ui/models/setting_rows.h"

namespace zyv {
namespace {

// A text of the string table, with its wording for a build that has no resources.
struct Label {
    std::uint32_t id;
    const char* english;

    // The lookup is made at each call, so the constants below hold only a number and a literal.
    std::string Text() const { return ResourceText(id, english); }
};

constexpr Label kScannerFirmware{40039, "Scanner firmware version:"};
constexpr Label kMqzaFirmware{40040, "MQZA firmware version:"};
constexpr Label kZefFirmware{51084, "ZEF firmware version:"};
constexpr Label kDriverVersion{40041, "Scanner driver version:"};
constexpr Label kEndorser16{40043, "16-bit Endorser"};
constexpr Label kEndorser24{40044, "24-bit Endorser"};
constexpr Label kEndorser32{40050, "32-bit Endorser"};
constexpr Label kNoEndorser{40045, "Endorser not installed."};

constexpr char kIndentedLine[] = "\n     ";

// Tells the endorser's counter size from its digits: 65535, the largest 16-bit number, has five.
// From eight digits up the minimum decides, so 0 to 8 gives the 24-bit text and 1 to 10 the 32-bit
// one. Other maximums, such as 6, give an empty string.
std::string EndorserLine(std::int32_t minDigits, std::int32_t maxDigits) {
    if (maxDigits == 0) return kNoEndorser.Text();
    if (maxDigits == 5) return kEndorser16.Text();
    if (maxDigits >= 8) return (minDigits == 0 ? kEndorser24 : kEndorser32).Text();
    return {};
}

std::string Block(const Label& heading, const std::string& lines) {
    return " " + heading.Text() + kIndentedLine + lines + "\n\n\n";
}

}  // namespace

int ZyvScsiAboutInfo::Load(host::Bag bag) {
    m_strAboutText.clear();
    std::string scanner, board, driver;
    SettingReader reader(bag);
    const bool zefInstalled = reader.Number(key::kZefInstalled) != 0;
    // A bag that fails at the first read leaves the name of an earlier load in place.
    if (!reader.Failed()) m_strScannerName.clear();
    reader.ReadText(key::kScannerName, m_strScannerName);
    reader.ReadText(key::kScannerFirmwareVersionStr, scanner);
    const std::int32_t minDigits = reader.Number(key::kEaPageIndexMinDigits);
    const std::int32_t maxDigits = reader.Number(key::kEaPageIndexMaxDigits);
    reader.ReadText(key::kMqzaFirmwareVersionStr, board);
    reader.ReadText(key::kSourceQmdVersionStr, driver);
    if (reader.Failed()) return reader.Status();

    // Keeps what stands before the first space, so "1.05 abc" becomes "1.05". Without a space find
    // answers npos and substr keeps the whole string.
    scanner = scanner.substr(0, scanner.find(' '));
    if (m_nPrinterKind == printer_kind::kFujitsu)
        scanner += kIndentedLine + EndorserLine(minDigits, maxDigits);
    m_strAboutText = Block(kScannerFirmware, scanner) +
                     Block(zefInstalled ? kZefFirmware : kMqzaFirmware, board) +
                     Block(kDriverVersion, driver);
    // Read after the text is composed, so a failure here is answered while the text stays filled.
    reader.ReadMake(m_strMake);
    return reader.Status();
}

}  // namespace zyv
