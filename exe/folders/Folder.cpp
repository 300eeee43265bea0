#include "Folder.h"
#include "TextHelpers.h"

#include "AppWndLink.h"
#include "FieldRegistry.h"
#include "FolderIconTable.h"
#include "FolderKinds.h"
#include "FolderLinks.h"
#include "FolderListView.h"
#include "FolderLiveness.h"
#include "FolderTreeView.h"
#include "HostNames.h"
#include "MainFrameLink.h"
#include "MessageCore.h"
#include "NotAvailable.h"
#include "ODBCDataManager.h"
#include "StoredProcedureMgrLink.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"
#include "ZebrunHelper.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <mutex>

IMPLEMENT_DYNAMIC(CFolder, CObject)

namespace
{
constexpr int kSessionHistoryComponent = 20;
constexpr int kBookmarksComponent = 21;

// The settings every folder starts with, read again only after the settings changed.
struct FolderSettings
{
    unsigned readAt = ~0u;
    int excludeSystemNames = 0;
    int fetchSize = 0;
};

// The naming separators, shared by every folder rather than made for each.
const CString& SystemNaming()
{
    static const CString text("/");
    return text;
}

const CString& SqlNaming()
{
    static const CString text(".");
    return text;
}

const FolderSettings& CurrentFolderSettings()
{
    thread_local FolderSettings settings;
    const unsigned changes = CVantrelPreferences::GetChangeCount();
    if (settings.readAt != changes)
    {
        settings.excludeSystemNames = CVantrelPreferences::GetInt("ExcludeSystemNames", 0);
        settings.fetchSize = std::atoi(CVantrelPreferences::GetString("SQLCompViewFetchSize2", "200").GetString());
        settings.readAt = changes;
    }
    return settings;
}
} // namespace

bool CFolder::IsValidFolder(const CFolder* folder)
{
    return CFolderLiveness::IsAlive(folder) && folder->m_lSignature == kSignature;
}

void CFolder::InitState()
{
    CFolderLiveness::Enter(this);
    const FolderSettings& settings = CurrentFolderSettings();
    m_iExcludeSystemNames = settings.excludeSystemNames;
    m_strQualifier = SystemNaming();
    m_bSortAscending = TRUE;
    m_iFetchSize = settings.fetchSize;
}

CFolder::CFolder(CFolder* parent, const CString& system) : m_pParent(parent), m_strConnection(system)
{
    InitState();
    CFolder* validParent = IsValidFolder(parent) ? parent : nullptr;
    if (validParent)
    {
        m_strSystem = validParent->m_strSystem;
        m_iInherited = validParent->m_iInherited;
        TakeParentDocument(*validParent);
        if (!system.IsEmpty())
        {
            m_strSystem = system;
            SetConnection(system, 0, CString());
            if (m_doc->m_strSystemName != system)
                EditDocument().SetSystem(system, CString());
        }
        else
        {
            // m_strConnection is still empty: SetConnection gives it the parent's, or the
            // system's for a host folder under a parent without one.
            if (validParent->m_strConnection.IsEmpty() && !m_doc->IsHalvosSystem())
            {
                // A new folder takes its parent's analysis database, none included: only a
                // top folder asks for one, else every child of a cancelled choice asks again.
                m_iConnectionType = validParent->m_iConnectionType;
                SetConnectionText(validParent->GetConnectionText());
                m_strQualifier = validParent->m_strQualifier;
            }
            else
                SetConnection(validParent->m_strConnection, validParent->m_iConnectionType,
                              validParent->GetConnectionText());
        }
        // A child on its parent's connection shares its parent's release.
        if (m_doc->IsHalvosSystem() && m_doc->m_iComponentType != kSessionHistoryComponent)
            m_strServerVRM = system.IsEmpty() && !validParent->m_strServerVRM.IsEmpty() ? validParent->m_strServerVRM
                                                                                        : GetServerVRM();
        if (platform::IsMainThread())
        {
            // The parent's bindings as they stand: a read checks its window again, and a
            // handle is never reused, so a closed window reads as none here too.
            m_pOwnerWnd = validParent->m_pOwnerWnd;
            m_hOwnerWnd = validParent->m_hOwnerWnd;
            m_pListViewWnd = validParent->m_pListViewWnd;
            m_hListView = validParent->m_hListView;
            m_pTreeViewWnd = validParent->m_pTreeViewWnd;
            m_hTreeView = validParent->m_hTreeView;
        }
        else
        {
            StoreBinding(validParent->GetOwnerWindow(), m_pOwnerWnd, m_hOwnerWnd);
            SetListView(validParent->GetListView());
            SetTreeView(validParent->GetTreeView());
        }
    }
    else
    {
        m_doc.m_p = std::make_shared<CVantrelComponentDoc>();
        m_strSystem = system;
        SetConnection(system, 0, CString());
    }
}

