#pragma once
// The program-wide data, loaded in five stages so that a loading screen can show progress between
// them (one stage per update of the first screen). Stage 5 needs stage 1's animations.

constexpr int GAME_LOAD_STAGES = 5;

// Runs the loaders of stage 1..5; any other number does nothing.
void gameLoadStage(int stage);
// Every stage in order, for starts that show no loading screen.
void gameLoadAllStages();
