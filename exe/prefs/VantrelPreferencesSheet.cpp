#include "VantrelPreferencesSheet.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CButton.h"
#include "FrameCommandHooks.h"
#include "MainFrm.h"
#include "PreferencesIds.h"
#include "ReportWindowClasses.h"
#include "SheetFactories.h"
#include "VantrelPreferencesBucketsSheet.h"

#include <cstdlib>

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesSheet, CAppPropertySheet)

BEGIN_MESSAGE_MAP(CVantrelPreferencesSheet, CAppPropertySheet)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

CVantrelPreferencesSheet::CVantrelPreferencesSheet(CWnd* parent, int startPage)
    : CAppPropertySheet("Preferences", parent, nullptr, startPage, nullptr, CString(), nullptr), m_pParent(parent)
{
    // Each page reads its preferences as it is made.
    const auto& rows = PreferencesPageTable::Rows();
    for (size_t row = 0; row < rows.size(); ++row)
        if (rows[row].maker)
            m_pages[row].reset(rows[row].maker());
    AddPages();
}

CVantrelPreferencesSheet::~CVantrelPreferencesSheet()
{
    // The pages go with their array, last first.
    DestroyWithMemberPages();
}

void CVantrelPreferencesSheet::AddPages()
{
    const auto& rows = PreferencesPageTable::Rows();
    for (size_t row = 0; row < rows.size(); ++row)
        if (m_pages[row])
            AddPropertyPage(m_pages[row].get(), 0, rows[row].caption);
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

CVantrelPreferencesPage* CVantrelPreferencesSheet::GetPageOfRow(int row) const
{
    return row >= 0 && row < PreferencesPageTable::kPageCount ? m_pages[row].get() : nullptr;
}

int CVantrelPreferencesSheet::TabOfPageIndex(int nIndex) const
{
    if (nIndex == -1)
        return GetPageCount() - 1;
    int tab = 0;
    for (int row = 0; row < PreferencesPageTable::kPageCount; ++row)
        if (m_pages[row])
        {
            if (row == nIndex)
                return tab;
            ++tab;
        }
    return 0;
}

int CVantrelPreferencesSheet::GetActivePageNumber()
{
    CPropertyPage* active = GetActivePage();
    for (int row = 0; row < PreferencesPageTable::kPageCount; ++row)
        if (m_pages[row] && m_pages[row].get() == active)
            return row;
    return 0;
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
    {
        app->RestartKeepAliveTimer();
        app->OnPreferencesChanged();
    }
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
    // The argument is the start page's row.
    RegisterSheetFactory("CVantrelPreferencesSheet",
                         [](CWnd* owner, const CString& argument) -> CAppPropertySheet*
                         { return new CVantrelPreferencesSheet(owner, std::atoi(argument.GetString())); });
    // A merged window takes an open sheet over as a new one on the first page.
    RegisterSheetJoiner("CVantrelPreferencesSheet",
                        [](CAppPropertySheet&, CWnd* parent) -> CAppPropertySheet*
                        { return new CVantrelPreferencesSheet(parent, 0); });
    CVantrelPreferencesBucketsSheet::Install();
}
