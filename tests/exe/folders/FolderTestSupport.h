#pragma once
// Folders and views for the folder-model tests: a folder class whose children and column
// set the test gives, and list and tree views that are real registered windows and record
// what the folders hand them.
#include "Folder.h"
#include "FolderListView.h"
#include "FolderTreeView.h"
#include "SqlMessages.h"
#include "TestWindow.h"
#include "VantrelWindow.h"

#include <functional>
#include <vector>

// Folders of the session-history component open no host connection.
constexpr int kSessionHistory = 20;

class TestFolder : public CFolder
{
    DECLARE_DYNAMIC(TestFolder)
public:
    TestFolder(CFolder* parent, const CString& system, int folderType = 12, const CString& name = CString());
    // The class's column set (before the registry orders it).
    FolderFieldList m_classFields;
    // Children BuildList makes, by name; how often it ran.
    std::vector<CString> m_childNames;
    int m_iBuilds = 0;
    BOOL m_bBuildResult = TRUE;
    CString m_strNameCaption;
    CString m_strKey;

    BOOL BuildList() override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return m_strNameCaption; }
    CString GetKeyColumn() const override { return m_strKey; }
};

// A registered window that is also the program's window kind of the view.
class TestViewWindow : public TestWindow, public IVantrelWindow
{
public:
    HWND GetWindowHandle() const override { return Handle(); }
    WindowKind GetWindowKind() const override { return WindowKind::Other; }
};

class TestListView : public TestViewWindow, public IFolderListView
{
public:
    // A failed statement's error position is the list's to free, as the program's lists do.
    TestListView()
    {
        onMessage = [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_VANTREL_SQL_ERROR_POSITION)
                delete reinterpret_cast<CSQLErrorRecord*>(lParam);
            return 0;
        };
    }
    IVantrelWindow* GetFolderViewWindow() override { return this; }
    std::vector<CFolder*>& GetFolderArray() override { return m_folders; }
    std::vector<CFolderField>& GetColumnDescriptors() override { return m_descriptors; }
    CUtil* GetListUtil(const CString&, int) override { return m_pUtil; }
    void SetListSortColumn(int column) override { m_sortColumns.push_back(column); }
    void InvalidateList() override { ++m_iInvalidated; }
    int GetTopVisibleRow() override { return m_iTop; }
    int GetLastVisibleRow() override { return m_iLast; }

    std::vector<CFolder*> m_folders;
    std::vector<CFolderField> m_descriptors;
    std::vector<int> m_sortColumns;
    CUtil* m_pUtil = nullptr;
    int m_iInvalidated = 0;
    int m_iTop = 0;
    int m_iLast = 0;
};

class TestTreeView : public TestViewWindow, public IFolderTreeView
{
public:
    IVantrelWindow* GetFolderViewWindow() override { return this; }
    void ForgetFolder(CFolder* folder) override { m_forgotten.push_back(folder); }
    void SetFolderItemText(HTREEITEM, const CString& text) override { m_texts.push_back(text); }

    std::vector<CFolder*> m_forgotten;
    std::vector<CString> m_texts;
};

// Three library columns: DESC, ASP and OWNER, as library folders show them.
FolderFieldList LibraryFieldSet();
