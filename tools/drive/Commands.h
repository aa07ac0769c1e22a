// The driver's line protocol (see docs/architecture.md).
#pragma once

#include "tools/drive/Drive.h"

namespace drive {

// Carries out one command and gives its answer, one line of JSON.
std::string execute(Drive& drive, const std::string& line);

}  // namespace drive
