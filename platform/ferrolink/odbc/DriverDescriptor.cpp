#include "DriverDescriptor.h"

#include "CellConversion.h"
#include "DriverStatement.h"

namespace
{
// How a field's value is given: a small or a full integer, a length, a pointer or text.
enum class FieldForm
{
    None,
    Small,
    Integer,
    Length,
    UnsignedLength,
    Pointer,
    Text,
};

// The field's form in a descriptor of the kind; None where the kind has no such field.
FieldForm FormOf(SQLSMALLINT field, DescriptorKind kind)
{
    const bool application = kind == DescriptorKind::AppRow || kind == DescriptorKind::AppParameter;
    const bool row = kind == DescriptorKind::ImpRow;
    const bool parameter = kind == DescriptorKind::ImpParameter;
    switch (field)
    {
    case SQL_DESC_ALLOC_TYPE:
    case SQL_DESC_COUNT:
    case SQL_DESC_TYPE:
    case SQL_DESC_CONCISE_TYPE:
    case SQL_DESC_DATETIME_INTERVAL_CODE:
    case SQL_DESC_PRECISION:
    case SQL_DESC_SCALE:
        return FieldForm::Small;
    case SQL_DESC_DATETIME_INTERVAL_PRECISION:
    case SQL_DESC_NUM_PREC_RADIX:
        return FieldForm::Integer;
    case SQL_DESC_ARRAY_STATUS_PTR:
        return FieldForm::Pointer;
    case SQL_DESC_LENGTH:
        return FieldForm::UnsignedLength;
    case SQL_DESC_OCTET_LENGTH:
        return FieldForm::Length;
    case SQL_DESC_ARRAY_SIZE:
        return application ? FieldForm::UnsignedLength : FieldForm::None;
    case SQL_DESC_BIND_TYPE:
        return application ? FieldForm::Integer : FieldForm::None;
    case SQL_DESC_BIND_OFFSET_PTR:
    case SQL_DESC_DATA_PTR:
    case SQL_DESC_INDICATOR_PTR:
    case SQL_DESC_OCTET_LENGTH_PTR:
        return application ? FieldForm::Pointer : FieldForm::None;
    case SQL_DESC_ROWS_PROCESSED_PTR:
        return application ? FieldForm::None : FieldForm::Pointer;
    case SQL_DESC_PARAMETER_TYPE:
        return parameter ? FieldForm::Small : FieldForm::None;
    case SQL_DESC_NAME:
        return row || parameter ? FieldForm::Text : FieldForm::None;
    case SQL_DESC_NULLABLE:
    case SQL_DESC_UNNAMED:
    case SQL_DESC_UNSIGNED:
    case SQL_DESC_FIXED_PREC_SCALE:
    case SQL_DESC_CASE_SENSITIVE:
        return row || parameter ? FieldForm::Small : FieldForm::None;
    case SQL_DESC_SEARCHABLE:
    case SQL_DESC_UPDATABLE:
        return row ? FieldForm::Small : FieldForm::None;
    case SQL_DESC_AUTO_UNIQUE_VALUE:
        return row ? FieldForm::Integer : FieldForm::None;
    case SQL_DESC_DISPLAY_SIZE:
        return row ? FieldForm::Length : FieldForm::None;
    case SQL_DESC_BASE_COLUMN_NAME:
    case SQL_DESC_BASE_TABLE_NAME:
    case SQL_DESC_CATALOG_NAME:
    case SQL_DESC_LABEL:
    case SQL_DESC_LITERAL_PREFIX:
    case SQL_DESC_LITERAL_SUFFIX:
    case SQL_DESC_LOCAL_TYPE_NAME:
    case SQL_DESC_SCHEMA_NAME:
    case SQL_DESC_TABLE_NAME:
    case SQL_DESC_TYPE_NAME:
        return row ? FieldForm::Text : FieldForm::None;
    default:
        return FieldForm::None;
    }
}

// The verbose type of a concise one: the date and time types share SQL_DATETIME.
SQLSMALLINT VerboseType(SQLSMALLINT concise)
{
    return concise >= SQL_TYPE_DATE && concise <= SQL_TYPE_TIMESTAMP ? SQL_DATETIME : concise;
}

SQLINTEGER Radix(SQLSMALLINT type)
{
    switch (type)
    {
    case SQL_DECIMAL:
    case SQL_NUMERIC:
    case SQL_INTEGER:
    case SQL_SMALLINT:
    case SQL_BIGINT:
    case SQL_TINYINT:
        return 10;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return 2;
    default:
        return 0;
    }
}

bool KnownBufferType(SQLSMALLINT cType)
{
    return cType == SQL_C_CHAR || cType == SQL_C_WCHAR || cType == SQL_C_BINARY || cType == SQL_C_DEFAULT ||
           FixedCTypeSize(cType) > 0;
}

SQLRETURN PutNumber(FieldForm form, SQLLEN number, SQLPOINTER value, SQLINTEGER* outLength)
{
    switch (form)
    {
    case FieldForm::Small:
        if (value)
            *static_cast<SQLSMALLINT*>(value) = static_cast<SQLSMALLINT>(number);
        if (outLength)
            *outLength = sizeof(SQLSMALLINT);
        break;
    case FieldForm::Integer:
        if (value)
            *static_cast<SQLINTEGER*>(value) = static_cast<SQLINTEGER>(number);
        if (outLength)
            *outLength = sizeof(SQLINTEGER);
        break;
    default:
        if (value)
            *static_cast<SQLLEN*>(value) = number;
        if (outLength)
            *outLength = sizeof(SQLLEN);
        break;
    }
    return SQL_SUCCESS;
}

SQLRETURN PutPointer(void* pointer, SQLPOINTER value, SQLINTEGER* outLength)
{
    if (value)
        *static_cast<void**>(value) = pointer;
    if (outLength)
        *outLength = sizeof pointer;
    return SQL_SUCCESS;
}

SQLLEN Number(SQLPOINTER value)
{
    return static_cast<SQLLEN>(reinterpret_cast<intptr_t>(value));
}
} // namespace

