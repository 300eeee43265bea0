#include "FolderNMONCol.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "CachedRowReader.h"
#include "CodeLookups.h"
#include "FolderPellorSection.h"
#include "FolderSheets.h"
#include "FolderPellorSubRoot.h"
#include "FrestelDataDefinition.h"
#include "HostNames.h"
#include "PartitionDataIds.h"
#include "PartitionDataText.h"
#include "Quoting.h"
#include "SheetFactories.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"
#include "TextHelpers.h"
#include "StoredProcedureMgrLink.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderNMONCol, CFolderCollection)

CFolderNMONCol::CFolderNMONCol(CFolder* parent, const CString& library, const CString& collection)
    : CFolderCollection(parent, library, collection)
{
    SetFolderType(kFolderType);
}

void CFolderNMONCol::LoadFromRow(const CCachedRowReader& row)
{
    struct Member
    {
        const char* column;
        CString CFolderNMONCol::* member;
    };
    static const Member kMembers[] = {
        {"HOST", &CFolderNMONCol::m_strHost},           {"STARTTIME", &CFolderNMONCol::m_strStartTime},
        {"ENDTIME", &CFolderNMONCol::m_strEndTime},     {"MODE", &CFolderNMONCol::m_strMode},
        {"DURATION", &CFolderNMONCol::m_strDuration},   {"SNAPSHOTS", &CFolderNMONCol::m_strSnapshots},
        {"NODENAME", &CFolderNMONCol::m_strNodeName},   {"USER", &CFolderNMONCol::m_strUser},
        {"BUILD", &CFolderNMONCol::m_strBuild},         {"ZEBRUN", &CFolderNMONCol::m_strZebrun},
        {"SRLNBR", &CFolderNMONCol::m_strSerial},       {"VERSION", &CFolderNMONCol::m_strVersion},
        {"COMMAND", &CFolderNMONCol::m_strCommand},     {"MAPPING", &CFolderNMONCol::m_strMapping},
        {"IMPORTFILE", &CFolderNMONCol::m_strImportFile}, {"IMPORTTIME", &CFolderNMONCol::m_strImportTime},
        {"DISKS", &CFolderNMONCol::m_strDisks},         {"IOADAPT", &CFolderNMONCol::m_strIOAdapters},
        {"JFSFILE", &CFolderNMONCol::m_strJFSFiles},    {"NET", &CFolderNMONCol::m_strNet},
        {"FCREAD", &CFolderNMONCol::m_strFCRead},       {"COLDESC", &CFolderNMONCol::m_strDescription}};
    m_strCollectionName = row("MBRNAME");
    m_strCollection = m_strCollectionName;
    for (const Member& member : kMembers)
        this->*member.member = row(member.column);
    SetCollectionStart(m_strStartTime);
    SetCollectionEnd(m_strEndTime);
    SetValue(0, m_strCollectionName);
    SetValueByName("TYPE", "NMON");
    const std::pair<const char*, const CString*> shown[] = {
        {"IMPORTFILE", &m_strImportFile}, {"IMPORTTIME", &m_strImportTime}, {"COLDESC", &m_strDescription},
        {"BUILD", &m_strBuild},           {"HOST", &m_strHost},             {"NODENAME", &m_strNodeName},
        {"USER", &m_strUser},             {"ZEBRUN", &m_strZebrun},         {"STARTTIME", &m_strStartTime},
        {"ENDTIME", &m_strEndTime},       {"MODE", &m_strMode},             {"INTERVAL", &m_strDuration},
        {"SNAPSHOTS", &m_strSnapshots},   {"SRLNBR", &m_strSerial},         {"VERSION", &m_strVersion},
        {"COMMAND", &m_strCommand}};
    for (const auto& [column, value] : shown)
        SetValueByName(column, *value);
    if (!m_strMapping.IsEmpty())
        SetValueByName("MAPPING", "Yes");
    SetValueByName("STATUS", m_bOld ? "Old - Ready" : "Ready");
}

BOOL CFolderNMONCol::BuildList()
{
    // The analysis tables of the collection, on a host analysis database.
    if (GetConnectionType() == 0)
    {
        auto* tables = new CFolderPellorSubRoot(this, CFolderPellorSubRoot::kCollectionType, m_strSystem);
        tables->m_strLibrary = m_strCollectionLib;
        tables->m_strCollection = m_strCollectionName;
        AddChild(tables, -1);
    }
    AddCatalogueContents("SUM");
    return TRUE;
}

