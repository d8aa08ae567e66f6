// Holds a service of the operating system that a program around the module can replace.
#pragma once

#include <atomic>

namespace zyv::os {

template <class Service>
class Replaceable {
public:
    Service& Get() { return *m_current; }
    void Replace(Service* replacement) { m_current = replacement ? replacement : &m_system; }

private:
    Service m_system;
    std::atomic<Service*> m_current = &m_system;
};

}  // namespace zyv::os
