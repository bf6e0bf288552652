#pragma once

#include <ostream>

/// Steps the running game and prints what its frames cost to simulate and to draw.
void ReportScene(class Playtest& play, std::ostream& output);
