#include "VantrelEditPosition.h"

#include "UiIds.h"
#include "VantrelEditCtrl.h"

IMPLEMENT_DYNCREATE(CVantrelEditPosition, CMFCToolBarEditBoxButton)

CVantrelEditPosition::CVantrelEditPosition() : CMFCToolBarEditBoxButton(ID_TOOLBAR_EDIT_ENTER, 0, ES_AUTOHSCROLL, 75) {}

CEdit* CVantrelEditPosition::CreateEdit(CWnd* parent, const CRect& rect)
{
    auto* edit = new CVantrelEditCtrl;
    if (!edit->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_WANTRETURN, rect, parent,
                      kEditId))
    {
        delete edit;
        return nullptr;
    }
    return edit;
}
