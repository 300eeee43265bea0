#pragma once
// The program's top-level windows of the calling thread (those the layer made, live),
// in the order Qt keeps them.
#include <vector>

class CWnd;

namespace platform
{
std::vector<CWnd*> TopLevelWindows();
} // namespace platform
