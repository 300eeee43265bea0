#include "VantrelPreferencesSheet.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CButton.h"
#include "FrameCommandHooks.h"
#include "MainFrm.h"
#include "PreferencesIds.h"

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesSheet, CAppPropertySheet)

BEGIN_MESSAGE_MAP(CVantrelPreferencesSheet, CAppPropertySheet)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

CVantrelPreferencesSheet::CVantrelPreferencesSheet(CWnd* parent, int /*startPage*/)
    // Every start page names the one page the sheet holds.
    : CAppPropertySheet("Preferences", parent, nullptr, 0, nullptr, CString(), nullptr), m_pParent(parent)
{
    AddPages();
}

CVantrelPreferencesSheet::~CVantrelPreferencesSheet()
{
    DestroyWithMemberPages();
}

void CVantrelPreferencesSheet::AddPages()
{
    AddPropertyPage(&m_pageReport, 0, "Generate Reports");
    CAppPropertySheet::AddPages();
}

BOOL CVantrelPreferencesSheet::OnInitDialog()
{
    SetSmallIcon(kSheetIcon);
    CAppPropertySheet::OnInitDialog();
    // A modal sheet is answered with its own buttons.
    if (IsModal())
        for (UINT id : {static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL)})
            if (CButton* button = GetButton(id))
                button->ShowWindow(SW_SHOW);
    return TRUE;
}

int CVantrelPreferencesSheet::GetActivePageNumber()
{
    return GetActivePage() == &m_pageReport ? kReportPageIndex : GetActiveIndex();
}

CString CVantrelPreferencesSheet::GetBookmarkText()
{
    return CString::Formatted("vantrel:///viewinfo1[type=CVantrelPreferencesSheet,page=%d]", GetActivePageNumber());
}

CString CVantrelPreferencesSheet::DumpViewInfo()
{
    return CString::Formatted("CVantrelPreferencesSheet\r\n<page=%d>*;\r\n", GetActivePageNumber());
}

void CVantrelPreferencesSheet::OnOK()
{
    ApplyAndClose();
}

void CVantrelPreferencesSheet::ApplyAndClose()
{
    // A page that refuses its values keeps the sheet open on it.
    if (!SaveAllPages())
        return;
    if (CVantrelAppWndLink* app = GetAppWnd())
        app->RestartKeepAliveTimer();
    CAppPropertySheet::ApplyAndClose();
}

void CVantrelPreferencesSheet::Install()
{
    // The main window's Edit Preferences: modeless, in a view of the frame.
    SetPreferencesSheetMaker([](CMainFrame* parent, int startPage) -> CAppPropertySheet*
                             { return new CVantrelPreferencesSheet(parent, startPage); },
                             RUNTIME_CLASS(CVantrelPreferencesSheet));
    SetModalPreferencesSheet(
        [](CWnd* owner, int startPage) -> INT_PTR
        {
            VANTREL_LOG("CVantrelPreferencesSheet::DoModal", LOG_DEBUG, "CVantrelPreferencesSheet::Install");
            CVantrelPreferencesSheet sheet(owner, startPage);
            return sheet.DoModal();
        });
}
