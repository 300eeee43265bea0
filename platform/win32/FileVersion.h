#pragma once
// File version information in the shape of the Windows version API. Linux binaries
// carry no version resource; a stamped binary holds one version block instead, the
// text "VANTREL-VERSION-BLOCK;FileVersion=a.b.c.d;ProductVersion=a.b.c.d;Build=C01234;END",
// which these functions find by scanning the file.
#include "Win32Types.h"

#include <string>

constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BD;
constexpr DWORD VS_FFI_STRUCVERSION = 0x00010000;

struct VS_FIXEDFILEINFO
{
    DWORD dwSignature = 0;
    DWORD dwStrucVersion = 0;
    DWORD dwFileVersionMS = 0;
    DWORD dwFileVersionLS = 0;
    DWORD dwProductVersionMS = 0;
    DWORD dwProductVersionLS = 0;
    DWORD dwFileFlagsMask = 0;
    DWORD dwFileFlags = 0;
    DWORD dwFileOS = 0;
    DWORD dwFileType = 0;
    DWORD dwFileSubtype = 0;
    DWORD dwFileDateMS = 0;
    DWORD dwFileDateLS = 0;
};

// The size of the version data of the file, 0 when it has no (complete) version block.
DWORD GetFileVersionInfoSizeA(LPCSTR fileName, LPDWORD handle);
// Copies the version data into the buffer; FALSE when the file has none or the buffer is too small.
BOOL GetFileVersionInfoA(LPCSTR fileName, DWORD handle, DWORD length, LPVOID data);
// "\" gives the VS_FIXEDFILEINFO; "\StringFileInfo\<any language>\<name>" the text of a
// field of the block (FileVersion, ProductVersion, Build), NUL-terminated.
BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, UINT* length);

#define GetFileVersionInfoSize GetFileVersionInfoSizeA
#define GetFileVersionInfo GetFileVersionInfoA
#define VerQueryValue VerQueryValueA

namespace platform
{
// The client build of an image: "C" and the build number both files carry as the fourth
// version number (our stamps' place of it), right-aligned in five digits; "C00000" when
// they differ or either has none.
std::string ClientBuildOfFiles(const std::string& programPath, const std::string& resourceLibraryPath);
} // namespace platform
