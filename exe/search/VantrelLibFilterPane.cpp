#include "VantrelLibFilterPane.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Bookmarks.h"
#include "BusyGuard.h"
#include "CButton.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "ComponentTypes.h"
#include "DockingPaneClasses.h"
#include "Folder.h"
#include "FrameSettings.h"
#include "KnowledgeBaseLink.h"
#include "LibFilterPaneIds.h"
#include "MainFrm.h"
#include "SheetIds.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "ThreadHelpers.h"
#include "Util.h"
#include "MessageRouting.h"
#include "VantrelLibFilterBrowseDlg.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelTreeView.h"

using namespace LibFilterRules;
using namespace LibFilterPaneIds;

IMPLEMENT_DYNAMIC(CVantrelLibFilterPane, CVantrelSysPane)

BEGIN_MESSAGE_MAP(CVantrelLibFilterPane, CVantrelSysPane)
ON_COMMAND(ID_COPY_BOOKMARK, OnCopyBookmark)
END_MESSAGE_MAP()

namespace
{
constexpr int kNeededRelease = 710;
constexpr int kLibrariesFolderType = 0;


constexpr const char* kSystemKey = "CVantrelLibFilterPane_m_strSystemName";
constexpr const char* kComponentKey = "CVantrelLibFilterPane_m_strComponent";
constexpr const char* kOldDataKey = "CVantrelLibFilterPane_m_iOldData";
constexpr const char* kVerifyKey = "CVantrelLibFilterPane_m_iVerify";

constexpr const char* kSystemTip = "The system containing data you want to filter and reduce the results shown.";
constexpr const char* kLibrariesTip = "Use blank to show all libraries or a single or generic library name.  You may "
                                      "also use multiple values separated by commas.";
constexpr const char* kAllDataTip = "Use blank to show all data or provide a value to filter the results.";
constexpr const char* kCollectionTip = "If used, then only libraries that contain a collection with the given name "
                                       "filter is included.  The Collections Database must be refreshed.";
constexpr const char* kDescTip =
    "This shows libraries with a library description containing the character string provided.";

// Labels stay on the line of their field when a row wraps.
const PaneControlPlace kLayout[] = {
    {IDC_SYSPANE_SYSTEM_LABEL, 4, 60, 1, true}, {IDC_SYSPANE_SYSTEM, 62, 172, 1}, {kWindowBox, 62, 172, 1},
    {kComponentLabel, 180, 220, 1, true},       {kComponentBox, 222, 342, 1},     {kResetButton, 350, 390, 1},
    {kSearchButton, 394, 434, 1},               {kSQLButton, 438, 492, 1},        {kLibrariesLabel, 4, 60, 2, true},
    {kLibrariesBox, 62, 292, 2},                {kBrowseButton, 296, 342, 2},     {kOldDataCheck, 350, 420, 2},
    {IDC_SYSPANE_NEW_VIEW, 424, 496, 2},        {kVerifyCheck, 500, 576, 2},      {kCollectionLabel, 4, 60, 3, true},
    {kCollectionEdit, 62, 142, 3},              {kBookmarkDescEdit, 62, 242, 3},  {kDescLabel, 150, 192, 3, true},
    {kDescEdit, 194, 292, 3},                   {kOwnerLabel, 300, 328, 3, true}, {kOwnerEdit, 330, 386, 3},
    {kStatusBox, 330, 450, 3},                  {kURLEdit, 330, 560, 3},          {kPartitionLabel, 394, 428, 3, true},
    {kPartitionEdit, 430, 486, 3},              {kOpenButton, 564, 604, 3},
};

const char* const kRequestStatuses[] = {"New",         "Need User Feedback", "Discussion Only",
                                        "In Plan",     "Development",        "Development Backup",
                                        "Crashes",     "Integration Testing", "Completed",
                                        "Future Release", "Rejected"};

CString ColnKey(const CString& code, const CString& system)
{
    return "CVantrelLibFilterPane_m_strColn_" + code + "_" + system;
}

bool SameSystem(CString first, CString second)
{
    first.Trim();
    first.MakeUpper();
    second.Trim();
    second.MakeUpper();
    return first == second;
}
} // namespace

