#include "platform/os/version_block.h"

#include "platform/os/replaceable.h"

namespace zyv::os {
namespace {

Replaceable<VersionReader> g_reader;

}  // namespace

VersionReader& TheVersionReader() { return g_reader.Get(); }

void ReplaceVersionReader(VersionReader* reader) { g_reader.Replace(reader); }

}  // namespace zyv::os
