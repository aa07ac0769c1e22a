// What the two produce games share: the wall of 56 slots in twelve kinds, and the copy that a finger carries off it.
#pragma once

#include "Classes/minigame/MiniGame.h"

class ProduceGame : public MiniGame {
 protected:
  // Slots and kinds count from 1, and slot 0 is none.
  static constexpr int kSlots = 56;
  static constexpr int kKinds = 12;
  template <class Value>
  using BySlot = std::array<Value, kSlots + 1>;

  using MiniGame::MiniGame;

  static int slotKind(int slot);
  static Point slotPos(int slot);

  void createRoom();
  void createWall(int trayFrontZ);
  void createDragCopy();
  Picture* putOnShelf(std::string_view stem, int slot);

  // Whether the touch may lift this picture off its shelf. If so, it is the only one that the touch lifts.
  bool takeFromShelf(Picture* item, const Touch& touch);
  // Readies the copy, which shows at the first move.
  void beginDrag(std::string_view stem, int slot, const Touch& touch);
  void carry(const Touch& touch);
  // The copy flies back, and `item` shows as it arrives.
  void sendBack(Picture* item);
  static void pointAt(HintAnimation* hints, int slot);

  BySlot<Picture*> shelfItem{};
  Picture* dragCopy = nullptr;
  Point dragStart;

 private:
  std::array<Layer*, kKinds + 1> panelLayer{};
  Picture* pickClock = nullptr;  // a decoration; the shelves are locked while it is busy
};
