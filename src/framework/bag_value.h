// A setting's value on its way between the attribute store and a driver: a number, a text or a buffer.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace zyv {

// Never owns the buffer that it points to; copies share it.
class BagValue {
public:
    enum class Type : std::uint32_t { Empty = 0, Dword = 1, Text = 2, Buffer = 3 };

    BagValue() = default;
    explicit BagValue(std::uint32_t value) : m_dwType(Type::Dword), m_dwValue(value) {}
    explicit BagValue(std::string text) : m_dwType(Type::Text), m_strValue(std::move(text)) {}
    explicit BagValue(const char* text) : BagValue(std::string(text)) {}
    explicit BagValue(void* buffer) : m_dwType(Type::Buffer), m_pBuffer(buffer) {}

    void SetDword(std::uint32_t value) { *this = BagValue(value); }
    void SetString(std::string text) { *this = BagValue(std::move(text)); }
    void SetBuffer(void* buffer) { *this = BagValue(buffer); }
    void SetBufferLength(std::uint32_t length) {
        if (m_pBuffer) m_dwBufferLength = length;
    }
    void ForgetBuffer() {
        m_pBuffer = nullptr;
        m_dwBufferLength = 0;
    }

    Type GetType() const { return m_dwType; }
    std::uint32_t GetDword() const { return m_dwValue; }
    const std::string& GetString() const { return m_strValue; }
    const char* c_str() const { return m_strValue.c_str(); }
    void* GetBuffer() const { return m_pBuffer; }
    std::uint32_t GetBufferLength() const { return m_dwBufferLength; }

private:
    // Only the members of the current type are set; the others are zero or empty.
    Type m_dwType = Type::Empty;
    std::uint32_t m_dwValue = 0;
    std::string m_strValue;
    void* m_pBuffer = nullptr;
    std::uint32_t m_dwBufferLength = 0;
};

}  // namespace zyv
