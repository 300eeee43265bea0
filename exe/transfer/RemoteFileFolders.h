#pragma once
// The folders a remote directory listing makes: directories (463), symbolic links (464)
// and files (465). The explorer of remote file systems registers the maker of its own
// folders; without one a listing makes CFolderRemoteEntry rows, which answer the file
// commands of the explorer list through IFileSystemFolder.
#include "Folder.h"
#include "FolderKinds.h"

#include <functional>

class CFTPLister;

namespace RemoteFileFolders
{
constexpr int kDirectory = 463;
constexpr int kLink = 464;
constexpr int kFile = 465;

struct MakeArgs
{
    CFolder* parent = nullptr;
    int folderType = kFile;
    CString name;
    CFTPLister* lister = nullptr;
    // The directory that was listed, ending in "/".
    CString directory;
    CString linkTarget;
};
using Maker = std::function<CFolder*(const MakeArgs& args)>;

// Replaces the maker (an empty one restores the default).
void SetMaker(Maker maker);
CFolder* Make(const MakeArgs& args);
} // namespace RemoteFileFolders

// A listed directory, link or file with its own row values, for systems whose explorer
// registered no maker.
class CFolderRemoteEntry : public CFolder, public IFileSystemFolder
{
    DECLARE_DYNAMIC(CFolderRemoteEntry)
public:
    explicit CFolderRemoteEntry(const RemoteFileFolders::MakeArgs& args);

    CString GetFullPath() override { return m_strDirectory + m_strName; }
    CString GetDirectoryPath() override { return m_strDirectory; }
    bool IsParentLink() override { return m_strName == ".."; }
    bool IsExplorable() override { return GetFolderType() != RemoteFileFolders::kFile; }
    BOOL BuildList() override { return TRUE; }

    CFTPLister* GetLister() const { return m_pLister; }
    const CString& GetLinkTarget() const { return m_strLinkTarget; }
    // The listing's values by column ("DATA_SIZE", "MODIFIED_DATE", "OBJECT_TYPE",
    // "ATTR", "OWNER", "SYMBOLIC_LINK"); also set into the parent's columns where it has them.
    CString GetRowValue(const CString& column) const;
    void SetRowValue(const CString& column, const CString& value);

private:
    CString m_strName;
    CString m_strDirectory;
    CString m_strLinkTarget;
    CFTPLister* m_pLister = nullptr;
    std::map<CString, CString> m_values;
};
