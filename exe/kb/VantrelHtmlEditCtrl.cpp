#include "VantrelHtmlEditCtrl.h"

#include "ClipboardData.h"
#include "CImage.h"
#include "DocumentOpener.h"
#include "ErrorTexts.h"
#include "HostApi.h"
#include "HtmlEditPage.h"
#include "KeyState.h"
#include "VantrelClipboard.h"
#include "VantrelWindow.h"
#include "WinMessages.h"
#include "WindowRouting.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringDecoder>
#include <QtCore/QThread>
#include <QtCore/QtEndian>
#include <QtGui/QKeyEvent>
#include <QtWebEngineWidgets/QWebEngineView>

IMPLEMENT_DYNAMIC(CVantrelHtmlEditCtrl, CHtmlEditCtrl)

BEGIN_MESSAGE_MAP(CVantrelHtmlEditCtrl, CHtmlEditCtrl)
ON_COMMAND(CVantrelHtmlEditCtrl::kEditPasteCommand, OnEditPaste)
END_MESSAGE_MAP()

namespace
{
constexpr HRESULT kOk = 0;
constexpr int kFileHeaderBytes = 14;
constexpr int kNameTries = 10;

quint32 Little32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 Little16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Text in UTF-8, or in Windows-1252 when it is not valid UTF-8.
QString DecodedText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder ansi("windows-1252");
    return ansi.isValid() ? QString(ansi.decode(bytes)) : QString::fromLatin1(bytes);
}

bool IsPasteKey(const QEvent* event)
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_V && (key->modifiers() & Qt::ControlModifier);
}

// Watches the view's input: a mouse move hands the pending paste work to the control, and
// Ctrl+V is the control's before the engine takes it as its shortcut.
class InputWatch : public QObject
{
public:
    InputWatch(QObject* parent, CVantrelHtmlEditCtrl& control) : QObject(parent), m_control(control) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && (!m_control.PendingPictures().empty() || m_control.IsReloadPending()))
            m_control.HandlePendingPaste();
        if (event->type() == QEvent::ShortcutOverride && IsPasteKey(event))
            return m_control.OnPasteKey();
        if (event->type() == QEvent::KeyRelease && IsPasteKey(event))
            m_control.EndPasteKey();
        return false;
    }

private:
    CVantrelHtmlEditCtrl& m_control;
};
} // namespace

CVantrelHtmlEditCtrl::~CVantrelHtmlEditCtrl() = default;

void CVantrelHtmlEditCtrl::OnWidgetCreated()
{
    CHtmlEditCtrl::OnWidgetCreated();
    QWebEngineView* view = View();
    if (!view)
        return;
    QObject::connect(Page(), &QWebEnginePage::linkHovered, view,
                     [this](const QString& url) { SetHoverLink(CString(url)); });
    m_pMouseWatch = new InputWatch(view, *this);
    view->installEventFilter(m_pMouseWatch);
    // The engine's input widget comes with the first page; it gets the same watch.
    QObject::connect(Page(), &QWebEnginePage::loadFinished, view,
                     [view, this](bool)
                     {
                         if (QWidget* input = view->focusProxy())
                         {
                             input->removeEventFilter(m_pMouseWatch);
                             input->installEventFilter(m_pMouseWatch);
                             input->setMouseTracking(true);
                         }
                     });
}

BOOL CVantrelHtmlEditCtrl::CreateFromStatic(UINT id, CWnd* parent)
{
    CWnd* placeholder = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    if (!placeholder)
        return FALSE;
    CRect rect;
    placeholder->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    if (!Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, parent, id))
        return FALSE;
    placeholder->DestroyWindow();
    return TRUE;
}

CString CVantrelHtmlEditCtrl::LoadDocument(const CString& path, BOOL scrollToBottom)
{
    QFile file(path.Q());
    if (!file.open(QIODevice::ReadOnly))
        return CString();
    const CString text(DecodedText(file.readAll()));
    const QFileInfo info(path.Q());
    m_strDocumentDirectory = CString(info.absolutePath() + QLatin1Char('/'));
    m_strDocumentFileName = CString(info.fileName());
    SetDocumentHTML(text);
    if (scrollToBottom)
        ScrollToBottom();
    return text;
}

HRESULT CVantrelHtmlEditCtrl::GetDocumentHTML(CString& html)
{
    CString text;
    m_hrLastResult = GetHtml(text) ? kOk : kFailed;
    if (m_hrLastResult != kOk)
        return m_hrLastResult;
    // A byte-order mark read as UTF-8 or as three single-byte characters.
    if (!text.Q().startsWith(QLatin1Char('<')))
    {
        if (text.Q().startsWith(QChar(0xFEFF)))
            text = text.Mid(1);
        else if (text.Q().startsWith(QString::fromLatin1("\xEF\xBB\xBF")))
            text = text.Mid(3);
    }
    html = text;
    return m_hrLastResult;
}