std::mutex& DriverDescriptor::Lock()
{
    return m_owner ? m_owner->lock : m_lock;
}

SQLSMALLINT DriverDescriptor::Count() const
{
    if (m_kind == DescriptorKind::ImpRow && m_owner)
        return static_cast<SQLSMALLINT>(m_owner->ColumnCount());
    return records.empty() ? 0 : static_cast<SQLSMALLINT>(records.rbegin()->first);
}

void DriverDescriptor::Unbind(SQLUSMALLINT number)
{
    records.erase(number);
}

bool DriverDescriptor::RowRecords(std::map<SQLUSMALLINT, DescriptorRecord>& out)
{
    out.clear();
    const SQLSMALLINT count = Count();
    for (SQLSMALLINT number = 1; number <= count; ++number)
    {
        DescriptorRecord& record = out[static_cast<SQLUSMALLINT>(number)];
        auto numberOf = [&](SQLUSMALLINT field)
        {
            SQLLEN value = 0;
            m_owner->ColAttribute(static_cast<SQLUSMALLINT>(number), field, nullptr, 0, nullptr, &value,
                                  TextForm::Narrow, &diagnostics);
            return value;
        };
        record.conciseType = static_cast<SQLSMALLINT>(numberOf(SQL_DESC_CONCISE_TYPE));
        if (VerboseType(record.conciseType) == SQL_DATETIME)
            record.datetimeSub = static_cast<SQLSMALLINT>(record.conciseType - SQL_DATETIME * 10);
        record.length = static_cast<SQLULEN>(numberOf(SQL_DESC_LENGTH));
        record.precision = static_cast<SQLSMALLINT>(numberOf(SQL_DESC_PRECISION));
        record.scale = static_cast<SQLSMALLINT>(numberOf(SQL_DESC_SCALE));
        record.octetLength = numberOf(SQL_DESC_OCTET_LENGTH);
        record.nullable = static_cast<SQLSMALLINT>(numberOf(SQL_DESC_NULLABLE));
        record.name = m_owner->ColumnName(static_cast<SQLUSMALLINT>(number));
    }
    return true;
}

