#pragma once
// The picture of a window, or of a rectangle of its client area, saved to a file; with
// the JPEG flag a ".bmp" target becomes a JPEG of the same name ending ".JPG" and the
// bitmap is not kept. User-interface thread.
#include "CString.h"
#include "Win32Types.h"

class QImage;

class CVantrelWindowCapture
{
public:
    // Whether the picture inside its window's border (border pixels wide) is one colour, to
    // the precision of a JPEG: nothing was drawn.
    static bool IsOneColour(const QImage& picture, int border = 8);
    // A null rectangle takes the whole window; a failing step is logged by name and
    // gives FALSE.
    static BOOL CaptureWindowToFile(HWND window, const CString& path, BOOL jpeg, BOOL pump, const RECT* rect);
    // The same picture written as a JPEG at exactly that path, whatever its extension.
    static BOOL CaptureWindowToJpeg(HWND window, const CString& path, BOOL pump, const RECT* rect);
    // The file a JPEG capture of a ".bmp" path ends up in.
    static CString JpegPathOf(const CString& path);
};
