#pragma once
// A document list of the knowledge base: "All Documents" or the documents of one folder,
// newest change first, filtered by the description and document-id filters; the job-wait
// folders join QUSRSYS/QAZKMKBVK for their context columns.
#include "FolderStats.h"

class CFolderKBView : public CFolderStats
{
    DECLARE_DYNAMIC(CFolderKBView)
public:
    static constexpr int kAllDocuments = 0;
    static constexpr int kOneFolder = 1;

    CFolderKBView(CFolder* parent, int viewKind, const CString& folderName, const CString& folderDescription);

    // The list's statement: the view's documents, the filters' conditions, the order.
    CString Statement(const CString& orderBy) const;

    void SetupListColumns(CVirtualList* list) override { CFolder::SetupListColumns(list); }
    BOOL BuildList() override;
    int LoadNewRows() override;
    CString GetViewInfo(CString& title) override;
    int Delete() override;
    bool CanDelete() override { return true; }
    bool IsExplorable() override { return true; }
    bool IsVirtualList() const override { return true; }
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override { return "KBView_11_1_2022"; }
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Description"; }
    CString GetKeyColumn() const override { return "DESC"; }

    // A new document of this folder ("All Documents" as that very text), modeless.
    void CreateDoc();
    // The folder's name and description in the edit dialog: true when it ended with OK.
    bool Edit();

    const CString& FolderName() const { return m_strFolderName; }
    const CString& FolderDescription() const { return m_strFolderDescription; }
    int ViewKind() const { return m_iViewKind; }

    CString m_strDescriptionFilter;
    CString m_strDocumentFilter;

private:
    void ShowFilters();

    int m_iViewKind;
    CString m_strFolderName;
    CString m_strFolderDescription;
};