SQLRETURN DriverDescriptor::GetField(SQLSMALLINT number, SQLSMALLINT field, SQLPOINTER value, SQLINTEGER length,
                                     SQLINTEGER* outLength, TextForm form)
{
    const FieldForm fieldForm = FormOf(field, m_kind);
    if (fieldForm == FieldForm::None)
    {
        diagnostics.AddDriver("HY091", 0, "Invalid descriptor field identifier.");
        return SQL_ERROR;
    }
    switch (field)
    {
    case SQL_DESC_ALLOC_TYPE:
        return PutNumber(fieldForm, m_owner ? SQL_DESC_ALLOC_AUTO : SQL_DESC_ALLOC_USER, value, outLength);
    case SQL_DESC_COUNT:
        return PutNumber(fieldForm, Count(), value, outLength);
    case SQL_DESC_ARRAY_SIZE:
        return PutNumber(fieldForm, static_cast<SQLLEN>(arraySize), value, outLength);
    case SQL_DESC_BIND_TYPE:
        return PutNumber(fieldForm, static_cast<SQLLEN>(bindType), value, outLength);
    case SQL_DESC_ARRAY_STATUS_PTR:
        return PutPointer(arrayStatus, value, outLength);
    case SQL_DESC_BIND_OFFSET_PTR:
        return PutPointer(bindOffset, value, outLength);
    case SQL_DESC_ROWS_PROCESSED_PTR:
        return PutPointer(rowsProcessed, value, outLength);
    default:
        break;
    }
    if (number < 1)
    {
        diagnostics.AddDriver("07009", 0, "Invalid descriptor index: bookmarks are not supported.");
        return SQL_ERROR;
    }
    if (number > Count())
        return SQL_NO_DATA;
    if (m_kind == DescriptorKind::ImpRow)
    {
        // The result column's own description, in the field's form.
        if (field == SQL_DESC_DATETIME_INTERVAL_PRECISION)
            return PutNumber(fieldForm, 0, value, outLength);
        const SQLSMALLINT asked = field == SQL_DESC_DATETIME_INTERVAL_CODE ? SQL_DESC_CONCISE_TYPE : field;
        SQLLEN content = 0;
        SQLSMALLINT textOut = 0;
        const SQLRETURN rc =
            m_owner->ColAttribute(static_cast<SQLUSMALLINT>(number), static_cast<SQLUSMALLINT>(asked), value,
                                  static_cast<SQLSMALLINT>(std::min<SQLINTEGER>(length, 32767)), &textOut, &content,
                                  form, &diagnostics);
        if (!SQL_SUCCEEDED(rc))
            return rc;
        if (fieldForm == FieldForm::Text)
        {
            if (outLength)
                *outLength = textOut;
            return rc;
        }
        if (field == SQL_DESC_DATETIME_INTERVAL_CODE)
            content = VerboseType(static_cast<SQLSMALLINT>(content)) == SQL_DATETIME ? content - SQL_DATETIME * 10 : 0;
        return PutNumber(fieldForm, content, value, outLength);
    }
    const DescriptorRecord& record = Record(static_cast<SQLUSMALLINT>(number));
    switch (field)
    {
    case SQL_DESC_TYPE:
        return PutNumber(fieldForm, VerboseType(record.conciseType), value, outLength);
    case SQL_DESC_CONCISE_TYPE:
        return PutNumber(fieldForm, record.conciseType, value, outLength);
    case SQL_DESC_DATETIME_INTERVAL_CODE:
        return PutNumber(fieldForm, record.datetimeSub, value, outLength);
    case SQL_DESC_DATETIME_INTERVAL_PRECISION:
        return PutNumber(fieldForm, 0, value, outLength);
    case SQL_DESC_LENGTH:
        return PutNumber(fieldForm, static_cast<SQLLEN>(record.length), value, outLength);
    case SQL_DESC_PRECISION:
        return PutNumber(fieldForm, record.precision, value, outLength);
    case SQL_DESC_SCALE:
        return PutNumber(fieldForm, record.scale, value, outLength);
    case SQL_DESC_OCTET_LENGTH:
        return PutNumber(fieldForm, record.octetLength, value, outLength);
    case SQL_DESC_NUM_PREC_RADIX:
        return PutNumber(fieldForm, Application() ? 0 : Radix(record.conciseType), value, outLength);
    case SQL_DESC_DATA_PTR:
        return PutPointer(record.data, value, outLength);
    case SQL_DESC_INDICATOR_PTR:
        return PutPointer(record.indicator, value, outLength);
    case SQL_DESC_OCTET_LENGTH_PTR:
        return PutPointer(record.octetLengthPtr, value, outLength);
    case SQL_DESC_PARAMETER_TYPE:
        return PutNumber(fieldForm, record.parameterType, value, outLength);
    case SQL_DESC_NULLABLE:
        return PutNumber(fieldForm, record.nullable, value, outLength);
    case SQL_DESC_UNNAMED:
        return PutNumber(fieldForm, record.name.empty() ? SQL_UNNAMED : SQL_NAMED, value, outLength);
    case SQL_DESC_UNSIGNED:
        return PutNumber(fieldForm, Radix(record.conciseType) ? SQL_FALSE : SQL_TRUE, value, outLength);
    case SQL_DESC_FIXED_PREC_SCALE:
        return PutNumber(fieldForm, SQL_FALSE, value, outLength);
    case SQL_DESC_CASE_SENSITIVE:
        return PutNumber(fieldForm, Radix(record.conciseType) ? SQL_FALSE : SQL_TRUE, value, outLength);
    case SQL_DESC_NAME:
        if (CopyTextLen(record.name, value, length, outLength, form))
        {
            diagnostics.AddDriver("01004", 0, "String data, right truncated.");
            return SQL_SUCCESS_WITH_INFO;
        }
        return SQL_SUCCESS;
    default:
        diagnostics.AddDriver("HY091", 0, "Invalid descriptor field identifier.");
        return SQL_ERROR;
    }
}

