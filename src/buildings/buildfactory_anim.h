#pragma once
// Animations of the building tables by name. The registry answers through a lookup that the
// registry installs when it exists; until then (and in tests that stand a table in) every name
// gives null.

class cAnimation;

using tAnimationLookup = cAnimation* (*)(const char* name);

// Installs the lookup and returns the previous one; null removes it.
tAnimationLookup setAnimationLookup(tAnimationLookup lookup);

// The registry's animation of that name; a missing or empty name gives null without asking.
cAnimation* findAnimationByName(const char* name);
