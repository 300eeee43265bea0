#pragma once
// What a report definition asks of the report definitions' subsystem and of the
// attached graph definition. exe/reports registers the report link at start and
// exe/graphdata the graph link; until then each call answers as for a definition that
// has nothing of its own (empty lists and texts, null tables), and graph definitions
// are neither copied nor loaded.
#include "CString.h"
#include "GraphField.h"
#include "Win32Types.h"

#include <memory>
#include <vector>

class CVantrelQueryDefinition;
class CVantrelGraphDefinition;
class CWnd;
class CVirtualDataManager;
class CODBCDataManager;
class IVantrelWindow;
struct CReportCatalogEntry;
struct CWaitBucketList;

class ReportDefinitionLink
{
public:
    virtual ~ReportDefinitionLink() = default;
    // The code descriptions of the ENUMS table, one "code - description" per line.
    virtual std::vector<CString> LoadEnums(CVantrelQueryDefinition& definition) = 0;
    virtual const CWaitBucketList* GetWaitBucketTable(CVantrelQueryDefinition& definition) = 0;
    virtual CString GetCollectionLibrary(CVantrelQueryDefinition& definition, const CString& collection) = 0;
    virtual CString GetDefinitionSourceText(const CVantrelQueryDefinition& definition) = 0;
    virtual CString GetReportVersionFilter(const CVantrelQueryDefinition& definition) = 0;

    // Preparing the statement: parameters and titles, wrappers, analysis, retargeting,
    // the saved text form and the host's aliases.
    virtual BOOL PrepareDefinition(CVantrelQueryDefinition& definition) = 0;
    virtual CString FormatTitle(CVantrelQueryDefinition& definition, const CString& format,
                                CVirtualDataManager* manager) = 0;
    virtual void ApplyFilterAndSort(CVantrelQueryDefinition& definition, bool useAlternateFieldList) = 0;
    virtual BOOL WrapFilterSQL(CVantrelQueryDefinition& definition) = 0;
    virtual void ResetFilterSQL(CVantrelQueryDefinition& definition) = 0;
    virtual CString WrapRelativeRecordNumbers(CVantrelQueryDefinition& definition, const CString& sql,
                                              bool appendFetch, bool useRRN, bool useRowNumber) = 0;
    virtual BOOL BuildTableSQL(CVantrelQueryDefinition& definition) = 0;
    virtual void SetBucket(CVantrelQueryDefinition& definition, const CString& bucket) = 0;
    virtual CString DumpViewInfo(CVantrelQueryDefinition& definition) = 0;
    virtual BOOL RestoreViewInfo(CVantrelQueryDefinition& definition, const CString& text) = 0;
    virtual BOOL ParameterizeSQL(CVantrelQueryDefinition& definition) = 0;
    virtual BOOL AnalyseSQL(CVantrelQueryDefinition& definition, const CString& sql) = 0;
    virtual BOOL DeriveLibraryFromTables(CVantrelQueryDefinition& definition, bool force) = 0;
    virtual BOOL RecoverFilterCriteria(CVantrelQueryDefinition& definition) = 0;
    virtual BOOL RecoverSortCriteria(CVantrelQueryDefinition& definition) = 0;
    virtual void ChangeCollection(CVantrelQueryDefinition& definition, const CString& oldLibrary,
                                  const CString& oldMember, const CString& newMember, const CString& newLibrary) = 0;
    virtual void SetNewSQL(CVantrelQueryDefinition& definition, const CString& sql) = 0;
    virtual BOOL PrepareAliases(CVantrelQueryDefinition& definition, CODBCDataManager* manager,
                                const CString& componentCode) = 0;
    // The host's syntax check on the program-call session of the system and thread; with
    // openSession FALSE only a session that is already there is used.
    virtual BOOL CheckSQLSyntax(CVantrelQueryDefinition& definition, const CString& sql, BYTE** infoOut,
                                BYTE** infoIn, int thread, BOOL openSession) = 0;
    virtual void AddKeyOrderBy(CVantrelQueryDefinition& definition) = 0;
    virtual int PrepareContextMenu(CVantrelQueryDefinition& definition, HMENU menu, HWND list, int listFlag,
                                   CVirtualDataManager* manager, const std::vector<int>* rows, bool menuFlag) = 0;
    virtual void AddPropertiesMenu(CVantrelQueryDefinition& definition, HMENU menu) = 0;
    // The "Duplicate" submenu and a separator, appended to the menu.
    virtual void AddDuplicateMenu(CVantrelQueryDefinition&, HMENU) {}
    virtual BOOL SetASPSelection(CVantrelQueryDefinition& definition, const CString& token) = 0;
    virtual BOOL LoadGraphDefinition(CVantrelQueryDefinition& definition, IVantrelWindow* owner,
                                     const CReportCatalogEntry* entry) = 0;
    // The statement, titles and series of the report built again from the entry for the
    // definition's waits flag.
    virtual void ApplyCatalogEntry(CVantrelQueryDefinition&, const CReportCatalogEntry&) {}
    // The sub-query popup of the row menu, inserted at the position, which moves on.
    virtual void BuildReportMenu(CVantrelQueryDefinition&, HMENU, CVirtualDataManager*, int&) {}
    // A report menu command: TRUE when a report window was requested.
    virtual BOOL InstantiateReport(CVantrelQueryDefinition&, int, const std::vector<int>&, CVirtualDataManager*)
    {
        return FALSE;
    }
    // The sub-query block of the command as a new report about the selected rows.
    virtual BOOL DisplayDrillDownReport(CVantrelQueryDefinition&, int, const std::vector<int>&, CVirtualDataManager*)
    {
        return FALSE;
    }
    // Collection menus.
    // The wait bucket's text for the system's release ("01T": "Transferred CPU"); "" while
    // no report definitions' subsystem is registered.
    virtual CString GetWaitBucketDescription(IVantrelWindow* /*owner*/, const CString& /*system*/,
                                             const CString& /*bucket*/, const CString& /*release*/)
    {
        return CString();
    }