CFolder::CFolder(const CFolder& other) : CObject(), IFolderListItem(), IPropertySheetOwner()
{
    m_bHasChildren = FALSE;
    m_doc.m_p = std::make_shared<CVantrelComponentDoc>();
    InitState();
    if (!other.IsValid())
        return;
    m_doc.m_p->SetComponentType(other.m_doc->m_iComponentType, other.m_doc->m_strSystemType);
    m_vecValues = other.m_vecValues;
    m_bHasChildren = other.m_bHasChildren;
    m_bChildrenLoaded = other.m_bChildrenLoaded;
    m_pParent = IsValidFolder(other.m_pParent) ? other.m_pParent : nullptr;
    StoreBinding(other.GetOwnerWindow(), m_pOwnerWnd, m_hOwnerWnd);
    StoreBinding(other.GetListCtrl(), m_pListCtrl, m_hListCtrl);
    m_iFolderType = other.m_iFolderType;
    m_iView = other.m_iView;
    m_iInherited = other.m_iInherited;
    m_strSystem = other.m_strSystem;
    if (CVantrelRPC* session = const_cast<CFolder&>(other).GetRPCConnection())
        m_strServerVRM = ::GetServerVRM(session);
    if (!other.GetExtraText().IsEmpty())
        SetExtraText(other.GetExtraText());
    CopyComponentSettings(&*other.m_doc);
    m_strLibrary = other.m_strLibrary;
    m_strCollection = other.m_strCollection;
    m_strSelection = other.m_strSelection;
    m_iConnectionType = other.m_iConnectionType;
    m_strConnection = other.m_strConnection;
    SetConnectionText(other.GetConnectionText());
    m_strQualifier = other.m_strQualifier;
    m_bFetching = other.m_bFetching;
    m_lRowCount = other.GetRowCount();
}

CFolder::~CFolder()
{
    if (m_bChildrenLoaded || m_pChildren)
        DeleteChildren(0);
    if (m_lSignature == kSignature)
        CloseOpenWindows();
    m_lSignature = kDestroyedSignature;
    CFolderLiveness::Leave(this);
}

// ---- Accessors ----

CFolder* CFolder::GetParent() const
{
    return IsValid() && IsValidFolder(m_pParent) ? m_pParent : nullptr;
}

CFolder* CFolder::GetChild(int index) const
{
    if (!IsValid() || !m_bChildrenLoaded || !m_pChildren || index < 0 || index >= static_cast<int>(m_pChildren->size()))
        return nullptr;
    CFolder* child = (*m_pChildren)[index];
    return IsValidFolder(child) ? child : nullptr;
}

int CFolder::GetChildCount() const
{
    return IsValid() && m_pChildren ? static_cast<int>(m_pChildren->size()) : 0;
}

namespace
{
// Puts the item at the index: -1 or the size appends, beyond the size grows with nulls.
// Whether the vector had to grow.
template <typename T> bool PlaceAt(std::vector<T*>& items, T* item, int index)
{
    if (index < 0 || index == static_cast<int>(items.size()))
    {
        items.push_back(item);
        return false;
    }
    const bool grown = index > static_cast<int>(items.size());
    if (grown)
        items.resize(static_cast<size_t>(index) + 1, nullptr);
    items[static_cast<size_t>(index)] = item;
    return grown;
}
} // namespace

