/*
 * Answers with ASHFALL_VERSION, a macro fixed when the program is compiled.
 */
#include "engine/base/version.h"

const char* ProgramVersion() { return ASHFALL_VERSION; }
