#pragma once
// The node of every explorer tree: its parent and children, its own row of list values,
// the column set of its children's list, the system and connection its SQL runs against,
// the component document of its window, the windows that show it, and the sheets and
// modeless dialogs it opened. Every concrete folder class derives from it.
#include "AppPropertySheet.h"
#include "CObject.h"
#include "ControlMessages.h"
#include "FolderField.h"
#include "FolderListItem.h"
#include "FolderSelection.h"
#include "PropertySheetOwner.h"
#include "RecycledBlocks.h"
#include "VantrelComponentDoc.h"
#include "VantrelDlg.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CListCtrl;
class CMainFrameLink;
class CMenu;
class CODBCDataManager;
class CUtil;
class CVantrelQueryDefinition;
class CVantrelRPC;
class CVirtualList;
class IFolderListView;
class IFolderTreeView;
class IStoredProcedureMgr;
class IVantrelWindow;

using FolderFieldList = std::vector<CFolderField>;
// A row's values, in recycled blocks as the row itself.
using FolderValues = std::vector<CString, RecycledAllocator<CString>>;

// A folder's component document, read through -> and changed only through
// CFolder::EditDocument: the children one parent makes share one copy of its settings.
class FolderDocument
{
public:
    const CVantrelComponentDoc* operator->() const { return m_p.get(); }
    const CVantrelComponentDoc& operator*() const { return *m_p; }

private:
    friend class CFolder;
    std::shared_ptr<CVantrelComponentDoc> m_p;
};
using FolderFieldIndex = std::map<CString, int>;
// Each field's column to its value index: the name is value 0, the first field value 1.
std::shared_ptr<FolderFieldIndex> MakeFieldIndex(const FolderFieldList& fields);

class CFolder : public CObject, public IFolderListItem, public IPropertySheetOwner
{
    DECLARE_DYNAMIC(CFolder)
public:
    static constexpr DWORD kSignature = IFolderListItem::kFolderSignature;
    static constexpr DWORD kDestroyedSignature = 0xDEADBEEF;

