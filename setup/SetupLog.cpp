#include "SetupLog.h"

bool CSetupLog::Open(const CString& path, CString& error)
{
    std::lock_guard lock(m_mutex);
    m_file.close();
    m_file.setFileName(path.Q());
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return true;
    error = CString(m_file.errorString());
    return false;
}

void CSetupLog::WriteLine(const CString& line)
{
    std::lock_guard lock(m_mutex);
    if (!m_file.isOpen())
        return;
    m_file.write(line.ToUtf8() + "\n");
    m_file.flush();
}

void CSetupLog::Close()
{
    std::lock_guard lock(m_mutex);
    m_file.close();
}

bool CSetupLog::IsOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_file.isOpen();
}

CString CSetupLog::GetPath() const
{
    std::lock_guard lock(m_mutex);
    return CString(m_file.fileName());
}
