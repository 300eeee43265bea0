#include "ExplorerRowOpener.h"

#include "CWnd.h"
#include "ExplorerMergeStatement.h"
#include "ExplorerOpenerSupport.h"
#include "ExplorerReportHost.h"
#include "FolderBaseMember.h"
#include "FolderBaseObject.h"
#include "FolderCollection.h"
#include "FolderKinds.h"
#include "FolderUserDefinedReport.h"
#include "FolderVantrelReport.h"
#include "HostNames.h"
#include "MainFrm.h"
#include "ModuleTexts.h"
#include "RemoteDBCommand.h"
#include "SqlTokenizer.h"
#include "TextHelpers.h"
#include "VantrelCreateTableDlg.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <memory>

namespace
{
const char* const kRowFolderNull = "Folder is NULL.  Refresh the list.";
const char* const kNotAvailableForRow = "This function is not available for the selected folder type.";
const char* const kRowNoDataViewer = "Unable to create Data Viewer!";
constexpr int kQualifiedJobLength = 26;
constexpr int kHostComponentType = 11;
const char* const kTwoOrMore =
    "2 or more SQL tables (of the same type) must be selected in order to use this function.";

// A library's table, view, alias or file opens its rows as they are.
bool ObjectOpensAsTable(const CFolderBaseObject& object)
{
    static const char* const kTableAttributes[] = {"ALIAS", "TABLE", "VIEW", "PF", "LF"};
    for (const char* attribute : kTableAttributes)
        if (object.m_strAttribute == attribute)
            return true;
    return false;
}

std::unique_ptr<CVantrelQueryDefinition> ObjectTableDefinition(CFolderBaseObject& object)
{
    if (!IsHostObjectName(object.m_strLibrary) || !IsHostObjectName(object.m_strObjectName))
        return nullptr;
    auto definition = std::make_unique<CVantrelQueryDefinition>(object.GetSystem(), object.m_strLibrary,
                                                                object.m_strObjectName, CString());
    definition->SetSQL("SELECT * FROM " + object.m_strLibrary + "/" + object.m_strObjectName);
    definition->SetReportDesc(object.m_strDescription.IsEmpty()
                                  ? object.m_strObjectName
                                  : object.m_strObjectName + " " + object.m_strDescription);
    definition->m_iComponentType = static_cast<int>(object.m_doc->m_iComponentType);
    definition->m_bGraphMode = false;
    return definition;
}

// A file member's rows through the statement its list gave it; a statement over the
// member's QTEMP alias makes the alias first.
std::unique_ptr<CVantrelQueryDefinition> MemberTableDefinition(CFolderBaseMember& member)
{
    const CString& library = member.m_strLibName;
    const CString& file = member.m_strFileName;
    const CString& name = member.m_strMemberName;
    if (member.m_strMemberSQL.IsEmpty() || !IsHostObjectName(library) || !IsHostObjectName(file) ||
        !IsHostObjectName(name))
        return nullptr;
    auto definition = std::make_unique<CVantrelQueryDefinition>(member.GetSystem(), library, file, name);
    // A logical file's member text makes its alias before the select; the report runs one
    // statement, so the alias goes first as the pre-statement and the report reads the select.
    const std::vector<CString> statements = CSqlTokenizer::SplitStatements(member.m_strMemberSQL);
    definition->SetSQL(statements.empty() ? member.m_strMemberSQL : statements.back());
    if (member.m_strMemberSQL.Find("QTEMP") >= 0)
        definition->m_vecPreSQLStatements.push_back("CREATE OR REPLACE ALIAS QTEMP/" + file + "_" + library + "_" +
                                                    name + " FOR " + library + "/" + file + "(" + name + ")");
    definition->SetReportDesc(member.GetSystem() + ":   " + library + "/" + file + " (" + name + ")");
    definition->m_iComponentType = static_cast<int>(member.m_doc->m_iComponentType);
    definition->m_bIsLogicalFile = member.m_bIsLogicalFile;
    definition->m_bGraphMode = false;
    return definition;
}

// A file of the host shown whole: the folder's own statement, titled by the file's name.
std::unique_ptr<CVantrelQueryDefinition> ViewableTableDefinition(CFolder& folder, ISqlViewableFolder& viewable)
{
    constexpr int kLongestSqlName = 128;
    const CString library = viewable.GetViewLibrary();
    const CString name = viewable.GetViewName();
    // The statement names the file by its SQL name, which may be longer than a system name.
    if (!IsHostObjectName(library) || !IsValidObjectName(name, false) || name.GetLength() > kLongestSqlName)
        return nullptr;
    auto definition = std::make_unique<CVantrelQueryDefinition>(folder.GetSystem(), library, CString(), CString());
    definition->SetSQL(viewable.GetViewSQL());
    definition->SetReportDesc(name);
    definition->m_iComponentType = static_cast<int>(folder.GetDocument().m_iComponentType);
    definition->m_bGraphMode = false;
    return definition;
}

// What a selected row opens as; a row of several kinds opens as the first that it is.
enum class OpenRowKind
{
    Report,
    Member,
    Collection,
    SqlViewable,
    SpooledFile,
    HostObject,
    Other,
};

struct OpenRowKindRule
{
    OpenRowKind kind;
    bool (*is)(CFolder*);
};

const OpenRowKindRule kOpenRowKinds[] = {
    {OpenRowKind::Report,
     [](CFolder* f) { return dynamic_cast<CFolderVantrelReport*>(f) || dynamic_cast<CFolderUserDefinedReport*>(f); }},
    {OpenRowKind::Member, [](CFolder* f) { return dynamic_cast<CFolderBaseMember*>(f) != nullptr; }},
    {OpenRowKind::Collection, [](CFolder* f) { return dynamic_cast<CFolderCollection*>(f) != nullptr; }},
    {OpenRowKind::SqlViewable, [](CFolder* f) { return dynamic_cast<ISqlViewableFolder*>(f) != nullptr; }},
    {OpenRowKind::SpooledFile, [](CFolder* f) { return dynamic_cast<CFolderBaseSpoolFile*>(f) != nullptr; }},
    {OpenRowKind::HostObject, [](CFolder* f) { return dynamic_cast<CFolderBaseObject*>(f) != nullptr; }},
};

OpenRowKind OpenRowKindOf(CFolder* folder)
{
    for (const OpenRowKindRule& rule : kOpenRowKinds)
        if (rule.is(folder))
            return rule.kind;
    return OpenRowKind::Other;
}

// Members, files shown whole and a library's objects give one definition: as table and
// graph they open the table alone.
bool OpensOneDefinition(OpenRowKind kind)
{
    return kind == OpenRowKind::Member || kind == OpenRowKind::SqlViewable || kind == OpenRowKind::HostObject;
}

// The definition a row opens: a report row's prepared one, a member's own statement, an
// output table's new one, a file's whole-file statement, a library table's plain select.
std::unique_ptr<CVantrelQueryDefinition> RowOpenDefinition(OpenRowKind kind, CFolder* folder)
{
    switch (kind)
    {
    case OpenRowKind::Report:
        if (auto* report = dynamic_cast<CFolderVantrelReport*>(folder))
            return std::unique_ptr<CVantrelQueryDefinition>(report->CreateDefinition());
        return std::unique_ptr<CVantrelQueryDefinition>(
            static_cast<CFolderUserDefinedReport*>(folder)->CreateDefinition());
    case OpenRowKind::Member:
        return MemberTableDefinition(*static_cast<CFolderBaseMember*>(folder));
    case OpenRowKind::Collection:
        return std::unique_ptr<CVantrelQueryDefinition>(static_cast<CFolderCollection*>(folder)->CreateDefinition());
    case OpenRowKind::SqlViewable:
        return ViewableTableDefinition(*folder, *dynamic_cast<ISqlViewableFolder*>(folder));
    case OpenRowKind::HostObject:
        return ObjectTableDefinition(*static_cast<CFolderBaseObject*>(folder));
    case OpenRowKind::SpooledFile:
    case OpenRowKind::Other:
        break;
    }
    return nullptr;
}

// A row that opens as a table: an analysis output table, or a report row with its collection.
bool RowOpensAsTable(CFolder* folder)
{
    if (dynamic_cast<CFolderBaseObject*>(folder) || dynamic_cast<CFolderBaseMember*>(folder))
        return true;
    if (auto* collection = dynamic_cast<CFolderCollection*>(folder))
        return collection->m_bSQLTable;
    return OwningCollection(folder) != nullptr;
}
} // namespace

