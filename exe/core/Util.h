#pragma once
// The per-call helper object: the window on whose behalf some work is done, the host
// system and the component type, and on request an ad-hoc host query of its own. Made
// on the stack for one call, or kept by a list or view for its lifetime; it belongs
// to the thread that made it. Every method first checks the object's signature.
#include "CString.h"
#include "DataManagerLink.h"
#include "LibraryLists.h"
#include "VantrelWindow.h"

#include <memory>
#include <vector>

class CFolderBaseSpoolFile;
class CMenu;

class CUtil
{
public:
    static constexpr DWORD kSignature = 0x5554494C;
    static constexpr DWORD kDestroyedSignature = 0xDEADBEEF;

    // No system and the default component; without a window the main window.
    explicit CUtil(IVantrelWindow* owner = nullptr);
    CUtil(const CString& system, int componentType, IVantrelWindow* owner = nullptr);
    ~CUtil();
    CUtil(const CUtil&) = delete;
    CUtil& operator=(const CUtil&) = delete;

    // The object's data manager, created with its definition on first use for a host
    // system; null without a system, for other systems and without the SQL layer.
    IDataManagerLink* GetODBCDataManager();
    CString GetSystemType();
    BOOL IsSQLRunning();
    BOOL IsSQLCanceling();
    BOOL IsSQLCanceled();
    // TRUE when a statement runs; its cancel is then under way.
    BOOL CancelSQL();
    // The same through a pointer that may be null.
    static BOOL IsSQLRunning(CUtil* util) { return util ? util->IsSQLRunning() : FALSE; }
    static BOOL IsSQLCanceling(CUtil* util) { return util ? util->IsSQLCanceling() : FALSE; }
    static BOOL IsSQLCanceled(CUtil* util) { return util ? util->IsSQLCanceled() : FALSE; }
    static BOOL CancelSQL(CUtil* util) { return util ? util->CancelSQL() : FALSE; }

    // Writes the text with LF line ends; the name part of the path is made a valid
    // file name, the folders stay as given.
    BOOL WriteFileText(const CString& fileName, CString text, CString& errorText);

    // The message or question in the error line of the window (the object's own when
    // null) or in the message bar of the frame that owns it; IDCANCEL when there is
    // no such target.
    int MsgBox(IVantrelWindow* window, const CString& text, UINT type, const CString& caption, int kind, int value,
               BOOL flag);
    BOOL SetError(IVantrelWindow* window, const CString& text, int kind);
    void ClearSQLCancel();
    void SetCanceled(BOOL canceled);
    void SetOwnerWindow(IVantrelWindow* window);
    void SetSystem(const CString& system);

    // Bookmarks (UtilBookmarks.cpp). Saves "Bookmark_" + name + ".txt" in the bookmarks
    // folder and reloads the list; TRUE when the file was written.
    BOOL AddBookmark(IVantrelWindow* window, const CString& viewInfo, CString name, const CString& description,
                     BOOL copyToClipboard);
    // Puts the bookmarks of the folder's component first in its context menu, in a
    // "Bookmarks" pop-up when there are more than the threshold.
    void AddBookmarksMenu(CMenu* menu, const CString& viewInfo, const CString& bookmarkName, int threshold);

    // Library filters (UtilLibraryFilters.cpp): the filter pane's file of the component
    // and the SQL condition and caption of its selected filter.
    CString ReadLibraryFilterFile(const CString& componentCode);
    BOOL SaveLibraryFilterFile(const CString& componentCode, const CString& text);
    // The selected filter as a condition on <<LIBNAME>>; with the flag also the
    // description (<<LIBDESC>>) and owner (<<OWNER>>) conditions of the pane.
    CString BuildLibraryFilterSQL(BOOL descriptionAndOwner);
    // ": " + the selected filter, or "" for none or "*ALL".
    CString GetLibraryFilterCaption();

    // The libraries that hold collections of the object's component, with the collections
    // cache's summary of each (CollectionLibsSQL.cpp); "" while the object's statement runs.
    CString BuildCollectionLibsSQL(const CString& tableName, const CString& libraryList);
    // The *FILE objects named by the pattern (generic with "*"; "" the component's collection
    // file) in the libraries the library filter pane selects, by library and name, each as
    // texts 0 name, 1 library, 2 type, 3 attribute, 4 text, 5 owner, 6 creator. Nothing while
    // the object's statement runs.
    void ListCollectionObjects(std::vector<LibraryListEntry>* list, const CString& pattern, BOOL flag);

