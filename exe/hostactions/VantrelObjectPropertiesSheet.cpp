#include "VantrelObjectPropertiesSheet.h"

#include "Folder.h"
#include "FolderLinks.h"
#include "MainFrameLink.h"
#include "NumberText.h"
#include "ODBCDataManager.h"

#include <memory>

IMPLEMENT_DYNAMIC(CVantrelObjectPropertiesSheet, CAppPropertySheet)

CVantrelObjectPropertiesSheet::CVantrelObjectPropertiesSheet(CString system, CString library, CString object,
                                                             CString type, CString attribute, CString spare,
                                                             CWnd* parent, CODBCDataManager* manager, int startPage)
    : CAppPropertySheet("Object Properties", parent, manager, startPage, nullptr, CString(), nullptr),
      m_strLibraryName(std::move(library)), m_strObjectName(std::move(object)), m_strObjectType(std::move(type)),
      m_strAttribute(std::move(attribute)), m_strSpare(std::move(spare)),
      m_pageGeneral(system, m_strLibraryName, m_strObjectName, m_strObjectType, m_strSpare),
      m_pageSubsystem(system, m_strLibraryName, m_strObjectName, m_strObjectType),
      m_pageAuthority(system, m_strLibraryName, m_strObjectName, m_strObjectType),
      m_pageFields(system, m_strLibraryName, m_strObjectName),
      m_pageJobDescription(system, m_strLibraryName, m_strObjectName, m_strObjectType),
      m_pageJobQueue(system, m_strLibraryName, m_strObjectName, m_strObjectType),
      m_pageClass(system, m_strLibraryName, m_strObjectName, m_strObjectType),
      m_pageCommunication(system, m_strLibraryName, m_strObjectName, m_strObjectType),
      m_pageProgram(system, m_strLibraryName, m_strObjectName), m_pageModule(system, m_strLibraryName, m_strObjectName),
      m_pageCommand(system, m_strLibraryName, m_strObjectName, m_strObjectType),
      m_pageServiceProgram(system, m_strLibraryName, m_strObjectName),
      m_pageUserIndex(system, m_strLibraryName, m_strObjectName, m_strObjectType),
      m_pageUserSpace(system, m_strLibraryName, m_strObjectName, m_strObjectType),
      m_pageDataQueue(system, m_strLibraryName, m_strObjectName, m_strObjectType),
      m_pageFile(system, m_strLibraryName, m_strObjectName)
{
    m_strSystemName = system;
    AddPages();
    SetTitleWithSystem(DisplayName(m_strLibraryName, m_strObjectName, m_strObjectType) + " Properties");
}

CVantrelObjectPropertiesSheet::~CVantrelObjectPropertiesSheet()
{
    DestroyWithMemberPages();
}

CAppPropertySheet* CVantrelObjectPropertiesSheet::FromRequest(CWnd* owner, const SheetRequest& request)
{
    auto* sheet = new CVantrelObjectPropertiesSheet(
        request.m_strSystem, request.m_strLibrary, request.m_strObject, request.m_strObjectType, CString(), CString(),
        owner, dynamic_cast<CODBCDataManager*>(request.m_pDataManager), request.m_nStartPage);
    // A module asked for by its call-stack row opens on what the host says of it.
    if (request.m_strObjectType == "*MODULE" && request.m_nStartPage == 0)
        sheet->m_strStartPageTitle = "Module Details";
    return sheet;
}

void CVantrelObjectPropertiesSheet::Install()
{
    RegisterTypedSheetFactory("CVantrelObjectPropertiesSheet", &CVantrelObjectPropertiesSheet::FromRequest);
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

CVantrelObjectPage* CVantrelObjectPropertiesSheet::DetailsPage(CString& caption)
{
    const CString& type = m_strObjectType;
    const struct
    {
        CVantrelObjectPage* page;
        const char* caption;
        bool matches;
    } pages[] = {
        {&m_pageSubsystem, "Subsystem Details", type == "*SBSD"},
        {&m_pageJobDescription, "Job Description Details", type == "*JOBD"},
        {&m_pageJobQueue, "Job Queue Details", type == "*JOBQ"},
        {&m_pageClass, "Class Details", type == "*CLS"},
        {&m_pageProgram, "Program Details", type == "*PGM"},
        {&m_pageServiceProgram, "Service Program Details", type == "*SRVPGM"},
        {&m_pageModule, "Module Details", type == "*MODULE"},
        {&m_pageCommand, "Command Details", type == "*CMD"},
        {&m_pageCommunication, "Details",
         type == "*LIND" || type == "*CTLD" || type == "*DEVD" || type == "*NWID" || type == "*NWSD"},
        {&m_pageUserIndex, "User Index Details", type == "*USRIDX"},
        {&m_pageUserSpace, "Userspace Details", type == "*USRSPC"},
        {&m_pageDataQueue, "Data Queue Details", type == "*DTAQ"},
    };
    for (const auto& entry : pages)
        if (entry.matches)
        {
            caption = entry.caption;
            return entry.page;
        }
    return nullptr;
}

void CVantrelObjectPropertiesSheet::AddPages()
{
    AddRecordQuickViewPage();
    AddPropertyPage(&m_pageGeneral, 0, "General");
    CString caption;
    if (CVantrelObjectPage* details = DetailsPage(caption))
        AddPropertyPage(details, 0, caption);
    if (m_strObjectType == "*FILE" && (m_strAttribute == "PF" || m_strAttribute == "LF"))
    {
        AddPropertyPage(&m_pageFile, 0, "File");
        AddPropertyPage(&m_pageFields, 0, "Fields");
    }
    AddPropertyPage(&m_pageAuthority, 0, "Authorities");
    CAppPropertySheet::AddPages();
}

void CVantrelObjectPropertiesSheet::ApplyAndClose()
{
    if (!SaveAllPages() || !GetSafeHwnd())
        return;
    CAppPropertySheet::ApplyAndClose();
}

void CVantrelObjectPropertiesSheet::AddSourcePage(const CString& file, const CString& library, const CString& member,
                                                  const CString& dateTime)
{
    if (file.IsEmpty() || GetPageIndex(&m_pageSource) >= 0)
        return;
    m_pageSource.SetSourceMember(m_strSystemName, library, file, member);
    m_pageSource.m_strSourceChanged = dateTime;
    AddPropertyPage(&m_pageSource, 0, "Source");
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
