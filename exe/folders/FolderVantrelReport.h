#pragma once
// The leaf of one product report or graph of a report section, and of one output file (a
// table member of the collection) in the server-side output files: its own copy of the
// catalogue entry, the definition it prepares for opening, its menu, bookmark and delete.
#include "Folder.h"
#include "ReportCatalogEntry.h"

class CFolderCollection;
class CMenu;

class CFolderVantrelReport : public CFolder
{
    DECLARE_DYNAMIC(CFolderVantrelReport)
public:
    static constexpr int kReportType = 54;
    static constexpr int kGraphType = 55;

    CFolderVantrelReport(CFolder* parent, const CReportCatalogEntry* entry);

    // ---- CFolder ----
    void SetupListColumns(CVirtualList* list) override;
    int DisplayProperties(IVantrelWindow* window) override;
    void BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand) override;
    CString GetViewInfo(CString& title) override;
    int Delete() override;
    bool IsLeafInTree() override { return true; }
    bool CanDelete() override { return m_bCanDelete != FALSE; }
    bool HasProperties() override { return m_bOutputFile != FALSE; }
    bool OpensReport() override { return m_pCollection != nullptr; }
    bool OpensGraph() override { return OpensReport() && m_bIsGraph; }
    UINT GetMenuId() override;
    BOOL BuildList() override { return TRUE; }

    // ---- New operations ----
    // A prepared definition the caller owns; null when it cannot be opened.
    virtual CVantrelQueryDefinition* CreateDefinition();
    virtual int DisplayMemberProperties(IVantrelWindow* window);
    virtual BOOL PrepareDefinition(CVantrelQueryDefinition* definition);

    const CReportCatalogEntry& GetEntry() const { return m_entry; }

    BOOL m_bOutputFile = FALSE;
    BOOL m_bIsGraph = FALSE;
    BOOL m_bCanDelete = FALSE;
    CReportCatalogEntry m_entry;
    CString m_strEntryLibrary;
    CFolderCollection* m_pCollection = nullptr;
};

// Tracks the report context menu the main window built for a report folder: its commands
// enabled, the bookmarks submenu and the default item; the menu is destroyed afterwards.
void TrackReportMenu(CFolder& folder, CMenu& menu, CMenu* popup, IVantrelWindow* asker, BOOL fromTree,
                     UINT defaultCommand);
