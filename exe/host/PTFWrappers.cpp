#include "PTFWrappers.h"

#include "HostApi.h"
#include "PathTemplates.h"
#include "VantrelRPC.h"

namespace
{
constexpr ULONG kShortList = 5006;
constexpr ULONG kShortMissing = 2000;
constexpr ULONG kLongList = 19494;
constexpr ULONG kLongMissing = 5000;
} // namespace

BOOL CheckPTFList_QZKMPTFCHK(CVantrelRPC* session, BOOL longList, const CString& list, CString& flag, CString& missing)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    CHostApiCall call(session, longList ? "QZKMPTFCH2" : "QZKMPTFCHK", g_strServerLib);
    call.Text(list, longList ? kLongList : kShortList);
    const int result = call.Output(1);
    const int fixes = call.Output(longList ? kLongMissing : kShortMissing);
    if (!call.Call())
        return FALSE;
    flag = call.OutputText(result);
    missing = call.OutputText(fixes);
    return TRUE;
}

BOOL RetrieveFirmwareLevel_RTVFMWLVL(CVantrelRPC* session, CString& level)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    CHostApiCall call(session, "RTVFMWLVL", g_strServerLib);
    const int answer = call.Output(10);
    call.Output(10);
    call.Output(7);
    call.Output(6);
    if (!call.Call())
        return FALSE;
    level = call.OutputText(answer);
    return TRUE;
}
