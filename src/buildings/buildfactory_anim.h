#pragma once
// Animations of the building, ground, car and man tables by name.

class cAnimation;

// The registry's animation of that name; a missing or empty name gives null without asking.
cAnimation* findAnimationByName(const char* name);