bool CFolder::AddChild(CFolder* child, int index)
{
    if (!IsValid() || !IsValidFolder(child))
        return false;
    if (!m_pChildren)
        m_pChildren = new std::vector<CFolder*>();
    if (index == -1)
    {
        m_pChildren->push_back(child);
        return true;
    }
    PlaceAt(*m_pChildren, child, index);
    IFolderListView* listView = GetListView();
    if (!listView || !GetDataManager())
        return true;
    child->SetListView(listView);
    child->SetTreeView(GetTreeView());
    return !PlaceAt(listView->GetFolderArray(), child, index);
}

bool CFolder::AddChild(CFolder* child, const PagedRow& row)
{
    if (!row.columns)
        return AddChild(child, row);
    if (!IsValid() || !IsValidFolder(child))
        return false;
    PagedColumns::Views& views = row.columns->m_views;
    if (!views.read)
    {
        views.list = GetListView();
        views.tree = views.list && GetDataManager() ? GetTreeView() : nullptr;
        if (!views.list || !GetDataManager())
            views.list = nullptr;
        views.read = true;
    }
    if (!m_pChildren)
        m_pChildren = new std::vector<CFolder*>();
    PlaceAt(*m_pChildren, child, row.row);
    if (!views.list)
        return true;
    child->SetListView(views.list);
    child->SetTreeView(views.tree);
    return !PlaceAt(views.list->GetFolderArray(), child, row.row);
}

void CFolder::DeleteChildren(int /*flag*/)
{
    if (!IsValid() || (!m_bChildrenLoaded && !m_pChildren))
        return;
    m_bChildrenLoaded = FALSE;
    if (!m_pChildren)
        return;
    // The vector leaves the folder first, so nothing reached from a child's destructor
    // walks a half-deleted list.
    std::vector<CFolder*>* children = m_pChildren;
    m_pChildren = nullptr;
    IFolderTreeView* tree = GetTreeView();
    for (CFolder* child : *children)
    {
        if (!IsValidFolder(child))
            continue;
        if (tree)
            tree->ForgetFolder(child);
        delete child;
    }
    delete children;
}

int CFolder::GetValueCount() const
{
    return IsValid() ? static_cast<int>(m_vecValues.size()) : 0;
}

CString CFolder::GetValue(int index) const
{
    if (!IsValid() || index < 0 || index >= static_cast<int>(m_vecValues.size()))
        return CString();
    return m_vecValues[static_cast<size_t>(index)];
}

void CFolder::ReserveValues(size_t size)
{
    if (size <= m_vecValues.size())
        return;
    // A row's values come one by one: room for the parent's whole column set at once.
    if (m_vecValues.capacity() < size && IsValidFolder(m_pParent) && m_pParent->m_pFieldDefs &&
        m_pParent->m_pFieldDefs->size() >= size)
        m_vecValues.reserve(m_pParent->m_pFieldDefs->size() + 1);
    m_vecValues.resize(size);
}

void CFolder::SetValue(int index, const CString& value)
{
    if (!IsValid() || index < 0)
        return;
    ReserveValues(static_cast<size_t>(index) + 1);
    m_vecValues[static_cast<size_t>(index)] = value;
}

void CFolder::SetValue(int index, CString&& value)
{
    if (!IsValid() || index < 0)
        return;
    ReserveValues(static_cast<size_t>(index) + 1);
    m_vecValues[static_cast<size_t>(index)] = std::move(value);
}

