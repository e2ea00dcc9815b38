// The character screens' side of the stand-in client: model previews are recorded
// (see StandInResourceFactory.h); launch information is StandInServices.h's.
#pragma once

#include <string>

#include "contract/GameHost.h"
#include "platform/host/StandInServices.h"

