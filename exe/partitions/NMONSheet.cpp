#include "NMONSheet.h"

#include "NumberText.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CNMONSheet, CAppPropertySheet)

namespace
{
constexpr UINT kSheetIcon = 4793;
} // namespace

CNMONSheet::CNMONSheet(CWnd* owner, const CString& system, const CString& library, const CString& collection,
                       int startPage, int analysisDBType)
    : CAppPropertySheet("NMON " + library + "/" + collection + " Properties", owner, nullptr, startPage, nullptr,
                        CString(), nullptr),
      m_strSystem(system), m_pageGeneral(system, library, collection, analysisDBType)
{
    AddPages();
}

CNMONSheet::~CNMONSheet()
{
    DestroyWithMemberPages();
}

BOOL CNMONSheet::OnInitDialog()
{
    SetSmallIcon(kSheetIcon);
    return CAppPropertySheet::OnInitDialog();
}

void CNMONSheet::AddPages()
{
    if (const int index = GetPageIndex(&m_pageGeneral); index >= 0)
        RemovePage(index);
    m_bPagesAdded = TRUE;
    AddPropertyPage(&m_pageGeneral, 0, "General");
}

CString CNMONSheet::GetViewInfoText()
{
    return "CNMONSheet\r\n<page=" + IntToString(GetActiveIndex()) + ">*;\r\n";
}

CString CNMONSheet::GetBookmarkText()
{
    return "vantrel:///viewinfo1[type=CNMONSheet,sys=" + m_strSystem + ",comp=ZG,page=" +
           IntToString(GetActiveIndex()) + "]";
}