    CFolder(CFolder* parent, const CString& system);
    CFolder(const CFolder& other);
    CFolder& operator=(const CFolder&) = delete;
    ~CFolder() override;
    // Rows are made and freed by the thousand: their blocks are reused.
    static void* operator new(std::size_t size) { return RecycledBlocks::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { RecycledBlocks::Give(block, size); }

    // The object is a live folder: entered in the liveness registry and signed. Safe on
    // any pointer, freed ones included.
    static bool IsValidFolder(const CFolder* folder);
    bool IsValid() const { return IsValidFolder(this); }

    // ---- Accessors ----
    CFolder* GetParent() const;
    CFolder* GetChild(int index) const;
    int GetChildCount() const;
    bool AddChild(CFolder* child, int index);
    int GetValueCount() const override;
    CString GetValue(int index) const override;
    void SetValue(int index, const CString& value);
    void SetValue(int index, CString&& value);
    // A row's values at once, in place of those it had.
    void SetValues(std::vector<CString>&& values);
    int GetColumnIndex(const CString& column) const;
    CString GetValueByName(const CString& column) const;
    void SetValueByName(const CString& column, const CString& value);
    // SetValueByName for each pair of column and value, the parent's columns found once.
    using NamedValue = std::pair<const CString&, const CString&>;
    void SetValuesByName(std::initializer_list<NamedValue> values);
    void SetFolderType(int type) { m_iFolderType = type; }
    int GetFolderType() const { return m_iFolderType; }
    BOOL GetHasChildren() const { return m_bHasChildren; }
    BOOL GetChildrenLoaded() const { return m_bChildrenLoaded; }
    HTREEITEM GetTreeItem() const { return m_hTreeItem; }
    void SetTreeItem(HTREEITEM item) { m_hTreeItem = item; }
    int GetRowCount() const;

    // Window bindings, kept as (object, handle) and read back only while the handle is a window.
    void SetOwnerWindow(IVantrelWindow* window);
    void SetListCtrl(IVantrelWindow* window);
    void SetListView(IFolderListView* view);
    void SetTreeView(IFolderTreeView* view);
    IVantrelWindow* GetOwnerWindow() const;
    IVantrelWindow* GetListCtrl() const;
    IFolderListView* GetListView() const;
    IFolderTreeView* GetTreeView() const;
    CMainFrameLink* GetMainFrame() const;

    CString GetLibrary() const { return m_strLibrary; }
    CString GetCollection() const { return m_strCollection; }
    CString GetSelectionText() const { return m_strSelection; }
    // The text after the list's title, emptied at each Populate.
    const CString& GetTitleSuffix() const { return m_pRare ? m_pRare->titleSuffix : EmptyText(); }
    void SetTitleSuffix(const CString& suffix) { Rare().titleSuffix = suffix; }
    // The pattern of table names a sub-root's library list looks for; empty: every library.
    const CString& GetTablePattern() const { return m_pRare ? m_pRare->tablePattern : EmptyText(); }
    void SetTablePattern(const CString& pattern) { Rare().tablePattern = pattern; }
    const CString& GetExtraText() const { return m_pRare ? m_pRare->extra : EmptyText(); }
    void SetExtraText(const CString& text) { Rare().extra = text; }
    const CString& GetConnectionText() const { return m_pRare ? m_pRare->connectionText : EmptyText(); }
    // SetActiveCollection's finding.
    const CString& GetActiveCollection() const { return m_pRare ? m_pRare->activeCollection : EmptyText(); }
    const CString& GetActiveLibrary() const { return m_pRare ? m_pRare->activeLibrary : EmptyText(); }
    CString GetSystem() const { return m_strSystem; }
    CString GetConnection() const { return m_strConnection; }
    int GetConnectionType() const { return m_iConnectionType; }
    CString GetQualifier() const { return m_strQualifier; }
    CString GetServerVRMText() const { return m_strServerVRM; }
    const CVantrelComponentDoc& GetDocument() const { return *m_doc; }
    // The folder's own document to change: one shared with its siblings is copied first.
    CVantrelComponentDoc& EditDocument();

    CUtil* GetUtil() const;
    CODBCDataManager* GetDataManager() const;
    CVantrelQueryDefinition* GetQueryDefinition() const;
    BOOL IsSQLRunning() const;
    CVantrelRPC* GetRPCConnection();
    // A stored-procedure manager for the folder's owner window and system, at the release
    // for the component type; the mode says what of the host's folder of batch files (checked
    // and made when missing with 2).
    std::unique_ptr<IStoredProcedureMgr> CreateProcedureMgr(const CString& release, int componentType,
                                                            int tempDirMode = 0) const;
    CString GetServerVRM();
    // The host release as a number (740 for V7R4M0).
    int GetServerVRMNumber();
    void SetComponentType(int type, const CString& systemType);
    // The document's type and code as they stand, its names and filters kept.
    void SetComponentTypeAndCode(UINT type, const CString& code);
    void SetConnection(const CString& connection, int type, const CString& connectionText);
    void CopyComponentSettings(const CVantrelComponentDoc* doc);
    CString BuildLibraryFilter() const;
    void ShowLibraryFilterInName();
    // " (limit only)" after the name while at least limit children came; 0 takes it away.
    void ShowLimitInName(int limit);
    // Runs the owner-data list's statement on the folder's manager with the first block's
    // size, makes a place per row and loads the first window; FALSE with the failure logged.
    BOOL RetrievePagedList(const CString& sql, int firstBlock);
    CString GetFullName() const;
    CString GetFolderTypePath() const;
    CString GetViewPath() const;
    int GetFetchSize() const;

    // ---- Window registries ----
    void RegisterModelessDialog(CVantrelDlg* dialog, BOOL show);
    void UnregisterPropertySheet(CAppPropertySheet* sheet);
    void CloseOpenWindows();
    SheetMap* GetOpenSheets() { return &Rare().sheets; }
    CVantrelDlg::OpenedDialogMap* GetOpenDialogs() { return &Rare().dialogs; }

    // The loaded, enabled menu with its bookmarks and default item; its first submenu, or
    // null when the folder has no menu or the resource library lacks it.
    CMenu* PreparePopupMenu(CMenu& menu, IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand);
    // The bookmarks submenu from the view-info text and the default item of a prepared menu.
    void FinishPopupMenu(CMenu* popup, IVantrelWindow* asker, UINT defaultCommand);
    // Shows the prepared menu at the cursor and frees it; the folder may be gone after.
    static void ShowPopupMenu(CMenu& menu, CMenu* popup, IVantrelWindow* asker);

    // ---- What the explorer learns of the folder ----
    FolderSelection MakeFolderSelection() const;

    // ---- Columns of the children's list ----
    CFolderField GetFieldDefinition(int index) const;
    void RegisterFieldLists();
    static void AddLibraryFields(FolderFieldList* fields);
    static void InsertNameDescriptionColumns(CVirtualList* list);
    int InsertFieldColumns(CVirtualList* list);
    void SetValuesFromRecord(const BYTE* converted, const BYTE* raw, const CString& format);
    int SetValuesFromDataManager(CODBCDataManager* manager);
    // The field-selection dialog of FieldSelectionDialogLink (FolderLinks.h); 1 after OK.
    int DisplayFieldSelection();
    CString GetSortColumn() const;
    int GetSortColumnIndex() const;
    void SetSortColumn(const CString& column);
    void SetSortColumnByIndex(int position);
    CString GetOrderBy();
    CString GetColumnSetKey() const { return m_strColumnSetKey; }
    const FolderFieldList* GetFieldDefinitionsPointer() const { return m_pFieldDefs.get(); }
    BOOL IsSortAscending() const { return m_bSortAscending; }
    void SetSortAscending(BOOL ascending) { m_bSortAscending = ascending; }

    // ---- Virtual operations, in the class's slot order ----
    virtual int SetMessage(const CString& text, int kind, int value1 = 0, int value2 = 0, BOOL flag1 = FALSE,
                           BOOL flag2 = FALSE);
    virtual CString GetMessagePrefix() { return CString(); }
    // The host object properties sheet of an object of the folder's system; the message bar
    // says so when this build has none.
    void OpenObjectProperties(const CString& library, const CString& object, const CString& type,
                              const CString& attribute, const CString& text, int page = 0);
    virtual void SetupListColumns(CVirtualList* list);
    virtual int DisplayProperties(IVantrelWindow* window)
    {
        (void)window;
        return 0;
    }
    // Shows the folder's context menu for the asking view; the tree passes fromTree.
    virtual void BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand);
    virtual int RemoteExplore() { return 0; }
    virtual int Display() { return 0; }
    // Deletes and rebuilds the children.
    virtual void Populate();
    virtual void DeleteChildren(int flag = 0);
    // Paged loading: the rows the list's cache hint asks for, the fetch before a block,
    // the block itself and the message after it.
    virtual bool GetFetchRange(int& first, int& last);
    virtual bool PrepareFetch(int& start, int& count, int unused);
    virtual int LoadNewRows();
    virtual void GetFetchWindow(int& start, int& count);
    // The bookmark text of the folder, and its display title.
    virtual CString GetViewInfo(CString& title);
    virtual void CopyLinkToClipboard();
    virtual void ReservedHook() {}
    // Adds the folder's records to the folder clipboard (FolderClipboard.h); none by default.
    virtual void CopyToFolderClipboard() {}
    virtual bool GetExtraPredicate() { return false; }
    virtual int Rename(const CString& name)
    {
        (void)name;
        return 0;
    }
    virtual int Clear() { return 0; }
    virtual int Delete() { return 0; }
    virtual bool IsTopLevel() const { return GetParent() == nullptr; }
    virtual bool CanRename() { return false; }
    virtual bool IsExplorable() { return false; }
    virtual bool IsLeafInTree() { return false; }
    // The folder's own icon (a resource id); 0: the icon table's for its type.
    virtual int GetImageIndex() const { return 0; }
    virtual bool CanClear() { return false; }
    virtual bool CanDelete() { return false; }
    virtual bool HasProperties() { return false; }
    virtual bool CanDisplay() { return false; }
    virtual bool GetSecondaryPredicate() { return false; }
    virtual bool CanCopyMove() { return false; }
    virtual bool CanEditFields() { return false; }
    virtual bool IsVirtualList() const { return false; }
    // The row of the first child that comes from the data manager (the children before it
    // are plain folders); -1 when the folder does not page.
    virtual int GetFirstPagedRow() const { return IsVirtualList() ? 0 : -1; }
    virtual bool OpensReport() { return false; }
    virtual bool IsPropertiesDefault() { return false; }
    virtual bool OpensGraph() { return false; }
    virtual bool CanDisplayDefault() { return CanDisplay(); }
    virtual bool OpensOnDoubleClick() { return false; }
    virtual CString GetListTitle();
    virtual CString GetUserReportInfo(BOOL withFileAndUser);
    virtual UINT GetMenuId() { return 0; }
    virtual void SetSystemName(const CString& system, const CString& systemType);
    virtual CString GetColumnSetVersion() const;
    virtual void InitFieldDefinitions();
    virtual FolderFieldList* GetFieldDefinitions() { return m_pFieldDefs.get(); }
    virtual CString GetJobName() { return CString(); }
    // The component's collection being written on the folder's system, into
    // GetActiveLibrary and GetActiveCollection; true when found, and true at once
    // without a remote command connection.
    bool SetActiveCollection(int componentType);
    // Carries out the action (0 to 6) on a temporary folder of the active collection.
    bool OpenActiveCollection(int componentType, int action);
    // The component type and action of a command that opens the running collection's view
    // for the folder's job (37507-37520, 38394-38398); false for another command.
    static bool FindActiveJobCommand(UINT id, int& componentType, int& action);
    virtual CString GetNameColumnCaption() const { return CString(); }
    virtual CString GetKeyColumn() const { return CString(); }
    // Fills the child's row from the data manager's current row.
    virtual int FillValuesFromDataManager(CFolder* child);
    // The same from the current row of the given data manager.
    int FillValuesFrom(CODBCDataManager* manager, CFolder* child);
    virtual CString GetSystemName() { return m_strSystemName; }
    // Enables and greys the menu's commands by the predicates; 0 when nothing was done.
    virtual int EnableMenuItems(CMenu* menu, BOOL fromTree);
    // Fills the children; 0 when nothing could be built.
    virtual BOOL BuildList() = 0;