bool DriverDescriptor::Writable(SQLSMALLINT field)
{
    switch (field)
    {
    case SQL_DESC_ALLOC_TYPE:
    case SQL_DESC_NULLABLE:
    case SQL_DESC_FIXED_PREC_SCALE:
    case SQL_DESC_CASE_SENSITIVE:
    case SQL_DESC_UNSIGNED:
    case SQL_DESC_NUM_PREC_RADIX:
        return false;
    default:
        return FormOf(field, m_kind) != FieldForm::None;
    }
}

SQLRETURN DriverDescriptor::SetField(SQLSMALLINT number, SQLSMALLINT field, SQLPOINTER value, SQLINTEGER length)
{
    if (m_kind == DescriptorKind::ImpRow && field != SQL_DESC_ARRAY_STATUS_PTR && field != SQL_DESC_ROWS_PROCESSED_PTR)
    {
        diagnostics.AddDriver("HY016", 0, "Cannot modify an implementation row descriptor.");
        return SQL_ERROR;
    }
    if (!Writable(field))
    {
        diagnostics.AddDriver(FormOf(field, m_kind) == FieldForm::None ? "HY091" : "HY092", 0,
                              "Invalid descriptor field identifier.");
        return SQL_ERROR;
    }
    switch (field)
    {
    case SQL_DESC_ARRAY_SIZE:
        if (Number(value) <= 0)
        {
            diagnostics.AddDriver("HY024", 0, "Invalid attribute value.");
            return SQL_ERROR;
        }
        arraySize = static_cast<SQLULEN>(Number(value));
        return SQL_SUCCESS;
    case SQL_DESC_BIND_TYPE:
        bindType = static_cast<SQLULEN>(Number(value));
        return SQL_SUCCESS;
    case SQL_DESC_ARRAY_STATUS_PTR:
        arrayStatus = static_cast<SQLUSMALLINT*>(value);
        return SQL_SUCCESS;
    case SQL_DESC_BIND_OFFSET_PTR:
        bindOffset = static_cast<SQLLEN*>(value);
        return SQL_SUCCESS;
    case SQL_DESC_ROWS_PROCESSED_PTR:
        rowsProcessed = static_cast<SQLULEN*>(value);
        return SQL_SUCCESS;
    case SQL_DESC_COUNT:
    {
        const SQLLEN count = Number(value);
        if (count < 0 || count > 32767)
        {
            diagnostics.AddDriver("07009", 0, "Invalid descriptor index.");
            return SQL_ERROR;
        }
        records.erase(records.upper_bound(static_cast<SQLUSMALLINT>(count)), records.end());
        for (SQLLEN n = 1; n <= count; ++n)
            Record(static_cast<SQLUSMALLINT>(n));
        return SQL_SUCCESS;
    }
    default:
        break;
    }
    if (number < 1)
    {
        diagnostics.AddDriver("07009", 0, "Invalid descriptor index: bookmarks are not supported.");
        return SQL_ERROR;
    }
    DescriptorRecord& record = Record(static_cast<SQLUSMALLINT>(number));
    // Setting what describes the buffer leaves the record unbound until its data pointer is set again.
    if (Application() && field != SQL_DESC_DATA_PTR && field != SQL_DESC_INDICATOR_PTR &&
        field != SQL_DESC_OCTET_LENGTH_PTR)
        record.data = nullptr;
    const auto small = static_cast<SQLSMALLINT>(Number(value));
    switch (field)
    {
    case SQL_DESC_TYPE:
        record.conciseType = small == SQL_DATETIME && record.datetimeSub ? SQL_DATETIME * 10 + record.datetimeSub : small;
        if (small != SQL_DATETIME)
            record.datetimeSub = 0;
        return SQL_SUCCESS;
    case SQL_DESC_CONCISE_TYPE:
        record.conciseType = small;
        record.datetimeSub = VerboseType(small) == SQL_DATETIME ? small - SQL_DATETIME * 10 : 0;
        return SQL_SUCCESS;
    case SQL_DESC_DATETIME_INTERVAL_CODE:
        if (VerboseType(record.conciseType) != SQL_DATETIME && record.conciseType != SQL_DATETIME)
        {
            diagnostics.AddDriver("HY021", 0, "Inconsistent descriptor information.");
            return SQL_ERROR;
        }
        record.datetimeSub = small;
        record.conciseType = static_cast<SQLSMALLINT>(SQL_DATETIME * 10 + small);
        return SQL_SUCCESS;
    case SQL_DESC_DATETIME_INTERVAL_PRECISION:
        return SQL_SUCCESS;
    case SQL_DESC_LENGTH:
        record.length = static_cast<SQLULEN>(Number(value));
        return SQL_SUCCESS;
    case SQL_DESC_PRECISION:
        record.precision = small;
        return SQL_SUCCESS;
    case SQL_DESC_SCALE:
        record.scale = small;
        return SQL_SUCCESS;
    case SQL_DESC_OCTET_LENGTH:
        record.octetLength = Number(value);
        return SQL_SUCCESS;
    case SQL_DESC_DATA_PTR:
        // The consistency check: a buffer of a type the driver converts to.
        if (value && !KnownBufferType(record.conciseType))
        {
            record.data = nullptr;
            diagnostics.AddDriver("HY021", 0, "Inconsistent descriptor information.");
            return SQL_ERROR;
        }
        record.data = value;
        return SQL_SUCCESS;
    case SQL_DESC_INDICATOR_PTR:
        record.indicator = static_cast<SQLLEN*>(value);
        return SQL_SUCCESS;
    case SQL_DESC_OCTET_LENGTH_PTR:
        record.octetLengthPtr = static_cast<SQLLEN*>(value);
        return SQL_SUCCESS;
    case SQL_DESC_PARAMETER_TYPE:
        if (small != SQL_PARAM_INPUT && small != SQL_PARAM_OUTPUT && small != SQL_PARAM_INPUT_OUTPUT)
        {
            diagnostics.AddDriver("HY105", 0, "Invalid parameter type.");
            return SQL_ERROR;
        }
        record.parameterType = small;
        return SQL_SUCCESS;
    case SQL_DESC_NAME:
        record.name = value ? (length == SQL_NTS ? std::string(static_cast<const char*>(value))
                                                 : std::string(static_cast<const char*>(value),
                                                               static_cast<size_t>(std::max<SQLINTEGER>(length, 0))))
                            : std::string();
        return SQL_SUCCESS;
    case SQL_DESC_UNNAMED:
        if (small != SQL_UNNAMED)
        {
            diagnostics.AddDriver("HY091", 0, "Invalid descriptor field identifier.");
            return SQL_ERROR;
        }
        record.name.clear();
        return SQL_SUCCESS;
    default:
        diagnostics.AddDriver("HY091", 0, "Invalid descriptor field identifier.");
        return SQL_ERROR;
    }
}