    // Library lists (UtilLibraryLists.cpp), run through the object's own data manager on
    // the user-interface thread. Appends one entry per library of the collection library
    // statement (at most 10000 rows) that is not in the list yet (exact name); with the
    // flags the product's and the system's libraries stay out. An empty library list
    // follows the filter pane, "*ALL" lists all, else names and generic names. Does
    // nothing while the object's statement runs or without a host session.
    void ListLibraries(std::vector<LibraryListEntry>* list, const CString& fileName, BOOL skipProductLibraries,
                       BOOL skipSystemLibraries, const CString& libraryList, BOOL viaWorker);
    void ListLibrariesFromCatalog(std::vector<LibraryListEntry>* list, const CString& fileName,
                                  BOOL skipProductLibraries, BOOL skipSystemLibraries, const CString& libraryList,
                                  BOOL viaWorker);
    // Every library, "*ALL" read as the pane's filter.
    void ListFilteredLibraries(std::vector<LibraryListEntry>* list, const CString& libraryList, BOOL viaWorker,
                               BOOL skipProductLibraries, BOOL skipSystemLibraries);
    // The libraries that hold the key table of the object's component.
    void ListCollectionLibraries(std::vector<LibraryListEntry>* list, const CString& libraryList, BOOL viaWorker);
    // The statement of ListCollectionLibraries; the flag is taken for its callers and
    // changes nothing. "" on an invalid object.
    CString GetCollectionLibrariesSQL(const CString& libraryList, BOOL flag);
    // The first library of the filter pane's selected filter: "*ALL" also for a missing
    // file and for a selected filter that names no library; "" when none is selected.
    CString GetFirstFilterLibrary();

    // Host files (UtilHostFiles.cpp). Shows the copy-spooled-file dialog over the object's
    // window for its system (user-interface thread); TRUE when it ends with OK.
    BOOL CopySpoolFile(const std::vector<CFolderBaseSpoolFile*>& files, int mode);
    // DSPLNK of the path through the calling thread's session of the system; FALSE also
    // for a failed command or an unreachable host.
    BOOL IFSPathExists(const CString& system, const CString& path);
    // Queues the QShell removal of the path and everything below it for the object's
    // system; FALSE without a system.
    BOOL RemoveIFSPath(const CString& path);

    // A host's integrated file system through its SQL (UtilIFSFiles.cpp), each call on a
    // data manager of its own owned by the object's window, on the calling thread.
    // Copies the host file to the local file (created anew, binary): through SQL for
    // files below 500,000 bytes unless the system's transfer is plain FTP, else (and
    // whenever the SQL road does not write the file) by a file get queued with the
    // system's transfer method, whose result is returned.
    BOOL CopyIFSFileToPC(const CString& system, const CString& ifsPath, const CString& localPath);
    // The same through SQL only, byte for byte; FALSE when that road cannot write it.
    BOOL CopyIFSFileThroughSQL(const CString& system, const CString& ifsPath, const CString& localPath);
    // The last data change and the size as the host gives them, and for files below
    // 500,000 bytes the content (else it stays as it was); TRUE when the statement
    // returned a row, which it does for a missing file too, with empty values.
    BOOL GetIFSFileInfo(const CString& system, const CString& path, CString& changeTimestamp, CString& size,
                        CString& content);
    // The objects of the directory, the directory itself among them; 0 on failure.
    int CountIFSDirectoryEntries(const CString& system, const CString& directory);
    // Appends the path of each object of the directory, in the host's order, to the list.
    BOOL ListIFSDirectory(const CString& system, const CString& directory, std::vector<CString>* names);

    // The product's scripts in the host's IFS at the required level (UtilIFSScripts.cpp):
    // TRUE when they are current or were installed now, on the user's explicit Yes.
    BOOL CheckIFSRepositoryScripts(const CString& system);

    bool IsValid() const { return m_dwSignature == kSignature; }

    DWORD m_dwSignature = kSignature;
    IVantrelWindow* m_pOwnerWnd = nullptr;
    HWND m_hOwnerWnd = nullptr;
    CString m_strSystemName;
    CString m_strKeyTable;
    CString m_strFilePrefix;
    CString m_strReleaseExpr;
    CString m_strTableCondition;
    int m_iComponentType;

private:
    IDataManagerLink* DataManager() const;

    // The definition and data manager, created together and deleted together.
    std::unique_ptr<IAdHocQuery> m_pAdHocQuery;
};
