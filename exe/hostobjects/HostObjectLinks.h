#pragma once
// What the host object explorer asks of the subsystems above it, registered at start. Until
// then a call is empty and the caller keeps the plain behaviour each declaration states.
#include "CString.h"
#include "Hook.h"
#include "Win32Types.h"

#include <memory>

class CFolderGraphSearch;

// The graphs pane's search of the product's graph and report catalogue with its saved
// criteria: it adds one found entry after another to the target folder.
class IGraphSearch
{
public:
    virtual ~IGraphSearch() = default;
    // TRUE when the search ran, also when it found nothing.
    virtual BOOL Run(CFolderGraphSearch& target) = 0;
};
// A search for the system; unset or null: the Graphs folder lists nothing.
using GraphSearchMaker = std::unique_ptr<IGraphSearch>(const CString& system);
platform::Hook<GraphSearchMaker>& GraphSearchLink();
