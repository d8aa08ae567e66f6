// Shows the wait cursor for as long as it lives.
#pragma once

namespace zyv::os {

class WaitCursor {
public:
    WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor();

private:
    [[maybe_unused]] void* m_previous = nullptr;
};

}  // namespace zyv::os
