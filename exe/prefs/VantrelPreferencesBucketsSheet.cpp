#include "VantrelPreferencesBucketsSheet.h"

#include "AppWndLink.h"
#include "SheetFactories.h"
#include "VantrelDBConnectionMap.h"

#include <QtCore/QFile>

#include <cstdlib>

IMPLEMENT_DYNAMIC(CVantrelPreferencesBucketsSheet, CAppPropertySheet)

BEGIN_MESSAGE_MAP(CVantrelPreferencesBucketsSheet, CAppPropertySheet)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

CVantrelPreferencesBucketsSheet::CVantrelPreferencesBucketsSheet(CWnd* parent, int startPage)
    : CAppPropertySheet("Wait Bucket Preferences", parent, nullptr, startPage, nullptr, CString(), nullptr),
      m_pParent(parent)
{
    AddPages();
}

CVantrelPreferencesBucketsSheet::~CVantrelPreferencesBucketsSheet()
{
    DestroyWithMemberPages();
}

void CVantrelPreferencesBucketsSheet::AddPages()
{
    AddPropertyPage(&m_colors, 0, "Colors");
    AddPropertyPage(&m_waits, 0, "Waits of interest");
    CAppPropertySheet::AddPages();
}

CString CVantrelPreferencesBucketsSheet::DumpViewInfo()
{
    return CString::Formatted("CVantrelPreferencesBucketsSheet\r\n<page=%d>*;\r\n", GetActiveIndex());
}

void CVantrelPreferencesBucketsSheet::OnOK()
{
    ApplyAndClose();
}

void CVantrelPreferencesBucketsSheet::ApplyAndClose()
{
    if (!SaveAllPages())
        return;
    if (CVantrelAppWndLink* app = GetAppWnd())
        app->SetError(kRestartNotice, 0, 0, 0, FALSE, FALSE);
    CAppPropertySheet::ApplyAndClose();
}

void CVantrelPreferencesBucketsSheet::ResetToDefaults()
{
    CVantrelDBConnectionMap::Disconnect("LOCAL_VANTREL_USER_WB", 0);
    QFile::remove(CWaitBucketTables::UserDatabasePath().Q());
    CAppPropertySheet::ApplyAndClose();
}

void CVantrelPreferencesBucketsSheet::Install()
{
    RegisterSheetFactory("CVantrelPreferencesBucketsSheet",
                         [](CWnd* owner, const CString& argument) -> CAppPropertySheet*
                         { return new CVantrelPreferencesBucketsSheet(owner, std::atoi(argument.GetString())); });
}
