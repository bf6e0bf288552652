#pragma once

/// What the programs answer to --version.
const char* ProgramVersion();
