#include "platform/os/shell.h"

#include "platform/os/replaceable.h"

namespace zyv::os {
namespace {

Replaceable<Shell> g_shell;

}  // namespace

Shell& TheShell() { return g_shell.Get(); }

void ReplaceShell(Shell* shell) { g_shell.Replace(shell); }

}  // namespace zyv::os