bool CExplorerRowOpener::StopForShutdown()
{
    if (!m_pDataViewer || !IsProgramShuttingDown())
        return false;
    m_pDataViewer->SetError("Data Viewer close request issued", 0, 0, 0, FALSE, FALSE);
    m_host.SetMainMessage("Data Viewer close request issued");
    return true;
}

bool CExplorerRowOpener::RowEnds(CFolder* folder)
{
    if (StopForShutdown())
        return true;
    if (!folder)
        m_host.SetMainMessage(kRowFolderNull);
    return !folder;
}

bool CExplorerRowOpener::CollectionPass(const std::vector<CFolder*>& folders)
{
    m_vecAnalysisOutputs.clear();
    for (CFolder* folder : folders)
    {
        m_vecCollections.clear();
        if (!folder)
        {
            m_host.SetMainMessage(kRowFolderNull);
            return false;
        }
        if (!RowOpensAsTable(folder))
        {
            // A spooled file or a file shown whole ends the pass.
            if (dynamic_cast<CFolderBaseSpoolFile*>(folder) || dynamic_cast<ISqlViewableFolder*>(folder))
                break;
            m_host.SetMainMessage(kNotAvailableForRow);
            return false;
        }
        CFolderCollection* collection = OwningCollection(folder);
        if (!collection)
            continue;
        m_vecCollections.push_back(CollectionListText(*collection));
        const CString output = AnalysisOutputText(*collection);
        if (!output.IsEmpty())
            m_vecAnalysisOutputs.push_back(output);
    }
    return true;
}

