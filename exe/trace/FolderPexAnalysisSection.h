#pragma once
// A section under a trace collection or library: the catalogue's reports, the output
// files, the user-defined reports or the SQL-based analyses, with trace report folders.
#include "FolderSection.h"

class CFolderPexAnalysisSection : public CFolderSection
{
    DECLARE_DYNAMIC(CFolderPexAnalysisSection)
public:
    static constexpr int kSqlAnalyses = 213;
    static constexpr int kAnalysisNames = 212;

    CFolderPexAnalysisSection(CFolder* parent, int folderType, int sectionKind = kReportKind);
    // The trace names and descriptions of the section's type, over the shared ones.
    void SetKindTexts();

    void SetupListColumns(CVirtualList* list) override;
    bool IsLeafInTree() override;
    bool CanEditFields() override { return m_iFolderType != kSqlAnalyses; }
    UINT GetMenuId() override;
    CString GetNameColumnCaption() const override;
    // The SQL-based analyses under a collection list the collection's "SUM" analyses; every
    // other section, and the analyses under a library, list as the base does.
    BOOL BuildList() override;
    // The SQL-based analyses' menu carries the owning collection's analyses submenu.
    void BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand) override;
    CFolder* CreateReportFolder(CReportCatalogEntry* entry) override;
    CFolder* CreateProductReportFolder(CReportCatalogEntry* entry) override;
    // A section that names a delete routine deletes its analysis through that routine
    // for its library and member; FALSE when the routine cannot be made. Others as the base.
    int Delete() override;
    bool CanDelete() override { return !m_strDeleteProgram.IsEmpty() || CFolderSection::CanDelete(); }

    // The owning collection's release ("750"); "" under a library.
    CString m_strRelease;
};
