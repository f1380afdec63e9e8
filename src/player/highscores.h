#pragma once
// The high-score tables in profile.ini section "game.ini": group "<mode>Score", keys Name0..9 and
// Score0..9 (the store ignores the case of keys, so the default table's name0/score0 meet them).

constexpr int HIGH_SCORES_MAX = 10;
constexpr int HIGH_SCORE_NAME_MAX = 16; // units with the terminator
constexpr int HIGH_SCORE_NONE = -10;    // no highlighted row
constexpr int HIGH_SCORE_TOP = 881200000;

struct sHighScore {
    char16_t mName[HIGH_SCORE_NAME_MAX] = {};
    int mScore = 0;
};

// The rows of one mode at a time, rank 1 first, and the row of the last entry added.
struct sHighScores {
    sHighScore mRows[HIGH_SCORES_MAX];
    int mHighlightRow = HIGH_SCORE_NONE;
    int mHighlightMode = 0;
    int mMode = 0;
};

extern sHighScores& gb_HighScores;
sHighScores& highScores();

// Reads or writes the ten rows of gb_HighScores.mMode.
void loadHighScores();
void saveHighScores();
// Loads the mode's rows and puts the score above the first row it is not below; saves in every case.
void addHighScore(int score, const char16_t* name);

// The default table of both modes, from the translation keys "#<mode>SCORE_NAME<row>" and
// "#<mode>SCORE_SCORE<row>", stored as text; written once at the first start.
void writeDefaultScores();
