#include "FieldDefinitions.h"

#include "CoreMessages.h"
#include "MessageCore.h"

#include "FieldDefCriteria.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "ListFormats.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "ProgramCaches.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

#include <map>
#include <mutex>
#include <new>
#include <utility>

namespace
{
namespace fld = hostfmt::FLDL0100;
using FieldCacheKey = std::pair<CString, CString>; // system, then the rest of the key

struct FieldCaches
{
    std::mutex lock;
    std::map<FieldCacheKey, CString> recordFormats;
    std::map<FieldCacheKey, CString> fieldSpaces;
    std::map<FieldCacheKey, std::vector<BYTE>> fieldTexts;
    std::map<FieldCacheKey, std::vector<BYTE>> fieldRaws;
};

FieldCaches& Caches()
{
    static FieldCaches caches;
    return caches;
}

FieldCacheKey KeyOf(CString system, CString rest)
{
    system.MakeUpper();
    rest.MakeUpper();
    return {system, rest};
}

template <typename Map, typename Value> bool Lookup(const Map& map, const FieldCacheKey& key, Value& value)
{
    std::lock_guard<std::mutex> guard(Caches().lock);
    const auto found = map.find(key);
    if (found == map.end())
        return false;
    value = found->second;
    return true;
}

template <typename Map, typename Value> void Keep(Map& map, const FieldCacheKey& key, Value value)
{
    static std::once_flag registered;
    std::call_once(registered, []
                   { CProgramCaches::Register("Field definitions", [] { PurgeFieldDefinitionCaches(CString()); }); });
    std::lock_guard<std::mutex> guard(Caches().lock);
    map[key] = std::move(value);
}

void ShowMessage(CODBCDataManager& manager, const CString& text)
{
    MsgBox(manager.m_pOwnerWnd, text, MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
}

bool IsCollectionCopy(const CString& file)
{
    const int first = file.Find('_');
    const bool known = file.Left(4) == "QAPY" || file.Left(4) == "QAPM" || file.Left(5) == "QAYPE";
    return first >= 0 && known && file.Find('_', first + 1) > first;
}

enum class Step
{
    Next,   // this reference is done (or skipped)
    Failed, // the whole definition fails
};

// The record format of a file, from the cache or its one-entry format list.
Step RecordFormat(CODBCDataManager& manager, CVantrelRPC* session, const CString& qualified, CString& format)
{
    const FieldCacheKey key = KeyOf(manager.m_strSystemName, qualified);
    if (Lookup(Caches().recordFormats, key, format))
        return Step::Next;
    session->m_strPendingError =
        "Unable to build list of fields for file " + manager.m_strLibraryName + "/" + manager.m_strFileName + ".";
    UserSpaceList list;
    const BOOL listed = ListRecordFormats_QUSLRCD(session, list, qualified, "RCDL0100");
    if (!listed)
    {
        DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
        format.Empty();
        return Step::Next;
    }
    if (list.m_iCount >= 2)
    {
        DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
        ShowMessage(manager, "Error:  File " + qualified.Left(10).TrimRight() + " in library " +
                                 qualified.Mid(10).TrimRight() + " has more than one record format.");
        return Step::Failed;
    }
    BYTE* text = nullptr;
    const BOOL read = RetrieveUserSpace_QUSRTVUS(session, list.m_strSpace, list.m_iStart, list.m_iSize, &text, nullptr);
    if (read)
        format = ReadFixedText(text, 0, 10);
    // The format is kept; its list is not needed again.
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    if (!read)
    {
        ShowMessage(manager, "Unable to build list of fields for " + manager.m_strLibraryName + "/" +
                                 manager.m_strFileName + ".");
        return Step::Failed;
    }
    Keep(Caches().recordFormats, key, format);
    return Step::Next;
}

struct FieldList
{
    std::vector<BYTE> text;
    std::vector<BYTE> raw;
    int count = 0;
    int size = 0;
};

// The entries of the file's field list: the cached copies, else read from its space
// (listed again when the cached space is gone with its job).
Step Fields(CODBCDataManager& manager, CVantrelRPC* session, const CString& library, const CString& file,
            const CString& qualified, const CString& format, FieldList& fields)
{
    const CString& system = manager.m_strSystemName;
    const FieldCacheKey spaceKey = KeyOf(system, qualified + format);
    UserSpaceList list;
    if (Lookup(Caches().fieldSpaces, spaceKey, list.m_strSpace))
        GetUserSpaceListInfo(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize);
    if (list.m_strSpace.IsEmpty() || list.m_iCount == 0)
    {
        session->m_strPendingError =
            "Unable to build list of field descriptions for file " + library + "/" + file + ".";
        list = UserSpaceList();
        if (!ListFields_QUSLFLD(session, list, qualified, "FLDL0100", format))
            return Step::Failed;
        Keep(Caches().fieldSpaces, spaceKey, list.m_strSpace);
    }
    fields.count = list.m_iCount;
    fields.size = list.m_iSize;
    const FieldCacheKey dataKey = KeyOf(system, list.m_strSpace);
    if (Lookup(Caches().fieldTexts, dataKey, fields.text) && Lookup(Caches().fieldRaws, dataKey, fields.raw) &&
        fields.text.size() == static_cast<size_t>(fields.count) * static_cast<size_t>(fields.size))
        return Step::Next;
    const int length = list.m_iCount * list.m_iSize;
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveUserSpace_QUSRTVUS(session, list.m_strSpace, list.m_iStart, length, &text, &raw))
    {
        ShowMessage(manager, "Unable to build list of fields for " + library + "/" + file + ".");
        return Step::Failed;
    }
    try
    {
        fields.text.assign(text, text + length);
        fields.raw.assign(raw, raw + length);
    }
    catch (const std::bad_alloc&)
    {
        ShowMessage(manager, "Insufficient memory to save field definitions");
        return Step::Failed;
    }
    Keep(Caches().fieldTexts, dataKey, fields.text);
    Keep(Caches().fieldRaws, dataKey, fields.raw);
    return Step::Next;
}

// Lists of names as the definition keeps them: "A, B, " with the prefix on each.
struct NameLists
{
    CString select;
    CString hidden;
};

void AddFields(CODBCDataManager& manager, const FieldList& fields, const CString& correlation, bool allColumns,
               const CString& columnList, NameLists& names)
{
    CString upperColumns = columnList;
    upperColumns.MakeUpper();
    for (int i = 0; i < fields.count; ++i)
    {
        const BYTE* text = fields.text.data() + static_cast<size_t>(i) * fields.size;
        const BYTE* raw = fields.raw.data() + static_cast<size_t>(i) * fields.size;
        CString name = ReadText(text, fld::FieldName);
        const CString alternative = ReadText(text, fld::AlternativeName);
        if (!alternative.IsEmpty())
            name = alternative;
        if (name.IsEmpty())
            break;
        CFieldDefCriteria field;
        field.m_strDataType = ReadText(text, fld::DataType);
        field.m_strLength = IntToString(ReadInt(raw, fld::Length));
        field.m_iDataCCSID = ReadInt(raw, fld::DataCcsid);
        CString description = ReadText(text, fld::Text);
        description.Trim();
        field.m_strDescription = description.IsEmpty() ? name : description;
        field.m_bNumeric = field.m_strDataType == "S" || field.m_strDataType == "B" || field.m_strDataType == "P";
        field.m_bTimestamp = field.m_strDataType == "Z";
        field.m_bHex = field.m_strDataType == "H";
        field.m_iExtra = 0;
        field.m_strQualifier = correlation;
        names.select += (correlation.IsEmpty() ? CString() : correlation + ".") + name + ", ";
        CString upper = name;
        upper.MakeUpper();
        // The statement's columns may be written in any case.
        if (!allColumns && upperColumns.Find(", " + upper + ", ") < 0)
            names.hidden += name + ", ";
        field.m_strFieldName = upper;
        const int dot = upper.Find('.');
        if (dot >= 0)
            field.m_strShortName = upper.Mid(dot + 1);
        manager.m_pQueryDefinition->AddFieldDef(field);
    }
}

CString WithoutTrailingSeparator(CString list)
{
    if (list.Right(2) == ", ")
        list = list.Left(list.GetLength() - 2);
    return list;
}

bool IsLocal(const CString& system)
{
    return system.Find("LOCAL_VANTREL") >= 0 || system.Find("NOTES_") >= 0;
}
} // namespace

