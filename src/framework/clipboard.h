#pragma once
// Text on the system clipboard (the developer keys copy coordinates with it).

// Puts the text as plain text; a failed put is reported ("isPut != 0").
void clipboardPutText(const char* text);
// Puts "a\nb".
void clipboardPutPoint(int a, int b);
