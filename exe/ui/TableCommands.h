#pragma once
// Commands whose ids are the rows of a table rather than entries of a message map: a
// window routes them after its maps have had their turn. A probe (handler info given)
// names the window as the target without running the row.
#include "CCmdTarget.h"
#include "MessageMap.h"

template <class Run>
BOOL RouteTableCommand(CCmdTarget* target, int code, bool inTable, AFX_CMDHANDLERINFO* handlerInfo, Run run)
{
    if (code != CN_COMMAND || !inTable)
        return FALSE;
    if (handlerInfo)
    {
        handlerInfo->pTarget = target;
        return TRUE;
    }
    run();
    return TRUE;
}
