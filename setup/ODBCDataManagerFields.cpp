// The installer's data manager: the field definitions of the files its statement reads, from
// the host's record-format and field lists, each file of a system described once a process.
#include "ODBCDataManager.h"

#include "CWnd.h"
#include "HostApiFrame.h"
#include "HostApiWrappers.h"
#include "ListFormats.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "globals.h"

#include <map>
#include <mutex>
#include <new>
#include <utility>

namespace
{
namespace fld = hostfmt::FLDL0100;

struct FileFields
{
    CString format;
    std::vector<BYTE> text;
    std::vector<BYTE> raw;
    int count = 0;
    int size = 0;
};

struct FieldCache
{
    std::mutex lock;
    // (system, qualified file) upper-cased.
    std::map<std::pair<CString, CString>, FileFields> files;
};

FieldCache& Cache()
{
    static FieldCache cache;
    return cache;
}

std::pair<CString, CString> FileCacheKey(CString system, CString qualified)
{
    system.MakeUpper();
    qualified.MakeUpper();
    return {system, qualified};
}

void Show(CWnd* owner, const CString& text)
{
    MsgBox(owner, text, MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
}

bool IsCollectionCopy(const CString& file)
{
    const int first = file.Find('_');
    const bool known = file.Left(4) == "QAPY" || file.Left(4) == "QAPM" || file.Left(5) == "QAYPE";
    return first >= 0 && known && file.Find('_', first + 1) > first;
}

bool HasNoHostLists(const CString& system)
{
    CString upper = system;
    upper.MakeUpper();
    return upper.Find("LOCAL_VANTREL") >= 0 || upper.Find("NOTES_") >= 0;
}

CString EntryText(const std::vector<BYTE>& entries, size_t entry, const hostfmt::Field& field)
{
    return ReadFixedText(entries.data(), entries.size(), entry + field.offset, field.length);
}

int EntryBinary(const std::vector<BYTE>& entries, size_t entry, const hostfmt::Field& field)
{
    return ReadBinary4(entries.data(), entries.size(), entry + field.offset);
}

// One entry of a field list: its name (the alternative name when it has one) as the host
// spells it, and the definition with the name upper-cased.
CFieldDefCriteria FieldOfEntry(const FileFields& fields, int entry, CString& name)
{
    const size_t at = static_cast<size_t>(entry) * static_cast<size_t>(fields.size);
    const CString alternative = EntryText(fields.text, at, fld::AlternativeName);
    name = alternative.IsEmpty() ? EntryText(fields.text, at, fld::FieldName) : alternative;
    CFieldDefCriteria field;
    if (name.IsEmpty())
        return field;
    const CString type = EntryText(fields.text, at, fld::DataType);
    field.m_strDataType = type;
    field.m_bNumeric = type == "S" || type == "B" || type == "P";
    field.m_bTimestamp = type == "Z";
    field.m_bHex = type == "H";
    field.m_strLength = CString(std::to_string(EntryBinary(fields.raw, at, fld::Length)));
    field.m_iDataCCSID = EntryBinary(fields.raw, at, fld::DataCcsid);
    CString text = EntryText(fields.text, at, fld::Text);
    text.Trim();
    field.m_strDescription = text.IsEmpty() ? name : text;
    CString upper = name;
    upper.MakeUpper();
    field.m_strFieldName = upper;
    // A qualified name is also known by its part after the first ".".
    if (upper.Find('.') >= 0)
        field.m_strShortName = upper.Mid(upper.Find('.') + 1);
    return field;
}

CString WithoutTrailingSeparator(CString list)
{
    if (list.Right(2) == ", ")
        list = list.Left(list.GetLength() - 2);
    return list;
}

enum class Described
{
    Yes,
    Skipped,
    Failed,
};

// The file's one record format and its fields, from the cache or the host.
Described Describe(CVantrelRPC* session, CWnd* owner, const CString& system, const CString& library,
                   const CString& file, const CString& qualified, FileFields& fields)
{
    const auto key = FileCacheKey(system, qualified);
    {
        std::lock_guard<std::mutex> guard(Cache().lock);
        const auto found = Cache().files.find(key);
        if (found != Cache().files.end())
        {
            fields = found->second;
            return Described::Yes;
        }
    }
    CString space;
    int start = 0;
    int count = 0;
    int size = 0;
    if (!ListRecordFormats_QUSLRCD(session, space, qualified, "RCDL0100", start, count, size))
        return Described::Skipped;
    if (count >= 2)
    {
        DeleteUserSpace_DLTUSRSPC(session, space);
        Show(owner, "Error:  File " + TrimUpper(qualified.Left(10)) + " in library " + TrimUpper(qualified.Mid(10)) +
                        " has more than one record format.");
        return Described::Failed;
    }
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    const BOOL read = RetrieveUserSpace_QUSRTVUS(session, space, start, size, &text, &raw);
    if (read)
        fields.format = ReadFixedText(text, static_cast<size_t>(size), 0, 10);
    DeleteUserSpace_DLTUSRSPC(session, space);
    if (!read || fields.format.IsEmpty())
    {
        Show(owner, "Unable to build list of fields for " + library + "/" + file + ".");
        return Described::Failed;
    }
    space.Empty();
    if (!ListFields_QUSLFLD(session, space, qualified, "FLDL0100", fields.format, start, count, size))
    {
        Show(owner, "Unable to build list of field descriptions for file " + library + "/" + file + ".");
        return Described::Failed;
    }
    const int length = count * size;
    const BOOL listed =
        size > 0 && count <= 16000000 / size && RetrieveUserSpace_QUSRTVUS(session, space, start, length, &text, &raw);
    try
    {
        if (listed)
        {
            fields.text.assign(text, text + length);
            fields.raw.assign(raw, raw + length);
        }
    }
    catch (const std::bad_alloc&)
    {
        DeleteUserSpace_DLTUSRSPC(session, space);
        Show(owner, "Insufficient memory to save field definitions");
        return Described::Failed;
    }
    DeleteUserSpace_DLTUSRSPC(session, space);
    if (!listed)
    {
        Show(owner, "Unable to build list of fields for " + library + "/" + file + ".");
        return Described::Failed;
    }
    fields.count = count;
    fields.size = size;
    std::lock_guard<std::mutex> guard(Cache().lock);
    Cache().files[key] = fields;
    return Described::Yes;
}
} // namespace

void CODBCDataManager::PurgeFieldDefinitions(const CString& system)
{
    CString upper = system;
    upper.MakeUpper();
    std::lock_guard<std::mutex> guard(Cache().lock);
    for (auto it = Cache().files.begin(); it != Cache().files.end();)
        it = upper.IsEmpty() || it->first.first == upper ? Cache().files.erase(it) : std::next(it);
}

BOOL CODBCDataManager::InitializeFieldDefinitions()
{
    CVantrelQueryDefinition* definition = m_pDefinition;
    if (!definition || !m_pOwner || !::IsWindow(m_hOwner) || definition->GetTableRefCount() < 1)
        return FALSE;
    if (definition->m_bSkipFieldLists)
        return TRUE;
    // Local sources have no host lists to describe their files.
    CVantrelRPCMgr* sessions = CVantrelDBConnectionMap::GetSessionManager();
    if (m_iConnectionKind != 0 || HasNoHostLists(m_strSystemName) || !sessions)
        return FALSE;
    CString error;
    CVantrelRPC* session =
        sessions->GetConnection(m_strSystemName, m_hOwner, error, m_iConnectionIndex, CString(), CString(), 0, TRUE);
    if (!session || !session->IsConnected())
    {
        Log(" - InitializeFieldDefinitions() no session: " + error, LOG_SQLER, "InitializeFieldDefinitions");
        return FALSE;
    }
    definition->ClearFieldDefs();
    const CString given = definition->GetColumnList().IsEmpty() ? CString("*") : definition->GetColumnList();
    const bool allColumns = given == "*";
    CString columnList = ScanSQLStatement(", " + given + ", ", m_iConnectionKind).m_strStripped;
    columnList.Replace("\r", "");
    columnList.Replace("\n", "");
    CString upperColumns = columnList;
    upperColumns.MakeUpper();
    CString selected;
    CString hidden;
    for (int i = 0; i < definition->GetTableRefCount(); ++i)
    {
        const CTableRef& reference = definition->GetTableRef(i);
        if (reference.m_iNameKind == 1)
            continue;
        CString library = TrimUpper(reference.m_strTableLibrary);
        CString file = TrimUpper(reference.m_strTable);
        if (library == "QTEMP" && IsCollectionCopy(file))
        {
            const int first = file.Find('_');
            const int second = file.Find('_', first + 1);
            library = file.Mid(first + 1, second - first - 1);
            file = file.Left(first);
        }
        CString qualified;
        if (library == "QTEMP")
        {
            if (definition->m_strTempLibrary.IsEmpty())
                continue;
            qualified = PadOrTruncate(file, 10) + TrimUpper(definition->m_strTempLibrary);
        }
        else
        {
            // An SQL name longer than a system name is described under its system name.
            const CString systemName =
                file.GetLength() > 10 ? RetrieveShortName_QDBRTVSN(session, library, file) : file;
            if (systemName.IsEmpty())
                continue;
            qualified = PadOrTruncate(systemName, 10) + library;
        }
        FileFields fields;
        const Described described = Describe(session, m_pOwner, m_strSystemName, library, file, qualified, fields);
        if (described == Described::Failed)
            return FALSE;
        if (described == Described::Skipped)
            continue;
        const CString prefix = reference.m_strCorrelation.IsEmpty() ? CString() : reference.m_strCorrelation + ".";
        for (int entry = 0; entry < fields.count; ++entry)
        {
            CString name;
            CFieldDefCriteria field = FieldOfEntry(fields, entry, name);
            if (name.IsEmpty())
                break;
            field.m_strQualifier = reference.m_strCorrelation;
            selected += prefix + name + ", ";
            if (!allColumns && upperColumns.Find(", " + field.m_strFieldName + ", ") < 0)
                hidden += name + ", ";
            definition->AddFieldDef(field);
        }
    }
    definition->SetColumnList(columnList == ", *, " || columnList == ", , " ? CString() : columnList);
    definition->m_strDefaultFieldList = WithoutTrailingSeparator(selected);
    definition->m_strHiddenFieldList = WithoutTrailingSeparator(hidden);
    return TRUE;
}
