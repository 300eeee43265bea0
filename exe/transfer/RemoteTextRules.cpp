#include "RemoteTextRules.h"

#include "ComponentTypes.h"
#include "IFSFiles.h"
#include "NumberText.h"

namespace RemoteTextRules
{
namespace
{
CString WithSlash(CString directory)
{
    if (directory.Right(1) != "/")
        directory += "/";
    return directory;
}

CString Entry(const char* name, const CString& value)
{
    return CString("<") + name + "=" + value + ">*;\r\n";
}

bool FitsInLink(const CString& value)
{
    return value.FindOneOf(",[]%\r\n") < 0;
}
} // namespace

CString StatusText(const CString& text, bool cut, bool& loaded)
{
    loaded = !text.IsEmpty();
    if (!loaded)
        return kUnreadable;
    if (cut || text.GetLength() >= kRemoteTextLimit)
    {
        loaded = false;
        return kCut;
    }
    return kLoaded;
}

CString WithLineFeeds(const CString& text)
{
    CString reduced = text;
    reduced.Replace("\r\n", "\n");
    return reduced;
}

CString InFileLineEnds(const CString& edited, const CString& loaded)
{
    if (loaded.Find("\r\n") < 0)
        return edited;
    CString ends = WithLineFeeds(edited);
    ends.Replace("\n", "\r\n");
    return ends;
}

bool IsChanged(const CString& edited, const CString& loaded)
{
    return WithLineFeeds(edited) != WithLineFeeds(loaded);
}

CString FullPath(const CString& directory, const CString& fileName)
{
    return WithSlash(directory) + fileName;
}

CString Title(const CString& directory, const CString& fileName)
{
    return FullPath(directory, fileName) + " Properties";
}

CString ViewInfoText(int componentType, const CString& system, const CString& directory, const CString& fileName,
                     int page)
{
    return "CFTPReportPropSheet\r\n" + Entry("m_iComponentType", IntToString(componentType)) +
           Entry("m_strSystemName", system) + Entry("m_strPath", WithSlash(directory)) +
           Entry("m_strFileName", fileName) + Entry("page", IntToString(page));
}

CString BookmarkText(int componentType, const CString& system, const CString& directory, const CString& fileName,
                     bool nonHost, int page)
{
    if (!FitsInLink(system) || !FitsInLink(directory) || !FitsInLink(fileName))
        return CString();
    return "vantrel:///viewinfo1[type=CFTPReportPropSheet,sys=" + system + ",comp=" + GetComponentCode(componentType) +
           ",folder=" + WithSlash(directory) + ",file=" + fileName + ",ctype=" + IntToString(componentType) +
           ",partition=" + IntToString(nonHost ? 1 : 0) + ",page=" + IntToString(page) + "]";
}
} // namespace RemoteTextRules
