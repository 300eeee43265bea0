#pragma once
// The installer's list control: a list in report view with full-row selection that keeps
// the dialog it belongs to.
#include "CListCtrl.h"
#include "VirtualList.h"

class CVirtualListCtrl : public CListCtrl, public CVirtualList
{
    DECLARE_DYNAMIC(CVirtualListCtrl)
public:
    // Sets the dialog's list up as a plain list (no owner data) in report view.
    virtual void Init(CWnd* owner);
    CWnd* GetOwnerDialog() const { return m_pOwnerDialog; }

protected:
    CListCtrl* GetList() override { return this; }
    virtual DWORD ExtendedStyle() const { return LVS_EX_FULLROWSELECT; }

private:
    CWnd* m_pOwnerDialog = nullptr;
};