namespace
{
// The places last asked of one field index: the rows of a list ask for the same few
// columns, each by one name text, thousands of times.
class ColumnPlaces
{
public:
    int Find(const std::shared_ptr<FolderFieldIndex>& index, const CString& column)
    {
        // The index is held, so no other index can come to its address while it is here;
        // the registry refills its own indexes in place.
        const unsigned changes = CFieldRegistry::GetIndexChangeCount();
        if (m_index != index || m_changes != changes)
        {
            m_index = index;
            m_changes = changes;
            m_used = 0;
            m_next = 0;
        }
        const QString& name = column.Q();
        // The asker's own text first: one buffer, which the held copy keeps from changing,
        // holds one text; then the texts themselves.
        for (size_t i = 0; i < m_used; ++i)
            if (m_entries[i].name.constData() == name.constData() && m_entries[i].name.size() == name.size() &&
                m_entries[i].name.isSharedWith(name))
                return m_entries[i].place;
        for (size_t i = 0; i < m_used; ++i)
            if (m_entries[i].name == name)
                return m_entries[i].place;
        const auto found = index->find(column);
        const int place = found != index->end() ? found->second : -1;
        m_entries[m_next] = {name, place};
        m_next = (m_next + 1) % kEntries;
        m_used = std::max(m_used, m_next == 0 ? kEntries : m_next);
        return place;
    }

private:
    static constexpr size_t kEntries = 16;
    struct Entry
    {
        QString name;
        int place = -1;
    };

    std::shared_ptr<FolderFieldIndex> m_index;
    unsigned m_changes = 0;
    std::array<Entry, kEntries> m_entries;
    size_t m_used = 0;
    size_t m_next = 0;
};
} // namespace

void CFolder::SetValues(std::vector<CString>&& values)
{
    if (IsValid())
        m_vecValues.assign(std::make_move_iterator(values.begin()), std::make_move_iterator(values.end()));
}

int CFolder::GetColumnIndex(const CString& column) const
{
    return ColumnIndexIn(GetParent(), column);
}

int CFolder::ColumnIndexIn(CFolder* parent, const CString& column)
{
    if (!parent)
        return -1;
    if (!parent->m_pFieldIndex)
        parent->m_pFieldIndex = CFieldRegistry::GetRegisteredFieldIndex(parent);
    if (parent->m_pFieldIndex)
    {
        thread_local ColumnPlaces places;
        return places.Find(parent->m_pFieldIndex, column);
    }
    const FolderFieldList* defs = parent->GetFieldDefinitions();
    if (!defs)
        return -1;
    for (size_t i = 0; i < defs->size(); ++i)
        if ((*defs)[i].m_strColumn == column)
            return static_cast<int>(i) + 1;
    return -1;
}

CString CFolder::GetValueByName(const CString& column) const
{
    const int index = GetColumnIndex(column);
    return index >= 0 ? GetValue(index) : CString();
}

void CFolder::SetValueByName(const CString& column, const CString& value)
{
    const int index = GetColumnIndex(column);
    if (index >= 0)
        SetValue(index, value);
}

void CFolder::SetValuesByName(std::initializer_list<NamedValue> values)
{
    CFolder* parent = GetParent();
    if (!parent)
        return;
    for (const NamedValue& value : values)
        if (const int index = ColumnIndexIn(parent, value.first); index >= 0)
        {
            ReserveValues(static_cast<size_t>(index) + 1);
            m_vecValues[static_cast<size_t>(index)] = value.second;
        }
}

int CFolder::GetRowCount() const
{
    if (m_lRowCount == -1 && IsVirtualList())
        return 0;
    return static_cast<int>(m_lRowCount);
}

// ---- Window bindings ----

void CFolder::StoreBinding(IVantrelWindow* window, IVantrelWindow*& object, HWND& handle)
{
    if (window && IsWindow(window->GetWindowHandle()))
    {
        object = window;
        handle = window->GetWindowHandle();
    }
    else
    {
        object = nullptr;
        handle = nullptr;
    }
}

IVantrelWindow* CFolder::ReadBinding(IVantrelWindow* object, HWND handle) const
{
    return IsValid() ? GetValidWnd(object, handle, FALSE) : nullptr;
}

void CFolder::SetOwnerWindow(IVantrelWindow* window)
{
    StoreBinding(window, m_pOwnerWnd, m_hOwnerWnd);
}

void CFolder::SetListCtrl(IVantrelWindow* window)
{
    StoreBinding(window, m_pListCtrl, m_hListCtrl);
}

void CFolder::SetListView(IFolderListView* view)
{
    StoreBinding(view ? view->GetFolderViewWindow() : nullptr, m_pListViewWnd, m_hListView);
}