CVantrelLibFilterPane::CVantrelLibFilterPane(const CString& system) : CVantrelSysPane(system)
{
    if (m_strSystemName.IsEmpty())
        m_strSystemName = CVantrelPreferences::GetString(kSystemKey, CSystemCache::GetDefaultSystem(FALSE));
    m_state.m_strSystemName = m_strSystemName;
    m_state.m_strComponent = CVantrelPreferences::GetString(kComponentKey, kDefaultComponent);
    for (CString* value : {&m_state.m_strLib, &m_state.m_strColn, &m_state.m_strDesc, &m_state.m_strOwner,
                           &m_state.m_strLPAR})
        *value = kAll;
    m_state.m_iOldData = CVantrelPreferences::GetInt(kOldDataKey, 1);
    m_state.m_iVerify = CVantrelPreferences::GetInt(kVerifyKey, 1);
}

BOOL CVantrelLibFilterPane::CreatePane(const DockingPaneRequest& request)
{
    return CreateFromTemplate(kTemplate, request.strTitle, request.pParent, request.bGripper, request.nCommandId,
                              request.dwStyle);
}

void CVantrelLibFilterPane::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelSysPane::InitResizeLayout(bFirstPass);
    // The message line takes a row of its own only while panes show one.
    PlaceControlRows(kLayout, std::size(kLayout), FrameSettings().bPaneMsgBar, bFirstPass);
}

int CVantrelLibFilterPane::ComponentType() const
{
    return GetComponentType(Code());
}

BOOL CVantrelLibFilterPane::InitPane()
{
    const CString system = m_strSystemName;
    CVantrelSysPane::InitPane();
    for (int id : {IDC_SYSPANE_SYSTEM_LABEL, IDC_SYSPANE_SYSTEM})
        AddToolTip(id, kSystemTip, 0);
    for (int id : {kComponentLabel, kComponentBox})
        AddToolTip(id, "Select the desired Vantrel component to use.", 0);
    AddToolTip(kResetButton, "This restores all parameters back to the defaults and performs a search.", 0);
    AddToolTip(kSearchButton,
               "This performs a search and updates the results.  Pressing the enter key will do this too.", 0);
    AddToolTip(kBrowseButton, "This is used to browse the libraries on the system based on the filter provided.", 0);
    AddToolTip(IDC_SYSPANE_NEW_VIEW,
               "If checked, this will create a new results view rather than reusing the current existing one (if "
               "applicable.)",
               0);
    AddToolTip(kOldDataCheck, "Uncheck this option to exclude libraries with old data.", 0);
    AddToolTip(kVerifyCheck,
               "Check this option to validate that required stored procedures exist.  After installing new GUI "
               "builds this may be temporarily required to avoid issues.",
               0);
    if (CEdit* edit = GetEdit(kDescEdit))
        edit->LimitText(50);
    for (int id : {kOwnerEdit, kPartitionEdit})
        if (CEdit* edit = GetEdit(id))
            edit->LimitText(10);
    FillComponentList();
    FillWindowList();
    LoadLibraryHistory(true);
    if (CComboBox* box = GetComboBox(kComponentBox); box && box->GetCurSel() < 0)
        box->SetCurSel(0);
    // The pane keeps the system it was made with over the default the base chose.
    if (!system.IsEmpty())
        m_strSystemName = system;
    UpdateData(FALSE);
    CVantrelSysPane::OnSystemChanged();
    FillComponentList();
    OnComponentChanged();
    UpdateControls();
    SetInitComplete(TRUE);
    return TRUE;
}

