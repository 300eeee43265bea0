#pragma once
// The installer's line log: the client part of a run and each install worker's setup log.
// A line equal to the one written last (line end included) is written once.
#include "CString.h"

#include <cstdio>

class CInstallLogFile
{
public:
    CInstallLogFile() = default;
    ~CInstallLogFile();
    CInstallLogFile(const CInstallLogFile&) = delete;
    CInstallLogFile& operator=(const CInstallLogFile&) = delete;

    // Creates (or empties) the file for writing; false, with the reason, when it cannot.
    bool Open(const CString& path, CString* reason = nullptr);
    void Close();
    bool IsOpen() const { return m_file != nullptr; }
    const CString& GetFilePath() const { return m_path; }
    // Adds "\n" when the text has none; an empty text, or the text written last as it was
    // passed, writes nothing.
    void WriteString(const CString& text);

private:
    std::FILE* m_file = nullptr;
    CString m_path;
    CString m_strLastLine;
};
