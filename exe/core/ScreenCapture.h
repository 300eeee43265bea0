#pragma once
// Pictures of a window's client area: full size to the clipboard as a bitmap, or half
// its width and height to a JPEG file (quality 65) whatever the file's extension. The
// helper object's CopyScreen and CopyScreenHighRes are these. User-interface thread.
#include "CString.h"
#include "Win32Types.h"

class CScreenCapture
{
public:
    // The file flag clear: CopyScreenHighRes; the path is not used.
    static BOOL CopyScreen(HWND window, BOOL toFile, const CString& path);
    // FALSE when the window is not valid or the picture did not reach the clipboard.
    static BOOL CopyScreenHighRes(HWND window);

    static constexpr int kJpegQuality = 65;
};
