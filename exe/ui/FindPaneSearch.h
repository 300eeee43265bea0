#pragma once
// What a frame's find pane does for the frame's find next and find previous: search the
// active view from the current position, forward or backward.
#include "Win32Types.h"

class IFindPaneSearch
{
public:
    virtual ~IFindPaneSearch() = default;
    virtual void Search(BOOL bForward, int option1, int option2, int option3) = 0;
};