BOOL CVantrelLibFilterPane::UpdateData(BOOL save)
{
    CVantrelSysPane::UpdateData(save);
    if (save)
        m_state.m_strSystemName = m_strSystemName;
    const struct
    {
        int id;
        CString* text;
    } texts[] = {{kCollectionEdit, &m_state.m_strColn},   {kBookmarkDescEdit, &m_state.m_strBookmarkDesc},
                 {kDescEdit, &m_state.m_strDesc},         {kOwnerEdit, &m_state.m_strOwner},
                 {kPartitionEdit, &m_state.m_strLPAR},    {kURLEdit, &m_state.m_strURL}};
    for (const auto& text : texts)
        if (CWnd* edit = GetControl(text.id))
        {
            if (save)
                edit->GetWindowText(*text.text);
            else
                edit->SetWindowText(*text.text);
        }
    // Boxes by exact text; the libraries box is typed into.
    const struct
    {
        int id;
        CString* text;
        bool typed;
    } boxes[] = {{kWindowBox, &m_state.m_strWindow, false},
                 {kComponentBox, &m_state.m_strComponent, false},
                 {kLibrariesBox, &m_state.m_strLib, true}};
    for (const auto& box : boxes)
        if (CComboBox* combo = GetComboBox(box.id))
        {
            if (save)
            {
                const int selected = combo->GetCurSel();
                if (box.typed || selected < 0)
                {
                    if (box.typed)
                        combo->GetWindowText(*box.text);
                }
                else
                    combo->GetLBText(selected, *box.text);
            }
            else
            {
                const int found = combo->FindStringExact(-1, box.text->GetString());
                combo->SetCurSel(found);
                if (box.typed && found < 0)
                    combo->SetWindowText(*box.text);
            }
        }
    const struct
    {
        int id;
        int* value;
    } checks[] = {{kOldDataCheck, &m_state.m_iOldData}, {kVerifyCheck, &m_state.m_iVerify}};
    for (const auto& check : checks)
        if (auto* button = dynamic_cast<CButton*>(GetControl(check.id)))
        {
            if (save)
                *check.value = button->GetCheck() == BST_CHECKED ? 1 : 0;
            else
                button->SetCheck(*check.value ? BST_CHECKED : BST_UNCHECKED);
        }
    if (CComboBox* status = GetComboBox(kStatusBox); status && m_state.m_strView.Find('-') < 0)
    {
        if (save)
            m_state.m_strView = CString::Formatted("%d", std::max(0, status->GetCurSel()));
        else
            status->SetCurSel(TextToInt(m_state.m_strView));
    }
    return TRUE;
}

void CVantrelLibFilterPane::FillComponentList()
{
    CComboBox* box = GetComboBox(kComponentBox);
    if (!box)
        return;
    const CString remembered = m_state.m_strComponent;
    UpdateData(TRUE);
    const bool requests = IsInternalRequestsHost(m_strSystemName);
    if (box->GetCount() > 0 && !requests)
    {
        UpdateData(FALSE);
        return;
    }
    box->ResetContent();
    if (m_state.m_strComponent.IsEmpty())
        m_state.m_strComponent = remembered;
    for (const CString& entry : ComponentEntries(requests))
        box->AddString(entry.GetString());
    if (box->FindStringExact(-1, m_state.m_strComponent.GetString()) < 0)
    {
        // A component the box lacks but a caller set (the session history) joins it.
        if (m_state.m_strComponent.Find('(') >= 0 && GetComponentCodeFromName(m_state.m_strComponent) == Code())
            box->AddString(m_state.m_strComponent.GetString());
        else
            m_state.m_strComponent = kDefaultComponent;
    }
    UpdateData(FALSE);
}

std::vector<CString> CVantrelLibFilterPane::BoxEntries(int id) const
{
    std::vector<CString> entries;
    if (CComboBox* box = GetComboBox(id))
        for (int i = 0; i < box->GetCount(); ++i)
        {
            CString text;
            box->GetLBText(i, text);
            entries.push_back(text);
        }
    return entries;
}

void CVantrelLibFilterPane::LoadLibraryHistory(bool select)
{
    CComboBox* box = GetComboBox(kLibrariesBox);
    if (!box)
        return;
    box->ResetContent();
    box->AddString(kAll);
    CUtil util(m_strSystemName, ComponentType(), nullptr);
    bool selectFirst = false;
    for (const CString& entry : HistoryEntries(util.ReadLibraryFilterFile(Code()), Code(), selectFirst))
        if (box->FindStringExact(-1, entry.GetString()) < 0)
            box->AddString(entry.GetString());
    if (!select)
        return;
    if (box->GetCount() > 1 && selectFirst)
    {
        box->SetCurSel(1);
        box->GetLBText(1, m_state.m_strLib);
    }
    else
    {
        m_state.m_strLib = kAll;
        box->SetCurSel(0);
    }
}

CVantrelTreeView* CVantrelLibFilterPane::ResultsTree() const
{
    return dynamic_cast<CVantrelTreeView*>(GetResultsView());
}

