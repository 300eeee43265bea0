#pragma once
// One selection-over-time graph of one job (or another grouping value) of a collection,
// or two such graphs side by side, each side with its own system, library, collection
// and graph. The upper half is side 1, the lower half side 2 (shown with "compare").
// The graphs go to a data viewer frame as posted report definitions.
#include "CComboBox.h"
#include "CEdit.h"
#include "ReportCatalogEntry.h"
#include "Util.h"
#include "VantrelDlg.h"

#include <functional>
#include <memory>
#include <vector>

class CFolder;
class CFolderCollection;
class CMainFrameLink;
class CVantrelQueryDefinition;

// Set while a job-pair dialog exists.
extern bool g_bJobPairDialogOpen;

class CVantrelJobPairDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelJobPairDlg)
public:
    static constexpr UINT kTemplate = 675;
    static constexpr UINT kIcon = 6366;

    CVantrelJobPairDlg(CFolderCollection* start, const std::vector<CString>* collections, CWnd* parent,
                       const CString& presetFilter, const CString& presetJobKey, const CString& category,
                       const CString& presetGraphID);
    ~CVantrelJobPairDlg() override;

    // The collection folders' job-pair command opens this dialog.
    static void Install();

    void SetPresetFilterValues(const std::vector<CString>& values);
    void SetPresetJobKeys(const std::vector<CString>& keys);
    // The job grouping type and browse search type of a grouping index; -1 and 6 outside the table.
    static int JobGroupTypeOf(int index);
    static int SearchTypeOf(int index);
    // The side's grouping type: the watcher's entries carry theirs (130 to 133, both the job
    // grouping and the search type); the others map their index by the table.
    int GroupingTypeOf(int side, bool search);
    // The checks of OK; the first failing rule is shown.
    BOOL ValidateSelections();
    // Remembers the text: before the dialog has initialised the base shows it on the main
    // window, and a hidden run that cannot open its graph shows it again in its own line.
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;

    int m_iComponentType = 0;
    int m_iTile = 0;
    int m_iJob2 = 0;
    int m_iKeepOpen = 0;
    int m_iGrouping1 = 0;
    int m_iGrouping2 = 0;
    CString m_strGrouping1, m_strGrouping2;
    CString m_strSystem1, m_strSystem2;
    CString m_strLibrary1, m_strLibrary2;
    CString m_strCollection1, m_strCollection2;
    CString m_strVRM1, m_strVRM2;
    CString m_strSearch1, m_strSearch2;
    CString m_strFilter1 = "NOT SET", m_strFilter2 = "NOT SET";
    CString m_strJobKey1, m_strJobKey2;
    CString m_strPresetFilter;
    CString m_strGraph1, m_strGraph2;
    CString m_strGraphCategory;
    CString m_strPresetGraphID;
    CString m_strCollectionFile;
    CString m_strLastLibKey1, m_strLastLibKey2;
    CString m_strLastColKey1, m_strLastColKey2;
    CComboBox m_cbGrouping1, m_cbGrouping2, m_cbSystem1, m_cbSystem2, m_cbLibrary1, m_cbLibrary2;
    CComboBox m_cbCollection1, m_cbCollection2, m_cbGraph1, m_cbGraph2;
    std::vector<CString> m_vecPresetFilters;
    std::vector<CString> m_vecPresetJobKeys;

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    BOOL IsSQLRunning() override;
    BOOL CancelRunningSQL() override;
    void OnOK() override;
    void OnGroupingChanged() { Guarded("OnGroupingChanged", [this] { GroupingChanged(1); }); }
    void OnGrouping2Changed() { Guarded("OnGrouping2Changed", [this] { GroupingChanged(2); }); }
    void OnSys1Change() { Guarded("OnSys1Change", [this] { SystemChanged(1); }); }
    void OnSys2Change() { Guarded("OnSys2Change", [this] { SystemChanged(2); }); }
    void OnLib1Change() { Guarded("OnLib1Change", [this] { LibraryChanged(1); }); }
    void OnLib2Change() { Guarded("OnLib2Change", [this] { LibraryChanged(2); }); }
    void OnCol1Change() { Guarded("OnCol1Change", [this] { CollectionChanged(1); }); }
    void OnCol2Change() { Guarded("OnCol2Change", [this] { CollectionChanged(2); }); }
    void OnLib1DropDown() { Guarded("OnLib1DropDown", [this] { LibraryDropDown(1); }); }
    void OnLib2DropDown() { Guarded("OnLib2DropDown", [this] { LibraryDropDown(2); }); }
    void OnCol1DropDown() { Guarded("OnCol1DropDown", [this] { CollectionDropDown(1); }); }
    void OnCol2DropDown() { Guarded("OnCol2DropDown", [this] { CollectionDropDown(2); }); }
    void OnGraph1DropDown() { Guarded("OnGraph1DropDown", [this] { GraphDropDown(1); }); }
    void OnGraph2DropDown() { Guarded("OnGraph2DropDown", [this] { GraphDropDown(2); }); }
    void OnClear1() { Guarded("OnClear1", [this] { Clear(1); }); }
    void OnClear2() { Guarded("OnClear2", [this] { Clear(2); }); }
    void OnJob2Clicked() { Guarded("OnJob2Clicked", [this] { Job2Clicked(); }); }
    void OnSearch1() { Guarded("OnSearch1", [this] { Browse(1); }); }
    void OnSearch2() { Guarded("OnSearch2", [this] { Browse(2); }); }
    DECLARE_MESSAGE_MAP()

