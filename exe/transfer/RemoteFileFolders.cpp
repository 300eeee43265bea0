#include "RemoteFileFolders.h"

IMPLEMENT_DYNAMIC(CFolderRemoteEntry, CFolder)

namespace
{
RemoteFileFolders::Maker& CurrentMaker()
{
    static RemoteFileFolders::Maker maker;
    return maker;
}
} // namespace

namespace RemoteFileFolders
{
void SetMaker(Maker maker)
{
    CurrentMaker() = std::move(maker);
}

CFolder* Make(const MakeArgs& args)
{
    if (CurrentMaker())
        return CurrentMaker()(args);
    return new CFolderRemoteEntry(args);
}
} // namespace RemoteFileFolders

CFolderRemoteEntry::CFolderRemoteEntry(const RemoteFileFolders::MakeArgs& args)
    : CFolder(args.parent, CString()), m_strName(args.name), m_strDirectory(args.directory),
      m_strLinkTarget(args.linkTarget), m_pLister(args.lister)
{
    SetFolderType(args.folderType);
}

CString CFolderRemoteEntry::GetRowValue(const CString& column) const
{
    const auto found = m_values.find(column);
    return found != m_values.end() ? found->second : CString();
}

void CFolderRemoteEntry::SetRowValue(const CString& column, const CString& value)
{
    m_values[column] = value;
}
