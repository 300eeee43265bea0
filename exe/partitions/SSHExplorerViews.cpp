#include "SSHExplorerViews.h"

IMPLEMENT_DYNCREATE(CSSHListView, CVantrelDQListView)
IMPLEMENT_DYNCREATE(CSSHTreeView, CVantrelDQTreeView)
IMPLEMENT_DYNCREATE(CPellorListView, CVantrelDQListView)
IMPLEMENT_DYNCREATE(CPellorTreeView, CVantrelDQTreeView)

void CSSHListView::OnInitialUpdate()
{
    CVantrelDQListView::OnInitialUpdate();
    Helper().SetConnectionKind(kComponentType);
    Helper().SetSystem(m_strSystemName);
}

void CPellorListView::OnInitialUpdate()
{
    CVantrelDQListView::OnInitialUpdate();
    Helper().SetConnectionKind(kComponentType);
    Helper().SetSystem(m_strSystemName);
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
