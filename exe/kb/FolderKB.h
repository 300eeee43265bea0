#pragma once
// The knowledge base of one host system: "All Documents", a document list per folder of
// QUSRSYS/QAZKMKBFLD, "Users", then the host object explorer.
#include "FolderRoot.h"

class CFolderKB : public CFolderRoot
{
    DECLARE_DYNAMIC(CFolderKB)
public:
    CFolderKB(CFolder* parent, const CString& name);

    BOOL BuildList() override;
    UINT GetMenuId() override;
    // A new document of no folder, in a modeless dialog.
    void CreateDoc();
    // A new document of the folder's system, filed under the folder when one is given,
    // in a modeless dialog the folder keeps.
    static void OpenNewDocument(CFolder& on, const CString& folder, const char* logName);
    // New folders through the add-folders dialog: true when it ended with OK.
    bool CreateFolder();
    // Asked first: the host's documents, their files and the PC's copies go; folders,
    // users and job-wait contexts stay.
    void WipeKnowledgeBase();
    // Asked first: every folder row goes; documents stay under "All Documents".
    void WipeFolders();
    void ShowNotImplemented();
    // New users through the user dialog: true when it ended with OK.
    bool CreateUser();
    // Folders queued from a text file chosen by the user, one name a line.
    void ImportFolders();
    // Documents imported from an HTML file chosen by the user, in a modal dialog.
    void OpenFile();
    // The system's document cache on the PC.
    static CString LocalDirectory(const CString& system);

    // The offset the document dialogs read: the host's signed hours of its QUTCOFFSET
    // ("+0100" 1, "-0500" -5) less the PC's current offset from UTC in hours; false for a
    // value that is no offset.
    static bool OffsetHours(const CString& hostOffset, int pcOffsetSeconds, int& hours);

private:
    void StoreTimeOffset();
};
