#include "SaveFileContents.h"

#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostFileHelpers.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "SaveFileFormats.h"
#include "TextHelpers.h"

namespace
{
using namespace hostfmt;
// The object size's multiplier follows its size in a SAVF0200 entry.
constexpr int kSizeMultiplierOffset = 52;

CString Number(const BYTE* raw, const Field& field)
{
    return IntToString(ReadBinary4(raw, static_cast<int>(field.offset)));
}

// Lists the save file in the format, visits its entries and deletes the space.
BOOL VisitList(CVantrelRPC* session, const CString& qualified, const CString& format, const CString& object,
               const ListEntryVisitor& visit)
{
    UserSpaceList list;
    if (!ListSaveFile_QSRLSAVF(session, list, format, qualified, object, "*ALL"))
    {
        if (!list.m_strSpace.IsEmpty())
            DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
        return FALSE;
    }
    const BOOL read = ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize, visit);
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    return read;
}
} // namespace

CString CSaveFileContents::QualifiedName(const CString& library, const CString& name)
{
    CString qualified = PadOrTruncate(name, 10) + library;
    return qualified.MakeUpper();
}

bool CSaveFileContents::IsSavCommand(const CString& command)
{
    return command.GetLength() > 10 && (command.Left(9) == "QSYS/SAV " || command.Left(4) == "SAV ");
}

bool CSaveFileContents::HasMembers(const CString& type, const CString& attribute)
{
    return type == "*FILE" && attribute != "SAVF";
}

BOOL CSaveFileContents::ReadHeader(CVantrelRPC* session, const CString& qualified, SaveFileHeader& header)
{
    bool found = false;
    const BOOL read = VisitList(session, qualified, "SAVF0100", "*ALL",
                                [&](const BYTE* text, const BYTE* raw)
                                {
                                    found = true;
                                    header.savedLibrary = CapitalizeFirst(ReadText(text, SAVF0100::Library));
                                    header.command = ReadText(text, SAVF0100::Command);
                                    header.savedAt = ConvertDTSToTimestamp(session, raw + SAVF0100::Saved.offset);
                                    header.asp = Number(raw, SAVF0100::Asp);
                                    header.records = Number(raw, SAVF0100::Records);
                                    header.objects = Number(raw, SAVF0100::Objects);
                                    header.accessPaths = Number(raw, SAVF0100::AccessPaths);
                                    header.saveActive = ReadText(text, SAVF0100::SaveActive);
                                    header.release = ReadText(text, SAVF0100::Release);
                                    header.compressed = FormatYesNoValue(ReadText(text, SAVF0100::Compressed));
                                    return false;
                                });
    return read && found;
}

BOOL CSaveFileContents::ReadObjects(CVantrelRPC* session, const CString& qualified,
                                    std::vector<SaveFileObject>& objects)
{
    objects.clear();
    return VisitList(session, qualified, "SAVF0200", "*ALL",
                     [&](const BYTE* text, const BYTE* raw)
                     {
                         SaveFileObject object;
                         object.name = ReadText(text, SAVF0200::Object);
                         if (object.name.IsEmpty())
                             return false;
                         object.name = CapitalizeFirst(object.name);
                         object.library = CapitalizeFirst(ReadText(text, SAVF0200::Library));
                         object.type = ReadText(text, SAVF0200::Type);
                         object.attribute = ReadText(text, SAVF0200::Attribute);
                         object.text = ReadText(text, SAVF0200::Text);
                         object.owner = ReadText(text, SAVF0200::Owner);
                         // Unsigned 32-bit factors: their product can pass 4 GB.
                         object.size =
                             static_cast<LONGLONG>(
                                 static_cast<unsigned int>(ReadBinary4(raw, static_cast<int>(SAVF0200::Size.offset)))) *
                             static_cast<LONGLONG>(static_cast<unsigned int>(ReadBinary4(raw, kSizeMultiplierOffset)));
                         objects.push_back(object);
                         return true;
                     });
}

BOOL CSaveFileContents::ReadMembers(CVantrelRPC* session, const CString& qualified, const CString& file,
                                    std::vector<CString>& members)
{
    members.clear();
    CString object = file;
    return VisitList(session, qualified, "SAVF0300", object.MakeUpper(),
                     [&](const BYTE* text, const BYTE*)
                     {
                         const CString member = ReadText(text, SAVF0300::Member);
                         if (member.IsEmpty())
                             return false;
                         members.push_back(member);
                         return true;
                     });
}
