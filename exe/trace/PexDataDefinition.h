#pragma once
// The report definition of trace collections: the shared query definition (component 0)
// with the collection's record, the event type and subtype a trace graph selected and the
// record number of a selected row; the trace parameters' defaults, the title placeholders,
// the call-stack drill-down, the "Properties" popup and the collection's properties.
#include "PexColData.h"
#include "TraceCollectionDefinition.h"
#include "VantrelQueryDefinition.h"

#include <memory>

class CPexCollection;
class CWnd;

class CPexDataDefinition : public CVantrelQueryDefinition, public ITraceCollectionDefinition
{
    DECLARE_DYNCREATE(CPexDataDefinition)
public:
    static constexpr int kComponentType = 0;

    CPexDataDefinition();
    explicit CPexDataDefinition(IVantrelWindow* owner);
    // An ad-hoc query of the collection: system, library and the collection as member.
    CPexDataDefinition(const CString& system, const CString& library, const CString& collection);
    // Any definition; a trace definition's record and record number come along, its
    // event type and subtype do not.
    explicit CPexDataDefinition(const CVantrelQueryDefinition& other);
    ~CPexDataDefinition() override;

    CPexDataDefinition* Clone() const;
    CVantrelQueryDefinition* CreateNewDefinition() override { return Clone(); }
    // The record from a trace definition, then every base member.
    void CopyFrom(CVantrelQueryDefinition* other);
    void CopyDefinition(CVantrelQueryDefinition* source) override { CopyFrom(source); }

    // The record with its system, library, collection and releases.
    void SetCollectionData(const CPexColData& record);
    // Opens the collection's own properties sheet; what the folder's DisplayProperties returns.
    int DisplayCollectionProperties(IVantrelWindow* owner);

    BOOL PrepareDefinition() override;
    CString FormatTitle(const CString& format, CVirtualDataManager* manager) override;
    int PrepareContextMenu(HMENU menu, HWND list, int listFlag, CVirtualDataManager* manager,
                           const std::vector<int>* rows, bool menuFlag) override;
    void AddComponentMenus(HMENU menu, CVirtualDataManager* manager) override { BuildDrillDownMenu(menu, manager); }
    // The catalogue's drill-downs, then "Display call stack" for a row with a record number.
    void BuildDrillDownMenu(HMENU menu, CVirtualDataManager* manager) override;
    // The event a trace graph selected.
    void SetSelectedEvent(const CString& eventType, const CString& eventSubtype, const CString& record,
                          BOOL callStackAvailable) override
    {
        m_strQTITY = eventType;
        m_strQTISTY = eventSubtype;
        m_strQRECN = record;
        m_bCallStackAvailable = callStackAvailable;
    }
    void AddPropertiesMenu(HMENU menu) override { BuildPropertiesMenu(menu, FALSE); }
    virtual void BuildPropertiesMenu(HMENU parent, BOOL sqlOnly);
    CPropertySheet* CreateReportPropSheet(CWnd* pParent, CODBCDataManager* pManager, int nStartPage,
                                          const CString& strRecordKey, const std::vector<int>* pSelectedRows,
                                          const CString& strStartPageTitle, HWND hMainFrame) override;

    // The split of the collection into a new collection on the host: the routine made or
    // checked, the split dialog, then the routine's call for the chosen time range. Empty
    // texts take the definition's own.
    void SplitCollection() override { SplitCollection(nullptr, CString(), CString(), CString(), CString()); }
    void SplitCollection(CWnd* parent, CString system, CString library, CString collection, CString release);
    // The split routine's parameter text: the eight values quoted, apostrophes doubled.
    static CString SplitParameters(const CString& library, const CString& collection, const CString& targetLibrary,
                                   const CString& newName, const CString& release, const CString& start,
                                   const CString& end);
    static constexpr const char* kSplitRoutine = "QZKMGVSPT";

    // The collection folder behind DisplayCollectionProperties.
    CPexCollection& Collection();

    CPexColData m_colData;
    CString m_strQTITY;
    CString m_strQTISTY;
    CString m_strQRECN;
    BOOL m_bCallStackAvailable = FALSE;

private:
    void Initialise();
    std::unique_ptr<CPexCollection> m_collection;
};
