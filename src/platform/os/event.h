// A manual-reset event whose handle a library can signal.
#pragma once

namespace zyv::os {

class Event {
public:
    Event();  // not signalled
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event();

    // Null when the system had no event to give.
    void* NativeHandle() const { return m_handle; }
    void Reset();
    void Wait();  // without a time limit

    // What the holder of a handle does to end the wait.
    static void Signal(void* handle);

private:
    void* m_handle;
};

}  // namespace zyv::os
