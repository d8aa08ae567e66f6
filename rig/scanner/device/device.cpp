// The command table, and the commands that move no paper.
#include "scanner/device/device.h"

#include <utility>

#include "scanner/device/wire.h"

namespace rig::sim {
namespace {

using enum bus::Direction;

constexpr Field kShortLength{4};
constexpr Field kDiagnosticLength{3, 2};
constexpr Field kVendorLength{7, 2};
constexpr Field kNoLength{0, 0};
constexpr int kUntyped = -1;
constexpr std::uint8_t kFirstLongOpcode = 0x20;

namespace inquiry {
constexpr Flag kVitalData{1, 0x01};
constexpr Field kPage{2};
constexpr std::size_t kSize = 46;
constexpr Field kDeviceType{0};
constexpr Field kAdditionalLength{4};
constexpr Field kVendor{8, 8};
constexpr Field kProduct{16, 16};
constexpr Field kRevision{32, 4};
constexpr Flag kExtendedConfiguration{45, 0x20};
constexpr int kScanner = 6;
}  // namespace inquiry

namespace mode {
constexpr Flag kPageFormat{1, 0x10};
constexpr Field kPage{4};
constexpr Field kPageLength{5};
constexpr std::size_t kHeadersSize = 6;
constexpr Flag kFeederReset{7, 0x80};
constexpr Flag kStop{7, 0x20};

constexpr std::uint8_t kFeederControl = 0x27;
constexpr std::uint8_t kOverscan = 0x37;
constexpr std::uint8_t kDropout = 0x39;
constexpr std::uint8_t kBuffering = 0x3A;
constexpr std::uint8_t kCropAndDeskew = 0x3C;
constexpr std::size_t kFeederControlLength = 3;
constexpr std::size_t kFujitsuPageLength = 6;
}  // namespace mode

namespace hardware {
constexpr std::size_t kSize = 10;
constexpr Flag kCoverOpen{3, 0x20};
constexpr Flag kJam{3, 0x40};
constexpr Flag kNoPaper{3, 0x80};
constexpr Field kErrorCode{7};
constexpr char kMultifeed = 'U';
}  // namespace hardware

namespace gamma_block {
constexpr std::size_t kSize = 778;
constexpr Field kInputEntries{4, 2};
constexpr Field kOutputEntries{6, 2};
}  // namespace gamma_block

constexpr std::size_t kDiagnosticSize = 16;

std::string Padded(std::string text, std::size_t size) {
    text.resize(size, ' ');
    return text;
}

Bytes StandardInquiry(const Model& model) {
    using namespace inquiry;
    Bytes data(kSize);
    Put(data, kDeviceType, kScanner);
    Put(data, kAdditionalLength, kSize - kAdditionalLength.offset - 1);
    PutText(data, kVendor, Padded(model.vendor, kVendor.size));
    PutText(data, kProduct, Padded(model.product, kProduct.size));
    PutText(data, kRevision, "0100");
    Put(data, kExtendedConfiguration, model.fujitsuCommands && model.extendedCommands);
    return data;
}

ByteView VitalData(const Model& model, InquiryPage page) {
    if (page == InquiryPage::Imaging) return model.pageD0;
    if (page == InquiryPage::Fujitsu && model.fujitsuCommands) return model.pageF0;
    if (page == InquiryPage::Transport && model.extendedCommands) return model.pageF1;
    if (page == InquiryPage::Imprinter && model.extendedCommands) return model.pageD4;
    return {};
}

}  // namespace

Answer Device::Execute(const bus::Command& command) {
    struct Row {
        std::uint8_t opcode;
        int dataType;
        CommandSet set;
        bus::Direction direction;
        Field length;
        Handler handler;
    };
    using enum CommandSet;
    using namespace data_type;
    using transfer_cdb::kLength;
    static constexpr Row kRows[] = {
        {op::kRead, kImage, Both, In, kLength, &Device::ReadImage},
        {op::kRead, kPixelSize, Both, In, kLength, &Device::ReadPixelSize},
        {op::kRead, kBoardReply, Both, In, kLength, &Device::ReadBoardReply},
        {op::kRead, kScanResult, Extended, In, kLength, &Device::ReadScanResult},
        {op::kRead, kFirmware, Extended, In, kLength, &Device::ReadFirmware},
        {op::kRead, kStatus, Extended, In, kLength, &Device::ReadStatus},
        {op::kRead, kRecord, Extended, In, kLength, &Device::ReadControlRecord},
        {op::kRead, kIccProfile, Extended, In, kLength, &Device::ReadIccProfile},
        {op::kSend, kBoardPacket, Both, Out, kLength, &Device::SendBoardPacket},
        {op::kSend, kGamma, Fujitsu, Out, kLength, &Device::SendGamma},
        {op::kSend, kEndorserFormat, Fujitsu, Out, kLength, &Device::SendEndorserFormat},
        {op::kSend, kRecord, Extended, Out, kLength, &Device::SendRecord},
        {op::kSend, kImprinter, Extended, Out, kLength, &Device::SendImprinterPage},
        {op::kSend, kImprinterText, Extended, Out, kLength, &Device::SendImprinterText},
        {op::kInquiry, kUntyped, Both, In, kShortLength, &Device::Inquiry},
        {op::kModeSelect, kUntyped, Both, Out, kShortLength, &Device::ModeSelect},
        {op::kSetWindow, kUntyped, Both, Out, kLength, &Device::SetWindow},
        {op::kObjectPosition, kUntyped, Both, None, kNoLength, &Device::ObjectPosition},
        {op::kScan, kUntyped, Both, Out, kShortLength, &Device::Scan},
        {op::kSendDiagnostic, kUntyped, Both, Out, kDiagnosticLength, &Device::SendDiagnostic},
        {op::kReceiveDiagnostic, kUntyped, Both, In, kDiagnosticLength, &Device::ReceiveDiagnostic},
        {op::kEndorser, kUntyped, Fujitsu, Out, kVendorLength, &Device::SetEndorser},
        {op::kHardwareStatus, kUntyped, Fujitsu, In, kVendorLength, &Device::HardwareStatus},
        {op::kService, kUntyped, Extended, None, kNoLength, &Device::Service},
    };

    m_sideJustEnded = false;
    const ByteView cdb = command.cdb;
    if (cdb.empty() || cdb.size() != (cdb[0] < kFirstLongOpcode ? 6 : 10)) {
        return Refuse(sense::kInvalidCommand, "command block of the wrong length");
    }
    const auto* row = std::ranges::find_if(kRows, [&](const Row& candidate) {
        return candidate.opcode == cdb[0] && Speaks(candidate.set) &&
               (candidate.dataType == kUntyped || candidate.dataType == cdb[transfer_cdb::kDataType.offset]);
    });
    if (row == std::end(kRows)) return Refuse(sense::kInvalidCommand, "unknown command or data type");
    if (!command.data.empty() && command.direction != row->direction) {
        return Refuse(sense::kInvalidCdbField, "data in the wrong direction");
    }

    // Two commands are known to come with more room than they ask to be filled.
    const std::size_t length = Get(cdb, row->length);
    const bool mayHaveRoom = cdb[0] == op::kReceiveDiagnostic || cdb[0] == op::kHardwareStatus;
    if (mayHaveRoom ? length > command.data.size() : length != command.data.size()) {
        return Refuse(sense::kInvalidCdbField, "length differs from the buffer's");
    }
    Answer answer = (this->*row->handler)(command);
    answer.data = answer.data.first(std::min(answer.data.size(), length));
    return answer;
}

bool Device::Speaks(CommandSet set) const {
    if (set == CommandSet::Both) return true;
    return set == CommandSet::Fujitsu ? m_model.fujitsuCommands : m_model.extendedCommands;
}

Answer Device::Accept(bool wellFormed, const char* what) {
    return wellFormed ? Answer{} : Refuse(sense::kInvalidParameter, what);
}

Answer Device::EndShort(ByteView data, const bus::Command& command, Sense code) {
    code.incorrectLength = true;
    code.residue = static_cast<std::uint32_t>(command.data.size() - data.size());
    return {data, code};
}

Answer Device::Give(Bytes data) {
    m_reply = std::move(data);
    return {m_reply};
}

Answer Device::Inquiry(const bus::Command& command) {
    const auto page = static_cast<InquiryPage>(Get(command.cdb, inquiry::kPage));
    if (Get(command.cdb, inquiry::kVitalData)) {
        const ByteView data = VitalData(m_model, page);
        return data.empty() ? Refuse(sense::kInvalidCdbField, "unknown inquiry page") : Answer{data};
    }
    if (page != InquiryPage{}) return Refuse(sense::kInvalidCdbField, "page code in a standard inquiry");
    // Only a new driver asks who we are, and it may be one that does not use the board.
    m_boardInverts = false;
    return Give(StandardInquiry(m_model));
}

Answer Device::ModeSelect(const bus::Command& command) {
    using namespace mode;
    const ByteView data = command.data;
    if (!Get(command.cdb, kPageFormat)) return Refuse(sense::kInvalidCdbField, "no page format bit");
    if (data.size() < kHeadersSize || data.size() != kHeadersSize + Get(data, kPageLength)) {
        return Accept(false, "bad mode page length");
    }
    const std::uint32_t page = Get(data, kPage);
    const std::size_t length = Get(data, kPageLength);
    const bool feederControl =
        page == kFeederControl && length == kFeederControlLength && m_model.extendedCommands;
    const bool fujitsuPage =
        page == kOverscan || page == kDropout || page == kBuffering || page == kCropAndDeskew;
    if (!feederControl && !(fujitsuPage && length == kFujitsuPageLength))
        return Accept(false, "unknown mode page");

    if ((feederControl || page == kBuffering) && Get(data, kFeederReset)) {
        m_stopAsked = false;
        ClearCondition();
    }
    if (feederControl && Get(data, kStop)) m_stopAsked = true;
    return {};
}

Answer Device::SendDiagnostic(const bus::Command& command) {
    const std::string request = TextOf(command.data);
    m_diagnostic = request == "GET,FW_ID,START "   ? "FW 1.00  "
                   : request == "GET,IB_ID,START " ? "IB 2.00  "
                                                   : "";
    return Accept(!m_diagnostic.empty(), "unknown diagnostic");
}

Answer Device::ReceiveDiagnostic(const bus::Command&) {
    if (m_diagnostic.empty()) return OutOfTurn("no diagnostic was asked for");
    Bytes data(kDiagnosticSize);
    PutText(data, {0, kDiagnosticSize}, std::exchange(m_diagnostic, {}));
    return Give(std::move(data));
}

Answer Device::HardwareStatus(const bus::Command&) {
    using namespace hardware;
    const Sense condition = m_condition.value_or(Sense{});
    Bytes data(kSize);
    Put(data, kCoverOpen, condition.SameCode(sense::kCoverOpen));
    Put(data, kJam, condition.SameCode(sense::kJam));
    Put(data, kNoPaper, m_feeder.Sheets() == 0);
    if (condition.SameCode(sense::kMultifeed)) Put(data, kErrorCode, kMultifeed);
    return Give(std::move(data));
}

Answer Device::SetEndorser(const bus::Command& command) {
    return Accept(m_endorser.SetControl(command.data), "bad endorser parameters");
}

Answer Device::SendEndorserFormat(const bus::Command& command) {
    return Accept(m_endorser.SetFormat(command.data), "bad endorser packet");
}

Answer Device::SendGamma(const bus::Command& command) {
    const ByteView data = command.data;
    return Accept(data.size() == gamma_block::kSize &&
                      Get(data, gamma_block::kInputEntries) == Get(data, gamma_block::kOutputEntries),
                  "bad gamma block");
}

Answer Device::Service(const bus::Command&) { return {}; }

}  // namespace rig::sim
