#include "platform/os/named_lock.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <utility>

namespace zyv::os {
namespace {

// A socket name in the abstract namespace, like a Windows object's, goes with its last handle.
class SocketToken : public LockToken {
public:
    ~SocketToken() override { SocketToken::Release(); }

    bool Bind(const std::string& name) {
        sockaddr_un address{.sun_family = AF_UNIX};
        const std::size_t length = name.copy(address.sun_path + 1, sizeof address.sun_path - 1);
        const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
        return bind(m_socket, reinterpret_cast<const sockaddr*>(&address), size) == 0;
    }

    bool Release() override { return m_socket < 0 || close(std::exchange(m_socket, -1)) == 0; }

private:
    int m_socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

}  // namespace

std::unique_ptr<LockToken> NamedLocks::TryLock(const std::string& name) {
    auto token = std::make_unique<SocketToken>();
    if (!token->Bind(name)) return nullptr;
    return token;
}

bool NamedLocks::AwaitRetry(Milliseconds pause) {
    TheClock().Sleep(pause);
    return true;
}

}  // namespace zyv::os