void CVantrelLibFilterPane::ShowControl(int id, bool shown)
{
    if (CWnd* control = GetControl(id))
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CVantrelLibFilterPane::UpdateControls()
{
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app || !GetSafeHwnd())
        return;
    UpdateData(TRUE);
    const CString code = Code();
    const int type = ComponentType();

    // The component window: the active one when it fits, else the system's open one.
    CWnd* window = nullptr;
    if (auto* frame = dynamic_cast<CMainFrame*>(app))
        if (auto* active = dynamic_cast<CVantrelSplitterChildWnd*>(frame->GetActiveChild()))
            if (active->m_nComponentType == type && SameSystem(active->m_strSystem, m_strSystemName))
                window = active;
    if (!window)
        window = app->FindComponentWindow(m_strSystemName, type);
    auto* splitter = dynamic_cast<CVantrelSplitterChildWnd*>(window);
    SetResultsFrame(splitter, splitter ? splitter->GetLeftPane() : nullptr);

    m_state.m_bFolderType5 = m_state.m_bFolderType66 = false;
    m_state.m_bFolderType213 = m_state.m_bFolderType2 = m_state.m_bPlanCacheType4 = false;

    const bool document = IsDocumentCode(code);
    const bool local = IsLocalCode(code);
    const bool collection = IsCollectionCode(code);
    const bool libraries = UsesLibraries(code);
    const bool bookmarks = code == "BM";
    const bool noLibraryColumn = code == "PC" || code == "JV" || code == "TS";
    ShowControl(IDC_SYSPANE_SYSTEM_LABEL, code != "SH" && code != "RS");
    SetDlgItemText(IDC_SYSPANE_SYSTEM_LABEL, bookmarks ? "Window:" : "System (Halvos):");
    ShowControl(IDC_SYSPANE_SYSTEM, !local);
    ShowControl(kSQLButton, !local);
    for (int id : {kWindowBox, kBookmarkDescEdit, kURLEdit, kOpenButton})
        ShowControl(id, bookmarks);
    SetDlgItemText(kLibrariesLabel, document || local ? "Filter:" : "Libraries:");
    ShowControl(kBrowseButton, collection || code == "BA");

    ShowControl(kOldDataCheck, libraries);
    ShowControl(kVerifyCheck, libraries);
    ShowControl(kCollectionLabel, !local && !noLibraryColumn);
    SetDlgItemText(kCollectionLabel, bookmarks  ? "Description:"
                                     : document ? "Doc ID:"
                                     : code == "BA" ? "Object name:"
                                                    : "Collection name:");
    ShowControl(kCollectionLabel, code != "SH" && code != "RS" && !noLibraryColumn);
    ShowControl(kCollectionEdit, !local && !noLibraryColumn);
    ShowControl(kDescLabel, !local && !document && code != "BA");
    ShowControl(kDescEdit, !local && !document && code != "BA");
    ShowControl(kOwnerLabel, collection || bookmarks || document);
    SetDlgItemText(kOwnerLabel, bookmarks ? "URL:" : document || local ? "Folder:" : "Owner:");
    for (int id : {kOwnerEdit, kPartitionLabel, kPartitionEdit})
        ShowControl(id, collection);
    ShowControl(kStatusBox, document);
    // The controls now shown take the row places of those now hidden.
    WrapControlRows();
    if (document || local)
    {
        if (m_state.m_strView.IsEmpty())
            m_state.m_strView = "0";
        if (m_state.m_strFolderType.IsEmpty() && document)
            m_state.m_strFolderType = code == "KB" ? "87" : "74";
    }
    for (int id : {kLibrariesLabel, kLibrariesBox})
        AddToolTip(id, libraries ? kLibrariesTip : kAllDataTip, 0);
    for (int id : {kCollectionLabel, kCollectionEdit})
        AddToolTip(id, kCollectionTip, 0);
    for (int id : {kDescLabel, kDescEdit})
        AddToolTip(id, kDescTip, 0);

    if (CComboBox* status = GetComboBox(kStatusBox))
    {
        status->ResetContent();
        if (document)
            status->AddString("All Documents");
        if (code == "RQ")
            for (const char* entry : kRequestStatuses)
                status->AddString(entry);
        if (code == "KB")
        {
            std::vector<CString> folders;
            GetKBFolders(m_strSystemName, folders, this);
            for (const CString& folder : folders)
                status->AddString(CString(folder.Left(150)).Trim().GetString());
        }
    }

    // The folder kind of the tree's selection, which the next refresh opens again.
    CVantrelTreeView* tree = ResultsTree();
    if (splitter && tree && SameSystem(splitter->m_strSystem, m_strSystemName) && !m_bNewWindow && !tree->IsBusy())
        if (CFolder* folder = tree->GetSelectedFolder(); CFolder::IsValidFolder(folder))
        {
            const int folderType = folder->GetFolderType();
            m_state.m_bFolderType5 = folderType == 5;
            m_state.m_bFolderType66 = folderType == 66;
            m_state.m_bFolderType213 = folderType == 213;
            m_state.m_bFolderType2 = folderType == 2;
            m_state.m_bPlanCacheType4 =
                folderType == 4 && CString(folder->GetRuntimeClass()->m_lpszClassName) == "CFolderPlanCacheSubRoot";
        }
    UpdateData(FALSE);
}

