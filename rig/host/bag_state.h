// Inside the stand-in host: what the module's and the host's side of the attribute store share.
#pragma once

#include "host/state.h"

namespace rig::host {

// Replaces or, without a value, removes a key. An image goes when the last key lets go of it.
void Store(State& state, BagState& bag, std::string_view key, std::string_view attribute,
           std::optional<Value> value);
Handle AppendPage(State& state, HostState& host);
// Destroys a page bag once neither the host nor the module holds it.
void DestroyPageIfUnheld(State& state, Handle page);

}  // namespace rig::host
