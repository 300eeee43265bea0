#pragma once
// One row of a knowledge-base document list: a document, or a link (a URL without a
// document id). A document opens in its dialog; a link opens its URL.
#include "FolderCollection.h"
#include "KBDocumentLink.h"

#include <memory>

class CVantrelKBDocDlg;

class CFolderKBDoc : public CFolderCollection
{
    DECLARE_DYNAMIC(CFolderKBDoc)
public:
    CFolderKBDoc(CFolder* parent, CString name);

    bool IsLink();
    // A job-wait document: its row came with a collection from the joined statement.
    bool IsJobWaitDocument();
    // The record the document dialogs open it with.
    CKBDocInfo Record();

    int DisplayProperties(IVantrelWindow* window) override;
    int Display() override;
    int Delete() override;
    CString GetViewInfo(CString& title) override;
    // A copy in a new document dialog, saved at once; true.
    bool Duplicate();
    // Queues the change of the document's folder; false for a link or no folder.
    bool MoveToFolder(const CString& folder);
    bool CanDelete() override { return true; }
    bool HasProperties() override { return true; }
    bool CanDisplay() override { return IsLink(); }
    bool IsPropertiesDefault() override { return !IsLink(); }
    bool IsExplorable() override { return false; }
    UINT GetMenuId() override;
    BOOL BuildList() override { return TRUE; }

private:
    // The document's own dialog: the job-wait one for a job-wait document.
    std::unique_ptr<CVantrelKBDocDlg> MakeDocumentDialog(const CKBDocInfo& info, int mode, CWnd* owner);
};
