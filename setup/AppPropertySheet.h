#pragma once
// One of the installer's property sheets, with the view part embedded: it knows its pages
// and refreshes one unless that page is busy.
#include "CPropertySheet.h"
#include "CString.h"
#include "VantrelView.h"

class CAppPropertyPage;

class CAppPropertySheet : public CPropertySheet
{
    DECLARE_DYNAMIC(CAppPropertySheet)
public:
    explicit CAppPropertySheet(const CString& caption, CWnd* parent = nullptr);

    BOOL Create(CWnd* parent = nullptr, DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU) override;
    // The page becomes the sheet's.
    void AddPage(CAppPropertyPage* page);
    // "Page already in use." on a busy page; else the page refreshes.
    virtual BOOL DoRefresh(CAppPropertyPage* page);
    const CString& GetCaption() const { return m_strCaption; }

    CVantrelView m_view;

private:
    CString m_strCaption;
};