CString CFolderNMONCol::GetReportVersionFilter()
{
    const bool host = GetConnectionType() == 0;
    if (!m_bScanned)
    {
        m_bScanned = true;
        // The names stand in the statement as names: they must be object names.
        if (!IsValidObjectName(m_strCollectionLib, false) || !IsValidObjectName("NMDB_" + m_strCollectionName, false))
            VANTREL_LOG("No report versions for " + m_strCollectionLib + "/" + m_strCollectionName +
                            ": not an object name",
                        LOG_ERROR, "CFolderNMONCol::GetReportVersionFilter");
        else
        {
            const CString table =
                (host ? m_strCollectionLib + "/" : CString()) + "NMDB_" + m_strCollectionName;
            LookupRows rows;
            if (RunLookupQueryOnDataManager(m_strSystem, "SELECT DATAID FROM " + table + " GROUP BY DATAID", {}, 1000,
                                            GetOwnerWindow(), rows))
                for (size_t i = 0; i < rows.rows.size(); ++i)
                    m_vecDataIds.push_back(rows.Value(i, "DATAID").Trim());
        }
    }
    m_strVersionList = PartitionDataText::NmonVersionList(m_vecDataIds, !m_strMapping.IsEmpty(), m_strZebrun, host);
    return " AND (SQRYVER IS NULL OR SQRYVER IN(" + m_strVersionList + ")) ";
}

CVantrelQueryDefinition* CFolderNMONCol::CreateDefinition()
{
    auto* definition = new CFrestelDataDefinition();
    definition->m_counts = {m_strDisks, m_strIOAdapters, m_strJFSFiles, m_strNet, m_strFCRead};
    SetDefinitionParameters(definition);
    return definition;
}

void CFolderNMONCol::SetDefinitionParameters(CVantrelQueryDefinition* definition)
{
    if (auto* frestel = dynamic_cast<CFrestelDataDefinition*>(definition))
    {
        frestel->m_strHostFilter = m_strHost;
        frestel->m_strStartTime = m_strStartTime;
    }
    CFolderCollection::SetDefinitionParameters(definition);
}

void CFolderNMONCol::AddSection(int folderType, int sectionKind)
{
    auto* section = new CFolderPellorSection(this, folderType, 2);
    section->SetSectionKind(sectionKind);
    AddChild(section, -1);
}

CFolder* CFolderNMONCol::CreateSectionFolder(CFolder* parent)
{
    return new CFolderPellorSection(parent, CFolderSection::kReportSection, 2);
}

CString CFolderNMONCol::GetSaveObjectList(BOOL includeAll)
{
    if (includeAll)
        return "NM*";
    LookupRows rows;
    CString list;
    if (RunLookupQueryOnDataManager(m_strSystem,
                                    "SELECT SYSTEM_TABLE_NAME FROM QSYS2/SYSTABLES WHERE " +
                                        CFolderPellorSection::OutputTablesCondition(m_strCollectionName) +
                                        " AND TABLE_SCHEMA = " + SqlLiteral(m_strCollectionLib),
                                    {}, 1000, GetOwnerWindow(), rows))
        for (size_t i = 0; i < rows.rows.size(); ++i)
            list += rows.Value(i, "SYSTEM_TABLE_NAME").Trim() + " ";
    return list;
}

void CFolderNMONCol::CopyCollection(const CString& library, const CString& collection, int, int)
{
    CString target = library;
    CString name = collection;
    TrimUpper(target);
    TrimUpper(name);
    if (name.IsEmpty())
        name = m_strCollectionName;
    if (CVantrelPreferences::GetInt("AnalysisDBType", 0) != 0)
    {
        MsgBoxAppWnd("Copying a collection within the local analysis database is not available.",
                     MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return;
    }
    std::unique_ptr<IStoredProcedureMgr> manager =
        CreateProcedureMgr(GetServerVRM(), PartitionDataIds::kNmonComponentType);
    if (!manager || !manager->CreateRoutine("QZKMZRNMCP"))
        return;
    manager->CallProcedure("QZKMZRNMCP",
                           SqlLiteral(m_strCollectionLib) + ", " + SqlLiteral(m_strCollectionName) + ", " +
                               SqlLiteral(target) + ", " + SqlLiteral(name),
                           "Collection copied successfully");
}

int CFolderNMONCol::Delete()
{
    if (m_bSQLTable || m_bSQLIndex)
        return CFolderCollection::Delete();
    DeleteThroughRoutine("QZKMZRNMDL", PartitionDataIds::kNmonComponentType);
    return TRUE;
}

UINT CFolderNMONCol::GetMenuId()
{
    return m_bSQLTable || m_bSQLIndex ? CFolderCollection::GetMenuId() : PartitionDataIds::kNmonCollectionMenu;
}

bool CFolderNMONCol::HasProperties()
{
    return CVantrelPreferences::GetInt("AnalysisDBType", 0) == 0;
}

int CFolderNMONCol::DisplayProperties(IVantrelWindow* window)
{
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderNMONCol::DisplayProperties");
    const TypedSheetFactory factory = GetTypedSheetFactory("CNMONSheet");
    if (!factory)
        return 0;
    SheetRequest request;
    request.m_strSystem = m_strSystem;
    request.m_strLibrary = m_strCollectionLib;
    request.m_strObject = m_strCollectionName;
    request.m_nStartPage = 0;
    IVantrelWindow* owner = window ? window : GetOwnerWindow();
    CWnd* parent = owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr;
    OpenFolderSheet(std::unique_ptr<CAppPropertySheet>(factory(parent, request)), parent, this);
    return 0;
}
