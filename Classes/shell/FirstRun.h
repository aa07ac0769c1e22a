#pragma once

// Once in an installation: shuffles and stores the order of the floor's task places and of its customers' wishes.
void storeFirstRunShuffles();
