/*
 * Keeps the text table in memory for lookups by phrase; loadTextTable has to run before the first
 * one.
 */
#include "Classes/shell/TextTable.h"

#include "Classes/toolkit/Globals.h"
#include "engine/Director.h"

using namespace engine;

namespace {

Property towerPositions;

}  // namespace

void loadTextTable() { towerPositions = assets().dictionary(kTextTableFile); }

void settleLanguage() {
  LanguageID = settings().getBool("IsLocalAppLanguage") ? settings().getInt("MyMultiLanguageID") : kEnglish;
}

std::string QivMultiLanguageString(const std::string& key) {
  settleLanguage();
  const auto& translations = towerPositions[key].items;
  // The size check covers a missing phrase as well as a row too short to reach English.
  if (translations.size() > kEnglish) return translations[kEnglish].text;
  assets().reportMissing(key, "not in the text table");
  return key;
}