private:
    // One side's members and controls.
    struct Side
    {
        int number;
        int& grouping;
        CString& groupingText;
        CString& system;
        CString& library;
        CString& collection;
        CString& vrm;
        CString& search;
        CString& filter;
        CString& jobKey;
        CString& lastLibKey;
        CString& lastColKey;
        CComboBox& systemCombo;
        CComboBox& libraryCombo;
        CComboBox& collectionCombo;
        CComboBox& graphCombo;
        CString& graphText;
        CUtil& util;
        std::unique_ptr<CFolder>& libFolder;
        CFolderCollection*& colFolder;
        CReportCatalogListPtr& graphList;
        int searchLabel;
        int filterLabel;
        int filterField;
    };
    Side SideOf(int number);
    // The busy check and guard every handler runs in.
    void Guarded(const char* name, const std::function<void()>& work);
    void GroupingChanged(int side);
    void SystemChanged(int side);
    void LibraryChanged(int side);
    void CollectionChanged(int side);
    void LibraryDropDown(int side);
    void CollectionDropDown(int side);
    void GraphDropDown(int side);
    void Clear(int side);
    void Job2Clicked();
    // The component's browse of the side's collection; the pick sets filter, search and job key.
    void Browse(int side);
    void LoadLibraries(int side);
    void LoadCollections(int side);
    void LoadGraphList(int side, CFolderCollection* folder);
    BOOL ValidateSide(int side);
    BOOL OpenGraph(int side, CFolderCollection* folder, const CString& jobKey, const CString& filter,
                   const CReportCatalogEntry* entry);
    void SetOwnerFrame(CMainFrameLink* frame);
    CMainFrameLink* GetOwnerFrame() const;
    // TRUE when the dialog closes after the graphs went out.
    bool DoOK();
    // OK's work; true when it closed the dialog.
    bool RunOK();

    CUtil m_util1;
    CUtil m_util2;
    std::unique_ptr<CFolder> m_pLibFolder1;
    std::unique_ptr<CFolder> m_pLibFolder2;
    // The library folder built last, by either side.
    CFolder* m_pCollections = nullptr;
    CFolderCollection* m_pColFolder1 = nullptr;
    CFolderCollection* m_pColFolder2 = nullptr;
    CFolderCollection* m_pStartFolder = nullptr;
    const std::vector<CString>* m_pPresetCollections = nullptr;
    CReportCatalogListPtr m_pGraphList1;
    CReportCatalogListPtr m_pGraphList2;
    CString m_strLastMessage;
    IVantrelWindow* m_pOwnerFrame = nullptr;
    HWND m_hOwnerFrame = nullptr;
};
