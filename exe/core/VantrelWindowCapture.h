#pragma once
// The picture of a window, or of a rectangle of its client area, saved to a file as a
// Windows bitmap; with the JPEG flag a ".bmp" target becomes a JPEG of the same name ending
// ".JPG" and the bitmap is not kept. User-interface thread.
#include "CString.h"
#include "Win32Types.h"

#include <cstdint>
#include <vector>

class QImage;

class CVantrelWindowCapture
{
public:
    // Whether the picture inside its window's border (border pixels wide) is one colour, to
    // the precision of a JPEG: nothing was drawn.
    static bool IsOneColour(const QImage& picture, int border = 8);
    // The info header of a bitmap file and its colour table.
    struct BitmapInfo
    {
        std::uint32_t size = 40;
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::uint16_t planes = 1;
        std::uint16_t bitCount = 0;
        std::uint32_t compression = 0;
        std::uint32_t sizeImage = 0;
        std::int32_t xPelsPerMeter = 0;
        std::int32_t yPelsPerMeter = 0;
        std::uint32_t colorsUsed = 0;
        std::uint32_t colorsImportant = 0;
        std::vector<std::uint32_t> colors;
    };

    // The window's picture (the whole window, or from the rectangle's top left) less 5
    // pixels of width and 12 of height, at least 1 × 1, the width cut to the window's. The
    // window is raised first. A failing drawing step is logged and gives FALSE; a
    // file that cannot be written is reported in a message box and gives FALSE, as does a
    // JPEG that cannot be saved (its bitmap is then kept).
    static BOOL CaptureWindowToFile(HWND window, const CString& path, BOOL jpeg, BOOL pump, const RECT* rect);
    // The header of a bitmap of that size: bit count planes × bits rounded up to 1, 4, 8,
    // 16, 24 or 32, rows padded to 4 bytes, a colour table below 24 bits.
    static BitmapInfo CreateBitmapInfo(int width, int height, int planes, int bitsPerPixel);
    // The picture as a bitmap file of that header: file header, info header, colour table
    // and the rows bottom up. FALSE with the failed step's text in error.
    static BOOL WriteBitmapFile(const QImage& picture, const CString& path, const BitmapInfo& info, CString& error);
    // The same picture written as a JPEG at exactly that path, whatever its extension.
    static BOOL CaptureWindowToJpeg(HWND window, const CString& path, BOOL pump, const RECT* rect);
    // The file a JPEG capture of a ".bmp" path ends up in.
    static CString JpegPathOf(const CString& path);
};
