// ZyvSCSIExt: reading the scanner's result record of a side, and the answers taken from it.
#include <algorithm>
#include <tuple>

#include "drivers/extended/zyv_scsi_ext.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_keys.h"
#include "platform/host/setting_values.h"

namespace zyv {
namespace {

// Scanners that print longer texts have a longer record.
constexpr std::size_t kShortResult = 158, kLongResult = 170;
constexpr std::uint32_t kLongTextRoom = 72;

constexpr std::uint32_t kTogglePatchCodes[] = {4, 7, 8, 9};

Side HostSide(const QMDSpec& record) {
    bool front = true;
    std::ignore = HostBag(record).IsCurrentFront(front);
    return front ? Side::Front : Side::Back;
}

// Null when the host has none.
host::Bag PersistentBag(const QMDSpec& record) {
    host::Bag bag;
    return HostBag(record).OpenPersistentBag(bag) == status::kOk ? bag : host::Bag();
}

std::uint32_t Percent(std::uint32_t byte) { return byte * 100 / 255; }

}  // namespace

// A side that ends without a short read gets no record, and must not be given the size of the one before.
template <class T>
bool ZyvSCSIExt<T>::ReadImageData(Bytes buffer, std::uint32_t& received, std::uint16_t qualifier,
                                  bool postRead) {
    m_latestResult = {};
    return Fujitsu<T>::ReadImageData(buffer, received, qualifier, postRead);
}

template <class T>
bool ZyvSCSIExt<T>::ReadScanResult() {
    // Until it is parked, the latest record and the feeder state are the prefetch thread's.
    if (!this->ClaimScanner()) return false;
    m_latestResult = {};

    const bool longText =
        MakeIs(make_name::kBbh) || MakeIs(make_name::kKodak) ||
        (MakeIs(make_name::kCanon) && this->GetCapability(Capability::FormatStringMax) >= kLongTextRoom);
    Side side = this->GetFeederState() == FeederState::DuplexBack ? Side::Back : Side::Front;
    if (m_lpQMDSpec->bRescan) side = HostSide(*m_lpQMDSpec);

    ScanResultRecord result;
    if (!this->ReadResultRecord(Bytes(result.bytes).first(longText ? kLongResult : kShortResult),
                                extended_data::kScanResult, Swap16(this->GetWindowId(side)))) {
        return false;
    }
    m_latestResult = result;
    if (!result.IsTagged()) return false;

    if (m_lpQMDSpec->bAnnotationReadback) {
        const host::Bag persistent = PersistentBag(*m_lpQMDSpec);
        std::string text;
        if (GetAnnotationText(text, &result)) std::ignore = persistent.WriteText(key::kEaTextAnnot, text);
        if (Value index = 0; GetPageIndex(index, &result)) persistent.Put(key::kEaPageIndexAnnot, index);
    }
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::GetAnnotationText(std::string& text, const ScanResultRecord* result) {
    if (PersistentBag(*m_lpQMDSpec).Read(key::kEaTextAnnot, text) == status::kOk) return true;
    if (!result) result = &m_currentResult;
    if (!result->IsTagged() && !ReadScanResult()) return false;
    text = result->AnnotationText();
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::GetPageIndex(Value& value, const ScanResultRecord* result) {
    if (PersistentBag(*m_lpQMDSpec).Read(key::kEaPageIndexAnnot, value) == status::kOk) return true;
    if (!result) result = &m_currentResult;
    if (!result->IsTagged() && !ReadScanResult()) return false;
    value = result->PageIndex();
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::GetDetectedPatchCode(Value& value, Side side) {
    const bool found = m_currentResult.IsTagged() && CheckStatusByte(side) && m_currentResult.HasPatchCode();
    value = found ? m_currentResult.PatchCode() : 0;
    return found;
}

template <class T>
bool ZyvSCSIExt<T>::IsTogglePatchDelete(Value& value, Side side) {
    Value code = 0;
    value = GetDetectedPatchCode(code, side) && std::ranges::count(kTogglePatchCodes, code) != 0;
    return value;
}

// A read made here only shows that the scanner has results: it may be the other side's, so the answer
// still comes from the current record.
template <class T>
bool ZyvSCSIExt<T>::Answer(Value& value, Value answer) {
    if (!HasResult()) return false;
    value = answer;
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::AnswerOfSide(Value& value, Side side, Value answer) {
    if (!HasResult() || !CheckStatusByte(side)) return false;
    value = answer;
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::GetSkewAngle(Value& value, Side side) {
    return AnswerOfSide(value, side, static_cast<Value>(m_currentResult.SkewAngle()));
}

template <class T>
bool ZyvSCSIExt<T>::GetDocumentWidth(Value& value, Side side) {
    return AnswerOfSide(value, side, m_currentResult.DocumentWidth());
}

template <class T>
bool ZyvSCSIExt<T>::GetDocumentHeight(Value& value, Side side) {
    return AnswerOfSide(value, side, m_currentResult.DocumentHeight());
}

template <class T>
bool ZyvSCSIExt<T>::GetUpperLeftX(Value& value, Side side) {
    return AnswerOfSide(value, side, static_cast<Value>(std::max(m_currentResult.UpperLeftX(), 0)));
}

template <class T>
bool ZyvSCSIExt<T>::GetUpperLeftY(Value& value, Side side) {
    return AnswerOfSide(value, side, static_cast<Value>(m_currentResult.UpperLeftY()));
}

template <class T>
bool ZyvSCSIExt<T>::GetDetectedBrightness(Value& value, Side side) {
    return AnswerOfSide(value, side, m_currentResult.Brightness());
}

template <class T>
bool ZyvSCSIExt<T>::GetDetectedContrast(Value& value, Side side) {
    return AnswerOfSide(value, side, m_currentResult.Contrast());
}

template <class T>
bool ZyvSCSIExt<T>::GetResultSize(Value& value) {
    return Answer(value, m_currentResult.ScanRange());
}

template <class T>
bool ZyvSCSIExt<T>::GetColorConfidence(Value& value) {
    return Answer(value, Percent(m_currentResult.ColorConfidence()));
}

template <class T>
bool ZyvSCSIExt<T>::GetResultByte31(Value& value) {
    return Answer(value, Percent(m_currentResult.Orientation()));
}

template <class T>
bool ZyvSCSIExt<T>::GetDetectedColor(Value& value) {
    return Answer(value, m_currentResult.ColorDetected());
}

template <class T>
bool ZyvSCSIExt<T>::GetImageId(Value& value) {
    return Answer(value, m_currentResult.ImageId());
}

template <class T>
bool ZyvSCSIExt<T>::IsHwRotationComplete(Value& value) {
    const bool front = HostSide(*m_lpQMDSpec) == Side::Front;
    return Answer(value,
                  m_vendorBlock.Get(front ? vendor_block::kFrontRotation : vendor_block::kBackRotation) != 0);
}

template <class T>
bool ZyvSCSIExt<T>::IsOrientationComplete(Value& value) {
    const bool asked =
        (this->Has(Capability::OrientationDetection) &&
         m_vendorBlock.Get(vendor_block::kOrientationDetection)) ||
        (this->Has(Capability::OrientationResult) && m_vendorBlock.Get(vendor_block::kOrientationResult));
    return Answer(value, asked ? m_currentResult.Orientation() : 0);
}

template <class T>
bool ZyvSCSIExt<T>::GetOutputColorFormat(Value& value) {
    if (!HasResult()) return false;
    const host::Bag settings = UserSettings(*m_lpQMDSpec);
    if (!settings) return true;
    if (!m_lpQMDSpec->bScanBatch || !settings.Dword(key::kTogglePatchEnable) ||
        !settings.Dword(key::kCBinarizeDoAdvClarityBool)) {
        return false;
    }
    value = m_currentResult.IsColorOutput()
                ? output_format::kBitonal
                : settings.Dword(key::kOutputImageColorFormat, output_format::kBitonal);
    return true;
}

ZYV_INSTANTIATE_DRIVER(ZyvSCSIExt);

}  // namespace zyv
