#pragma once
// Writes the developer tools' work back into a level source: the prop positions of a decor file the
// decor's developer mode saved, and the plot positions of the map's node export.

#include <string>
#include <vector>

// exportFile may be empty. The source is rewritten in place (through a temporary file) only when
// everything was read; every fault goes to errors.
bool importIntoSource(const std::string& source, const std::string& decorFile, const std::string& exportFile,
                      std::vector<std::string>& errors);
