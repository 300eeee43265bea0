#include "ObjectDescriptionTexts.h"

#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "HostTimestamps.h"
#include "VantrelRPC.h"

CString ObjectDomainText(const CString& domain)
{
    if (domain.Left(2) == "*S")
        return "System domain";
    if (domain.Left(2) == "*U")
        return "User domain";
    return domain;
}

CString SaveDeviceText(const CString& device)
{
    static const char* const kDevices[][2] = {
        {"*SAVF", "Save File"}, {"*DKT", "Diskette"}, {"*TAP", "Tape"}, {"*OPT", "Optical"}};
    for (const auto& entry : kDevices)
        if (device == entry[0])
            return entry[1];
    return device;
}

CString ObjectDateTimeText(const BYTE* text, const hostfmt::Field& field)
{
    return HostDateTimeToTimestamp(ReadText(text, field));
}

BOOL RetrieveObjectDescriptionWithReason(CVantrelRPC* session, const CString& qualified, const CString& type,
                                         BYTE** text, BYTE** raw, CString& failure)
{
    failure.Empty();
    if (RetrieveObjectDescription_QUSROBJD(session, qualified, type, "OBJD0400", text, raw))
        return TRUE;
    // The host's message, which the failed call left as the session's pending error.
    failure = session ? session->m_strPendingError : CString();
    if (session)
        session->m_strPendingError.Empty();
    if (failure.IsEmpty())
        failure = "Retrieve object description (QUSROBJD) failed.";
    return FALSE;
}
