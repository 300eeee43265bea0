#include "InstallLogFile.h"

#include <cerrno>
#include <cstring>

CInstallLogFile::~CInstallLogFile()
{
    Close();
}

bool CInstallLogFile::Open(const CString& path, CString* reason)
{
    Close();
    m_strLastLine.Empty();
    m_path = path;
    m_file = std::fopen(path.GetString(), "wb");
    if (!m_file && reason)
        *reason = std::strerror(errno);
    return m_file != nullptr;
}

void CInstallLogFile::Close()
{
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
}

void CInstallLogFile::WriteString(const CString& text)
{
    if (text.IsEmpty() || text == m_strLastLine)
        return;
    CString line = text;
    if (line[line.GetLength() - 1] != QChar('\n'))
        line += "\n";
    m_strLastLine = line;
    if (!m_file)
        return;
    const QByteArray bytes = line.ToUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), m_file);
    std::fflush(m_file);
}
