#pragma once
// Answers every file dialog opened while it lives with the chosen paths and OK; the handler
// goes at the end of the scope, so a dialog a command opens later is not answered by it.
#include "CFileDialogEx.h"

#include <vector>

class FileDialogAnswer
{
public:
    explicit FileDialogAnswer(std::vector<CString> chosen) : m_chosen(std::move(chosen))
    {
        CFileDialogEx::SetHandler(
            [this](CFileDialogEx& dialog)
            {
                m_filter = dialog.QtFilter();
                dialog.SetResult(m_chosen);
                return static_cast<INT_PTR>(IDOK);
            });
    }
    ~FileDialogAnswer() { CFileDialogEx::SetHandler(nullptr); }
    FileDialogAnswer(const FileDialogAnswer&) = delete;
    FileDialogAnswer& operator=(const FileDialogAnswer&) = delete;

    // The paths the next dialogs answer with.
    void Choose(std::vector<CString> chosen) { m_chosen = std::move(chosen); }
    // The filter of the last dialog answered.
    const QString& Filter() const { return m_filter; }

private:
    std::vector<CString> m_chosen;
    QString m_filter;
};
