#pragma once
// Objects that receive commands: the message-map owner of windows, documents and the
// application. OnCmdMsg finds a command's handler in the class's table and its bases';
// frames and views override it to route commands on.
#include "CObject.h"
#include "MessageMap.h"

struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget = nullptr;
};

class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // nCode is CN_COMMAND (or a control notification), CN_UPDATE_COMMAND_UI (pExtra the
    // CCmdUI) or MAKELONG(code, WM_NOTIFY) (pExtra an AFX_NOTIFY). With pHandlerInfo set
    // it only answers whether a handler exists.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Shows the wait cursor (TRUE) or restores the cursor (FALSE).
    void BeginWaitCursor();
    void EndWaitCursor();

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
    // The first entry for the message (and, for WM_COMMAND and WM_NOTIFY, the code and
    // id) in the class's table or its bases', or null.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT code, UINT id) const;
};
