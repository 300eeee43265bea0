#include "FolderPexMembers.h"

#include "AppWndLink.h"
#include "CProgressCtrl.h"
#include "Folder.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "VantrelRPC.h"

namespace
{
// MBRL0200: member name, creation date-time (CYYMMDDHHMMSS) and text description.
constexpr int kNameOffset = 0;
constexpr int kCreatedOffset = 20;
constexpr int kTextOffset = 46;
constexpr int kTextLength = 50;
constexpr const char* kMembersLibrary = "QUSRSYS";
} // namespace

BOOL ListTraceMembers(CFolder& parent, const CString& file, const std::function<CFolder*(const CString&)>& make)
{
    CVantrelRPC* session = parent.GetRPCConnection();
    if (!session || !FileExists(session, kMembersLibrary, file))
        return FALSE;
    UserSpaceList list;
    const BOOL listed = ListMembers_QUSLMBR(session, list, PadOrTruncate(file, 10) + PadOrTruncate(kMembersLibrary, 10),
                                            "MBRL0200", "*ALL");
    BOOL read = FALSE;
    CVantrelAppWndLink* app = GetAppWnd();
    CProgressCtrl* progress =
        listed && app ? app->ShowStatusProgress("Building list of PEX definitions", list.m_iCount) : nullptr;
    if (listed)
        read = ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
                                 [&](const BYTE* text, const BYTE*)
                                 {
                                     const CString name = ReadFixedText(text, kNameOffset, 10);
                                     if (name.IsEmpty())
                                         return true;
                                     if (progress)
                                         progress->StepIt();
                                     CFolder* member = make(name);
                                     member->SetValue(0, name);
                                     member->SetValue(1, ReadFixedText(text, kTextOffset, kTextLength));
                                     member->SetValue(2, ReadDateTimeAsTimestamp(text, kCreatedOffset));
                                     parent.AddChild(member, -1);
                                     return true;
                                 });
    if (progress)
        app->HideStatusProgress();
    if (!list.m_strSpace.IsEmpty())
        DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    return read;
}
