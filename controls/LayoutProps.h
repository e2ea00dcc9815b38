// Reading the module's own layout properties.
#pragma once

#include <cstdint>

#include "platform/assetry/Assetry.h"
#include "platform/easel/Easel.h"

// A colour property (three integers red, green, blue) as a pixel; false when absent.
bool ReadLayoutColor(IResObject* res, const char* name, uint16_t* out);
// An integer property into *out when present; false when absent.
bool ReadLayoutInt(IResObject* res, const char* name, int32_t* out);
// The type name of res is name, compared without case.
bool IsLayoutType(IResObject* res, const char* name);
