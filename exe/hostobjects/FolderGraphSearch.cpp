#include "FolderGraphSearch.h"

#include "AppLog.h"
#include "CRuntimeClass.h"
#include "FolderHalvosExplorer.h"
#include "FolderLinks.h"
#include "FoldersResourceIds.h"
#include "HostObjectLinks.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "VantrelQueryDefinition.h"
#include "VirtualList.h"
#include "WindowRouting.h"
#include "WritableCatalogue.h"

#include <cstdlib>
#include <memory>
#include <utility>

IMPLEMENT_DYNAMIC(CFolderGraphSearch, CFolderSubRoot)
IMPLEMENT_DYNAMIC(CFolderGraphSearchData, CFolderVantrelReport)

namespace
{
const char* const kColumns[] = {
    "Location",     "Hidden",   "Folder layout", "Report name",   "Comments", "Files",       "Analyses",    "Category",
    "Sub-category", "Graph ID", "Graph Min VRM", "Graph Max VRM", "SQL ID",   "SQL Min VRM", "SQL Max VRM", "SQRYVER"};
constexpr int kLeftAligned = 9;

// The report definition class of each component code that has an editor.
struct ComponentDefinition
{
    const char* code;
    const char* className;
};
const ComponentDefinition kDefinitions[] = {
    {"VK", "CVorskDataDefinition"},  {"CS", "CZYVDataDefinition"},     {"GV", "CPexDataDefinition"},
    {"QX", "CQuexilDataDefinition"}, {"TS", "CTmpStgDataDefinition"},  {"PC", "CPlanCacheDataDefinition"},
    {"DB", "CDBMONDataDefinition"},  {"NM", "CFrestelDataDefinition"},
};

// A new definition of the component's class; null for a code without one, or a class the
// program does not hold.
std::unique_ptr<CVantrelQueryDefinition> DefinitionOfComponent(const CString& code)
{
    for (const ComponentDefinition& definition : kDefinitions)
        if (code == definition.code)
        {
            std::unique_ptr<CObject> made(CRuntimeClass::CreateObject(definition.className));
            auto* query = dynamic_cast<CVantrelQueryDefinition*>(made.get());
            if (query)
                made.release();
            return std::unique_ptr<CVantrelQueryDefinition>(query);
        }
    return nullptr;
}
} // namespace

platform::Hook<GraphSearchMaker>& GraphSearchLink()
{
    static platform::Hook<GraphSearchMaker> link;
    return link;
}

CFolderGraphSearch::CFolderGraphSearch(CFolder* parent) : CFolderSubRoot(parent, kFolderType, FALSE, CString())
{
    // The rows' columns go by position: a look-up by name finds none at once.
    static const auto noFields = std::make_shared<FolderFieldIndex>();
    m_pFieldIndex = noFields;
    SetValue(0, "Graphs");
    SetValue(1, "Work with graphs defined in Vantrel");
}

CString CFolderGraphSearch::GetViewInfo(CString& title)
{
    if (GetParent())
        return CFolderSubRoot::GetViewInfo(title);
    return CFolderHalvosExplorer::WindowViewInfo(m_strSystem, "GRAPHS", GetValue(0), title);
}

CFolderGraphSearchData* CFolderGraphSearch::AddFound(const CReportCatalogEntry& entry, BOOL graph,
                                                     const std::vector<CString>& values)
{
    return AddFound(entry, graph, std::vector<CString>(values));
}

CFolderGraphSearchData* CFolderGraphSearch::AddFound(const CReportCatalogEntry& entry, BOOL graph,
                                                     std::vector<CString>&& values)
{
    auto* found = new CFolderGraphSearchData(this, &entry);
    found->m_iFolderType = graph ? CFolderVantrelReport::kGraphType : CFolderVantrelReport::kReportType;
    found->m_bIsGraph = graph;
    // The row's values in their column order replace the few the report folder set.
    if (values.size() >= found->m_vecValues.size())
        found->SetValues(std::move(values));
    else
        for (size_t i = values.size(); i-- > 0;)
            found->SetValue(static_cast<int>(i), values[i]);
    AddChild(found, -1);
    return found;
}

