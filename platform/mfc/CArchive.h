#pragma once
// An archive over a byte buffer: 32-bit integers little-endian (int, UINT, DWORD and
// COLORREF are one), strings
// in the class library's form (0xFF 0xFFFE, then the length as a byte, or 0xFF and a
// 16-bit one, or 0xFFFF and a 32-bit one, then UTF-16LE). Reading past the end throws
// CArchiveException (endOfFile); a count larger than what is left throws before
// anything is allocated for it. An object goes in as its class name and schema, then
// its own Serialize; null is an empty name.
#include "CException.h"
#include "CString.h"

#include <QtCore/QByteArray>

class CObject;
struct CRuntimeClass;

class CArchiveException : public CException
{
public:
    enum
    {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema
    };
    explicit CArchiveException(int cause = none) : m_cause(cause) {}
    int m_cause;
};
[[noreturn]] void AfxThrowArchiveException(int cause);

class CArchive
{
public:
    enum Mode
    {
        store = 0,
        load = 1
    };
    // Storing appends to the buffer; loading reads it from the start. The buffer stays
    // the caller's.
    CArchive(QByteArray& buffer, UINT mode) : m_buffer(buffer), m_bLoading(mode & load) {}
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return m_bLoading ? TRUE : FALSE; }
    BOOL IsStoring() const { return m_bLoading ? FALSE : TRUE; }
    // The bytes not read yet.
    qsizetype Remaining() const { return m_buffer.size() - m_nPosition; }
    // A count read from the stream, checked against what the rest can hold at
    // `minimumRecordSize` bytes a record.
    void CheckCount(qint64 count, qsizetype minimumRecordSize) const;

    CArchive& operator<<(int value) { return WriteInt32(static_cast<quint32>(value)); }
    CArchive& operator<<(UINT value) { return WriteInt32(value); }
    CArchive& operator<<(const CString& value);
    CArchive& operator>>(int& value);
    CArchive& operator>>(UINT& value);
    CArchive& operator>>(CString& value);

    // A serializable object or null; a class without IMPLEMENT_SERIAL is badClass.
    void WriteObject(const CObject* object);
    // A new object of the stored class (null for null), the caller's; a class that is not
    // registered and serializable, or not derived from `expected`, is badClass, another
    // schema (unless the class reads older ones) badSchema.
    CObject* ReadObject(const CRuntimeClass* expected = nullptr);
    // The schema the object being loaded was stored with.
    UINT GetObjectSchema() const { return m_nObjectSchema; }
    CArchive& operator<<(const CObject* object)
    {
        WriteObject(object);
        return *this;
    }
    CArchive& operator>>(CObject*& object)
    {
        object = ReadObject();
        return *this;
    }

    void Write(const void* data, UINT size);
    UINT Read(void* data, UINT size);
    void Flush() {}
    void Close() {}

private:
    CArchive& WriteInt32(quint32 value);
    quint32 ReadInt32();
    void Need(qint64 bytes) const;

    QByteArray& m_buffer;
    bool m_bLoading;
    qsizetype m_nPosition = 0;
    UINT m_nObjectSchema = 0;
};
