#pragma once
// The modal dialog in which the analyst composes a generated report: the reports and
// graphs of the first collection's menu (Available), the ordered choice (Included), and
// the choices kept by name in the user-defined reports database's QAZKMRGEN. With a list
// name given (the unattended run) it selects that list and confirms itself.
#include "CComboBox.h"
#include "CListCtrl.h"
#include "ListCtrlRow.h"
#include "VantrelDlg.h"
#include "VantrelWindowsScheduler.h"

#include <vector>

class CFolder;
class CFolderCollection;
class CMenu;

class CVantrelReportGeneratorDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelReportGeneratorDlg)
public:
    CVantrelReportGeneratorDlg(int componentType, const CString& releaseKey, CWnd* owner,
                               const std::vector<CFolderCollection*>& folders, const CString& listName,
                               bool unattended);
    ~CVantrelReportGeneratorDlg() override;

    // The Included list's ids in row order, valid after OK.
    const std::vector<int>& GetSelectedIds() const { return m_vecIds; }
    // 1 when a scheduled run was set up instead of an immediate one.
    int GetScheduled() const { return m_iScheduled; }
    const CString& GetLastMessage() const { return m_strLastMessage; }

    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;

    CListCtrl m_wndCollections;
    CListCtrl m_wndAvailable;
    CListCtrl m_wndIncluded;
    CComboBox m_wndFolderFilter;
    CComboBox m_wndTypeFilter;
    CComboBox m_wndListName;
    CString m_strFolderFilter = "All folders";
    CString m_strReportList;
    CString m_strSearch;
    int m_iTypeFilter = 0;
    CString m_strScheduleText = CVantrelWindowsScheduler::kImmediate;
    int m_bNewest = 0;
    // The schedule of the task Schedule sets up; the tasks dialog borrows it.
    CVantrelWindowsScheduler m_schedule;

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;

    void OnListSelectAll();
    void OnListDeselectAll();
    void OnAddSelected();
    void OnSaveList();
    void OnDeleteList();
    void OnMoveSelectionUp();
    void OnMoveSelectionDown();
    void OnRemove();
    // The preferences sheet on its "Generate Reports" page, modally.
    void OnConfigure();
    void OnRemoveAll();
    void OnSchedule();
    void OnTasks();
    void OnNewestClicked();
    void OnReportListChanged();
    void OnFolderFilter();
    void OnIncludedChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // False after saying so when the dialog is gone or busy.
    bool Begin(const char* handler);
    void RefillAvailableList();
    void FillFromCollectionMenu();
    // The listed entries of the menu and its submenus, less those of the type filter, at the
    // end of the Available list.
    // One entry of a menu as the list reads it: a submenu's text and entries, or an item's
    // text, description and type.
    struct MenuEntry
    {
        CString text;
        CString description;
        CString type;
        int id = 0;
        bool popup = false;
        std::vector<MenuEntry> entries;
    };
    static std::vector<MenuEntry> ReadMenu(CMenu* menu);
    void AddMenuItems(const std::vector<MenuEntry>& menu, const CString& path);
    void CollectMenuItems(const std::vector<MenuEntry>& menu, const CString& path, std::vector<ListCtrlRow>& rows);
    bool DroppedByTypeFilter(const ListCtrlRow& row) const;
    void AddSelectedToIncluded();
    void UpdateButtons();
    void LoadSavedList(bool initial);
    bool SaveList(const CString& name);
    bool ValidateAndApply();
    // Saves the list and registers the task that runs it unattended by the schedule.
    bool ScheduleReportTask();
    // The check box shows only with a schedule.
    void ShowNewestBox();
    // Selects the entry whose text equals the member's (any case); the list name goes into
    // the edit field when it has no entry.
    void PushData();
    void TakeData();
    // TakeData, then false after saying so when the workbench does not run elevated.
    bool TakeDataElevated();
    int FindListEntryByPrefix(const CString& prefix) const;
    bool IncludedHasId(int id) const;
    void MoveIncludedRow(int from, int to);
    CString TableName() const;
    CString KeyText() const;
    CString ReleaseAndCode() const;

    int m_iComponentType;
    CString m_strComponentCode;
    CString m_strReleaseKey;
    CString m_strListArgument;
    bool m_bUnattended;
    std::vector<CFolderCollection*> m_vecFolders;
    CFolderCollection* m_pFirst = nullptr;
    bool m_bLocalDB = true;
    CString m_strUserDBSystem;
    std::vector<int> m_vecIds;
    std::vector<CString> m_vecFolderNames;
    // The first collection's menu, read once: every refill filters it.
    std::vector<MenuEntry> m_collectionMenu;
    bool m_bCollectionMenuRead = false;
    int m_iScheduled = 0;
    CString m_strLastMessage;
    bool m_bRefilling = false;
    bool m_bInitialLoad = true;
};
