// The interfaces between the game client (the host) and this module, by family in
// core/host/; docs/host-interfaces.md maps the other names they go by.
#pragma once

#include "core/host/HostObject.h"
