// A file that is being written. Its bytes are the same in every build.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace rig::qmdscan {

class OutputFile {
public:
    explicit OutputFile(std::string name);  // throws when it cannot be created

    // Any thread may write. A failure shows at Close, which throws.
    void Write(std::string_view bytes);
    void WriteLine(const std::string& line) { Write(line + '\n'); }
    void Close();

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::string m_name;
    std::unique_ptr<std::FILE, Closer> m_file;
};

}  // namespace rig::qmdscan