void CVantrelLibFilterPane::OnComponentChanged()
{
    const CString oldCode = Code();
    const CString oldLib = m_state.m_strLib;
    UpdateData(TRUE);
    ChangeComponent(oldCode, oldLib);
}

void CVantrelLibFilterPane::ChangeComponent(const CString& oldCode, const CString& oldLib)
{
    const CString code = Code();
    const bool changed = code != oldCode;
    if (changed)
        LoadLibraryHistory(false);
    UpdateControls();
    if (changed && SharesLibraryFilter(oldCode) != SharesLibraryFilter(code))
        m_state.m_strLib = kAll;
    else
        m_state.m_strLib = oldLib;
    UpdateData(FALSE);
}

void CVantrelLibFilterPane::OnSystemChanged()
{
    CVantrelSysPane::OnSystemChanged();
    FillComponentList();
    OnComponentChanged();
}

void CVantrelLibFilterPane::SetSystem(const CString& system)
{
    // The bookmark menus name the bookmarks manager where a system would go.
    if (IsLocalComponent(GetComponentType(system)) && system == GetComponentName(GetComponentType(system)))
    {
        SetComponent(system);
        return;
    }
    CVantrelSysPane::SetSystem(system);
    m_state.m_strSystemName = m_strSystemName;
}

void CVantrelLibFilterPane::SetComponent(const CString& name)
{
    if (name.IsEmpty() || name == m_state.m_strComponent)
        return;
    UpdateData(TRUE);
    const CString oldCode = Code();
    const CString oldLib = m_state.m_strLib;
    const CString entry = EntryOf(name);
    if (CComboBox* box = GetComboBox(kComponentBox); box && box->FindStringExact(-1, entry.GetString()) < 0)
        box->AddString(entry.GetString());
    m_state.m_strComponent = entry;
    m_state.m_strColn = CVantrelPreferences::GetString(ColnKey(CodeOf(entry), m_strSystemName), kAll);
    UpdateData(FALSE);
    ChangeComponent(oldCode, oldLib);
}

void CVantrelLibFilterPane::SetRememberedTexts(const CString& first, const CString& second)
{
    m_strRemembered1 = first;
    m_strRemembered2 = second;
}

void CVantrelLibFilterPane::SetLibraryFilter(const CString& text)
{
    m_state.m_strLib = text;
    CComboBox* box = GetComboBox(kLibrariesBox);
    if (!box)
        return;
    for (int i = box->GetCount() - 1; i >= 0; --i)
    {
        CString entry;
        box->GetLBText(i, entry);
        if (entry.CompareNoCase(text) == 0)
            box->DeleteString(i);
    }
    box->SetCurSel(box->AddString(text.GetString()));
}

void CVantrelLibFilterPane::RememberFilter()
{
    UpdateData(TRUE);
    m_savedFilter = m_state;
}

void CVantrelLibFilterPane::SetLinkValues(const LibFilterLinkValues& values)
{
    RememberFilter();
    m_bRestoreSaved = values.bCollectionFolder ? TRUE : FALSE;
    SetLibraryFilter(values.strLibrary.IsEmpty() ? CString(kAll) : values.strLibrary);
    m_state.m_strColn = values.strCollection;
    m_state.m_strDesc = values.strDesc;
    m_state.m_strOwner = values.strOwner;
    m_state.m_strLPAR = values.strLPAR;
    m_state.m_iOldData = values.iOldData;
    m_state.m_iTargetId = values.iTargetId;
    m_state.m_iGraphId = values.iGraphId;
    m_state.m_iSrefNo = values.iSrefNo;
    m_state.m_strSqryCat = values.strSqryCat;
    m_state.m_strSqryCatSub = values.strSqryCatSub;
    m_state.m_strFolderType = values.strFolderType.IsEmpty() ? CString("0") : values.strFolderType;
    m_state.m_strView = values.strView.IsEmpty() ? CString("0") : values.strView;
    m_state.m_strFolder = values.strFolder;
}

