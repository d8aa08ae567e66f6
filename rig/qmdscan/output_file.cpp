#include "qmdscan/output_file.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace rig::qmdscan {

OutputFile::OutputFile(std::string name) : m_name(std::move(name)), m_file(std::fopen(m_name.c_str(), "wb")) {
    if (!m_file) throw std::runtime_error("cannot create " + m_name + ": " + std::strerror(errno));
}

void OutputFile::Write(std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), m_file.get());
    std::fflush(m_file.get());  // a trace matters most when the program does not get to its end
}

void OutputFile::Close() {
    const bool failed = std::ferror(m_file.get()) != 0;
    if (std::fclose(m_file.release()) != 0 || failed) throw std::runtime_error("cannot write " + m_name);
}

}  // namespace rig::qmdscan
