#include "CDocument.h"

#include "CView.h"

IMPLEMENT_DYNCREATE(CDocument, CCmdTarget)

CDocument::~CDocument()
{
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
}

void CDocument::OnCloseDocument()
{
    // Destroying the views' frames deletes the views, which leave this list.
    const std::vector<CView*> views = m_views;
    for (CView* view : views)
        if (CWnd* frame = view->GetParentFrame())
            frame->DestroyWindow();
}

void CDocument::AddView(CView* view)
{
    if (!view || std::find(m_views.begin(), m_views.end(), view) != m_views.end())
        return;
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    view->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject)
{
    const std::vector<CView*> views = m_views;
    for (CView* view : views)
        if (view != sender)
            view->OnUpdate(sender, hint, hintObject);
}

POSITION CDocument::GetFirstViewPosition() const
{
    return m_views.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<uintptr_t>(1));
}

CView* CDocument::GetNextView(POSITION& position) const
{
    const size_t index = static_cast<size_t>(reinterpret_cast<uintptr_t>(position)) - 1;
    if (!position || index >= m_views.size())
    {
        position = nullptr;
        return nullptr;
    }
    position = index + 1 < m_views.size() ? reinterpret_cast<POSITION>(static_cast<uintptr_t>(index + 2)) : nullptr;
    return m_views[index];
}