    // IFolderListItem
    DWORD GetSignature() const override { return IsValid() ? m_lSignature : 0; }
    IFolderListItem* GetParentFolder() const override { return GetParent(); }
    void SetupListColumns(CListCtrl* list) override;
    // The own icon's image past the table's, else the type's.
    int GetListImage() const override;
    CString GetCollectionComponent() const override { return CString(); }
    // IPropertySheetOwner
    void RemoveOpenedSheet(HWND sheet) override;

    // Copy records of the tree's and the list's folder-copy commands.
    struct CopyInfo
    {
        int m_iValue = 0;
        CString m_strText[6];
    };
    static std::vector<CopyInfo>& CopyInfoArray();

protected:
    // The heading of a column as the list's heading mode and ApplyHeadingToMW give it.
    static CString ColumnLabel(const CString& caption, const CString& column, int headingMode);
    static int ListHeadingMode(CVirtualList* list);

    // The manager's column of each name a walk reads, looked up once a walk: every row of
    // a window asks for the same names, mostly in the same order.
    class PagedColumns
    {
    public:
        // -1 when the result has no such column.
        int Find(const CODBCDataManager* manager, const char* column);
        // The text, shared with the last one given for the column when equal: the rows of a
        // list mostly repeat a column's value (its library, type, owner, flags).
        CString Shared(int column, QStringView text);

