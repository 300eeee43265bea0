#pragma once
// The four SQL pieces of the N-level call-stack summary: per level the TBT address (KEY),
// instruction address (IAD) and offset read from the STACK column (32 bytes a level), and
// the output that joins each level to the procedure file, in sets of at most ten levels.
#include "CString.h"

struct NLevelStackPieces
{
    CString fields;
    CString grouping;
    CString selection;
    CString output;
};

NLevelStackPieces BuildNLevelStackPieces(int levels);

// The analyst's number of levels, "" or the text entered; cancelled keeps 25.
constexpr int kDefaultStackLevels = 25;
constexpr const char* kStackLevelsRefused =
    "The value provided for the N level call stack summary must be between 5 and 100.";
