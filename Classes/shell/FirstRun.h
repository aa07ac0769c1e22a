#pragma once

#include <array>

#include "engine/Geometry.h"

// Where the floor may mark a task.
constexpr std::array<engine::Point, 9> kTaskPlaces{
    {{106, 361}, {273, 196}, {488, 284}, {562, 94}, {669, 459}, {715, 268}, {772, 416}, {871, 374}, {969, 357}}};
// The numbers of the task places, and the customers' wishes by area type.
inline constexpr std::array kPlaceNumbers{0, 1, 2, 3, 4, 5, 6, 7, 8};
inline constexpr std::array kWishes{1, 2, 3, 4, 5, 6, 7, 8};

// Once in an installation, and again whenever what is stored is not sound: shuffles and stores the order of the task
// places, the numbers of the places and the order of the customers' wishes, each of which holds all its values once.
void storeFirstRunShuffles();
