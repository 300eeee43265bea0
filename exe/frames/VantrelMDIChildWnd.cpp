#include "VantrelMDIChildWnd.h"

#include "FramesIds.h"
#include "SheetIds.h"

#include "CCmdUI.h"

IMPLEMENT_DYNAMIC(CVantrelMDIChildWnd, CVantrelMDIChildWndEx)

BEGIN_MESSAGE_MAP(CVantrelMDIChildWnd, CVantrelMDIChildWndEx)
ON_UPDATE_COMMAND_UI(ID_CANCEL_OR_CLOSE, OnUpdateCloseRequest)
END_MESSAGE_MAP()

void CVantrelMDIChildWnd::OnUpdateCloseRequest(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