BOOL CVantrelLibFilterPane::SaveChanges()
{
    if (!GetAppWnd())
        return FALSE;
    UpdateData(TRUE);
    const CString code = Code();
    const Refusal refusal = CheckValues(m_state, code);
    if (!refusal.strText.IsEmpty())
    {
        UpdateData(FALSE);
        ShowMessageBox(GetSafeHwnd(), refusal.strText, MB_OK, CString(), 0, refusal.nControl, FALSE);
        return FALSE;
    }
    std::vector<CString> entries = BoxEntries(kLibrariesBox);
    if (std::find(entries.begin(), entries.end(), m_state.m_strLib) == entries.end())
        if (CComboBox* box = GetComboBox(kLibrariesBox))
        {
            box->InsertString(std::min(1, box->GetCount()), m_state.m_strLib.GetString());
            box->SetCurSel(std::min(1, box->GetCount() - 1));
        }
    CUtil util(m_strSystemName, ComponentType(), nullptr);
    util.SaveLibraryFilterFile(code, HistoryText(m_state.m_strLib, entries));
    CVantrelPreferences::SetString(kSystemKey, m_strSystemName, TRUE);
    CVantrelPreferences::SetString(kComponentKey, m_state.m_strComponent, TRUE);
    CVantrelPreferences::SetString(ColnKey(code, m_strSystemName), m_state.m_strColn, TRUE);
    CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strDesc", m_state.m_strDesc, TRUE);
    CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strOwner", m_state.m_strOwner, TRUE);
    CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strLPAR", m_state.m_strLPAR, TRUE);
    CVantrelPreferences::SetInt(kOldDataKey, m_state.m_iOldData, TRUE);
    CVantrelPreferences::SetInt(kVerifyKey, m_state.m_iVerify, TRUE);
    if (!UsesLibraries(code))
    {
        const CString filter = m_state.m_strLib == kAll ? CString() : m_state.m_strLib;
        if (m_state.m_strColn == kAll)
            m_state.m_strColn.Empty();
        const struct
        {
            const char* code;
            const char* filterKey;
            const char* colKey;
        } keys[] = {{"RQ", "CFolderRQView_Filter", "CFolderRQView_Col"},
                    {"KB", "CFolderKBView_Filter", "CFolderKBView_Col"},
                    {"SH", "CFolderSession_Filter", nullptr},
                    {"BM", "CFolderBookmarks_Filter", nullptr},
                    {"RS", "CFolderReports_Filter", nullptr}};
        for (const auto& key : keys)
            if (code == key.code)
            {
                CVantrelPreferences::SetString(key.filterKey, filter, TRUE);
                if (key.colKey)
                    CVantrelPreferences::SetString(key.colKey, m_state.m_strColn, TRUE);
            }
    }
    UpdateData(FALSE);
    return TRUE;
}

BOOL CVantrelLibFilterPane::Apply(BOOL openWindow)
{
    m_bKeepWindows = !openWindow;
    OnSearch();
    m_bKeepWindows = FALSE;
    return m_bLastSearchApplied;
}

void CVantrelLibFilterPane::OnSearch2()
{
    if (RefuseWhenBusy("CVantrelLibFilterPane::OnSearch2"))
        return;
    CBusyGuard<CVantrelPane> guard(this, FALSE);
    if (!GetAppWnd())
        return;
    UpdateData(TRUE);
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    const int type = ComponentType();
    if (!CheckSystem(kNeededRelease, type) || !SaveChanges())
        return;
    CUtil util(m_strSystemName, type);
    // The empty filter applies the filters just saved.
    const CString sql = util.GetCollectionLibrariesSQL(CString(), FALSE);
    if (sql.IsEmpty())
        return;
    const auto part = [](const CString& value) { return value == "*ALL" ? CString() : " " + value; };
    CString title;
    title.Format("Filter report %s %s%s%s%s%s", m_state.m_strComponent.GetString(), part(m_state.m_strLib).GetString(),
                 part(m_state.m_strColn).GetString(), part(m_state.m_strDesc).GetString(),
                 part(m_state.m_strOwner).GetString(), part(m_state.m_strLPAR).GetString());
    auto* definition = new CVantrelQueryDefinition(m_strSystemName, CString(), CString(), CString());
    definition->SetSQL(sql + " order by LIB");
    definition->SetReportDesc(title);
    // The receiver owns the definition; a failed post frees it.
    if (!PostOpenReportWindow(GetAppWndHwnd(), GetSafeHwnd(), definition))
        delete definition;
    UpdateData(FALSE);
}

