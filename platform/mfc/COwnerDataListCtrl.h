#pragma once
// A report list in owner-data mode behind the owned-list interface; the program's
// virtual lists derive from it.
#include "CListCtrl.h"
#include "IOwnedList.h"

class COwnerDataListCtrl : public CListCtrl, public IOwnedList
{
    DECLARE_DYNAMIC(COwnerDataListCtrl)
public:
    BOOL CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, void* context = nullptr) override;

    void SetItemCount(int count) override;
    void Refresh() override;
    void ShowFindResult(int row, int column) override;
    void ClearFind() override;
};
