/*
 * Ties the floor's two kinds of code, for tasks and for customers, to the scenes of the
 * mini-games, in one constant table for the caller to search.
 */
#include "Classes/floor/MiniGameTable.h"

#include "Classes/minigame/bakery/CupCakeVIew.h"
#include "Classes/minigame/candy/Phase_candyView1.h"
#include "Classes/minigame/candy/Phase_candyview2.h"
#include "Classes/minigame/checkout/Reception_View.h"
#include "Classes/minigame/checkout/WeightView1.h"
#include "Classes/minigame/drinks/ColdDrink_CleaningView.h"
#include "Classes/minigame/drinks/phase_coldDrinkview2.h"
#include "Classes/minigame/household/Phase_setview1.h"
#include "Classes/minigame/household/Phase_setview2.h"
#include "Classes/minigame/produce/Vegetabel_view.h"
#include "Classes/minigame/produce/Vegetabel_view2.h"
#include "Classes/minigame/toys/ToyView1.h"
#include "Classes/minigame/toys/phase_toyview2.h"
#include "Classes/minigame/upkeep/BoardView.h"
#include "Classes/minigame/upkeep/Fire_View.h"
#include "Classes/minigame/upkeep/Godavan_View.h"
#include "Classes/minigame/upkeep/Phase_trollyView.h"

namespace {

template <class Game>
constexpr MiniGameEntry entry(int taskCode, int customerTag) {
  // Only the address of createScene is stored, so no scene is built until it is called through the
  // entry.
  return {Game::kName, createScene<Game>, taskCode, customerTag};
}

// Task codes 1 to 10 and customer tags 1 to 8 each stand once. CupCakeVIew alone has both, task 6
// and tag 4. As 0 means none and fills many rows, a search for 0 would hit an unrelated game.
constexpr std::array kMiniGames{
    entry<Phase_setview1>(1, 0),   entry<Phase_trollyView>(2, 0),       entry<Vegetabel_view>(3, 0),
    entry<BoardView>(4, 0),        entry<Phase_candyView1>(5, 0),       entry<CupCakeVIew>(6, 4),
    entry<ToyView1>(7, 0),         entry<ColdDrink_CleaningView>(8, 0), entry<Godavan_View>(9, 0),
    entry<Fire_View>(10, 0),       entry<Phase_setview2>(0, 1),         entry<Vegetabel_view2>(0, 2),
    entry<Phase_candyview2>(0, 3), entry<phase_toyview2>(0, 5),         entry<phase_coldDrinkview2>(0, 6),
    entry<WeightView1>(0, 7),      entry<Reception_View>(0, 8),
};

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const MiniGameEntry> miniGames() { return kMiniGames; }
