#include "qmdscan/dump.h"

#include "scanner/exchange.h"

namespace rig::qmdscan {
namespace {

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const std::uint8_t byte : text) {
        if (byte < ' ') {
            escaped += "\\x" + sim::Hex({&byte, 1});
        } else {
            escaped.append(byte == '\\' ? 2 : 1, static_cast<char>(byte));
        }
    }
    return escaped;
}

std::string Show(const host::Value& value) {
    switch (value.kind) {
        case host::Value::Kind::Dword: return std::to_string(value.number);
        case host::Value::Kind::Text: return Escape(value.text);
        case host::Value::Kind::Buffer: return sim::Hex(value.bytes);
        case host::Value::Kind::Image: return "(image)";
        case host::Value::Kind::Store: return "(store)";
    }
    return {};
}

}  // namespace

void DumpBag(OutputFile& file, const std::string& store, host::Bag bag) {
    for (const host::Entry& entry : bag.Entries()) {
        file.WriteLine(store + ' ' + entry.key + '@' + entry.attribute + '=' + Show(entry.value));
    }
}

}  // namespace rig::qmdscan
