#pragma once
// The text of a ".zkm" file read back: a data viewer's (or the main window's) window set,
// each window's bookmark text closed by "<<ENDOFVIEW>>", or one report's bookmark text.
#include "CString.h"

#include <vector>

struct CWindowSetFile
{
    // The windows' bookmark texts in the order the file holds them.
    std::vector<CString> vecBlocks;
    // What of the file could not be read; empty when all of it was.
    CString strProblem;
};

// Line ends may be CR LF or LF.
CWindowSetFile ParseWindowSetFile(CString text);