void CFolder::SetTreeView(IFolderTreeView* view)
{
    StoreBinding(view ? view->GetFolderViewWindow() : nullptr, m_pTreeViewWnd, m_hTreeView);
}

IVantrelWindow* CFolder::GetOwnerWindow() const
{
    return ReadBinding(m_pOwnerWnd, m_hOwnerWnd);
}

IVantrelWindow* CFolder::GetListCtrl() const
{
    return ReadBinding(m_pListCtrl, m_hListCtrl);
}

IFolderListView* CFolder::GetListView() const
{
    return dynamic_cast<IFolderListView*>(ReadBinding(m_pListViewWnd, m_hListView));
}

IFolderTreeView* CFolder::GetTreeView() const
{
    return dynamic_cast<IFolderTreeView*>(ReadBinding(m_pTreeViewWnd, m_hTreeView));
}

CMainFrameLink* CFolder::GetMainFrame() const
{
    IVantrelWindow* owner = GetOwnerWindow();
    return owner ? GetOwningMainFrame(owner) : nullptr;
}

// ---- Utility object, data manager and connection ----

CUtil* CFolder::GetUtil() const
{
    if (!IsValid())
        return nullptr;
    CUtil* util = m_pUtil;
    if (IFolderListView* listView = GetListView())
        util = listView->GetListUtil(m_strSystem, static_cast<int>(m_doc->m_iComponentType));
    return util && util->IsValid() ? util : nullptr;
}

CODBCDataManager* CFolder::GetDataManager() const
{
    CUtil* util = GetUtil();
    return util ? dynamic_cast<CODBCDataManager*>(util->GetODBCDataManager()) : nullptr;
}

CVantrelQueryDefinition* CFolder::GetQueryDefinition() const
{
    CODBCDataManager* manager = GetDataManager();
    return manager ? manager->m_pQueryDefinition : nullptr;
}

BOOL CFolder::IsSQLRunning() const
{
    CUtil* util = GetUtil();
    return util ? util->IsSQLRunning() : FALSE;
}

std::unique_ptr<IStoredProcedureMgr> CFolder::CreateProcedureMgr(const CString& release, int componentType,
                                                                  int tempDirMode) const
{
    StoredProcedureMgrRequest request;
    request.owner = GetOwnerWindow();
    request.ownerHandle = request.owner ? request.owner->GetWindowHandle() : nullptr;
    request.system = m_strSystem;
    request.release = release;
    request.componentType = componentType;
    request.namingSeparator = m_strQualifier;
    request.tempDirMode = tempDirMode;
    return CreateStoredProcedureMgr(request);
}

CVantrelRPC* CFolder::GetRPCConnection()
{
    if (!IsValid() || m_doc->m_iComponentType == kSessionHistoryComponent ||
        m_doc->m_iComponentType == kBookmarksComponent)
        return nullptr;
    IVantrelWindow* owner = GetOwnerWindow();
    CString error;
    const int thread = platform::IsMainThread() ? 0 : static_cast<int>(GetCurrentThreadId());
    CVantrelRPC* session =
        CVantrelRPCMgr::GetConnection(m_strSystem, owner ? owner->GetWindowHandle() : nullptr, error, thread);
    if (!session)
        SetMessage("No connection", 2);
    return session;
}

CString CFolder::GetServerVRM()
{
    CVantrelRPC* session = GetRPCConnection();
    return session ? ::GetServerVRM(session) : CString();
}

int CFolder::GetServerVRMNumber()
{
    return TextToInt(GetServerVRM());
}

void CFolder::SetComponentType(int type, const CString& systemType)
{
    if (!IsValid())
        return;
    const CVantrelComponentDoc& doc = *m_doc;
    // A row of a list of one component keeps the document its siblings share.
    if (doc.m_iComponentType == static_cast<UINT>(type) && (systemType.IsEmpty() || doc.m_strSystemType == systemType) &&
        doc.m_strFilter3.IsEmpty() && !doc.m_bOption)
        return;
    EditDocument().SetComponentType(static_cast<UINT>(type), systemType);
}