        // The views a walk's children go to, read at its first child.
        struct Views
        {
            bool read = false;
            IFolderListView* list = nullptr;
            IFolderTreeView* tree = nullptr;
        };
        Views m_views;

    private:
        std::vector<CString> m_last;
        struct Entry
        {
            std::string name;
            int column = -1;
        };
        std::vector<Entry> m_entries;
        size_t m_next = 0;
        size_t m_nameCount = 0;
    };
    // One row of the data manager's fetched block, read by column name.
    struct PagedRow
    {
        CODBCDataManager* manager = nullptr;
        int row = 0;
        PagedColumns* columns = nullptr;
        CString Text(const char* column) const;
        // The text without its leading and trailing blanks.
        CString Value(const char* column) const;
        // The same text read in place in the row cache, valid while the row is cached; empty
        // when the walk has no column reader (Value reads such a row).
        QStringView View(const char* column) const;
        // The cached row's cell at the result's column without its blanks; empty when the
        // column or the row is not there.
        QStringView Cell(int found) const;
    };
    // AddChild at the row's place, with the list and tree views read once for the walk.
    bool AddChild(CFolder* child, const PagedRow& row);
    enum class RowStep
    {
        Next,
        EndOfWindow, // an empty row: the rest waits for the next fetch
        Fail,
        Refused // the list refused the row's child: a jump past rows it never showed
    };
    // Where a refused row sends the walk back to: from the nearest row the list shows up to the
    // window's first row, or (once) on through the whole window.
    enum class RefusedRefill
    {
        UpToWindow,
        WholeWindowOnce
    };
    // The paged LoadNewRows of a folder whose rows become children: fetches the window the list
    // asks for, hands each of its rows without a child to makeRow (which adds one), stops on the
    // user's cancel, and finishes with the base's load message. 0 when nothing loaded.
    int LoadPagedRows(const std::function<RowStep(const PagedRow&)>& makeRow);
    // LoadPagedRows after PrepareFetch gave the window (first, count).
    int WalkPagedRows(int first, int count, const std::function<RowStep(const PagedRow&)>& makeRow,
                      RefusedRefill refill = RefusedRefill::UpToWindow);

public:
    DWORD m_lSignature = kSignature;
    int m_iSelectedCount = 0;
    int m_iConnectionType = 0;
    int m_iExcludeSystemNames = 0;
    BOOL m_bSortAscending = TRUE;
    int m_iFetchSize = 0; // the settings' rows per block when the folder was made
    int m_iFolderType = -1;
    int m_iView = 0;
    int m_iInherited = 0;
    BOOL m_bHasChildren = TRUE;
    BOOL m_bChildrenLoaded = FALSE;
    bool m_bFetching = false;
    CString m_strSystem;
    CString m_strServerVRM;
    // Shared with the field-definition registry: a folder keeps its column set alive even
    // after the registry drops it.
    std::shared_ptr<FolderFieldList> m_pFieldDefs;
    std::vector<CFolder*>* m_pChildren = nullptr;
    std::shared_ptr<FolderFieldIndex> m_pFieldIndex;
    FolderValues m_vecValues;
    CFolder* m_pParent = nullptr;
    HTREEITEM m_hTreeItem = nullptr;
    IVantrelWindow* m_pOwnerWnd = nullptr;
    HWND m_hOwnerWnd = nullptr;
    IVantrelWindow* m_pListCtrl = nullptr;
    HWND m_hListCtrl = nullptr;
    IVantrelWindow* m_pListViewWnd = nullptr;
    HWND m_hListView = nullptr;
    IVantrelWindow* m_pTreeViewWnd = nullptr;
    HWND m_hTreeView = nullptr;
    CString m_strLibrary;
    CString m_strCollection;
    CString m_strSelection;
    CString m_strSystemName;
    FolderDocument m_doc;
    CString m_strConnection;
    CString m_strQualifier; // "/" (system naming) unless the connection says "."
    CString m_strSortColumn;
    CUtil* m_pUtil = nullptr;
    CString m_strColumnSetKey;
    long m_lRowCount = -1;
    ULONGLONG m_tLoadStart = 0;
    bool m_bActiveCollectionFlag = true;

protected:
    // What few folders set, made on first use: a folder per list row stays small.
    struct RareState
    {
        SheetMap sheets;
        CVantrelDlg::OpenedDialogMap dialogs;
        CString titleSuffix;
        CString tablePattern;
        CString extra;
        CString connectionText;
        CString activeCollection;
        CString activeLibrary;
    };
    RareState& Rare();
    static const CString& EmptyText();

private:
    // Where FillValuesFrom reads and writes each field: the manager's column and the row's
    // value index, worked out once for a column set, its index and a manager's result.
    struct FillPlan
    {
        std::shared_ptr<FolderFieldList> defs;
        std::shared_ptr<FolderFieldIndex> index;
        unsigned long long manager = 0;
        std::vector<CString> names;
        std::vector<std::pair<int, int>> places;
        int last = -1; // the highest value index of the places
        // Per place, the last few distinct cells and the values made of them (kKept a place,
        // the oldest replaced first), which a later row shares when its cell is one of them:
        // a column of a few values that alternate row by row allocates none of them again.
        static constexpr size_t kKept = 4;
        std::vector<CString> lastCells;
        std::vector<CString> lastValues;
        std::vector<unsigned char> nextKept;
        // Per place, the rows in a row whose cell none of the kept ones matched (at most 255).
        // A place past kDistinct takes its cells as they come, looking at the kept ones again
        // only every kRecheck rows: a column of distinct values (an id) skips the compares.
        static constexpr unsigned char kDistinct = 16;
        static constexpr unsigned kRecheck = 64;
        std::vector<unsigned char> misses;
        unsigned rows = 0;
    };
    FillPlan* FillPlanFor(const CODBCDataManager* manager);
    // Places for the first size values, with room for the parent's whole column set.
    void ReserveValues(size_t size);
    // The column's value index in the parent's column set; -1 without a parent or column.
    static int ColumnIndexIn(CFolder* parent, const CString& column);
    std::unique_ptr<FillPlan> m_pFillPlan;
    std::unique_ptr<RareState> m_pRare;
    void SetConnectionText(const CString& text);
    // The document a child starts from, made once from this one; dropped when this one changes.
    std::shared_ptr<CVantrelComponentDoc> m_pChildDoc;
    std::shared_ptr<CVantrelComponentDoc> ChildDocument();
    void TakeParentDocument(CFolder& parent);

    void InitState();
    IVantrelWindow* ReadBinding(IVantrelWindow* object, HWND handle) const;
    static void StoreBinding(IVantrelWindow* window, IVantrelWindow*& object, HWND& handle);
};
