#pragma once
// A descriptor of the Ferrolink ODBC driver: the header and the records that the
// descriptor functions read and set. Each statement has its four (application row and
// parameter, implementation row and parameter) and works from them; an application may
// allocate its own and give it to its statements as their row or parameter descriptor.
#include "DriverDiagnostics.h"

#include <map>
#include <mutex>
#include <string>

class DriverConnection;
class DriverStatement;

enum class DescriptorKind
{
    AppRow,
    AppParameter,
    ImpRow,
    ImpParameter,
};

struct DescriptorRecord
{
    // A C type in an application descriptor, an SQL type in the parameters' one.
    SQLSMALLINT conciseType = SQL_C_DEFAULT;
    SQLSMALLINT datetimeSub = 0;
    SQLULEN length = 0;
    SQLSMALLINT precision = 0;
    SQLSMALLINT scale = 0;
    SQLLEN octetLength = 0;
    SQLPOINTER data = nullptr;
    SQLLEN* indicator = nullptr;
    SQLLEN* octetLengthPtr = nullptr;
    SQLSMALLINT parameterType = SQL_PARAM_INPUT;
    SQLSMALLINT nullable = SQL_NULLABLE;
    std::string name;

    bool Bound() const { return data || indicator || octetLengthPtr; }
};

class DriverDescriptor
{
public:
    // owner: the statement whose own descriptor this is; null for the application's.
    DriverDescriptor(DriverConnection& connection, DescriptorKind kind, DriverStatement* owner = nullptr)
        : m_connection(connection), m_owner(owner), m_kind(kind)
    {
    }

    DriverDiagnostics diagnostics;
    // The calls on a statement's own descriptor take the statement's lock.
    std::mutex& Lock();
    DriverConnection& Connection() const { return m_connection; }
    DriverStatement* Owner() const { return m_owner; }
    bool Application() const { return m_kind == DescriptorKind::AppRow || m_kind == DescriptorKind::AppParameter; }

    SQLULEN arraySize = 1;
    SQLULEN bindType = SQL_BIND_BY_COLUMN;
    SQLLEN* bindOffset = nullptr;
    SQLUSMALLINT* arrayStatus = nullptr;
    SQLULEN* rowsProcessed = nullptr;
    std::map<SQLUSMALLINT, DescriptorRecord> records;

    SQLSMALLINT Count() const;
    // The record, made (with its defaults) when it is not there.
    DescriptorRecord& Record(SQLUSMALLINT number) { return records[number]; }
    // The record's binding goes; with no record bound after it, the count falls.
    void Unbind(SQLUSMALLINT number);

    SQLRETURN GetField(SQLSMALLINT record, SQLSMALLINT field, SQLPOINTER value, SQLINTEGER length,
                       SQLINTEGER* outLength, TextForm form = TextForm::Narrow);
    SQLRETURN SetField(SQLSMALLINT record, SQLSMALLINT field, SQLPOINTER value, SQLINTEGER length);
    SQLRETURN GetRec(SQLSMALLINT record, SQLPOINTER name, SQLSMALLINT nameLength, SQLSMALLINT* nameOut,
                     SQLSMALLINT* type, SQLSMALLINT* subType, SQLLEN* length, SQLSMALLINT* precision,
                     SQLSMALLINT* scale, SQLSMALLINT* nullable, TextForm form = TextForm::Narrow);
    SQLRETURN SetRec(SQLSMALLINT record, SQLSMALLINT type, SQLSMALLINT subType, SQLLEN length,
                     SQLSMALLINT precision, SQLSMALLINT scale, SQLPOINTER data, SQLLEN* octetLength,
                     SQLLEN* indicator);
    // SQLCopyDesc: every field of the source but the allocation type.
    SQLRETURN CopyFrom(DriverDescriptor& source);

private:
    // An implementation row descriptor's records are the statement's result columns.
    bool RowRecords(std::map<SQLUSMALLINT, DescriptorRecord>& out);
    bool Writable(SQLSMALLINT field);

    DriverConnection& m_connection;
    DriverStatement* const m_owner;
    const DescriptorKind m_kind;
    std::mutex m_lock;
};
