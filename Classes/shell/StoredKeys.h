// Every key of the stored settings that the game reads or writes, as the host's too: the file may hold others.
#pragma once

#include <string_view>

bool isStoredKey(std::string_view key);