HRESULT CVantrelHtmlEditCtrl::SetDocumentHTML(const CString& html)
{
    m_hrLastResult = SetHtml(html, m_strDocumentDirectory) ? kOk : kFailed;
    if (m_hrLastResult == kOk && m_bDesignMode)
        SetDesignModeOn(true);
    return m_hrLastResult;
}

BOOL CVantrelHtmlEditCtrl::SetDesignMode(BOOL on, BOOL rememberOnly)
{
    m_bDesignMode = on;
    if (rememberOnly)
        return TRUE;
    m_hrLastResult = SetDesignModeOn(on != FALSE) ? kOk : kFailed;
    return m_hrLastResult == kOk ? TRUE : FALSE;
}

void CVantrelHtmlEditCtrl::ApplyDesignMode()
{
    SetDesignMode(m_bDesignMode);
}

HRESULT CVantrelHtmlEditCtrl::ExecCommand(UINT command, long)
{
    m_hrLastResult = Exec(command) ? kOk : kFailed;
    return m_hrLastResult;
}

HRESULT CVantrelHtmlEditCtrl::ExecCommandText(UINT command, const CString& text, DWORD required, long)
{
    m_hrLastResult = ExecWithText(command, text, required) ? kOk : kFailed;
    return m_hrLastResult;
}

void CVantrelHtmlEditCtrl::OnEditPaste()
{
    const DWORD wanted = kSupported | kEnabled;
    if ((QueryStatus(kPaste) & wanted) == wanted)
        ExecCommand(kPaste);
}

void CVantrelHtmlEditCtrl::ScrollToPosition(int x, int y)
{
    ScrollTo(x, y);
}

void CVantrelHtmlEditCtrl::OnLinkClicked(const QUrl& url)
{
    const CString link(url.toString());
    if (!link.Q().toLower().startsWith(QLatin1String("http")))
        return;
    OpenURLOrFile(dynamic_cast<IVantrelWindow*>(GetParent()), link);
}

BOOL CVantrelHtmlEditCtrl::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN && message->wParam == 'V' && GetKeyState(VK_CONTROL) < 0)
    {
        // The view's shortcut check came first and the paste ran then.
        if (m_bPasteKeyHandled)
        {
            m_bPasteKeyHandled = FALSE;
            if (m_bPasteKeyConsumed)
                return TRUE;
        }
        else if (OnPasteKey())
            return TRUE;
    }
    return CHtmlEditCtrl::PreTranslateMessage(message);
}

BOOL CVantrelHtmlEditCtrl::OnPasteKey()
{
    // One key press is offered to the shortcuts more than once.
    if (m_bPasteKeyHandled)
        return m_bPasteKeyConsumed;
    m_vecPendingPictures.clear();
    m_bPasteKeyConsumed = PasteFromClipboard();
    m_bPasteKeyHandled = TRUE;
    return m_bPasteKeyConsumed;
}

void CVantrelHtmlEditCtrl::EndPasteKey()
{
    m_bPasteKeyHandled = FALSE;
}

void CVantrelHtmlEditCtrl::HandlePendingPaste()
{
    if (!m_vecPendingPictures.empty())
    {
        ClearSelection();
        const CString path = m_vecPendingPictures.front();
        m_vecPendingPictures.clear();
        InsertPicture(path);
    }
    if (m_bReloadPending)
    {
        m_bReloadPending = FALSE;
        CString html;
        if (GetDocumentHTML(html) != kOk || m_strDocumentFileName.IsEmpty())
            return;
        html.Replace("v:imagedata", "IMG");
        const CString path = m_strDocumentDirectory + m_strDocumentFileName;
        QFile file(path.Q());
        const QByteArray bytes = html.Q().toUtf8();
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        {
            file.close();
            LoadDocument(path, FALSE);
        }
    }
}

QByteArray CVantrelHtmlEditCtrl::BitmapFile(const QByteArray& dib)
{
    if (dib.size() < 12)
        return QByteArray();
    const quint32 headerBytes = Little32(dib, 0);
    if (headerBytes < 12 || headerBytes > static_cast<quint32>(dib.size()))
        return QByteArray();
    const bool core = headerBytes == 12;
    if (!core && headerBytes < 40)
        return QByteArray();
    const quint32 bits = core ? Little16(dib, 10) : Little16(dib, 14);
    quint32 table = 0;
    if (core)
        table = bits <= 8 ? 3u << bits : 0; // three-byte entries
    else
    {
        const quint32 compression = Little32(dib, 16);
        const quint32 used = Little32(dib, 32);
        if (headerBytes == 40 && bits > 8 && (compression == 3 || compression == 6))
            table += compression == 3 ? 12 : 16;
        if (used > 0)
            table += 4 * used;
        else if (bits <= 8)
            table += 4u << bits;
    }
    if (headerBytes + table > static_cast<quint32>(dib.size()))
        return QByteArray();
    QByteArray file("BM");
    const auto put32 = [&file](quint32 value)
    {
        char bytes[4];
        qToLittleEndian(value, bytes);
        file.append(bytes, 4);
    };
    put32(static_cast<quint32>(dib.size()) + kFileHeaderBytes);
    put32(0);
    put32(kFileHeaderBytes + headerBytes + table);
    return file + dib;
}

