#pragma once
// The document of a spooled-file view: the host, the job (qualified: name 10, user 10,
// number 6), the spooled file's name and number (-1 the last file of that name).
#include "CDocument.h"
#include "SpoolFileDocument.h"

class CSpoolFileDefinition : public CDocument, public ISpoolFileDocument
{
    DECLARE_DYNCREATE(CSpoolFileDefinition)
public:
    void SetSystemName(const CString& system) { m_strSystemName = system; }
    void SetJob(const CString& qualifiedJob) { m_strJob = qualifiedJob; }
    void SetFileName(const CString& fileName) { m_strFileName = fileName; }
    void SetFileNumber(int number) { m_iFileNumber = number; }
    const CString& GetSystemName() const { return m_strSystemName; }
    const CString& GetJob() const { return m_strJob; }
    const CString& GetFileName() const { return m_strFileName; }
    int GetFileNumber() const { return m_iFileNumber; }

    // ISpoolFileDocument
    void SetSpooledFile(const CString& system, const CString& fileName, const CString& qualifiedJob,
                        int fileNumber) override;
    CString GetSpooledFileName() const override { return m_strFileName; }
    CString GetQualifiedJob() const override { return m_strJob; }
    void SetSpoolTitle(const CString& title) override { SetTitle(title.GetString()); }

private:
    CString m_strSystemName;
    CString m_strJob;
    CString m_strFileName;
    int m_iFileNumber = -1;
};