void CVantrelLibFilterPane::OnSearch()
{
    m_bLastSearchApplied = FALSE;
    if (RefuseWhenBusy("CVantrelLibFilterPane::OnSearch"))
        return;
    CBusyGuard<CVantrelPane> guard(this, FALSE);
    UpdateData(TRUE);
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return;
    const int type = ComponentType();
    if (!CheckSystem(kNeededRelease, type))
    {
        OnComponentChanged();
        return;
    }
    if (Code() == "BM" && CWnd::GetFocus() == GetControl(kBookmarkDescEdit))
    {
        CUtil util(nullptr);
        util.AddBookmark(nullptr, m_state.m_strURL, m_state.m_strWindow, m_state.m_strBookmarkDesc, FALSE);
    }
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    if (SaveChanges())
    {
        UpdateControls();
        CWnd* window = GetResultsFrame();
        CVantrelTreeView* tree = ResultsTree();
        if (tree && tree->IsBusy())
            SetError("Interface already in use.", 0, 0, 0, FALSE, TRUE);
        else
        {
            if (tree && !m_bNewWindow && !m_bKeepWindows && tree->m_iComponentType != type)
                m_bNewWindow = TRUE;
            if (window && !m_bNewWindow && (!m_bKeepWindows || !tree || tree->m_iComponentType == type))
                m_bLastSearchApplied = RefreshLibrariesFolder(window);
            else if (m_bKeepWindows)
                m_bLastSearchApplied = TRUE;
            else
            {
                auto* opened = dynamic_cast<CVantrelSplitterChildWnd*>(app->OpenComponentWindow(m_strSystemName, type));
                SetResultsFrame(opened, opened ? opened->GetLeftPane() : nullptr);
                if (GetResultsFrame())
                {
                    opened->SetOwnerPane(this);
                    m_bNewWindow = FALSE;
                    if (CWnd* check = GetControl(IDC_SYSPANE_NEW_VIEW))
                        check->EnableWindow(TRUE);
                    m_bLastSearchApplied = RefreshLibrariesFolder(GetResultsFrame());
                }
            }
            UpdateData(FALSE);
        }
    }
    m_bRestoreSaved = FALSE;
    m_state.m_iTargetId = 0;
    m_state.m_iGraphId = 0;
    m_state.m_iSrefNo = 0;
    m_state.m_strSqryCat.Empty();
    m_state.m_strSqryCatSub.Empty();
}