CString CVantrelHtmlEditCtrl::SavePicture(const CString& folder, CString& error)
{
    CString name;
    for (int attempt = 0; attempt <= kNameTries; ++attempt)
    {
        const CString candidate = MakeTimeBasedObjectName("I", TRUE) + ".bmp";
        if (!QFile::exists(QDir(folder.Q()).filePath(candidate.Q())))
        {
            name = candidate;
            break;
        }
        if (attempt < kNameTries)
            QThread::msleep(10);
    }
    // Every name taken: another picture is never written over.
    if (name.IsEmpty())
    {
        error = "Unable to save DIB image from clipboard";
        return CString();
    }
    const CString path = folder + name;
    if (HANDLE dib = GetClipboardData(CF_DIB))
    {
        const QByteArray data(static_cast<const char*>(GlobalLock(dib)), static_cast<qsizetype>(GlobalSize(dib)));
        GlobalUnlock(dib);
        const QByteArray bitmap = BitmapFile(data);
        QFile file(path.Q());
        if (bitmap.isEmpty() || !file.open(QIODevice::NewOnly | QIODevice::WriteOnly))
        {
            error = "Unable to save DIB image from clipboard";
            return CString();
        }
        if (file.write(bitmap) != bitmap.size() || !file.flush())
        {
            file.close();
            file.remove();
            error = "Unable to write DIB image from clipboard";
            return CString();
        }
        return path;
    }
    if (HANDLE bitmap = GetClipboardData(CF_BITMAP))
    {
        CImage image;
        if (!image.Attach(reinterpret_cast<HBITMAP>(bitmap)) || image.Save(path) != kOk)
        {
            error = "Unable to save BMP image to local path " + folder + "; " + GetLastErrorText();
            return CString();
        }
        return path;
    }
    return CString();
}

BOOL CVantrelHtmlEditCtrl::InsertPicture(const CString& path)
{
    if (ExecCommandText(kInsertImage, path, kSupported) != kOk)
        return FALSE;
    m_vecSessionPictures.push_back(path);
    return TRUE;
}

BOOL CVantrelHtmlEditCtrl::PlaceCaretAtEnd()
{
    if (QWebEngineView* view = View())
        view->setFocus(Qt::OtherFocusReason);
    return RunIsolatedScript(QStringLiteral("var r = document.createRange(); r.selectNodeContents(document.body); "
                                            "r.collapse(false); var s = window.getSelection(); s.removeAllRanges(); "
                                            "s.addRange(r); true"))
               ? TRUE
               : FALSE;
}

BOOL CVantrelHtmlEditCtrl::PasteFromClipboard()
{
    if (!OpenClipboard(GetSafeHwnd()))
        return FALSE;
    const BOOL textOnClipboard = IsClipboardFormatAvailable(CF_TEXT) || IsClipboardFormatAvailable(CF_UNICODETEXT) ||
                                 IsClipboardFormatAvailable(RegisterClipboardFormat("Rich Text Format"));
    BOOL result = textOnClipboard ? FALSE : TRUE;
    m_bReloadPending = FALSE;
    CString id = m_strDocumentFileName;
    if (id.Right(7).CompareNoCase("_2.html") == 0)
        id = id.Left(id.GetLength() - 7);
    const CString folder = m_strDocumentDirectory + "0/" + id + "/";
    CreateDirectoryPath(folder);
    if (GetClipboardData(RegisterClipboardFormat("HTML Format")))
    {
        // The view pastes the HTML; its picture tags are repaired at the next mouse move.
        m_bReloadPending = TRUE;
        CloseClipboard();
        return FALSE;
    }
    CString error;
    const CString picture = SavePicture(folder, error);
    if (!picture.IsEmpty())
    {
        if (!InsertPicture(picture))
        {
            m_vecPendingPictures.push_back(picture);
            error = "Unable to attach image to HTML control; " + GetLastErrorText();
        }
        else if (textOnClipboard && Page())
        {
            // The engine would paste the picture again in place of the text: the text goes
            // in as plain text, and the key is done with.
            Page()->triggerAction(QWebEnginePage::PasteAndMatchStyle);
            result = TRUE;
        }
    }
    CloseClipboard();
    if (!error.IsEmpty())
    {
        MsgBox(dynamic_cast<IVantrelWindow*>(GetParent()), error, MB_OK, "Unable to paste image from clipboard");
        return FALSE;
    }
    return result;
}