CMainFrameLink* CExplorerRowOpener::Frame(int dataViewer, const CVantrelQueryDefinition& definition)
{
    auto& d = const_cast<CVantrelQueryDefinition&>(definition);
    return Frame(dataViewer, d.m_strCollectionSystem, d.GetLibraryName(), d.m_iComponentType);
}

CMainFrameLink* CExplorerRowOpener::Frame(int dataViewer, const CString& collectionSystem, const CString& library,
                                          int componentType)
{
    if (!m_pDataViewer)
    {
        const CString system = m_host.GetListSystemName();
        m_pDataViewer = dataViewer == -2 ? m_host.CreateNewDataViewer(system, m_host.GetConnectionText(),
                                                                      collectionSystem, library, componentType)
                                         : m_host.GetDataViewerForReport(system, dataViewer, m_host.GetConnectionText(),
                                                                         collectionSystem, library, componentType);
    }
    if (!m_pDataViewer || !m_pDataViewer->IsValidFrame())
    {
        m_pDataViewer = nullptr;
        m_host.SetMainMessage(kRowNoDataViewer);
    }
    return m_pDataViewer;
}

void CExplorerRowOpener::OpenMergedTables(int kind, int dataViewer)
{
    m_pDataViewer = nullptr;
    const std::vector<CFolder*> folders = m_host.GetSelectedFolders();
    if (folders.empty())
    {
        m_host.SetMainMessage("Nothing selected");
        return;
    }
    if (kind < kOpenAsTable || kind > kCreateMerged)
    {
        m_host.SetMainMessage("Ready");
        return;
    }
    if (!CollectionPass(folders))
        return;
    if (kind == kOpenMerged || kind == kCreateMerged)
        Merge(folders, kind, dataViewer);
    else
        OpenEachRow(folders, kind, dataViewer);
}

void CExplorerRowOpener::OpenEachRow(const std::vector<CFolder*>& folders, int kind, int dataViewer)
{
    for (CFolder* folder : folders)
    {
        if (RowEnds(folder))
            return;
        const OpenRowKind rowKind = OpenRowKindOf(folder);
        if (rowKind == OpenRowKind::SpooledFile)
        {
            if (!OpenSpooledFile(*static_cast<CFolderBaseSpoolFile*>(folder), dataViewer))
                return;
            continue;
        }
        auto* object = rowKind == OpenRowKind::HostObject ? static_cast<CFolderBaseObject*>(folder) : nullptr;
        if (object && !ObjectOpensAsTable(*object))
        {
            m_host.SetListError("Unable to open object " + object->m_strLibrary + "/" + object->m_strObjectName + " " +
                                object->m_strObjectType + " " + object->m_strAttribute + " as a table view");
            return;
        }
        const bool oneDefinition = OpensOneDefinition(rowKind);
        std::unique_ptr<CVantrelQueryDefinition> first = RowOpenDefinition(rowKind, folder);
        // A name that is no host name opens nothing.
        if (!first && oneDefinition)
        {
            m_host.SetMainMessage(kNotAvailableForRow);
            return;
        }
        if (!first)
            continue;
        std::unique_ptr<CVantrelQueryDefinition> second =
            kind == kOpenAsTableAndGraph && !oneDefinition ? RowOpenDefinition(rowKind, folder) : nullptr;
        CMainFrameLink* frame = Frame(dataViewer, *first);
        if (!frame)
            return;
        const auto* numbered = dynamic_cast<CMainFrame*>(frame);
        for (CVantrelQueryDefinition* definition : {first.get(), second.get()})
            if (definition)
            {
                definition->m_iDataViewerNumber = numbered ? numbered->m_nFrameNumber : dataViewer;
                definition->SetCollectionList(&m_vecCollections);
                definition->SetAnalysisOutputList(&m_vecAnalysisOutputs);
            }
        first->m_bGraphMode = kind == kOpenAsGraph && !oneDefinition;
        first->m_bIsEditMode = kind == kOpenForEdit;
        HandReportToFrame(frame, m_host.GetReportParent(), std::move(first));
        if (second)
        {
            second->m_bGraphMode = true;
            HandReportToFrame(frame, m_host.GetReportParent(), std::move(second));
        }
    }
    m_host.SetMainMessage("Ready");
}

