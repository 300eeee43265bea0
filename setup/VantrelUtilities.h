#pragma once
// The installer's per-piece-of-work helper: made on the stack for its owner window (and a
// system), it routes texts to the owner's message line, copies windows, knows the folders
// of the install and makes its system's data manager.
#include "CString.h"
#include "Win32Types.h"

#include <memory>

class CODBCDataManager;
class CVantrelQueryDefinition;
class CWnd;

class CUtil
{
public:
    explicit CUtil(CWnd* owner = nullptr);
    CUtil(const CString& system, int componentType, CWnd* owner);
    ~CUtil();
    CUtil(const CUtil&) = delete;
    CUtil& operator=(const CUtil&) = delete;

    // Keeps the window and its handle only while the handle is a window.
    void SetWindow(CWnd* owner);
    // The owner re-found by its handle: null once the window has gone.
    CWnd* GetOwner() const;
    HWND GetOwnerHandle() const { return m_hOwner; }
    void SetSystemName(const CString& system) { m_strSystemName = system; }
    const CString& GetSystemName() const { return m_strSystemName; }
    int GetComponentType() const { return m_nComponentType; }

    // The client area of the window on the clipboard, or with toFile as a BMP file.
    BOOL CopyScreen(HWND window, BOOL toFile, const CString& path);
    // The answer of the message line of the target (the owner when none is given); 2 when
    // there is no target, it has gone or it has no message line.
    int ShowMessage(CWnd* target, const CString& text, UINT type = 0, const CString& caption = CString(),
                    int option1 = 0, int option2 = 0, int option3 = 0);
    // Logs the text as an error; nothing is shown.
    BOOL SetError(CWnd* window, const CString& text, int kind = 0);
    // Creates or replaces the file (its name cleaned) with the text, line ends made LF;
    // FALSE with the reason in GetFileError.
    BOOL WriteFileText(const CString& path, const CString& text);
    const CString& GetFileError() const { return m_strFileError; }
    // The installer keeps no pictures of its windows.
    static BOOL SaveTabPreview(HWND window, const CString& name, int number);
    // The helper's data manager over a query definition of its system, made on first use
    // for a Halvos host with the owner; null for any other system, and null while only a
    // definition exists.
    CODBCDataManager* GetODBCDataManager();

private:
    CWnd* m_pOwner = nullptr;
    HWND m_hOwner = nullptr;
    CString m_strSystemName;
    CString m_strText1;
    CString m_strText2;
    CString m_strText3;
    CString m_strText4;
    int m_nComponentType = 11;
    CString m_strFileError;
    // The definition outlives the manager that reads it.
    std::unique_ptr<CVantrelQueryDefinition> m_pQueryDefinition;
    std::unique_ptr<CODBCDataManager> m_pDataManager;
};
