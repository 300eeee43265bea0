#pragma once
// A directory, a link to a directory, a file or the file-system list of a partition, an FTP
// site or a host's integrated file system, as the explorer shows it. Its type says what it
// is; how it lists its children depends on how the system is reached: by SQL on a host, by
// shell over SSH or by FTP.
#include "Folder.h"
#include "FolderKinds.h"
#include "WinInet.h"

#include <functional>
#include <memory>
#include <vector>

class CFTPLister;
class CZebrunHelper;

class CFolderDQCore : public CFolder, public IFileSystemFolder
{
    DECLARE_DYNAMIC(CFolderDQCore)
public:
    enum Type
    {
        kRootType = 460,
        kFileSystemsType = 461,
        kFileSystemType = 462,
        kDirectoryType = 463,
        kLinkType = 464,
        kFileType = 465,
        kNmonFileType = 495,
        kFtpFixedType = 600,
        kFtpSiteType = 601,
        kIfsRootType = 604,
        kOtherDirectoryType = 611
    };

    CFolderDQCore(CFolder* parent, int type, const CString& name, CFTPLister* lister);

    // The directory, with "/" at both ends once it is not empty; a leading "~" becomes the
    // resolved directory (the rest of the path kept).
    CString GetDirPath();
    // The item itself: the directory and the file name (an ".nmon/" directory without its "/").
    CString GetFullPathOfItem();
    // The directory the item is reached through.
    CString GetRemoteDir();
    CString GetLinkTargetPath();
    void SetPath(const CString& path, bool parentLink);
    void SetLinkTarget(const CString& path) { m_strLinkTarget = path; }
    void SetResolvedDir(const CString& directory) { m_strResolvedDir = directory; }
    bool IsHost() const { return m_bHost; }
    bool IsListedByShell() const { return m_bListByShell; }
    bool IsDirectoryNode() const;

    // The text split at the separator into trimmed tokens, the last taking the rest once the
    // maximum is reached.
    static void SplitText(std::vector<CString>& tokens, const CString& text, const CString& separator, int maximum);
    // The field list of an IFS listing: the host's columns on a host list, else the partition's.
    static std::shared_ptr<FolderFieldList> IfsFieldList(bool hostList, const CString& dateCaption,
                                                         const CString& dateColumn);

    // What one row of a host listing of basePath did to the folder's children.
    enum class RowResult
    {
        Added,
        Skipped,
        Refused // the list refused the child at the row
    };
    // The row's child made and put at the row: the listed directory itself becomes the ".."
    // root of the directory above, a directory row a directory node, a link a link or file
    // node, anything else a file node.
    static RowResult AddListedRow(CFolder& folder, const CString& basePath,
                                  const std::function<CString(const char*)>& value, int row);

    // IFileSystemFolder
    CString GetFullPath() override { return GetFullPathOfItem(); }
    CString GetDirectoryPath() override { return GetDirPath(); }
    CString GetLinkTarget() override { return m_strLinkTarget; }
    bool IsParentLink() override { return m_bParentLink; }
    void SetPath(const CString& path) override { SetPath(path, false); }
    // Below the node's directory: on a host a queued MKDIR (FALSE: the queue reports).
    BOOL CreateDirectory() override { return CreateDir(); }
    BOOL CreateDir();
    // The directory typed into the dialog made over the node's FTP connection; TRUE when made.
    BOOL CreateDirOverFtp();
    // The nmon import dialog for the files of the folder's system, on the owner.
    BOOL Analyze(const std::vector<CString>& files, CWnd* owner);
    // The new directory asked for below the directory, and on a host its MKDIR queued for the
    // folder's system; FALSE either way, the queue reports.
    static BOOL CreateDirOnHost(CFolder& folder, const CString& directory);

    // A host program opens its properties sheet, a member its rows in a data viewer; any other
    // file is downloaded into the temporary folder and opened.
    int Display() override;
    // The text viewer of the file (its read and edit through the transfer queue).
    void ShowQuickView();
    // The problem description PROBLEM.INFO of an Ovelk data directory, made when missing.
    void ShowOvelkProperties();
    // At the top the component's properties sheet; an Ovelk directory its problem
    // description; any other node the text viewer.
    int DisplayProperties(IVantrelWindow* window) override;
    // Quick view only for file names of a text kind.
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;
    static bool IsQuickViewName(const CString& fileName);

    // CFolder
    BOOL BuildList() override;
    int LoadNewRows() override;
    CString GetViewInfo(CString& title) override;
    bool IsExplorable() override;
    bool CanDelete() override;
    bool IsVirtualList() const override { return m_bHostList; }
    CString GetListTitle() override;
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override;
    // A file-system list's columns are the header of its last listing.
    void SetupListColumns(CVirtualList* list) override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Name"; }
    CString GetKeyColumn() const override { return "PATH2"; }

    virtual bool UsesFieldDefinitions() const;
    // True once a listing's header gives the columns their captions.
    bool HeaderLabelsColumns() const;
    // The new name of the item (the rename dialog's); FALSE when cancelled.
    bool AskNewName(const CString& name, CString& newName);
    // The move of the item to the path run on the host at once; FALSE with the host's messages
    // under the caption.
    BOOL MoveOnHost(const CString& to, const CString& caption);
    // The FTP lister's connection once the system's file transfer is tested again; null
    // when there is none (the test explains itself).
    HINTERNET FtpConnection();
    // The last error of an FTP call in a message box over the folder's window; FALSE.
    BOOL ShowFtpFailure();
    // The message of a command the FTP way does not take, in a message box over the folder's window.
    void InformOverFtp(const CString& text) { InformOverFtp(GetOwnerWindow(), text); }
    // The same over the window given: a folder a list reading may delete takes its window first.
    static void InformOverFtp(IVantrelWindow* owner, const CString& text);
    // The path that names the library object: the directory path where it holds the marker (a
    // link to the object), else the item's own.
    CString QsysObjectPath(const char* marker);
    void OpenMemberReport(const CString& library, const CString& file, const CString& member);
    virtual BOOL BuildListUsingSQL();
    // The directory's entries by one shell command over SSH; a failed command lists nothing
    // and still answers TRUE.
    BOOL BuildListByShell();
    // The directory's entries over the node's FTP lister (a system reached by FTP only).
    BOOL BuildListByFTP();
    // The file systems of a partition (lsfs -c, through the root shell on a Pellor server).
    BOOL BuildFileSystemList();
    // One shell command on the node's system: the helper's answer.
    bool RunShellCommand(const CString& command);
    static bool RunShellCommandWith(CZebrunHelper& helper, const CString& command);

    std::vector<CString> m_vecColumnNames;
    CString m_strDirPath;
    CString m_strFilePattern = "*.*";
    CString m_strFileName;
    CString m_strKind;
    CString m_strLinkTarget;
    CString m_strResolvedDir;
    bool m_bListByShell = false;
    bool m_bHost = false;
    bool m_bParentLink = false;
    bool m_bHostList = false;
    CFTPLister* m_pFTPLister = nullptr;
};
