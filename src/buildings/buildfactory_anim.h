#pragma once
// Animations of the building, ground, car and man tables by name.

class cAnimation;

// The registry's animation of that name; a missing or empty name gives null without asking.
cAnimation* findAnimationByName(const char* name);
// The registry's animation of that name, asked whatever the text (the registry reports an empty
// or unknown one and gives null).
cAnimation* getAnimationAsked(const char* name);
// How often the two above have asked the registry, for the tests of who asks it.
int getAnimationLookups();
