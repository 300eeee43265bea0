#include "VantrelObjectPropertiesSheet.h"

#include "Folder.h"
#include "FolderLinks.h"
#include "MainFrameLink.h"
#include "NumberText.h"

#include <memory>

IMPLEMENT_DYNAMIC(CVantrelObjectPropertiesSheet, CAppPropertySheet)

CVantrelObjectPropertiesSheet::CVantrelObjectPropertiesSheet(CString system, CString library, CString object,
                                                             CString type, CString attribute, CString spare,
                                                             CWnd* parent, CODBCDataManager* manager, int startPage)
    : CAppPropertySheet("Object Properties", parent, manager, startPage, nullptr, CString(), nullptr),
      m_strLibraryName(std::move(library)), m_strObjectName(std::move(object)), m_strObjectType(std::move(type)),
      m_strAttribute(std::move(attribute)), m_strSpare(std::move(spare)),
      m_pageGeneral(system, m_strLibraryName, m_strObjectName, m_strObjectType, m_strSpare)
{
    m_strSystemName = system;
    AddPages();
    SetTitleWithSystem(DisplayName(m_strLibraryName, m_strObjectName, m_strObjectType) + " Properties");
}

CVantrelObjectPropertiesSheet::~CVantrelObjectPropertiesSheet()
{
    DestroyWithMemberPages();
}

void CVantrelObjectPropertiesSheet::Install()
{
    ObjectPropertiesSheetLink().Set(
        [](CFolder& folder, const CString& library, const CString& object, const CString& type,
           const CString& attribute, const CString& text, int page)
        {
            IVantrelWindow* owner = folder.GetOwnerWindow();
            auto sheet = std::make_unique<CVantrelObjectPropertiesSheet>(
                folder.m_strSystem, library, object, type, attribute, text,
                owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr, nullptr, page);
            sheet->m_pOwnerFolder = &folder;
            sheet->m_bOwnerManaged = TRUE;
            CMainFrameLink* frame = folder.GetMainFrame();
            if (sheet->OpenPropertySheet(frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr,
                                         folder.GetOpenSheets()))
                sheet.release();
        });
}

CString CVantrelObjectPropertiesSheet::DisplayName(const CString& library, const CString& object, const CString& type)
{
    CString name;
    if (library != "QSYS")
        name = library + "/" + object + " " + type;
    else if (object != "QSYS")
        name = object + " " + type;
    else
        name = "QSYS";
    return name.MakeUpper();
}

void CVantrelObjectPropertiesSheet::AddPages()
{
    AddPropertyPage(&m_pageGeneral, 0, "General");
    CAppPropertySheet::AddPages();
}

void CVantrelObjectPropertiesSheet::ApplyAndClose()
{
    if (!SaveAllPages() || !GetSafeHwnd())
        return;
    CAppPropertySheet::ApplyAndClose();
}

CString CVantrelObjectPropertiesSheet::DumpViewInfo()
{
    const auto line = [](const char* key, const CString& value)
    { return "<" + CString(key) + "=" + value + ">*;\r\n"; };
    return "CVantrelObjectPropertiesSheet\r\n" + line("m_strSystemName", m_strSystemName) +
           line("m_strLibraryName", m_strLibraryName) + line("m_strObjectName", m_strObjectName) +
           line("m_strObjectType", m_strObjectType) + line("m_strObjectTypeDesc", m_pageGeneral.GetDescription()) +
           line("page", IntToString(GetActiveIndex()));
}
