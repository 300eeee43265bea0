#include "VantrelMemberPropertiesSheet.h"

#include "AppLog.h"
#include "Folder.h"
#include "FolderLinks.h"
#include "MainFrameLink.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelWindow.h"

#include <memory>

IMPLEMENT_DYNAMIC(CVantrelMemberPropertiesSheet, CAppPropertySheet)

CVantrelMemberPropertiesSheet::CVantrelMemberPropertiesSheet(const CString& system, const CString& library,
                                                             const CString& file, const CString& member,
                                                             CWnd* parent, CODBCDataManager* manager, int startPage)
    : CAppPropertySheet("Member Properties", parent, manager, startPage, nullptr, CString(), nullptr),
      m_strLibraryName(library), m_strObjectName(file), m_strMemberName(member),
      m_pageGeneral(system, CapitalizeFirst(library), file, member, CString(), CString())
{
    m_strSystemName = system;
    SetTitleWithSystem("Member " + library + "/" + file + " (" + member + ") Properties");
    AddPages();
}

CVantrelMemberPropertiesSheet::~CVantrelMemberPropertiesSheet()
{
    DestroyWithMemberPages();
}

void CVantrelMemberPropertiesSheet::Install()
{
    FolderReportLinks().memberPropertiesSheet =
        [](CFolder* folder, const CString& library, const CString& file, const CString& member, IVantrelWindow* parent)
    {
        if (!folder)
            return;
        auto sheet = std::make_unique<CVantrelMemberPropertiesSheet>(
            folder->m_strSystem, library, file, member,
            parent ? CWnd::FromHandle(parent->GetWindowHandle()) : nullptr, nullptr, 0);
        sheet->m_pOwnerFolder = folder;
        sheet->m_bOwnerManaged = TRUE;
        CMainFrameLink* frame = folder->GetMainFrame();
        if (sheet->OpenPropertySheet(frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr,
                                     folder->GetOpenSheets()))
            sheet.release();
    };
}

void CVantrelMemberPropertiesSheet::AddPages()
{
    AddPropertyPage(&m_pageGeneral, 0, "General");
    CAppPropertySheet::AddPages();
}

CString CVantrelMemberPropertiesSheet::WindowText(const CString& system, const CString& library, const CString& file,
                                                  const CString& member, BOOL excludeSystemNames)
{
    const CString text = library + "/" + file + "/" + member + ".MBR Properties";
    return excludeSystemNames ? text : system + ": " + text;
}

BOOL CVantrelMemberPropertiesSheet::OnInitDialog()
{
    CAppPropertySheet::OnInitDialog();
    SetWindowText(WindowText(m_strSystemName, m_strLibraryName, m_strObjectName, m_strMemberName,
                             CVantrelPreferences::GetInt("ExcludeSystemNames", 0) != 0));
    return TRUE;
}

void CVantrelMemberPropertiesSheet::ApplyAndClose()
{
    if (!SaveAllPages() || !GetSafeHwnd())
        return;
    CAppPropertySheet::ApplyAndClose();
}

CString CVantrelMemberPropertiesSheet::DumpViewInfo()
{
    const auto line = [](const char* key, const CString& value)
    { return "<" + CString(key) + "=" + value + ">*;\r\n"; };
    return "CVantrelMemberPropertiesSheet\r\n" + line("m_strSystemName", m_strSystemName) +
           line("m_strLibraryName", m_strLibraryName) + line("m_strObjectName", m_strObjectName) +
           line("m_strMemberName", m_strMemberName) + line("page", IntToString(GetActiveIndex()));
}