SQLRETURN DriverDescriptor::GetRec(SQLSMALLINT number, SQLPOINTER name, SQLSMALLINT nameLength,
                                   SQLSMALLINT* nameOut, SQLSMALLINT* type, SQLSMALLINT* subType, SQLLEN* length,
                                   SQLSMALLINT* precision, SQLSMALLINT* scale, SQLSMALLINT* nullable, TextForm form)
{
    if (number < 1)
    {
        diagnostics.AddDriver("07009", 0, "Invalid descriptor index: bookmarks are not supported.");
        return SQL_ERROR;
    }
    if (number > Count())
        return SQL_NO_DATA;
    std::map<SQLUSMALLINT, DescriptorRecord> rows;
    if (m_kind == DescriptorKind::ImpRow)
        RowRecords(rows);
    const DescriptorRecord& record =
        m_kind == DescriptorKind::ImpRow ? rows[static_cast<SQLUSMALLINT>(number)] : Record(static_cast<SQLUSMALLINT>(number));
    if (type)
        *type = VerboseType(record.conciseType);
    if (subType)
        *subType = record.datetimeSub;
    if (length)
        *length = record.octetLength;
    if (precision)
        *precision = record.precision;
    if (scale)
        *scale = record.scale;
    if (nullable)
        *nullable = record.nullable;
    if (CopyText(record.name, name, nameLength, nameOut, form))
    {
        diagnostics.AddDriver("01004", 0, "String data, right truncated.");
        return SQL_SUCCESS_WITH_INFO;
    }
    return SQL_SUCCESS;
}

