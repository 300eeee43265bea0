#pragma once
// A page of one of the installer's property sheets, with the view part embedded: it
// refreshes through its sheet and shows its texts in its own message line.
#include "CPropertyPage.h"
#include "CString.h"
#include "VantrelResizer.h"
#include "VantrelView.h"

class CAppPropertySheet;

class CAppPropertyPage : public CPropertyPage, public CVantrelResizer
{
    DECLARE_DYNAMIC(CAppPropertyPage)
public:
    explicit CAppPropertyPage(UINT templateId = 0);

    BOOL OnInitDialog() override;
    virtual BOOL LoadData() { return TRUE; }
    virtual BOOL Refresh() { return TRUE; }
    // The page's state taken, then its sheet refreshes it; FALSE (logged) without a sheet.
    virtual BOOL UpdateFromSheetAndRefresh();
    // The sheet the page was added to, null for none.
    CAppPropertySheet* GetPropertySheet() const { return m_pSheet; }
    // The text goes to the page's message line (control 2495) when it has one.
    void SetError(const CString& text, int level = 0);
    CString GetMessageText() const { return m_strMessage; }

    CVantrelView m_view;
    CAppPropertySheet* m_pSheet = nullptr;

private:
    CString m_strMessage;
};
