// The lock that keeps other processes off the scanner. Holding it means having created a named object.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/os/named_lock.h"

namespace zyv {

class CZyvScsiMutex {
public:
    explicit CZyvScsiMutex(std::string name) : m_strName(std::move(name)) {}
    virtual ~CZyvScsiMutex() = default;  // lets go of the lock

    // Tries once a second for 30 seconds, with the thread's window messages flowing.
    [[nodiscard]] int Lock();
    [[nodiscard]] int Unlock();

private:
    std::string m_strName;
    std::unique_ptr<os::LockToken> m_token;
};

class CFujiScsiMutex : public CZyvScsiMutex {
public:
    explicit CFujiScsiMutex(std::string_view scannerName) : CZyvScsiMutex(GetMutexName(scannerName)) {}

    // All scanners of a machine share one lock.
    static std::string GetMutexName(std::string_view /*scannerName*/) {
        return "Global\\ZuduCommandMutex#REX0";
    }
};

}  // namespace zyv
