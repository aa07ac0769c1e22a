// The voices that praise and scold, to draw from with randomOf, and the lock that keeps them apart.
#pragma once

#include "Classes/toolkit/Toolkit.h"

inline constexpr std::array kSevenPraises{"Amazing.mp3", "Awesome.mp3", "Good Job.mp3", "Great Work.mp3",
                                          "Nice.mp3",    "Superb.mp3",  "Well Done.mp3"};
inline constexpr std::array kNinePraises{"Superb.mp3",     "Amazing.mp3",      "Awesome.mp3",
                                         "Genius.mp3",     "Good One.mp3",     "Good.mp3",
                                         "Great Work.mp3", "Marvelos job.mp3", "Mind Blowing.mp3"};
inline constexpr std::array kTenPraises{"Amazing.mp3", "Awesome.mp3", "Good Job.mp3", "Good.mp3",     "Great Work.mp3",
                                        "Great.mp3",   "Nice.mp3",    "Superb.mp3",   "Terrific.mp3", "Well Done.mp3"};
inline constexpr std::array kScoldings{"Aan aa,Not that one.mp3", "That's Incoreect.mp3", "That's Wrong one.mp3",
                                       "No.mp3"};

// Lets one voice through every two seconds. (Games that time their praise by a node use claim instead.)
class PraiseLock {
 public:
  explicit PraiseLock(Node& scene) : scene_(scene) {}

  bool isLocked() { return scene_.isScheduled({this, &PraiseLock::funsoundON}); }
  // If it is open, locks it and returns true.
  bool take() {
    const bool open = !isLocked();
    scene_.scheduleOnce({this, &PraiseLock::funsoundON}, 2);
    return open;
  }

 private:
  void funsoundON() {}  // the lock is shut for as long as this is pending

  Node& scene_;
};
