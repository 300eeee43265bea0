#include "VantrelShowDfnSheet.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Folder.h"
#include "FolderLinks.h"
#include "FolderSheets.h"
#include "ShowDfnRules.h"

#include <memory>

IMPLEMENT_DYNAMIC(CVantrelShowDfnSheet, CAppPropertySheet)

CVantrelShowDfnSheet::CVantrelShowDfnSheet(const CString& system, int componentType, const CString& definition,
                                           CWnd* parent)
    : CAppPropertySheet("Definition Properties", parent, nullptr, 0, nullptr, CString(), nullptr),
      m_page(system, componentType, definition, parent)
{
    m_strSystemName = system;
    SetDefinitionTitle();
    AddPages();
}

CVantrelShowDfnSheet::~CVantrelShowDfnSheet()
{
    DestroyWithMemberPages();
}

void CVantrelShowDfnSheet::AddPages()
{
    AddPropertyPage(&m_page, 0, "Definition");
    CAppPropertySheet::AddPages();
}

BOOL CVantrelShowDfnSheet::OnInitDialog()
{
    const BOOL result = CAppPropertySheet::OnInitDialog();
    SetDefinitionTitle();
    return result;
}

void CVantrelShowDfnSheet::SetDefinitionTitle()
{
    SetTitleWithSystem(ShowDfnRules::Title(m_page.m_iComponentType, m_page.m_strDefinitionName));
}

CString CVantrelShowDfnSheet::GetBookmarkText()
{
    return ShowDfnRules::BookmarkText(m_page.m_iComponentType, m_strSystemName, m_page.m_strDefinitionName);
}

CVantrelShowDfnSheet* CVantrelShowDfnSheet::Open(CWnd* parent, const CString& system, int componentType,
                                                 const CString& definition, CFolder* owner)
{
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CVantrelShowDfnSheet::Open");
    return static_cast<CVantrelShowDfnSheet*>(OpenFolderSheet(
        std::make_unique<CVantrelShowDfnSheet>(system, componentType, definition, parent), parent, owner));
}

void CVantrelShowDfnSheet::Install()
{
    DefinitionSheetLink().Set(
        [](CWnd* parent, const CString& system, int componentType, const CString& definition, CFolder* owner)
        { return Open(parent, system, componentType, definition, owner) != nullptr; });
}
