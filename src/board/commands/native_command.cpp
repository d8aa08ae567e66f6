// CMD_SetNativeX: its reset, and the settings that shape the image.
#include "board/commands/native_command.h"

#include "drivers/fujitsu/page_f0.h"

namespace zyv {

CMD_SetNativeX::CMD_SetNativeX(BoardOwner& owner) : CMD_BpZyvan(owner) { InitPacket(); }

void CMD_SetNativeX::InitPacket() {
    m_bAutoCrop = m_bAutoDeskew = false;
    ApplyAutoCrop(BagValue(0u), false);
    m_dropout.Restart();

    std::uint32_t counterBits = 0;
    if (!ReadVendorPageF0(counterBits, true)) return;
    m_endorserCommand.Restart();
    m_eaPacket.Restart();
}

bool CMD_SetNativeX::ReadVendorPageF0(std::uint32_t& counterBits, bool refresh) {
    if (IsListed(feature::kInquiryPageF0))
        return m_pExtended && m_pExtended->ProbeImprinter(counterBits, refresh);
    if (refresh) {
        m_pageF0 = {};
        if (!m_owner.ReadVendorPageF0Cached(m_pageF0, true)) {
            counterBits = 0;
            return false;
        }
    }
    return DecodeEndorserCounter(m_pageF0, counterBits);
}

bool CMD_SetNativeX::Forward(Setter operation, const BagValue& value, bool commit) {
    return !m_pExtended || CallScanner(operation, value, commit);
}

bool CMD_SetNativeX::CallScanner(Setter operation, const BagValue& value, bool commit) {
    return m_pExtended && (m_pExtended->*operation)(value.GetDword(), commit);
}

bool CMD_SetNativeX::ApplyAutoCrop(const BagValue& value, bool commit) {
    if (IsListed(feature::kModePage3C)) return CallScanner(&ExtendedDriver::SetAutoCrop, value, commit);
    m_bAutoCrop = value.GetDword() & 1;
    return SendCropAndDeskew(commit);
}

bool CMD_SetNativeX::ApplyAutoDeskew(const BagValue& value, bool commit) {
    if (IsListed(feature::kModePage3C)) return CallScanner(&ExtendedDriver::SetAutoDeskew, value, commit);
    m_bAutoDeskew = value.GetDword() & 1;
    return SendCropAndDeskew(commit);
}

// The page goes out with every committed value, changed or not.
bool CMD_SetNativeX::SendCropAndDeskew(bool commit) {
    return !commit || m_owner.ModeSelectPage3C(m_bAutoCrop, m_bAutoCrop, m_bAutoDeskew);
}

bool CMD_SetNativeX::ApplyDropoutColorFront(const BagValue& value, bool commit) {
    if (IsListed(feature::kModePage39))
        return CallScanner(&ExtendedDriver::SetDropoutColorFront, value, commit);
    m_dropout.SetFrontColor(value.GetDword());
    return SendDropout(commit);
}

bool CMD_SetNativeX::ApplyDropoutColorBack(const BagValue& value, bool commit) {
    if (IsListed(feature::kModePage39))
        return CallScanner(&ExtendedDriver::SetDropoutColorBack, value, commit);
    m_dropout.SetBackColor(value.GetDword());
    return SendDropout(commit);
}

bool CMD_SetNativeX::SendDropout(bool commit) {
    return m_dropout.SendWhenComplete(commit, [this] {
        return m_owner.ModeSelectPage39(m_dropout.FrontCode(), m_dropout.BackCode(), g_dwFeatureStatus);
    });
}

bool CMD_SetNativeX::ApplyJpegEnable(const BagValue& value, bool commit) {
    if (IsListed(feature::kWindowJpeg)) return CallScanner(&ExtendedDriver::SetJpegEnable, value, commit);
    return m_owner.SetCompression(value.GetDword());
}

bool CMD_SetNativeX::ApplyJpegQuality(const BagValue& value, bool commit) {
    if (IsListed(feature::kWindowJpeg))
        return CallScanner(&ExtendedDriver::SetJpegQualityValue, value, commit);
    return m_owner.SetJpegQuality(value.GetDword());
}

bool CMD_SetNativeX::ApplyJpegYuv(const BagValue& value, bool commit) {
    if (IsListed(feature::kWindowJpeg)) return CallScanner(&ExtendedDriver::SetJpegYuvValue, value, commit);
    return m_owner.SetCompressionMode(value.GetDword());
}

}  // namespace zyv