    // ---- Report titles and the user-defined reports database ----
    // The title without its known placeholder phrases; unchanged until the subsystem is there.
    virtual CString StripTitlePlaceholders(const CString& title) { return title; }
    // Removes the report's (or graph's) rows from the user-defined reports database; FALSE
    // when nothing could be deleted.
    virtual BOOL DeleteUserReportDefinition(const CReportCatalogEntry&) { return FALSE; }
    virtual BOOL DeleteUserGraphDefinition(const CReportCatalogEntry&) { return FALSE; }
    // Removes the COLUMNDESCS row of the column's name.
    virtual BOOL DeleteUserColumnDescription(const CGraphField&) { return FALSE; }

    // ---- Saves into the user-defined reports database ----
    // The report as a new row, its SQL parameterised; with replace its old row goes once
    // the new one is stored. TRUE with the new number in m_strReportID. The save shows its
    // own errors through the parent; this form has no catalogue to write to and says so.
    virtual BOOL SaveQueryDefinition(IVantrelWindow* parent, CVantrelQueryDefinition& definition, bool replace,
                                     bool summary);
    // The definition's graph: its report row and its graph row, or neither.
    virtual BOOL SaveGraphDefinition(IVantrelWindow*, CVantrelQueryDefinition&, bool /*replace*/) { return FALSE; }
};

// The save's refusal while no report catalogue can store user-defined reports.
constexpr const char* kQuerySaveUnavailable =
    "Cannot save query definition; user-defined reports cannot be stored by this program";

// The numbers of an attached graph definition that the report side reads.
struct CGraphDefinitionIds
{
    int graphID = 0;
    int alternateGraphID = 0;
    int alternateReportID = 0;
    int referenceNumber = 0;
};

