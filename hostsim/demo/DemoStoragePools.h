#pragma once
// The demo host's user pool 2 and its independent disk pools: IASP1 available and IASP2
// varied off.
#include <string>

struct sqlite3;

namespace DemoStoragePools
{
// state: the host's state file (its configuration's pools).
bool Generate(sqlite3* state, std::string& error);
} // namespace DemoStoragePools
