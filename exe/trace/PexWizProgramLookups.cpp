#include "PexWizProgramLookups.h"

#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "ProgramListFormats.h"
#include "VantrelRPC.h"

namespace
{
namespace OBJL0100 = hostfmt::OBJL0100;
namespace OBJL0200 = hostfmt::OBJL0200;
namespace PGML0100 = hostfmt::PGML0100;
namespace MODL0300 = hostfmt::MODL0300;

CString LookupField(const BYTE* text, const hostfmt::Field& field)
{
    CString value = ReadFixedText(text, static_cast<int>(field.offset), static_cast<int>(field.length));
    value.TrimRight();
    return value;
}

// Reads the list's entries in slices and deletes its space; FALSE when the list call failed.
BOOL ReadList(CVantrelRPC* session, UserSpaceList& list, BOOL listed, const ListEntryVisitor& visit)
{
    if (listed)
        ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize, visit);
    if (!list.m_strSpace.IsEmpty())
        DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    return listed;
}
} // namespace

namespace PexWizProgramLookups
{
CString ItemName(const CString& item)
{
    const int blank = item.Find(' ');
    return blank < 0 ? item : item.Left(blank);
}

BOOL Libraries(CVantrelRPC* session, const CString& filter, bool stopAtEmpty, std::vector<CString>& items)
{
    UserSpaceList list;
    const BOOL listed =
        ListObjects_QUSLOBJ(session, list, PadOrTruncate(filter, 10) + PadOrTruncate("QSYS", 10), "*LIB", "OBJL0100");
    return ReadList(session, list, listed,
                    [&](const BYTE* text, const BYTE*)
                    {
                        const CString name = LookupField(text, OBJL0100::Object);
                        if (name.IsEmpty())
                            return !stopAtEmpty;
                        items.push_back(name);
                        return true;
                    });
}

BOOL Programs(CVantrelRPC* session, const CString& filter, const CString& library, const CString& type,
              std::vector<CString>& items)
{
    UserSpaceList list;
    CString qualified = PadOrTruncate(filter, 10) + library;
    qualified.MakeUpper();
    const BOOL listed = ListObjects_QUSLOBJ(session, list, qualified, type, "OBJL0200");
    return ReadList(session, list, listed,
                    [&](const BYTE* text, const BYTE*)
                    {
                        const CString name = LookupField(text, OBJL0100::Object);
                        if (name.IsEmpty())
                            return false;
                        const CString attribute = LookupField(text, OBJL0200::ExtendedAttribute);
                        const CString description = LookupField(text, OBJL0200::Text);
                        items.push_back(attribute.IsEmpty() ? name + "  " + description
                                                            : name + " (" + attribute + ") " + description);
                        return true;
                    });
}

BOOL Modules(CVantrelRPC* session, const CString& program, const CString& library, const CString& type,
             std::vector<CString>& items)
{
    UserSpaceList list;
    const CString qualified = PadOrTruncate(program, 10) + library;
    const BOOL listed = type == "*PGM" ? ListProgramInformation_QBNLPGMI(session, list, "PGML0100", qualified, TRUE)
                                       : ListServiceProgramInformation_QBNLSPGM(session, list, "SPGL0100", qualified,
                                                                                TRUE);
    return ReadList(session, list, listed,
                    [&](const BYTE* text, const BYTE*)
                    {
                        items.push_back(LookupField(text, PGML0100::Module) + CString(' ', 41) +
                                        LookupField(text, PGML0100::ModuleLibrary));
                        return true;
                    });
}

BOOL Procedures(CVantrelRPC* session, const CString& module, const CString& library, std::vector<CString>& items)
{
    UserSpaceList list;
    const BOOL listed =
        ListModules_QBNLMODI(session, list, "MODL0300", PadOrTruncate(module, 10) + library, FALSE);
    if (listed)
    {
        // A piece starts at an entry; an entry or name reaching past it is read from the next
        // piece, which starts at that entry.
        int pieceStart = list.m_iStart;
        int entry = 0;
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        bool fetched = RetrieveUserSpace_QUSRTVUS(session, list.m_strSpace, pieceStart, kProcedurePiece, &text, &raw);
        for (int read = 0; fetched && read < list.m_iCount;)
        {
            const int fixed = static_cast<int>(MODL0300::kFixedSize);
            const int length = entry + fixed <= kProcedurePiece ? ReadBinary4(raw, entry) : 0;
            const int nameAt = length ? ReadBinary4(raw, entry + static_cast<int>(MODL0300::NameOffset.offset)) -
                                            (pieceStart - 1)
                                      : -1;
            const int nameLength =
                length ? ReadBinary4(raw, entry + static_cast<int>(MODL0300::NameLength.offset)) : 0;
            const bool inside = length > 0 && nameAt >= 0 && nameLength >= 0 && nameAt + nameLength <= kProcedurePiece &&
                                entry + length <= kProcedurePiece;
            if (!inside)
            {
                // Nothing of this entry fits even a fresh piece: the list ends here.
                if (entry == 0)
                    break;
                pieceStart += entry;
                entry = 0;
                fetched = RetrieveUserSpace_QUSRTVUS(session, list.m_strSpace, pieceStart, kProcedurePiece, &text,
                                                     &raw);
                continue;
            }
            const CString name = ReadFixedText(text, nameAt, nameLength);
            // The reading drops blanks on the right: a blank type reads as nothing.
            const bool regular =
                ReadFixedText(text, entry + static_cast<int>(MODL0300::ProcedureType.offset), 1).IsEmpty();
            items.push_back(name + " (" + (regular ? "Regular" : "Entry point") + ") ");
            entry += length;
            ++read;
        }
    }
    if (!list.m_strSpace.IsEmpty())
        DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    return listed;
}
} // namespace PexWizProgramLookups
