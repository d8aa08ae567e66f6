#include "board/zyvan_vyb_qza.h"

#include <tuple>

#include "board/page_finishing.h"
#include "board/page_results.h"

namespace zyv {
namespace {

// The image ids of a rescan.
constexpr std::uint16_t kLastImage = 0xFFFF;
constexpr std::uint16_t kImageBeforeLast = 0xFFFE;

}  // namespace

template <class X, class T>
ZyvanVybQZA<X, T>::~ZyvanVybQZA() {
    // The thread reads through the command objects, which go before the scanner driver does.
    std::ignore = X::StopPrefetchThread();
}

template <class X, class T>
std::uint32_t ZyvanVybQZA<X, T>::GetBoardOptions() {
    if (this->m_bDeviceFound && !m_pcmdBoardOptions) {
        m_pcmdBoardOptions = std::make_unique<CMD_BoardOptsX>(*this);
        m_dwBoardOptions = m_pcmdBoardOptions->Query();
        m_lpQMDSpec->dwBoardOptions = m_dwBoardOptions;
    }
    return m_dwBoardOptions;
}

template <class X, class T>
int ZyvanVybQZA<X, T>::OnOpen(const HostCall& call) {
    if (const int result = m_dispatch.BuildSettingRouteMap()) return result;
    AttributeQueryMap = BuildAttributeQueryMap();
    if (const int result = X::OnOpen(call)) return result;
    // Only now is it known what the scanner clips and rotates itself.
    m_board.m_pPostProcess->RegisterKeys();
    return status::kOk;
}

template <class X, class T>
int ZyvanVybQZA<X, T>::OnBatchStart(const HostCall& call) {
    MarkNativeSettingsChanged();
    return X::OnBatchStart(call);
}

template <class X, class T>
int ZyvanVybQZA<X, T>::SetAttribute(const std::string& name, BagValue value, const std::string& attribute) {
    return m_dispatch.SetAttribute(name + attribute, value);
}

template <class X, class T>
int ZyvanVybQZA<X, T>::GetAttribute(const std::string& name, BagValue* value, const std::string& attribute) {
    const auto query = AttributeQueryMap.find(name + attribute);
    const bool answered = query != AttributeQueryMap.end() && query->second(m_board, *value);
    return answered ? status::kOk : status::kNotHandled;
}

template <class X, class T>
bool ZyvanVybQZA<X, T>::IsNativeEnabled() {
    CMD_SetNativeX* native = m_board.SetNative();
    return native && native->IsAutoDeskewEnabled();
}

template <class X, class T>
void ZyvanVybQZA<X, T>::MarkNativeSettingsChanged() {
    if (m_board.m_pcmdSetNative) m_board.m_pcmdSetNative->MarkEndorserChanged();
}

template <class X, class T>
int ZyvanVybQZA<X, T>::PrepareScan(WindowData& window) {
    bool front = false;
    std::ignore = HostBag(*m_lpQMDSpec).IsCurrentFront(front);
    m_board.m_dwCurrentSide = front ? Side::Front : Side::Back;

    const bool rescan = this->IsScanTop() && this->GetRescanFlag();
    const int result = rescan ? DeliverAgain(window) : X::PrepareScan(window);
    if (!rescan && result == status::kOk) m_bDeliveredMultifeed = page_result::IsMultifeedSide(m_board);
    if (result == status::kUnitAttention) m_board.ResetBoardCommands();
    if (result != status::kOk || (!rescan && m_lpQMDSpec->bStartInProgress)) return result;

    // A page that could not be cropped or turned is still good, unless its pixels no longer fit its size.
    CropAndRotate(m_board);
    return this->TakeImageDamage();
}

template <class X, class T>
int ZyvanVybQZA<X, T>::DeliverAgain(WindowData& window) {
    if (!this->ColourModeMatches(window)) return status::kColourModeChanged;
    if (!this->IsDuplexCurrent(window)) return status::kDuplexChanged;
    if (const int result = SendRescanWindow(window)) return result;
    if (const int result = SelectRescanImage()) return result;

    const bool boardFeature = this->IsBoardFeatureAvailable();
    return this->ApplyOrientationSettings(window, boardFeature, this->GetCompression(), true,
                                          m_board.m_dwCurrentSide);
}

template <class X, class T>
int ZyvanVybQZA<X, T>::SendRescanWindow(WindowData& window) {
    if (const int result = this->FillVendorWindowArea(window)) return result;
    if constexpr (std::is_same_v<X, Fujitsu499x<T>>) {
        return this->StatusOf(X::SetWindowChecked(window, m_lpQMDSpec->bScanDuplex));
    } else {
        return this->StatusOf(X::SetWindow(window, m_lpQMDSpec->bScanDuplex));
    }
}

// The board has the back of a duplex sheet already when the host gets its front, unless a multifeed
// stopped it.
template <class X, class T>
int ZyvanVybQZA<X, T>::SelectRescanImage() {
    // The settings offered before a page clear the last error, so the delivered side's mark counts too.
    const bool multifeed = error_index::ConditionOf(this->GetLastErrorIndex()) == error_index::kMultifeed ||
                           m_bDeliveredMultifeed;
    const bool backFollows = m_lpQMDSpec->bScanDuplex && !multifeed && m_board.m_dwCurrentSide == Side::Front;
    CMD_SetSettngX* settings = m_board.m_pcmdSetSetting.get();
    if (settings && settings->SetImageId(backFollows ? kImageBeforeLast : kLastImage, true))
        return status::kOk;
    return this->MapLastError() == status::kUnitAttention ? status::kUnitAttention
                                                          : status::kImageNotSelected;
}

template <class X, class T>
bool ZyvanVybQZA<X, T>::ReadImageData(Bytes buffer, std::uint32_t& received, std::uint16_t qualifier, bool) {
    // The feeder must not move on before the record of this side has been read.
    if (X::ReadImageData(buffer, received, qualifier, /*postRead=*/false)) {
        CMD_ScanComplR* results = m_board.m_pcmdScanComplete.get();
        if (results && results->IsRecordComplete()) results->ClearRecord();
        return true;
    }
    if (this->GetLastErrorIndex() & error_index::kShortRead) {
        ReadScanCompleteRecord();
        this->AfterRead(fujitsu_data::kImage);
    }
    return false;
}

template <class X, class T>
void ZyvanVybQZA<X, T>::ReadScanCompleteRecord() {
    if (CMD_ScanComplR* results = m_board.ScanComplete()) results->ReadRecord();
    // A condition that comes with the record fails the side, and ends the feed like any other.
    if (!(this->GetLastErrorIndex() & error_index::kShortRead)) this->SetFeederState(FeederState::Idle);
}

template <class X, class T>
int ZyvanVybQZA<X, T>::EjectPaper(std::uint32_t value) {
    CMD_SetSettngX* settings = m_board.SetSetting();
    const bool sent = settings && settings->SetRecord13(static_cast<std::uint16_t>(value), true);
    if (value != 0) this->m_nEjectState = sent ? EjectState::RunningOut : EjectState::Failed;
    return sent ? status::kOk : status::kNotSupported;
}

template <class X, class T>
int ZyvanVybQZA<X, T>::MapErrorIndex(std::uint32_t index) {
    return index == error_index::kNone ? status::kOk : X::MapErrorIndex(index);
}

template class ZyvanVybQZA<Fujitsu499x<SourceREXQMD>, SourceREXQMD>;
template class ZyvanVybQZA<ZyvSCSIExt<SourceREXQMD>, SourceREXQMD>;

}  // namespace zyv