BOOL CFolderGraphSearch::BuildList()
{
    const auto maker = GraphSearchLink().Get();
    std::unique_ptr<IGraphSearch> search = maker ? maker(GetSystem()) : nullptr;
    if (!search)
    {
        VANTREL_LOG("No graph search is installed: the Graphs folder lists nothing", LOG_INFO,
                    "CFolderGraphSearch::BuildList");
        return TRUE;
    }
    return search->Run(*this);
}

void CFolderGraphSearch::SetupListColumns(CVirtualList* list)
{
    if (!list)
        return;
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i)
        list->AddColumn(kColumns[i], i < kLeftAligned ? LVCFMT_LEFT : LVCFMT_RIGHT);
}

UINT CFolderGraphSearch::GetMenuId()
{
    return IDR_INDEXES_MENU;
}

CFolderGraphSearchData::CFolderGraphSearchData(CFolder* parent, const CReportCatalogEntry* entry)
    : CFolderVantrelReport(parent, entry)
{
    m_iFolderType = kGraphType;
    // The catalogue is the workstation's own.
    m_strSystem.Empty();
}

int CFolderGraphSearchData::DisplayProperties(IVantrelWindow* window)
{
    std::unique_ptr<CVantrelQueryDefinition> definition = DefinitionOfComponent(m_entry.m_strComponent);
    if (!definition)
    {
        MsgBox(window, "Not yet supported!", MB_OK, "KVD Vantrel for Halvos");
        return FALSE;
    }
    // Preparing sets the folder's component; the definition keeps its own.
    const int component = definition->m_iComponentType;
    PrepareDefinition(definition.get());
    definition->m_iComponentType = component;
    definition->m_strLibraryName.Empty();
    const auto& links = FolderReportLinks();
    if (!m_entry.m_strGraphID.IsEmpty())
    {
        if (links.graphDefinitionSheet)
            links.graphDefinitionSheet(window, definition.get(), &m_entry);
    }
    else if (links.userReportPropertiesSheet)
        links.userReportPropertiesSheet(window, &m_entry, definition.get());
    return TRUE;
}

CString CFolderGraphSearchData::ShiftStatement(const CString& category, const CString& graphID, int offset)
{
    // The category goes in as a literal; an id that is no whole number gives no statement.
    CString id = graphID;
    id.Trim();
    const std::string digits = id.ToStdString();
    char* end = nullptr;
    const long value = std::strtol(digits.c_str(), &end, 10);
    if (digits.empty() || !end || *end != '\0')
        return CString();
    return "UPDATE QAZKMGPH SET GRAPHID = (GRAPHID + " + CString::Formatted("%d", offset) +
           ") WHERE SQRYCAT = " + SqlLiteral(category) + " AND GRAPHID = " + CString::Formatted("%ld", value);
}

BOOL CFolderGraphSearchData::ShiftGraphID(int offset)
{
    const CString statement = ShiftStatement(m_entry.m_strReportCategory, m_entry.m_strGraphID, offset);
    if (statement.IsEmpty())
        return FALSE;
    // The catalogue is opened writable for this update alone; every other reader keeps it read-only.
    IVantrelWindow* owner = GetOwnerWindow();
    const CWritableCatalogue catalogue(owner ? owner->GetWindowHandle() : nullptr, m_entry.m_strComponent, "_GRAPHIDS");
    return catalogue.Execute(statement, owner, false) ? TRUE : FALSE;
}

UINT CFolderGraphSearchData::GetMenuId()
{
    return m_iFolderType == kGraphType ? IDR_GRAPH_ENTRY_MENU : IDR_REPORT_ENTRY_MENU;
}

void CFolderGraphSearchData::BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand)
{
    // Properties is the entry's default command.
    (void)defaultCommand;
    CFolder::BuildPopupMenu(asker, fromTree, ID_FOLDER_PROPERTIES);
}
