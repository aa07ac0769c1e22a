// Every key of the stored settings that the game reads or writes, as the host's too, and the type that it reads under
// each: the file may hold others.
#pragma once

#include <optional>
#include <string_view>

#include "engine/Settings.h"

// Nothing for a key that the game does not use.
std::optional<engine::Settings::Type> storedType(std::string_view key);
