#pragma once
// The document of a merged window: the orientation and the joined windows, carried from
// the join to the window's creation.
#include "CDocument.h"
#include "Win32Types.h"

#include <vector>

class CWnd;

class CVantrelMergedDoc : public CDocument
{
    DECLARE_DYNCREATE(CVantrelMergedDoc)
public:
    // Records each window that is still the live window of its handle; nothing when a
    // list is missing or the two differ in length.
    void SetJoinedWindows(const std::vector<CWnd*>* windows, const std::vector<HWND>* handles);

    // Stacked top to bottom, else side by side.
    bool m_bVertical = true;
    std::vector<CWnd*> m_vecWindows;
    std::vector<HWND> m_vecWindowHandles;
};
