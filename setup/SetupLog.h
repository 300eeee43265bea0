#pragma once
// A worker's setup log: one file made new for each run, written a line at a time.
#include "CString.h"

#include <QtCore/QFile>

#include <mutex>

class CSetupLog
{
public:
    // False with the file's error text when it cannot be made.
    bool Open(const CString& path, CString& error);
    void WriteLine(const CString& line);
    void Close();
    bool IsOpen() const;
    CString GetPath() const;

private:
    mutable std::mutex m_mutex;
    QFile m_file;
};
