// The interfaces between the game client (the host) and this module, by family in
// contract/; docs/host-interfaces.md maps the other names they go by.
#pragma once

#include "contract/HostObject.h"