void CFolder::SetComponentTypeAndCode(UINT type, const CString& code)
{
    if (m_doc->m_iComponentType == type && m_doc->m_strComponentCode == code)
        return;
    CVantrelComponentDoc& doc = EditDocument();
    doc.m_iComponentType = type;
    doc.m_strComponentCode = code;
}

void CFolder::SetConnection(const CString& connection, int type, const CString& connectionText)
{
    m_iConnectionType = type;
    if (!connection.IsEmpty())
    {
        m_strConnection = connection;
        SetConnectionText(connectionText);
    }
    else
    {
        SetConnectionText(connectionText);
        if (m_doc->IsHalvosSystem())
        {
            m_strConnection = m_strSystem;
            m_iConnectionType = 0;
        }
        else if (type == 0)
        {
            IVantrelWindow* owner = GetOwnerWindow();
            std::unique_ptr<CZebrunHelper> helper =
                CreateZebrunHelper(owner ? owner->GetWindowHandle() : nullptr, m_strSystem);
            m_strConnection = helper ? helper->GetDefaultAnalysisSystem(m_strSystem, "Halvos") : CString();
        }
        else if (type == 1)
            m_strConnection = "LOCAL_SQLITE";
    }
    const CString& naming = m_iConnectionType == 0 ? SystemNaming() : SqlNaming();
    if (!m_strQualifier.Q().isSharedWith(naming.Q()))
        m_strQualifier = naming;
}

void CFolder::SetConnectionText(const CString& text)
{
    if (m_pRare || !text.IsEmpty())
        Rare().connectionText = text;
}

CFolder::RareState& CFolder::Rare()
{
    if (!m_pRare)
        m_pRare = std::make_unique<RareState>();
    return *m_pRare;
}

const CString& CFolder::EmptyText()
{
    static const CString empty;
    return empty;
}

void CFolder::CopyComponentSettings(const CVantrelComponentDoc* doc)
{
    if (!doc)
        return;
    m_strLibrary = doc->m_strLibraryFilter;
    m_strCollection = doc->m_strCollectionFilter;
    m_strSelection = doc->m_strFilter3;
    EditDocument().CopySettingsFrom(*doc);
}

namespace
{
// Guards the folders' child documents: children are made on worker threads too.
std::mutex& ChildDocumentLock()
{
    static std::mutex lock;
    return lock;
}
} // namespace

std::shared_ptr<CVantrelComponentDoc> CFolder::ChildDocument()
{
    std::lock_guard<std::mutex> guard(ChildDocumentLock());
    if (!m_pChildDoc)
    {
        m_pChildDoc = std::make_shared<CVantrelComponentDoc>();
        m_pChildDoc->CopySettingsFrom(*m_doc);
    }
    return m_pChildDoc;
}

void CFolder::TakeParentDocument(CFolder& parent)
{
    const CVantrelComponentDoc& doc = *parent.m_doc;
    m_strLibrary = doc.m_strLibraryFilter;
    m_strCollection = doc.m_strCollectionFilter;
    m_strSelection = doc.m_strFilter3;
    m_doc.m_p = parent.ChildDocument();
}

CVantrelComponentDoc& CFolder::EditDocument()
{
    std::lock_guard<std::mutex> guard(ChildDocumentLock());
    m_pChildDoc.reset();
    if (m_doc.m_p.use_count() > 1)
    {
        auto own = std::make_shared<CVantrelComponentDoc>();
        own->CopyAllFrom(*m_doc.m_p);
        m_doc.m_p = std::move(own);
    }
    return *m_doc.m_p;
}

void CFolder::SetSystemName(const CString& system, const CString& systemType)
{
    m_strSystem = system;
    if (m_doc->IsHalvosSystem())
        m_strConnection = system;
    EditDocument().SetSystem(system, systemType);
}

CString CFolder::BuildLibraryFilter() const
{
    if (!IsValid())
        return CString();
    CUtil util(m_strSystem, static_cast<int>(m_doc->m_iComponentType), nullptr);
    return util.GetLibraryFilterCaption();
}

