#include "CFileDialogEx.h"

#include "CWnd.h"
#include "ModalOwner.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QFileDialog>

#include <mutex>

namespace
{
std::mutex g_handlerMutex;
CFileDialogEx::Handler g_handler;
} // namespace

CFileDialogEx::CFileDialogEx(BOOL openFileDialog, const char* defaultExt, const char* fileName, DWORD flags,
                             const char* filter, CWnd* parent)
    : m_strFileName(fileName), m_dwFlags(flags), m_bOpen(openFileDialog), m_strDefaultExt(defaultExt),
      m_strFilter(filter), m_pParent(parent)
{
}

void CFileDialogEx::SetHandler(Handler handler)
{
    std::lock_guard<std::mutex> lock(g_handlerMutex);
    g_handler = std::move(handler);
}

QString CFileDialogEx::QtFilter() const
{
    const QStringList parts = m_strFilter.Q().split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
    {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // The name usually shows the patterns already; Qt reads them from the parentheses.
        filters << (parts[i].contains(QLatin1Char('(')) ? parts[i] : parts[i] + " (" + patterns + ")");
    }
    return filters.join(QStringLiteral(";;"));
}

INT_PTR CFileDialogEx::DoModal()
{
    m_vecPaths.clear();
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(g_handlerMutex);
        handler = g_handler;
    }
    if (handler)
        return handler(*this);

    CWnd* owner = platform::ModalOwnerOf(m_pParent);
    QFileDialog dialog(owner ? owner->GetWidget()->window() : nullptr, m_strTitle.Q(), m_strInitialDir.Q(), QtFilter());
    dialog.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(!m_bOpen                             ? QFileDialog::AnyFile
                       : (m_dwFlags & OFN_ALLOWMULTISELECT) ? QFileDialog::ExistingFiles
                                                            : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(m_dwFlags & OFN_OVERWRITEPROMPT));
    if (!m_strDefaultExt.IsEmpty())
        dialog.setDefaultSuffix(m_strDefaultExt.Q());
    if (!m_strFileName.IsEmpty())
        dialog.selectFile(m_strFileName.Q());
    // The owner stays blocked by the dialog's window modality; disabling it would disable
    // the dialog, its child, too. The control that had the focus gets it back.
    const HWND focus = ::GetFocus();
    const int result = dialog.exec();
    if (focus && IsWindow(focus) && ::GetFocus() != focus)
        ::SetFocus(focus);
    if (result != QDialog::Accepted)
        return IDCANCEL;
    for (const QString& file : dialog.selectedFiles())
        m_vecPaths.emplace_back(file);
    return m_vecPaths.empty() ? IDCANCEL : IDOK;
}

CString CFileDialogEx::GetPathName() const
{
    return m_vecPaths.empty() ? CString() : m_vecPaths.front();
}

CString CFileDialogEx::GetFileName() const
{
    return CString(QFileInfo(GetPathName().Q()).fileName());
}

CString CFileDialogEx::GetFileExt() const
{
    return CString(QFileInfo(GetPathName().Q()).suffix());
}

CString CFileDialogEx::GetFileTitle() const
{
    return CString(QFileInfo(GetPathName().Q()).completeBaseName());
}

CString CFileDialogEx::GetFolderPath() const
{
    return CString(QFileInfo(GetPathName().Q()).absolutePath());
}

POSITION CFileDialogEx::GetStartPosition() const
{
    return m_vecPaths.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<uintptr_t>(1));
}

CString CFileDialogEx::GetNextPathName(POSITION& position) const
{
    const size_t index = static_cast<size_t>(reinterpret_cast<uintptr_t>(position)) - 1;
    if (!position || index >= m_vecPaths.size())
    {
        position = nullptr;
        return CString();
    }
    position = index + 1 < m_vecPaths.size() ? reinterpret_cast<POSITION>(static_cast<uintptr_t>(index + 2)) : nullptr;
    return m_vecPaths[index];
}
