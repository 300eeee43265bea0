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
    CFolder* CreateReportFolder(CReportCatalogEntry* entry) override;
    CFolder* CreateProductReportFolder(CReportCatalogEntry* entry) override;

    // The owning collection's release ("750"); "" under a library.
    CString m_strRelease;
};
