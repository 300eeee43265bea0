#pragma once
// The folder of one host library that holds performance collections: the library's row
// values in its parent's list, the age test against "MonthsOld", the library's collection
// release and what every collection library shares. Each component lists its
// collections in its own subclass.
#include "Folder.h"
#include "LibraryLists.h"

#include <array>
#include <initializer_list>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CODBCDataManager;
struct CReportCatalogEntry;
struct CReportCatalogFilter;
class CVantrelQueryDefinition;

class CFolderLib : public CFolder
{
    DECLARE_DYNAMIC(CFolderLib)
public:
    static constexpr int kFolderType = 48;
    static constexpr int kOldFolderType = 105;
    static constexpr int kTableStatisticsComponent = 13;
    static constexpr int kSectionFolderType = 49;
    static constexpr int kSectionTableSet = 999;
    // The row texts a library folder shows in its parent's list.
    static constexpr size_t kRowValueCount = 15;

    CFolderLib(CFolder* parent, LibraryListEntry row);
    CFolderLib(CFolder* parent, const CString& library, const CString& description);
    ~CFolderLib() override;

    // ---- CFolder ----
    CString GetViewInfo(CString& title) override;
    bool CanRename() override { return true; }
    bool IsExplorable() override { return true; }
    bool CanClear() override { return true; }
    bool CanDelete() override { return true; }
    bool HasProperties() override { return true; }
    // The library properties sheet, modeless in the folder's main frame.
    int DisplayProperties(IVantrelWindow* window) override;
    bool CanEditFields() override { return true; }
    bool IsVirtualList() const override;
    CString GetColumnSetVersion() const override;
    CString GetNameColumnCaption() const override { return "Collection"; }
    CString GetKeyColumn() const override { return "MBRNAME"; }
    // The base part every subclass calls first: newest collections first unless the user chose a sort.
    BOOL BuildList() override;
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;
    // The component's analyses as the "Analyses" submenu at the position, without the
    // collection chooser; none when they give at most one item.
    void BuildAnalysesMenu(CMenu* menu, int position);

    // ---- New operations ----
    virtual CString GetStatusTip() { return CString(); }
    virtual CString GetAnalysesTip() { return CString(); }
    virtual bool CopyOnePerLibrary() { return false; }
    // What both collection kinds' CopyOnePerLibrary do: each collection child copied into a new
    // library named from this one and a counter; TRUE when it ran (FolderLibCopyPerLibrary.cpp).
    bool CopyEachCollectionToOwnLibrary();
    // Lists the library's collections as children.
    virtual BOOL BuildCollections() = 0;
    virtual CString GetReportVersionFilter() { return CString(); }
    // The table-statistics section of the library's report sections; null without one.
    virtual CFolder* CreateSectionFolder(CFolder* parent);

    // ---- Library actions and analyses (FolderLibActions.cpp) ----
    // Clear, Delete, CopyLibrary and Rename queue their host commands: 1 done, 3 queued,
    // 0 when the dialog was cancelled.
    int Clear() override;
    int Delete() override;
    virtual int CopyLibrary();
    int Rename(const CString& name) override;
    // Library names to analysis entries (library 10, collection 10, release 3) of their
    // collections, entries that name a collection kept; FALSE with the user told when none came.
    BOOL ExpandLibraries(std::vector<CString>* entries);
    // The members named by the host's running trace sessions taken out of the list.
    void RemovePexSessionMembers(std::vector<CString>& members);
    virtual void RunDefinitionAnalysis(int analysis, CVantrelQueryDefinition* definition);
    // The analysis over the entries (null: the library itself) through the stored-procedure
    // manager, with its parameter template when it has one.
    virtual BOOL RunLibraryAnalysis(int analysis, std::vector<CString>* entries, const CString& start,
                                    const CString& end);

    CString GetLibraryName() const;
    CString GetLibraryVRM();
    CString GetCatalogCacheKey();
    CReportCatalogFilter GetReportCatalogFilter(CReportCatalogFilter filter, bool flag);
    std::vector<CString>* BuildCollectionNameList();
    CFolder* GetFirstCollection();
    CString GetLastEndTime() const;
    CString GetFirstStartTime() const;
    // Repeats the age test with an end timestamp; the folder type follows.
    void ApplyAge(const CString& end);