bool CExplorerRowOpener::OpenSpooledFile(CFolderBaseSpoolFile& file, int dataViewer)
{
    // A row without its job is passed over.
    if (file.m_strQualifiedJob.GetLength() != kQualifiedJobLength || file.m_strSpoolFile.IsEmpty())
        return true;
    CMainFrameLink* frame = Frame(dataViewer, m_host.GetListSystemName(), CString(), kHostComponentType);
    if (!frame)
        return false;
    auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(frame);
    CDocument* document = file.CreateSpoolFileDefinition();
    if (!viewer || !document)
    {
        delete document;
        return true;
    }
    viewer->CreateSpoolFileView(document);
    return true;
}

void CExplorerRowOpener::Merge(const std::vector<CFolder*>& folders, int kind, int dataViewer)
{
    std::vector<ExplorerMergeSource> sources;
    std::unique_ptr<CVantrelQueryDefinition> merged;
    for (CFolder* folder : folders)
    {
        if (RowEnds(folder))
            return;
        auto* collection = dynamic_cast<CFolderCollection*>(folder);
        if (!collection)
            continue;
        std::unique_ptr<CVantrelQueryDefinition> definition(collection->CreateDefinition());
        sources.push_back(
            {definition->GetCollectionName(), definition->GetLibraryName(), definition->m_strSQLObjectName, false});
        if (!merged)
            merged = std::move(definition);
    }
    if (!merged)
        return;
    const CString statement = BuildMergedStatement(sources);
    if (statement.IsEmpty())
    {
        m_host.SetMainMessage(kNotAvailableForRow);
        return;
    }
    merged->SetAnalysisOutputList(&m_vecAnalysisOutputs);
    if (kind == kOpenMerged)
    {
        merged->SetSQL(statement);
        CMainFrameLink* frame = Frame(dataViewer, *merged);
        if (!frame)
            return;
        merged->m_bGraphMode = false;
        HandReportToFrame(frame, m_host.GetReportParent(), std::move(merged));
        m_host.SetMainMessage("Ready");
        return;
    }
    const CString system = merged->GetSystemName();
    const CString library = merged->GetLibraryName();
    const CString suggested = SuggestedMergedTableName(merged->m_strSQLObjectName, merged->GetCollectionName());
    IVantrelWindow* list = m_host.GetReportParent();
    CVantrelCreateTableDlg dialog(list ? CWnd::FromHandle(list->GetWindowHandle()) : nullptr, system,
                                  "An SQL table can be created from the merged contents of the currently selected "
                                  "tables.",
                                  suggested, library);
    merged.reset();
    if (dialog.DoModal() != IDOK)
    {
        m_host.SetMainMessage("Ready");
        return;
    }
    const bool diskMappings = !sources.empty() && sources.back().diskMapping;
    CRemoteDBCommand::AddCommand(
        m_host.GetDocumentSystemName(),
        BuildCreateMergedTable(dialog.m_strLibrary, dialog.m_strTable, statement, diskMappings),
        "Statement executed successfully", 0, FALSE);
    m_host.SetActiveListView();
    CRemoteDBCommand::StartThread();
    m_host.SetMainMessage("Ready");
}

bool CExplorerRowOpener::HasEnoughRows()
{
    if (m_host.GetSelectedFolders().size() >= 2)
        return true;
    MsgBox(m_host.GetReportParent(), kTwoOrMore, MB_ICONINFORMATION, g_strProductTitle);
    return false;
}

void CExplorerRowOpener::OnOpenMergedTable()
{
    if (HasEnoughRows())
        OpenMergedTables(kOpenMerged, -2);
}

void CExplorerRowOpener::OnCreateMergedTable()
{
    if (HasEnoughRows())
        OpenMergedTables(kCreateMerged, -2);
}
