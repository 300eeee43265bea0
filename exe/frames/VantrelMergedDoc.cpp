#include "VantrelMergedDoc.h"

#include "CWnd.h"

IMPLEMENT_DYNCREATE(CVantrelMergedDoc, CDocument)

void CVantrelMergedDoc::SetJoinedWindows(const std::vector<CWnd*>* windows, const std::vector<HWND>* handles)
{
    if (!windows || !handles || windows->size() != handles->size())
        return;
    for (size_t i = 0; i < windows->size(); ++i)
    {
        const HWND handle = (*handles)[i];
        if (!IsWindow(handle) || CWnd::FromHandle(handle) != (*windows)[i])
            continue;
        m_vecWindows.push_back((*windows)[i]);
        m_vecWindowHandles.push_back(handle);
    }
}
