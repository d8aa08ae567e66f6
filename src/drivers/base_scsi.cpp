// BaseSCSI: construction, commands and the feeder state.
#include "drivers/base_scsi.h"

#include <tuple>

#include "drivers/still_image_handoff.h"
#include "framework/cleanup/source_rex_qmd.h"

namespace zyv {
namespace {

constexpr std::uint32_t kReadBlockSize = 64 * 1024;
constexpr std::uint32_t kPortReadBlockSize = 512 * 1024;

constexpr std::array<std::uint8_t, 4> kHostBufferRecord = {0x02, 0x01, 0x00, 0x00};
constexpr std::uint8_t kHostBufferDataType = 0xAE;
constexpr std::uint16_t kHostBufferQualifier = Swap16(4);

constexpr SenseData kWithheldSense = SenseData::CommandTimeout();

}  // namespace

template <class T>
BaseSCSI<T>::BaseSCSI(QMDSpec* record)
    : T(record),
      m_bus(*record),
      m_dwReadBlockSize(m_bus.HasPortDriver() ? kPortReadBlockSize : kReadBlockSize) {}

template <class T>
BaseSCSI<T>::~BaseSCSI() {
    // Terminating has stopped the thread already. This is for an owner that has not: a parked thread
    // must not outlive the driver that it reads through.
    std::ignore = BaseSCSI::StopPrefetchThread();
    ReleaseSti();
}

template <class T>
bool BaseSCSI<T>::ClaimScanner() {
    if (OnPrefetchThread()) return true;
    // Once one command of a message has been withheld, those that build on it must not go out either.
    if (!this->m_bCommandWithheld) this->m_bCommandWithheld = WaitForPrefetchThread() != status::kOk;
    return !this->m_bCommandWithheld;
}

template <class T>
bool BaseSCSI<T>::ExecuteCommand(ConstBytes cdb, const DataPhase& data) {
    if (!ClaimScanner()) return false;
    if (m_bus.Execute(cdb, data)) return true;
    InterpretSense();
    return false;
}

template <class T>
const SenseData& BaseSCSI<T>::GetSenseData() const {
    // After a withheld command the bus, with its sense, is still the thread's.
    return !OnPrefetchThread() && this->m_bCommandWithheld ? kWithheldSense : m_bus.Sense();
}

template <class T>
int BaseSCSI<T>::SendRecordQ4() {
    // A transport may lock its buffer for writing, which a constant's memory does not allow.
    auto copy = kHostBufferRecord;
    SendData(copy, kHostBufferDataType, kHostBufferQualifier);
    return status::kOk;
}

template <class T>
void BaseSCSI<T>::SetFeatureMode(int mode) {
    m_nFeatureMode = mode;
    m_featureCodes.Build(mode);
}

template <class T>
int BaseSCSI<T>::ResetFeederState() {
    SetFeederState(FeederState::Idle);
    m_lpQMDSpec->bFeederReset = 1;
    return status::kOk;
}

template <class T>
bool BaseSCSI<T>::SleepMs(std::uint32_t milliseconds) {
    os::TheClock().Sleep(os::Milliseconds(milliseconds));
    return true;
}

ZYV_INSTANTIATE_DRIVER(BaseSCSI);

}  // namespace zyv