SQLRETURN DriverDescriptor::SetRec(SQLSMALLINT number, SQLSMALLINT type, SQLSMALLINT subType, SQLLEN length,
                                   SQLSMALLINT precision, SQLSMALLINT scale, SQLPOINTER data, SQLLEN* octetLength,
                                   SQLLEN* indicator)
{
    if (m_kind == DescriptorKind::ImpRow)
    {
        diagnostics.AddDriver("HY016", 0, "Cannot modify an implementation row descriptor.");
        return SQL_ERROR;
    }
    if (number < 1)
    {
        diagnostics.AddDriver("07009", 0, "Invalid descriptor index: bookmarks are not supported.");
        return SQL_ERROR;
    }
    DescriptorRecord& record = Record(static_cast<SQLUSMALLINT>(number));
    record.conciseType = type == SQL_DATETIME ? static_cast<SQLSMALLINT>(SQL_DATETIME * 10 + subType) : type;
    record.datetimeSub = type == SQL_DATETIME ? subType : 0;
    record.octetLength = length;
    record.precision = precision;
    record.scale = scale;
    if (!Application())
        return SQL_SUCCESS;
    record.octetLengthPtr = octetLength;
    record.indicator = indicator;
    return SetField(number, SQL_DESC_DATA_PTR, data, 0);
}

SQLRETURN DriverDescriptor::CopyFrom(DriverDescriptor& source)
{
    if (m_kind == DescriptorKind::ImpRow)
    {
        diagnostics.AddDriver("HY016", 0, "Cannot modify an implementation row descriptor.");
        return SQL_ERROR;
    }
    if (&source == this)
        return SQL_SUCCESS;
    if (source.m_kind == DescriptorKind::ImpRow)
    {
        if (!source.m_owner || !source.m_owner->HasColumns())
        {
            diagnostics.AddDriver("HY007", 0, "Associated statement is not prepared.");
            return SQL_ERROR;
        }
        source.RowRecords(records);
    }
    else
        records = source.records;
    arraySize = source.arraySize;
    bindType = source.bindType;
    bindOffset = source.bindOffset;
    arrayStatus = source.arrayStatus;
    rowsProcessed = source.rowsProcessed;
    return SQL_SUCCESS;
}
