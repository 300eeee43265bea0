#include "CArchive.h"

#include "CObject.h"

#include <memory>

#include <cstring>

void AfxThrowArchiveException(int cause)
{
    throw new CArchiveException(cause);
}

void AfxThrowInvalidArgException()
{
    throw new CInvalidArgException();
}

void CArchive::Need(qint64 bytes) const
{
    if (bytes < 0 || bytes > Remaining())
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

void CArchive::CheckCount(qint64 count, qsizetype minimumRecordSize) const
{
    if (count < 0)
        AfxThrowArchiveException(CArchiveException::badIndex);
    if (minimumRecordSize > 0 && count > Remaining() / minimumRecordSize)
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

void CArchive::Write(const void* data, UINT size)
{
    if (m_bLoading)
        AfxThrowArchiveException(CArchiveException::readOnly);
    m_buffer.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
}

UINT CArchive::Read(void* data, UINT size)
{
    if (!m_bLoading)
        AfxThrowArchiveException(CArchiveException::writeOnly);
    Need(size);
    std::memcpy(data, m_buffer.constData() + m_nPosition, size);
    m_nPosition += size;
    return size;
}

CArchive& CArchive::WriteInt32(quint32 value)
{
    const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                    static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    Write(bytes, 4);
    return *this;
}

quint32 CArchive::ReadInt32()
{
    unsigned char bytes[4];
    Read(bytes, 4);
    return quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16 | quint32(bytes[3]) << 24;
}

CArchive& CArchive::operator>>(int& value)
{
    value = static_cast<int>(ReadInt32());
    return *this;
}

CArchive& CArchive::operator>>(UINT& value)
{
    value = ReadInt32();
    return *this;
}

CArchive& CArchive::operator<<(const CString& value)
{
    const QString& text = value.Q();
    const auto length = static_cast<quint32>(text.size());
    const unsigned char unicode[3] = {0xFF, 0xFE, 0xFF};
    Write(unicode, 3);
    if (length < 0xFF)
    {
        const auto byte = static_cast<unsigned char>(length);
        Write(&byte, 1);
    }
    else if (length < 0xFFFE)
    {
        const unsigned char word[3] = {0xFF, static_cast<unsigned char>(length),
                                       static_cast<unsigned char>(length >> 8)};
        Write(word, 3);
    }
    else
    {
        const unsigned char marker[3] = {0xFF, 0xFF, 0xFF};
        Write(marker, 3);
        WriteInt32(length);
    }
    for (QChar c : text)
    {
        const char16_t unit = c.unicode();
        const unsigned char bytes[2] = {static_cast<unsigned char>(unit), static_cast<unsigned char>(unit >> 8)};
        Write(bytes, 2);
    }
    return *this;
}

CArchive& CArchive::operator>>(CString& value)
{
    unsigned char marker[3];
    Read(marker, 3);
    if (marker[0] != 0xFF || marker[1] != 0xFE || marker[2] != 0xFF)
        AfxThrowArchiveException(CArchiveException::badSchema);
    unsigned char byte = 0;
    Read(&byte, 1);
    quint32 length = byte;
    if (byte == 0xFF)
    {
        unsigned char word[2];
        Read(word, 2);
        length = quint32(word[0]) | quint32(word[1]) << 8;
        if (length == 0xFFFF)
            length = ReadInt32();
    }
    // Two bytes a character: a length beyond the rest is a cut-off stream.
    CheckCount(length, 2);
    QString text;
    text.resize(static_cast<qsizetype>(length));
    for (quint32 i = 0; i < length; ++i)
    {
        unsigned char bytes[2];
        Read(bytes, 2);
        text[static_cast<qsizetype>(i)] = QChar(static_cast<char16_t>(bytes[0] | bytes[1] << 8));
    }
    value = CString(text);
    return *this;
}

void CArchive::WriteObject(const CObject* object)
{
    if (!object)
    {
        *this << CString();
        return;
    }
    if (!object->IsSerializable())
        AfxThrowArchiveException(CArchiveException::badClass);
    const CRuntimeClass* type = object->GetRuntimeClass();
    *this << CString(type->m_lpszClassName) << (type->m_wSchema & ~VERSIONABLE_SCHEMA);
    // Serialize stores through a non-const archive on a const object, as the class library does.
    const_cast<CObject*>(object)->Serialize(*this);
}

CObject* CArchive::ReadObject(const CRuntimeClass* expected)
{
    CString name;
    *this >> name;
    if (name.IsEmpty())
        return nullptr;
    UINT schema = 0;
    *this >> schema;
    const CRuntimeClass* type = CRuntimeClass::FromName(name.GetString());
    if (!type || type->m_wSchema == 0xFFFF || (expected && !type->IsDerivedFrom(expected)))
        AfxThrowArchiveException(CArchiveException::badClass);
    if (schema != (type->m_wSchema & ~VERSIONABLE_SCHEMA) && !(type->m_wSchema & VERSIONABLE_SCHEMA))
        AfxThrowArchiveException(CArchiveException::badSchema);
    m_nObjectSchema = schema;
    std::unique_ptr<CObject> object(type->CreateObject());
    if (!object)
        AfxThrowArchiveException(CArchiveException::badClass);
    object->Serialize(*this);
    return object.release();
}
