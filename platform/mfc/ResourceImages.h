#pragma once
// Icons and bitmaps of the resource library by id: LoadImage with a wanted size (the
// icon's frame of that size, else its first frame scaled), LR_SHARED for one handle per
// id, type and size for the whole run; LoadIcon at the system's 32 × 32.
#include "GdiImages.h"

constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT IMAGE_ICON = 1;
constexpr UINT LR_DEFAULTCOLOR = 0x0000;
constexpr UINT LR_DEFAULTSIZE = 0x0040;
constexpr UINT LR_SHARED = 0x8000;

#define MAKEINTRESOURCE(id) (reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(id))))

// A resource id given as MAKEINTRESOURCE or "#123"; 0 for another name.
UINT ResourceIdOfName(LPCSTR name);
HANDLE LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
HICON LoadIcon(UINT id);
