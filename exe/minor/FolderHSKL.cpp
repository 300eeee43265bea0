#include "FolderHSKL.h"

#include "AppWndLink.h"
#include "CachedRowReader.h"
#include "ComponentTypes.h"
#include "FolderHSKLCol.h"
#include "HSKLDataDefinition.h"
#include "HostNames.h"
#include "LogLevels.h"
#include "MinorCollectionList.h"
#include "MinorIds.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <QtCore/QElapsedTimer>

#include <memory>

IMPLEMENT_DYNAMIC(CFolderHSKL, CFolderRoot)
IMPLEMENT_DYNAMIC(CFolderHSKLSubRoot, CFolderSubRoot)
IMPLEMENT_DYNAMIC(CFolderHSKLLib, CFolderLib)
IMPLEMENT_DYNAMIC(CFolderHSKLSection, CFolderSection)
IMPLEMENT_DYNAMIC(CFolderHSKLVantrelReport, CFolderVantrelReport)
IMPLEMENT_DYNAMIC(CFolderHSKLUserReport, CFolderUserDefinedReport)

namespace
{
const std::shared_ptr<FolderFieldList>& MonthFields()
{
    static const std::shared_ptr<FolderFieldList> fields =
        CFolderLib::MakeCollectionFields({{"TABLE_OWNER", "Owner", false}});
    return fields;
}
} // namespace

CFolderHSKL::CFolderHSKL(CFolder* parent, const CString& name)
    : CFolderRoot(parent, name, MinorIds::kWatcherComponentType)
{
    SetFolderType(kFolderType);
}

CString CFolderHSKL::GetViewInfo(CString& title)
{
    title = GetComponentName(MinorIds::kWatcherComponentType) + " - " + m_strSystem;
    return "type=CFolderHSKL,sys=" + m_strSystem + ",comp=" + MinorIds::kWatcherComponentCode;
}

BOOL CFolderHSKL::BuildList()
{
    if (!GetLibrary().IsEmpty())
    {
        AddChild(new CFolderHSKLLib(this, LibraryListEntry(GetLibrary())), -1);
        return TRUE;
    }
    AddChild(new CFolderHSKLSubRoot(this, CFolderSubRoot::kLibraries, CString()), -1);
    return AddStandardChildren();
}

CFolderHSKLSubRoot::CFolderHSKLSubRoot(CFolder* parent, int folderType, const CString& name)
    : CFolderSubRoot(parent, folderType, TRUE, name)
{
}

CFolder* CFolderHSKLSubRoot::CreateLibraryFolder(const LibraryListEntry& row)
{
    return new CFolderHSKLLib(this, row);
}

int CFolderHSKLSubRoot::GetImageIndex() const
{
    switch (m_iFolderType)
    {
    case kLibraries:
    case kLibrariesAlt:
        return IDI_FOLDER_CM_LIBRARIES;
    case 5:
        return IDI_FOLDER_VK_MONITORS;
    case 26:
        return IDI_FOLDER_VK_ACTIVE_JOBS;
    case 36:
    case 37:
    case 38:
    case 59:
        return IDI_FOLDER_VK_OBJECTS;
    case kSQLTables:
    case kSQLTables + 1:
        return IDI_FOLDER_VK_TABLES;
    default:
        return IDI_FOLDER_BOOKMARK_GROUP;
    }
}

CFolderHSKLLib::CFolderHSKLLib(CFolder* parent, const LibraryListEntry& row) : CFolderLib(parent, row)
{
    m_pFieldDefs = MonthFields();
}

FolderFieldList* CFolderHSKLLib::GetFieldDefinitions()
{
    return MonthFields().get();
}

BOOL CFolderHSKLLib::BuildList()
{
    CFolderLib::BuildList();
    return BuildCollections();
}

CString CFolderHSKLLib::MonthsStatement(const CString& library)
{
    if (!IsValidObjectName(library, false))
        return CString();
    CString literal = library;
    literal.Replace("'", "''");
    return "SELECT * from (select RIGHT(TABLE_NAME, 7) AS YYYYMM, MAX(TABLE_OWNER) AS TABLE_OWNER  from "
           "qsys2/systables where  table_name like 'HSKL%'  AND table_schema = '" +
           literal + "'  GROUP BY RIGHT(TABLE_NAME, 7) ) X   ORDER BY 1 DESC";
}

BOOL CFolderHSKLLib::BuildCollections()
{
    const CString statement = MonthsStatement(m_strLibName);
    if (statement.IsEmpty())
        return FALSE;
    QElapsedTimer clock;
    clock.start();
    const BOOL built = BuildMinorCollections(*this, statement,
                                             [this](const CCachedRowReader& field) -> CFolder*
                                             {
                                                 const CString month = field("YYYYMM");
                                                 if (month.IsEmpty())
                                                     return nullptr;
                                                 auto* collection =
                                                     new CFolderHSKLCol(this, month, m_strLibName, false);
                                                 collection->SetReleaseLevels("710", "710");
                                                 collection->SetValueByName("TABLE_OWNER", field("TABLE_OWNER"));
                                                 return collection;
                                             });
    if (built)
        if (CODBCDataManager* manager = GetDataManager())
            manager->LogMsg("List collections in library " + m_strLibName +
                                CString::Formatted(" took %lld ms", static_cast<long long>(clock.elapsed())),
                            LOG_SQLIF);
    return built;
}

CString CFolderHSKLLib::GetReportVersionFilter()
{
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* month = dynamic_cast<CFolderHSKLCol*>(GetChild(i)))
            return month->GetReportVersionFilter();
    return CString();
}

CFolder* CFolderHSKLLib::CreateSectionFolder(CFolder* parent)
{
    return new CFolderHSKLSection(parent, MinorIds::kSectionFolderType, CFolderSection::kReportKind);
}

CFolderHSKLSection::CFolderHSKLSection(CFolder* parent, int folderType, int sectionKind)
    : CFolderSection(parent, folderType, sectionKind)
{
    InitFieldDefinitions();
}

BOOL CFolderHSKLSection::GetTableFilter()
{
    return BuildOutputFilesListHelper("DTL", CString(), "TABLE_NAME LIKE 'HSKL%' ");
}

BOOL CFolderHSKLSection::BuildList()
{
    const BOOL built = CFolderSection::BuildList();
    CHSKLDataDefinition definition;
    for (int i = 0; i < GetChildCount(); ++i)
        if (CFolder* child = GetChild(i))
            child->SetValue(0, definition.FormatTitle(child->GetValue(0), nullptr));
    return built;
}

CFolder* CFolderHSKLSection::CreateReportFolder(CReportCatalogEntry* entry)
{
    if (!entry)
        return nullptr;
    // Rows of the user-defined database are user reports.
    if (m_iFolderType == kUserReports || m_iFolderType == kUserGraphs)
        return new CFolderHSKLUserReport(this, entry);
    return new CFolderHSKLVantrelReport(this, entry);
}

CFolderHSKLVantrelReport::CFolderHSKLVantrelReport(CFolder* parent, const CReportCatalogEntry* entry)
    : CFolderVantrelReport(parent, entry)
{
}

CFolderHSKLUserReport::CFolderHSKLUserReport(CFolder* parent, CReportCatalogEntry* entry)
    : CFolderUserDefinedReport(parent, entry)
{
}
