#include "platform/os/event.h"

#include <windows.h>

namespace zyv::os {

Event::Event() : m_handle(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}

Event::~Event() {
    if (m_handle) CloseHandle(m_handle);
}

void Event::Reset() { ResetEvent(m_handle); }

void Event::Wait() { WaitForSingleObject(m_handle, INFINITE); }

void Event::Signal(void* handle) { SetEvent(handle); }

}  // namespace zyv::os
