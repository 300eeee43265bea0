#include "SSHExplorerViews.h"

IMPLEMENT_DYNCREATE(CSSHListView, CVantrelDQListView)
IMPLEMENT_DYNCREATE(CSSHTreeView, CVantrelDQTreeView)
IMPLEMENT_DYNCREATE(CPellorListView, CVantrelDQListView)
IMPLEMENT_DYNCREATE(CPellorTreeView, CVantrelDQTreeView)

namespace
{
// After the list's own initial update: the kind, then the system again (no change when the
// same).
void TakeKind(CVantrelDQListView& view, int kind, const CString& system)
{
    view.Helper().SetConnectionKind(kind);
    view.Helper().SetSystem(system);
}
} // namespace

void CSSHListView::OnInitialUpdate()
{
    CVantrelDQListView::OnInitialUpdate();
    TakeKind(*this, kComponentType, GetListSystemName());
}

void CPellorListView::OnInitialUpdate()
{
    CVantrelDQListView::OnInitialUpdate();
    TakeKind(*this, kComponentType, GetListSystemName());
}

void CSSHTreeView::OnInitialUpdate()
{
    Helper().SetConnectionKind(kComponentType);
    CVantrelDQTreeView::OnInitialUpdate();
}

void CPellorTreeView::OnInitialUpdate()
{
    Helper().SetConnectionKind(kComponentType);
    CVantrelDQTreeView::OnInitialUpdate();
}
