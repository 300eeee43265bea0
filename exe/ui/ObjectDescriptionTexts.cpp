#include "ObjectDescriptionTexts.h"

#include "ApiFormats.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "HostTimestamps.h"
#include "NumberText.h"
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

ObjectAttributes ReadObjectAttributes(const BYTE* text, const BYTE* raw)
{
    using namespace hostfmt;
    // The source member's change time, which the shared layout does not name.
    constexpr Field kSourceChanged = Char(180, 13);
    ObjectAttributes a;
    a.text = ReadText(text, OBJD0200::Text);
    a.attribute = ReadText(text, OBJD0200::ExtendedAttribute);
    a.owner = ReadText(text, OBJD0100::Owner);
    a.creator = ReadText(text, OBJD0300::Creator);
    a.created = ObjectDateTimeText(text, OBJD0100::Created);
    a.sourceFile = ReadText(text, OBJD0200::SourceFile);
    a.sourceLibrary = ReadText(text, OBJD0200::SourceLibrary);
    a.sourceMember = ReadText(text, OBJD0200::SourceMember);
    a.sourceChanged = ObjectDateTimeText(text, kSourceChanged);
    a.createdOnSystem = ReadText(text, OBJD0300::SystemCreated);
    a.domain = ObjectDomainText(ReadText(text, OBJD0100::Domain));
    a.changed = ObjectDateTimeText(text, OBJD0100::Changed);
    a.asp = ReadBinary4AsText(raw, static_cast<int>(OBJD0100::AuxiliaryPool.offset));
    a.overflowed = ReadText(text, OBJD0400::Overflowed) == "0" ? "NO" : "YES";
    a.saved = ObjectDateTimeText(text, OBJD0300::SavedAt);
    a.restored = ObjectDateTimeText(text, OBJD0300::RestoredAt);
    a.device = SaveDeviceText(ReadText(text, OBJD0300::SaveDevice));
    a.command = ReadText(text, OBJD0300::SaveCommand);
    a.label = ReadText(text, OBJD0300::SaveLabel);
    a.saveFile = ReadText(text, OBJD0300::SaveFile);
    a.saveFileLibrary = ReadText(text, OBJD0300::SaveFileLibrary);
    a.volume = ReadText(text, OBJD0300::SaveVolume);
    a.sequence = ReadBinary4AsText(raw, static_cast<int>(OBJD0300::SaveSequence.offset));
    a.saveSize = ReadBinary4Signed(raw, static_cast<int>(OBJD0300::SaveSize.offset));
    if (a.saveSize > 0)
        a.lastSaveSize = IntToString(a.saveSize);
    return a;
}