BOOL CVantrelLibFilterPane::RefreshLibrariesFolder(CWnd* frame)
{
    auto* window = dynamic_cast<CVantrelSplitterChildWnd*>(frame);
    CVantrelTreeView* tree = window ? dynamic_cast<CVantrelTreeView*>(window->GetLeftPane()) : nullptr;
    const int type = ComponentType();
    const bool libraries = ComponentUsesLibraries(type);
    const bool folderPath = m_state.m_strFolderType.Find('-') >= 0;
    if (!tree || !SameSystem(window->m_strSystem, m_strSystemName))
    {
        SetError("Unable to refresh libraries folder", 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    PeekAndPump();
    const CLibFilterState target = m_state;
    // A collection bookmark's values are one-off: the pane's own filter comes back once the
    // tree has walked to the bookmark's collection, which the folders list by the saved
    // filter (restored first, the walk would list the pane's libraries, not the bookmark's).
    struct RestoreSaved
    {
        CVantrelLibFilterPane& pane;
        const bool restore;
        ~RestoreSaved()
        {
            if (!restore)
                return;
            pane.m_state = pane.m_savedFilter;
            pane.UpdateData(FALSE);
            pane.SaveChanges();
        }
    } restoreSaved{*this, m_bRestoreSaved != FALSE};
    m_bRestoreSaved = FALSE;
    bool activate = target.m_iTargetId == 0;
    if (folderPath)
        tree->NavigateToFolder(target.m_strFolderType, target.m_strView, target.m_strFolder,
                               static_cast<UINT>(target.m_iTargetId));
    else if (!libraries)
    {
        // A document component's views are of its view folder type unless a bookmark named one.
        int viewType = TextToInt(target.m_strFolderType);
        if (viewType <= 0 && (Code() == "KB" || Code() == "RQ"))
            viewType = Code() == "KB" ? 87 : 74;
        tree->SelectViewFolder(viewType, TextToInt(target.m_strView), static_cast<UINT>(target.m_iTargetId));
    }
    else
    {
        int folderType = TextToInt(target.m_strFolderType);
        int mode = 0;
        CString library = target.m_strLib;
        CString collection = target.m_strColn;
        int id = target.m_iTargetId;
        int graph = target.m_iGraphId;
        const struct
        {
            bool set;
            int folderType;
            int mode;
        } kinds[] = {{target.m_bPlanCacheType4, 4, 2},
                     {target.m_bFolderType213, 213, 0},
                     {target.m_bFolderType2, 2, 0},
                     {target.m_bFolderType66, 66, 0},
                     {target.m_bFolderType5, 5, 0}};
        for (const auto& kind : kinds)
            if (kind.set)
            {
                folderType = kind.folderType;
                mode = kind.mode;
                library.Empty();
                collection.Empty();
                id = 0;
                graph = 0;
                break;
            }
        if (folderType < 0)
            folderType = kLibrariesFolderType;
        tree->RefreshLibraries(folderType, mode, library, collection, static_cast<UINT>(id), graph);
        if (id)
            return TRUE;
        activate = graph == 0;
    }
    if (activate && IsWindow(window->GetSafeHwnd()))
    {
        window->ShowWindow(SW_SHOW);
        window->ActivateFrame();
    }
    return TRUE;
}

void CVantrelLibFilterPane::OnBrowse()
{
    if (RefuseWhenBusy("CVantrelLibFilterPane::OnBrowse"))
        return;
    {
        CBusyGuard<CVantrelPane> guard(this, FALSE);
        UpdateData(TRUE);
        CVantrelAppWndLink* app = GetAppWnd();
        CString user;
        CString password;
        if (!app || !app->IsConnectionAvailable(GetAppWndHwnd(), GetAppWndHwnd(), m_strSystemName, user, password,
                                                FALSE, TRUE, 0))
            return;
        CString filter = m_state.m_strLib;
        CString description;
        if (RunLibFilterBrowse(this, m_strSystemName, ComponentType(), filter, description) != IDOK)
            return;
        m_state.m_strDesc = description;
        m_state.m_strLib = filter;
        UpdateData(FALSE);
    }
    OnSearch();
}

void CVantrelLibFilterPane::OnReset()
{
    if (RefuseWhenBusy("CVantrelLibFilterPane::OnReset"))
        return;
    {
        CBusyGuard<CVantrelPane> guard(this, FALSE);
        UpdateData(TRUE);
        SetError(CString(), 0, 0, 0, FALSE, FALSE);
        CVantrelAppWndLink* app = GetAppWnd();
        CString user;
        CString password;
        if (!app || !app->IsConnectionAvailable(GetAppWndHwnd(), GetAppWndHwnd(), m_strSystemName, user, password,
                                                FALSE, TRUE, 0))
            return;
        for (CString* value : {&m_state.m_strLib, &m_state.m_strColn, &m_state.m_strDesc, &m_state.m_strOwner,
                               &m_state.m_strLPAR})
            *value = kAll;
        UpdateData(FALSE);
        FillWindowList();
        UpdateControls();
    }
    OnSearch();
}

BOOL CVantrelLibFilterPane::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (code == BN_CLICKED)
        switch (id)
        {
        case kResetButton:
            OnReset();
            return TRUE;
        case kSearchButton:
            OnSearch();
            return TRUE;
        case kSQLButton:
            OnSearch2();
            return TRUE;
        case kBrowseButton:
            OnBrowse();
            return TRUE;
        case kOpenButton:
            OnOpen();
            return TRUE;
        default:
            break;
        }
    if (code == CBN_SELCHANGE)
        switch (id)
        {
        case kComponentBox:
            OnComponentChanged();
            return TRUE;
        case kWindowBox:
            OnWindowSelected();
            return TRUE;
        default:
            break;
        }
    if ((code == CBN_SELCHANGE || code == CBN_EDITCHANGE) && id == kLibrariesBox)
    {
        UpdateData(TRUE);
        return TRUE;
    }
    if (code == 0 && id >= ID_BOOKMARK_FIRST && id <= kBookmarkCommandLast)
    {
        OnOpenBookmark(id);
        return TRUE;
    }
    return CVantrelSysPane::OnCommand(wParam, lParam);
}

void RegisterLibFilterPaneClass()
{
    RegisterDockingPaneOf<CVantrelLibFilterPane>("CVantrelLibFilterPane");
}
