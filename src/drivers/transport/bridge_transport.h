// Commands over the USB bridge library, whose entry points and unit handles live in the record.
#pragma once

#include "drivers/transport/scsi_command.h"
#include "framework/record.h"

namespace zyv {

// Every `unit` is below UnitCount.
class BridgeTransport {
public:
    explicit BridgeTransport(QMDSpec& record) : m_record(record) {}

    // At most as many as the record has handles for.
    int UnitCount() const;
    // Null when the unit cannot be opened. An open unit stays as it is.
    UsbUnitHandle Open(int unit);
    void Close(int unit);

    // A failure leaves what the device had to say in `sense`.
    bool Execute(int unit, ConstBytes cdb, const DataPhase& data, SenseData& sense);

private:
    QMDSpec& m_record;
};

}  // namespace zyv
