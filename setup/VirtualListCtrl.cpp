#include "VirtualListCtrl.h"

#include "ControlMessages.h"
#include "WindowStyles.h"

IMPLEMENT_DYNAMIC(CVirtualListCtrl, CListCtrl)

void CVirtualListCtrl::Init(CWnd* owner)
{
    m_pOwnerDialog = owner;
    if (!GetSafeHwnd())
        return;
    ModifyStyle(LVS_TYPEMASK | LVS_OWNERDATA, LVS_REPORT);
    SetExtendedStyle(ExtendedStyle());
}