BOOL InitializeHostFieldDefinitions(CODBCDataManager& manager)
{
    CVantrelQueryDefinition* definition = manager.m_pQueryDefinition;
    if (!definition || !IsWindow(manager.m_hOwnerWnd) || !manager.m_pOwnerWnd)
        return FALSE;
    definition->SetOwnerWnd(manager.m_pOwnerWnd);
    if (!definition->ParameterizeSQL() || !IsWindow(manager.m_hOwnerWnd))
        return FALSE;
    manager.CancelSQL(FALSE);
    if (!definition->ResolveLibraries(0, manager.m_pOwnerWnd))
    {
        manager.CancelSQL(TRUE);
        return FALSE;
    }
    if (definition->GetTableRefCount() < 1)
        return FALSE;
    manager.SetSystem(definition->GetSystemName());
    manager.m_strLibraryName = definition->GetLibraryName();
    manager.m_strFileName = definition->m_strFileName;
    manager.m_strMemberName = definition->GetMemberName();
    if (manager.m_strMemberName.IsEmpty())
        manager.m_strMemberName = manager.m_strFileName;
    manager.m_bOnDemandCache = TRUE;
    if (!definition->m_bSkipFieldLists)
    {
        const CString& system = manager.m_strSystemName;
        if (!manager.m_pRPC && manager.m_iDataSourceKind == 0 && !IsLocal(system))
        {
            CString error;
            manager.m_pRPC =
                CVantrelRPCMgr::GetConnection(system, manager.m_hOwnerWnd, error, manager.m_iConnectionIndex);
        }
        CVantrelRPC* session = manager.m_pRPC;
        if (!CVantrelRPC::IsValid(session))
            return FALSE;
        definition->ClearFieldDefs();
        NameLists names;
        const CString fieldList = definition->m_strFieldList.IsEmpty() ? CString("*") : definition->m_strFieldList;
        const bool allColumns = fieldList == "*";
        manager.m_parsedOpen = manager.PrepareStatementText(", " + fieldList + ", ");
        CString columnList = manager.m_parsedOpen.m_strCleaned;
        columnList.Replace("\r", "");
        columnList.Replace("\n", "");
        for (int i = 0; i < definition->GetTableRefCount(); ++i)
        {
            const CTableRef reference = definition->GetTableRef(i);
            if (reference.m_iNameKind == 1)
                continue;
            CString library = reference.m_strTableLibrary;
            CString file = reference.m_strTable;
            CString qualified;
            if (library == "QTEMP" && IsCollectionCopy(file))
            {
                const int first = file.Find('_');
                const int second = file.Find('_', first + 1);
                library = file.Mid(first + 1, second - first - 1);
                file = file.Left(first);
            }
            if (library == "QTEMP")
            {
                if (definition->m_strTempLibrary.IsEmpty())
                    continue;
                qualified = PadOrTruncate(file, 10) + definition->m_strTempLibrary;
            }
            else if (file.GetLength() <= 10)
                qualified = PadOrTruncate(file, 10) + library;
            else
            {
                const CString shortName = RetrieveShortName_QDBRTVSN(session, library, file);
                if (shortName.IsEmpty())
                    continue;
                qualified = PadOrTruncate(shortName, 10) + library;
            }
            CString format;
            if (RecordFormat(manager, session, qualified, format) == Step::Failed)
                return FALSE;
            if (format.IsEmpty())
                continue;
            FieldList fields;
            if (Fields(manager, session, library, file, qualified, format, fields) == Step::Failed)
                return FALSE;
            AddFields(manager, fields, reference.m_strCorrelation, allColumns, columnList, names);
        }
        definition->SetFieldList(columnList == ", *, " || columnList == ", , " ? CString() : columnList);
        definition->m_strDefaultFieldList = WithoutTrailingSeparator(names.select);
        definition->SetHiddenFieldList(WithoutTrailingSeparator(names.hidden));
    }
    definition->BuildFilterCriteria();
    definition->BuildSortCriteria();
    return TRUE;
}

void PurgeFieldDefinitionCaches(const CString& system)
{
    CString upper = system;
    upper.MakeUpper();
    FieldCaches& caches = Caches();
    std::lock_guard<std::mutex> guard(caches.lock);
    auto purge = [&](auto& map)
    {
        for (auto it = map.begin(); it != map.end();)
            it = upper.IsEmpty() || it->first.first == upper ? map.erase(it) : std::next(it);
    };
    purge(caches.recordFormats);
    purge(caches.fieldSpaces);
    purge(caches.fieldTexts);
    purge(caches.fieldRaws);
}