void CFolder::ShowLibraryFilterInName()
{
    if (!IsValid())
        return;
    CString name = GetValue(0);
    const int colon = name.Find(':');
    if (colon >= 0)
        name = name.Left(colon);
    name += BuildLibraryFilter();
    SetValue(0, name);
    if (IFolderTreeView* tree = GetTreeView())
        tree->SetFolderItemText(m_hTreeItem, name);
}

int CFolder::SetMessage(const CString& text, int kind, int /*value1*/, int /*value2*/, BOOL /*flag1*/, BOOL /*flag2*/)
{
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return 0;
    return app->SetError(GetMessagePrefix() + text, kind, 0, 0, FALSE, FALSE);
}

void CFolder::OpenObjectProperties(const CString& library, const CString& object, const CString& type,
                                   const CString& attribute, const CString& text, int page)
{
    if (const auto open = ObjectPropertiesSheetLink().Get())
        open(*this, library, object, type, attribute, text, page);
    else
        SetMessage(NotAvailableText("The object properties sheet"), 0);
}

// ---- Window registries ----

void CFolder::RegisterModelessDialog(CVantrelDlg* dialog, BOOL show)
{
    if (!dialog || !IsValid())
        return;
    CVantrelDlg::OpenedDialogMap& dialogs = Rare().dialogs;
    for (auto& [handle, remembered] : dialogs)
    {
        // A hidden dialog is finished with; a visible one stays open on its own.
        if (remembered && IsWindow(handle) && !IsWindowVisible(handle))
        {
            remembered->DestroyWindow();
            delete remembered;
        }
    }
    dialogs.clear();
    if (dialog->DoModeless(&dialogs) && show)
        dialog->ShowWindowAndNotify(SW_SHOW);
}

void CFolder::UnregisterPropertySheet(CAppPropertySheet* sheet)
{
    if (!sheet || !IsValid())
        return;
    const HWND handle = sheet->GetSafeHwnd();
    if (IsWindow(handle) && m_pRare)
        m_pRare->sheets.erase(handle);
}

int CFolder::GetListImage() const
{
    return CFolderIconTable::GetImage(m_iFolderType + m_iInherited, GetImageIndex());
}

void CFolder::RemoveOpenedSheet(HWND sheet)
{
    if (!IsValid() || !m_pRare)
        return;
    auto found = m_pRare->sheets.find(sheet);
    if (found != m_pRare->sheets.end())
        UnregisterPropertySheet(found->second);
}

void CFolder::CloseOpenWindows()
{
    if (!m_pRare)
        return;
    CAppPropertySheet::CleanupMap(&m_pRare->sheets);
    CVantrelDlg::CleanupMap(&m_pRare->dialogs);
    m_pRare->sheets.clear();
    m_pRare->dialogs.clear();
}

FolderSelection CFolder::MakeFolderSelection() const
{
    FolderSelection selection;
    if (!IsValid())
        return selection;
    selection.bValid = true;
    CFolder* parent = GetParent();
    selection.bHasParent = parent != nullptr;
    selection.bParentIsRoot = parent && parent->GetParent() == nullptr;
    selection.bTopLevel = IsTopLevel();
    selection.nFolderType = m_iFolderType;
    selection.nFolderNumber = m_iView;
    selection.nComponentType = static_cast<int>(m_doc->m_iComponentType);
    selection.strComponentCode = m_doc->m_strComponentCode;
    selection.strFolderClass = GetRuntimeClass()->m_lpszClassName;
    selection.strSystem = m_strSystem;
    // An IFS root tells the links pane the path it shows.
    if (auto* files = dynamic_cast<IFileSystemFolder*>(const_cast<CFolder*>(this)); files && files->IsFileSystemRoot())
        selection.strPath = files->GetFullPath();
    return selection;
}

std::vector<CFolder::CopyInfo>& CFolder::CopyInfoArray()
{
    static std::vector<CopyInfo> records;
    return records;
}

std::shared_ptr<FolderFieldIndex> MakeFieldIndex(const FolderFieldList& fields)
{
    auto places = std::make_shared<FolderFieldIndex>();
    for (size_t i = 0; i < fields.size(); ++i)
        (*places)[fields[i].m_strColumn] = static_cast<int>(i) + 1;
    return places;
}