// What the report side settles for a graph's row of the user-defined reports database.
struct CUserGraphRowValues
{
    CString m_strComponent;
    int m_iGraphID = 0;
    int m_iReportID = 0;
    // The report file as the graph row writes it, unquoted.
    CString m_strFile;
    // The host's name in the title becomes "<<HOST>>"; empty leaves the title.
    CString m_strHost;
    // The SQL of the row's timestamp: NOW() on the host, a quoted text in a local file.
    CString m_strTimestampSQL;
    CString m_strCreatedBy;
};

// The field lists of a graph definition.
enum class GraphFieldList
{
    X,
    Y1,
    Y2,
    Flyover,
};

class GraphDefinitionLink
{
public:
    virtual ~GraphDefinitionLink() = default;
    virtual CGraphDefinitionIds GetIds(const CVantrelGraphDefinition* graph) = 0;
    virtual void Delete(CVantrelGraphDefinition* graph) = 0;
    // A new graph definition the caller owns.
    virtual CVantrelGraphDefinition* Copy(const CVantrelGraphDefinition* graph) = 0;
    // One text member of the graph definition by its name ("m_strGraphID" ...).
    virtual CString GetText(const CVantrelGraphDefinition* graph, const CString& member) = 0;
    // The graph definition of a catalogue entry from the graph catalogue of the data
    // source; null when there is none. The caller owns it. The entry takes the graph's
    // parameters, its texts with them put in, and "0" for an empty alternate id.
    virtual CVantrelGraphDefinition* Load(IVantrelWindow* owner, CReportCatalogEntry& entry,
                                          const CString& dataSource) = 0;
    // One text member by its name: "m_strGraphDesc2", "m_strY1Title", "m_strY2Title",
    // "m_strXTitle", "m_strStackedField", "m_strLibrary", "m_strMember".
    virtual void SetText(CVantrelGraphDefinition* graph, const CString& member, const CString& value) = 0;
    virtual void SetGraphDesc(CVantrelGraphDefinition* graph, const CString& description) = 0;
    // A placeholder title ("<<OBJTYPE>>") becomes a capitalised text.
    virtual void SetXAxisTitle(CVantrelGraphDefinition* graph, const CString& title) = 0;
    // One of the graph's field lists, owned by the graph; null when it has none.
    virtual std::vector<CGraphField>* GetFields(CVantrelGraphDefinition* graph, GraphFieldList list) = 0;
    // The wait-bucket templates of the graph's field lists as concrete series for the
    // report definition; with rebuild one field per bucket of its list.
    virtual void ExpandWaitBucketFields(CVantrelGraphDefinition* graph, CVantrelQueryDefinition* definition,
                                        const CString& bucketID, bool rebuild, const CString& mapVersion) = 0;

    // ---- The graph row of the user-defined reports database ----
    // The 46 values of the graph's row, joined by ", ", from the values the report side
    // settles; empty while no graph definitions are installed.
    virtual CString BuildUserGraphRow(const CVantrelGraphDefinition*, const CUserGraphRowValues&) { return CString(); }
    // The number the saved graph got.
    virtual void SetUserGraphID(CVantrelGraphDefinition*, int) {}
    // A new graph over the report's rows, defined in the graph definition sheet shown
    // modally over the parent; null when the analyst cancels. The caller owns it.
    virtual CVantrelGraphDefinition* DefineNewGraph(CWnd*, CVantrelQueryDefinition&, CVirtualDataManager*)
    {
        return nullptr;
    }
};

void SetReportDefinitionLink(std::shared_ptr<ReportDefinitionLink> link);
std::shared_ptr<ReportDefinitionLink> GetReportDefinitionLink();
void SetGraphDefinitionLink(std::shared_ptr<GraphDefinitionLink> link);
std::shared_ptr<GraphDefinitionLink> GetGraphDefinitionLink();
