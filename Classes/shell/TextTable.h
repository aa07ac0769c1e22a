// Every text that the game shows, looked up by its English phrase.
#pragma once

#include <string>
#include <string_view>

// The table's file. Every pack of baked assets holds it, and the launch reads it first.
inline constexpr std::string_view kTextTableFile = "MultiLanguage.plist";

// For the launch.
void loadTextTable();
// English, unless a language was chosen.
void settleLanguage();

// A phrase that the table lacks is reported, and stands for itself.
std::string QivMultiLanguageString(const std::string& key);
