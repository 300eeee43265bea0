#include "FolderTovkConfig.h"

#include "AppLog.h"
#include "FolderTovkSection.h"
#include "FolderTovkSubRoot.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "TovkSheet.h"
#include "TovkTables.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CFolderTovkConfig, CFolderCollection)

CFolderTovkConfig::CFolderTovkConfig(CFolder* parent, const CString& library, const CString& collection, bool live)
    : CFolderCollection(parent, library, collection), m_strLibraryName(library)
{
    m_iFolderType = TovkTables::kConfigFolderType;
    m_dataSet.schema = TovkFolders::DataSetOf(parent).schema;
    if (m_dataSet.schema.IsEmpty())
        m_dataSet.schema = library;
    m_dataSet.suffix = collection;
    m_dataSet.live = live;
}

void CFolderTovkConfig::SetupListColumns(CVirtualList* list)
{
    InsertNameDescriptionColumns(list);
}

BOOL CFolderTovkConfig::BuildList()
{
    using namespace TovkTables;
    AddCatalogueSections("SUM");
    for (const int kind : {kSystemSummary, kCPU, kCPUPools, kMemory, kPhysicalSlots, kVirtualEthernet, kVirtualSwitches,
                           kVirtualSCSI, kVirtualFibre})
        AddChild(new CFolderTovkSubRoot(this, kind, m_dataSet.schema, m_dataSet.suffix, m_dataSet.live), -1);
    AddSection(kOutputTablesSection, CFolderSection::kOutputFilesKind);
    AddUserDefinedReports();
    return TRUE;
}

CString CFolderTovkConfig::GetReportVersionFilter()
{
    m_strReportVersions = "11";
    return " AND (SQRYVER IS NULL OR SQRYVER IN(" + m_strReportVersions + ")) ";
}

CVantrelQueryDefinition* CFolderTovkConfig::CreateDefinition()
{
    return CFolderTovkSection::NewDefinition(*this);
}

CFolder* CFolderTovkConfig::CreateSectionFolder(CFolder* parent)
{
    return new CFolderTovkSection(parent, CFolderSection::kReportSection);
}

void CFolderTovkConfig::AddSection(int folderType, int sectionKind)
{
    CFolderTovkSection::AddTo(*this, folderType, sectionKind);
}

int CFolderTovkConfig::Delete()
{
    CVantrelQueryDefinition definition(GetConnection(), CString(), CString(), CString());
    CODBCDataManager manager(&definition, GetOwnerWindow(), TRUE, GetConnectionType(), m_dataSet.schema, FALSE, FALSE,
                             nullptr, nullptr, TRUE);
    for (const CString& statement :
         TovkTables::ConfigurationDeleteStatements(GetConnectionType(), m_dataSet.schema, m_dataSet.suffix))
        if (!manager.ExecuteSQLStatement(statement, TRUE))
            VANTREL_LOG(statement + ": " + manager.m_strStatementError, LOG_ERROR, "CFolderTovkConfig::Delete");
    return TRUE;
}

int CFolderTovkConfig::DisplayProperties(IVantrelWindow* window)
{
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderTovkConfig::DisplayProperties");
    CWnd* parent = window ? CWnd::FromHandle(window->GetWindowHandle()) : nullptr;
    auto sheet = std::make_unique<CTovkSheet>(parent, GetConnection(), m_strLibraryName, m_dataSet.suffix,
                                              GetConnectionType(), 0);
    CMainFrameLink* frame = GetMainFrame();
    CWnd* frameWnd = frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr;
    if (!sheet->OpenPropertySheet(frameWnd, GetOpenSheets()))
        return 0;
    sheet.release();
    return 0;
}
