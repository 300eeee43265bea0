#pragma once
// The file open and save dialog on Qt's own (non-native) file dialog. Filters are the
// class library's "Name (*.ext)|*.ext|…||". Tests install a handler that answers in
// place of the dialog.
#include "CObject.h"
#include "CString.h"

#include <functional>
#include <vector>

class CWnd;

constexpr DWORD OFN_READONLY = 0x1;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
constexpr DWORD OFN_HIDEREADONLY = 0x4;
constexpr DWORD OFN_NOCHANGEDIR = 0x8;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;
constexpr DWORD OFN_EXPLORER = 0x80000;

class CFileDialogEx
{
public:
    CFileDialogEx(BOOL openFileDialog, const char* defaultExt = nullptr, const char* fileName = nullptr,
                  DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                  CWnd* parent = nullptr);
    virtual ~CFileDialogEx() = default;

    // IDOK with the chosen files, IDCANCEL when cancelled.
    virtual INT_PTR DoModal();

    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& position) const;

    BOOL IsOpenDialog() const { return m_bOpen; }
    const CString& GetDefaultExt() const { return m_strDefaultExt; }
    // The filter as Qt writes it: "Name (*.ext);;…".
    QString QtFilter() const;
    // Sets the answer (for handlers): the chosen paths.
    void SetResult(std::vector<CString> paths) { m_vecPaths = std::move(paths); }

    using Handler = std::function<INT_PTR(CFileDialogEx& dialog)>;
    // A non-empty handler answers every DoModal instead of the dialog.
    static void SetHandler(Handler handler);

    CString m_strTitle;
    CString m_strInitialDir;
    CString m_strFileName;
    DWORD m_dwFlags;

private:
    BOOL m_bOpen;
    CString m_strDefaultExt;
    CString m_strFilter;
    CWnd* m_pParent;
    std::vector<CString> m_vecPaths;
};
