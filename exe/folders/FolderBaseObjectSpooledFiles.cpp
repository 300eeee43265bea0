// The spooled files of an output queue, as the host's spooled-file list (SPLF0300) gives
// them: one spooled-file folder per entry, its columns read from the entry.
#include "FolderBaseObject.h"

#include "FolderBaseMember.h"
#include "FolderField.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "VantrelRPC.h"

namespace
{
constexpr const char* kSpooledFileFormat = "SPLF0300";
constexpr int kJobOffset = 0;
constexpr int kJobLength = 26;
constexpr int kFileNameOffset = 26;
constexpr int kFileNumberOffset = 36;
constexpr int kQueueOffset = 88;

struct SpooledFileColumn
{
    const char* caption;
    const char* column;
    int offset;
    const char* type;
    int length;
};

const SpooledFileColumn kSpooledFileColumns[] = {
    {"Job name", "JOBNAME", 0, "C", 10},
    {"Job user", "JOBUSER", 10, "C", 10},
    {"Job number", "JOBNBR", 20, "C", 6},
    {"Spooled file number", "SFNBR", 36, "B", 4},
    {"Spooled file status", "SFSTS", 40, "B", 4},
    {"Date file was opened", "DATEOPENED", 44, "DATE7", 7},
    {"Time file was opened", "TIMEOPENED", 51, "C", 6},
    {"Spooled file schedule", "SFSCHEDULE", 57, "C", 1},
    {"Spooled file system name", "SYSTEM", 58, "C", 10},
    {"User-specified data", "USERDATA", 68, "C", 10},
    {"Form type", "FORMTYPE", 78, "C", 10},
    {"Output queue name", "OUTQNAME", 88, "C", 10},
    {"Output queue library name", "OUTQLIB", 98, "C", 10},
    {"Auxiliary storage pool", "ASP", 108, "B", 4},
    {"Size of spooled file", "SFSIZE", 112, "B", 4},
    {"Spooled file size multiplier", "SFSIZEMULT", 116, "B", 4},
    {"Total pages", "PAGES", 120, "B", 4},
    {"Copies left to produce", "COPIES", 124, "B", 4},
    {"Priority", "PRIORITY", 128, "C", 1},
};
} // namespace

namespace
{
constexpr size_t kJobColumns = 3;

FolderFieldList SpooledFileFieldsFrom(size_t first)
{
    FolderFieldList list;
    for (size_t i = first; i < std::size(kSpooledFileColumns); ++i)
    {
        const SpooledFileColumn& c = kSpooledFileColumns[i];
        const bool number = CString(c.type) == "B";
        list.emplace_back(c.column, c.caption, kSpooledFileFormat, c.offset, c.type, c.length, number ? TRUE : FALSE,
                          TRUE, CString());
    }
    return list;
}
} // namespace

FolderFieldList* CFolderBaseObject::SpooledFileFields()
{
    static FolderFieldList fields = SpooledFileFieldsFrom(0);
    return &fields;
}

FolderFieldList* CFolderBaseObject::JobSpooledFileFields()
{
    static FolderFieldList fields = SpooledFileFieldsFrom(kJobColumns);
    return &fields;
}

namespace
{
// One spooled-file folder under the parent per entry of the listed space.
BOOL AddSpooledFileRows(CFolder& parent, CVantrelRPC* session, const UserSpaceList& list)
{
    if (list.m_iCount <= 0)
        return TRUE;
    // Entries of no size cannot be read: the list fails rather than shows nothing.
    if (list.m_iSize <= 0)
        return FALSE;
    return ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
                             [&](const BYTE* text, const BYTE* raw)
                             {
                                 const CString name = ReadFixedText(text, kFileNameOffset, 10);
                                 if (name.IsEmpty())
                                     return true;
                                 CString number;
                                 number.Format("%d", ReadBinary4(raw, kFileNumberOffset));
                                 auto* file = new CFolderBaseSpoolFile(
                                     &parent, parent.GetSystem(), name, number,
                                     PadOrTruncate(ReadFixedText(text, kJobOffset, kJobLength), kJobLength),
                                     PadOrTruncate(ReadFixedText(text, kQueueOffset, 10), 10) +
                                         ReadFixedText(text, kQueueOffset + 10, 10));
                                 file->SetValuesFromRecord(text, raw, kSpooledFileFormat);
                                 parent.AddChild(file, -1);
                                 return true;
                             });
}
} // namespace

BOOL CFolderBaseObject::ListJobSpooledFiles(CFolder& job, const CString& qualifiedJob)
{
    CVantrelRPC* session = job.GetRPCConnection();
    UserSpaceList list;
    if (!session || !ListJobSpooledFiles_QUSLSPL(session, list, kSpooledFileFormat, CString(), CString(), CString(),
                                                 qualifiedJob, FALSE))
        return FALSE;
    return AddSpooledFileRows(job, session, list);
}

BOOL CFolderBaseObject::ListSpooledFiles()
{
    CVantrelRPC* session = GetRPCConnection();
    if (!session || !IsHostObjectName(m_strLibrary) || !IsHostObjectName(m_strObjectName))
        return FALSE;
    UserSpaceList list;
    if (!ListSpooledFiles_QUSLSPL(session, list, kSpooledFileFormat, "*ALL",
                                  PadOrTruncate(m_strObjectName, 10) + m_strLibrary, "*ALL", "*ALL"))
        return FALSE;
    return AddSpooledFileRows(*this, session, list);
}
