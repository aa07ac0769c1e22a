// Every text that the game shows, looked up by its English phrase.
#pragma once

#include <string>

// For the launch.
void loadTextTable();
// English, unless a language was chosen.
void settleLanguage();

// A phrase that the table lacks is reported, and stands for itself.
std::string QivMultiLanguageString(const std::string& key);
