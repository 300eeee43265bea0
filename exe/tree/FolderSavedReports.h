#pragma once
// The saved-reports component's folders: the root lists the HTML reports of the reports
// directory on the PC, each report's folder lists its numbered sections, and a section
// with a screenshot is a list row of its own. No host connection is needed.
#include "FolderRoot.h"
#include "FolderSubRoot.h"
#include "FoldersResourceIds.h"
#include "SavedReportParser.h"

class CFolderReports : public CFolderRoot
{
    DECLARE_DYNAMIC(CFolderReports)
public:
    static constexpr int kFolderType = 920;
    static constexpr int kComponentType = 23;
    // The root's menu in the tree and its location commands.
    static constexpr UINT kMenu = 6383;
    static constexpr UINT kSetLocation = 38167;
    static constexpr UINT kResetLocation = 38169;
    static constexpr const char* kDefaultLocation = "C:\\Vantrel\\reports";

    CFolderReports(CFolder* parent, const CString& name);

    int Delete() override;
    int GetImageIndex() const override { return IDI_FOLDER_SAVED_REPORTS; }
    bool CanDelete() override { return true; }
    bool HasProperties() override { return false; }
    bool CanEditFields() override { return false; }
    CString GetNameColumnCaption() const override { return "HTML file"; }
    FolderFieldList* GetFieldDefinitions() override { return m_pFieldDefs.get(); }
    UINT GetMenuId() override { return kMenu; }
    BOOL BuildList() override;

    // The reports directory as the setting names it (a Windows form is mapped when read).
    CString m_strDirectory;
};

class CFolderReportsSubRoot : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderReportsSubRoot)
public:
    static constexpr int kFolderType = 921;

    // Reads the report's heading into the record and the folder's columns.
    CFolderReportsSubRoot(CFolder* parent, int folderType, const SavedReportRecord& record);

    int Delete() override;
    int GetImageIndex() const override { return IDI_FOLDER_SESSION; }
    bool CanDelete() override { return true; }
    bool HasProperties() override { return false; }
    bool IsLeafInTree() override { return false; }
    CString GetNameColumnCaption() const override { return "Index"; }
    FolderFieldList* GetFieldDefinitions() override { return m_pFieldDefs.get(); }
    BOOL BuildList() override;
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override { return CFolder::EnableMenuItems(menu, fromTree); }

    SavedReportRecord m_record;
};

class CFolderReportsImage : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderReportsImage)
public:
    static constexpr int kFolderType = 922;

    CFolderReportsImage(CFolder* parent, const SavedReportRecord& record);

    int Delete() override;
    int GetImageIndex() const override { return IDI_FOLDER_SESSION_ENTRY; }
    bool CanDelete() override { return true; }
    bool HasProperties() override { return true; }
    bool IsExplorable() override { return false; }
    BOOL BuildList() override { return TRUE; }

    SavedReportRecord m_record;
};

// The saved-reports component's root maker.
void InstallSavedReportFolders();
