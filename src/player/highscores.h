#pragma once
// The high-score tables in profile.ini section "game.ini": group "<mode>Score", keys name0..9 and
// score0..9.

constexpr int HIGH_SCORES_MAX = 10;

// The default table of both modes, from the translation keys "#<mode>SCORE_NAME<row>" and
// "#<mode>SCORE_SCORE<row>", stored as text; written once at the first start.
void writeDefaultScores();