    // ---- Collection lists read whole from a server routine ----
    // One column of such a list; hidden columns are read but not shown.
    struct CollectionColumn
    {
        const char* column;
        const char* caption;
        bool number;
        bool shown = true;
    };
    static std::shared_ptr<FolderFieldList> MakeCollectionFields(std::initializer_list<CollectionColumn> columns);
    // Each field's 1-based place, and the extra column the routine returns after them (none
    // when null).
    static std::shared_ptr<FolderFieldIndex> MakeCollectionFieldIndex(const FolderFieldList& fields,
                                                                      const char* extraColumn);
    // "*ALL" or a filter starting with "*" takes all, "AB*" those starting with AB, else the name itself.
    static bool PassesMemberFilter(const CString& member, const CString& filter);
    // After the last row: the limit shown in the name when the collections reached it, the
    // cursor closed and old data noted.
    void EndCollectionsList(CODBCDataManager* manager, int limit, int leadingChildren);

    // ---- Catalogue lists and the summary-graph menu ----
    virtual BOOL BuildReportCatalogList(CFolder* parent, std::vector<CFolder*>* children, const CString& category);
    // 1 when the menu has been filled, else 0.
    virtual int LoadSummaryGraphMenu(CMenu* menu, CFolder* owner, BOOL fromTree,
                                     std::vector<CReportCatalogEntry*>* reports,
                                     std::vector<CReportCatalogEntry*>* graphs);
    // Destroys the built menus of every library.
    static void FreeMenuCache();
    std::shared_ptr<const std::vector<std::unique_ptr<CReportCatalogEntry>>> m_spReportEntries;
    std::shared_ptr<const std::vector<std::unique_ptr<CReportCatalogEntry>>> m_spGraphEntries;
    std::vector<CReportCatalogEntry*> m_vecReportEntries;
    std::vector<CReportCatalogEntry*> m_vecGraphEntries;

    // One fill of a list with library folders: while one lives on a thread, the folders made
    // there measure their age against the one time it read, not each against its own
    // reading of the clock, and find their row values' columns in their parent's list once.
    class Fill
    {
    public:
        Fill();
        // A given local time "YYYY-MM-DD-HH.MM.SS.mmm[uuu]" instead of the clock's.
        explicit Fill(const CString& now);
        ~Fill();
        Fill(const Fill&) = delete;
        Fill& operator=(const Fill&) = delete;

    private:
        friend class CFolderLib;
        std::int64_t m_nowMicros;
        Fill* m_outer;
        // The parent and column index the places were found in; the index is held so that
        // its address cannot come back as another's.
        const CFolder* m_parent = nullptr;
        std::shared_ptr<FolderFieldIndex> m_index;
        std::array<int, kRowValueCount> m_places{};
    };
    const LibraryListEntry& GetRow() const { return m_row; }

    CString m_strLibName;
    CString m_strLibDesc;
    CString m_strCollectionFilter;
    LibraryListEntry m_row;
    CString m_strLibVRM;
    CString m_strRangeStart;
    CString m_strRangeEnd;
    std::vector<CReportCatalogEntry*>* m_pReportList = nullptr;
    std::vector<CReportCatalogEntry*>* m_pGraphList = nullptr;
    std::map<CString, std::vector<CReportCatalogEntry*>> m_mapEntries;
    CString m_strCategory = "SUM";
    CString m_strReportVersionFilter;
    std::vector<CString> m_vecCollectionNames;
    // The preference's default, so that the catalogue filter is defined before the menu first reads it.
    int m_iLibGraphsMaxCollections = 10;
    BOOL m_bNoCache = FALSE;
    bool m_bOld = false;
    CString m_strEndTime;
    double m_dMonthsOldSeconds = 0;

private:
    void InitCommon(const CString& library, const CString& description);
    // Where each row value goes in the parent's list, -1 where it has no such column.
    void FindRowValuePlaces(std::array<int, kRowValueCount>& places) const;
    template <typename Visit> void ForEachCollection(Visit visit) const;
};
