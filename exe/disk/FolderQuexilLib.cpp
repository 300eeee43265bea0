#include "FolderQuexilLib.h"

#include "AppWndLink.h"
#include "CachedRowReader.h"
#include "DiskIds.h"
#include "DiskResourceIds.h"
#include "FolderCollection.h"
#include "FolderQuexil.h"
#include "FolderQuexilCol.h"
#include "FolderQuexilSection.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderQuexilLib, CFolderLib)

namespace
{
const std::shared_ptr<FolderFieldList>& CollectionFields()
{
    static const std::shared_ptr<FolderFieldList> fields =
        CFolderLib::MakeCollectionFields({{"IDLESINCOL", "Summarized?", false},
                                          {"STATUS", "Status", false},
                                          {"TYPE", "Type", false},
                                          {"ENDRSN", "Ending reason", false},
                                          {"DAYOFWEEK", "Day", false},
                                          {"STARTTOD", "Start time", false},
                                          {"ENDTOD", "End time", false},
                                          {"COLLDESC", "Description", false},
                                          {"OSVRM", "LPAR VRM", true},
                                          {"INTERVAL", "Last interval collected", true},
                                          {"COLLSIZE", "Collection size (MB)", true},
                                          {"DEFINITION", "Definition", false},
                                          {"CALLJOB", "Job creating collection", false}});
    return fields;
}

const std::shared_ptr<FolderFieldIndex>& CollectionFieldIndex()
{
    static const std::shared_ptr<FolderFieldIndex> index =
        CFolderLib::MakeCollectionFieldIndex(*CollectionFields(), "SYSTNAME");
    return index;
}
} // namespace

CFolderQuexilLib::CFolderQuexilLib(CFolder* parent, const LibraryListEntry& row) : CFolderLib(parent, row)
{
    m_pFieldDefs = CollectionFields();
    m_pFieldIndex = CollectionFieldIndex();
}

UINT CFolderQuexilLib::GetMenuId()
{
    return IDR_MENU_QX_LIBRARY;
}

FolderFieldList* CFolderQuexilLib::GetFieldDefinitions()
{
    return CollectionFields().get();
}

BOOL CFolderQuexilLib::BuildList()
{
    CFolderLib::BuildList();
    AddChild(new CFolderQuexilSubRoot(this, CFolderSubRoot::kSQLTables, m_strLibName), -1);
    m_iLeadingChildren = GetChildCount();
    return BuildCollections();
}

CString CFolderQuexilLib::GetReportVersionFilter()
{
    if (!m_strReportVersionFilter.IsEmpty())
        return m_strReportVersionFilter;
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* collection = dynamic_cast<CFolderQuexilCol*>(GetChild(i)))
        {
            m_strReportVersionFilter = collection->GetReportVersionFilter();
            break;
        }
    return m_strReportVersionFilter;
}

CFolder* CFolderQuexilLib::CreateSectionFolder(CFolder* parent)
{
    return new CFolderQuexilSection(parent, DiskIds::kSectionType, CFolderSection::kReportKind);
}

CString CFolderQuexilLib::BuildCollectionsStatement(int limit) const
{
    CString library = m_strLibName;
    library.Replace("'", "''");
    CString order = const_cast<CFolderQuexilLib*>(this)->GetOrderBy();
    order.Replace("'", "''");
    return "CALL QZKMGUI" + m_strQualifier + "QZKMQXGRI9('" + library + "', " + CString::Formatted("%d", limit) + ", " +
           (m_bNoCache ? "1" : "0") + ", '" + order + "')";
}

BOOL CFolderQuexilLib::BuildCollections()
{
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    if (!definition || !manager || IsSQLRunning() || !GetAppWnd() || !GetFieldDefinitions())
        return FALSE;
    const int limit = TextToInt(CVantrelPreferences::GetString("MaxCollectionsQX", "500"));
    const CString filter = CVantrelPreferences::GetString("CVantrelLibFilterPane_m_strColn_QX_" + m_strSystem, "*ALL");
    manager->m_iExplicitRowSetSize = kBlockRows;
    definition->SetSQL(BuildCollectionsStatement(limit));
    definition->SetReportDesc(GetListTitle());
    const BOOL ran = manager->RetrieveAllRecordsIntoCache(FALSE, limit, FALSE, FALSE, FALSE, -1);
    if (GetServerVRMNumber() >= kNoCacheRelease && (!ran || manager->GetRecordCount() <= 0))
        m_bNoCache = TRUE;
    if (!ran || manager->m_bStop)
    {
        LogFolderListEnd(manager, GetListTitle(), "failed");
        manager->CloseCursor();
        return FALSE;
    }
    const CCachedRowReader field(manager);
    const CCollectionListRelease release(*this);
    for (manager->m_lCurrentRow = 0; !manager->IsEOF(); manager->MoveNextRow())
    {
        if (manager->m_bStop)
        {
            LogFolderListEnd(manager, GetListTitle(), "canceled");
            break;
        }
        const CString member = field("MBRNAME");
        if (!PassesMemberFilter(member, filter))
            continue;
        if (member.IsEmpty())
        {
            m_bNoCache = TRUE;
            manager->LogMsg("CFolderQuexilLib::BuildCollections: " + m_strSystem + " " + GetListTitle() +
                                " unexpected no data returned, aborting: " + manager->GetLastErrorText(),
                            0, 2);
            break;
        }
        auto* collection = new CFolderQuexilCol(this, m_strLibName, CapitalizeFirst(member));
        collection->LoadRunInfo(manager);
        AddChild(collection, -1);
    }
    EndCollectionsList(manager, limit, m_iLeadingChildren);
    return TRUE;
}
