// Log lines into the host's logger; without one they go to the debugger output.
#pragma once

#include <cstdint>

#include "platform/basalt/Logger.h"

// logger is the address of the host's logger field, so that a logger the host
// installs later is used from then on.
void LogPrintf(ILogger** logger, const char* format, ...) __attribute__((format(printf, 2, 3)));
void DebugPrintf(ILogger** logger, uint32_t colour, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// The colour every window passes to DebugPrintf.
constexpr uint32_t kDebugColour = 0x7B0092;
