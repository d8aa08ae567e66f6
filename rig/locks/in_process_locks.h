// Named locks that other processes do not see, so that tests which run side by side do not wait for each
// other. They replace the system's for as long as this object lives; pauses go to the module's clock.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/os/named_lock.h"

namespace rig {

class InProcessLocks : public zyv::os::NamedLocks {
public:
    InProcessLocks() { zyv::os::ReplaceNamedLocks(this); }
    ~InProcessLocks() override { zyv::os::ReplaceNamedLocks(nullptr); }

    // A test that keeps a token plays another process.
    std::unique_ptr<zyv::os::LockToken> TryLock(const std::string& name) override {
        return m_held->insert(name).second ? std::make_unique<Token>(m_held, name) : nullptr;
    }

    bool AwaitRetry(zyv::os::Milliseconds pause) override {
        zyv::os::TheClock().Sleep(pause);
        return !afterPause || afterPause();
    }

    bool IsHeld(const std::string& name = kScannerLock) const { return m_held->contains(name); }

    static constexpr char kScannerLock[] = "Global\\ZuduCommandMutex#REX0";
    // Runs between two tries; false makes the wait fail.
    std::function<bool()> afterPause;

private:
    using Names = std::shared_ptr<std::set<std::string>>;

    class Token : public zyv::os::LockToken {
    public:
        Token(Names held, std::string name) : m_held(std::move(held)), m_name(std::move(name)) {}
        ~Token() override { Token::Release(); }

        bool Release() override {
            if (m_held) m_held->erase(m_name);
            m_held.reset();
            return true;
        }

    private:
        Names m_held;
        std::string m_name;
    };

    Names m_held = std::make_shared<std::set<std::string>>();
};

}  // namespace rig
