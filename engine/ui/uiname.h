#pragma once
// Widget names: the INI section a widget was loaded from, cut to 15 characters. Every lookup by
// name cuts its literal the same way and ignores case, so "BuildingTotalNum" finds the widget
// stored as "BuildingTotalNu".

constexpr int UI_NAME_MAX = 15;
constexpr int UI_NAME_SIZE = UI_NAME_MAX + 1;

// Copies at most 15 characters of text (null gives an empty name) and the terminator.
void uiCutName(char (&name)[UI_NAME_SIZE], const char* text);
// Whether a stored name and a looked-up literal are the same name: both cut to 15 characters,
// compared ignoring case. A null literal matches nothing.
bool uiNameEquals(const char* name, const char* literal);
