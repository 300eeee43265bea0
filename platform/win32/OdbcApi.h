#pragma once
// The ODBC 3 API of the driver manager (unixODBC) beside our Windows types. Its
// headers bring Windows types of their own unless told that they exist; these are
// the few they need that the Windows layer has no use for.
#include "Win32Types.h"

#ifndef ALREADY_HAVE_WINDOWS_TYPE
#define ALREADY_HAVE_WINDOWS_TYPE 1
#endif
#ifndef FAR
#define FAR
#endif
#ifndef CALLBACK
#define CALLBACK
#endif
#ifndef SQL_API
#define SQL_API
#endif

using WCHAR = unsigned short;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using UCHAR = unsigned char;
using SCHAR = signed char;
using SQLSCHAR = SCHAR;
using SDWORD = int;
using UDWORD = unsigned int;
using SWORD = short;
using UWORD = unsigned short;
using SLONG = long;
using SSHORT = short;
using SDOUBLE = double;
using LDOUBLE = double;
using SFLOAT = float;
using PTR = void*;
using RETCODE = short;
using SQLHWND = void*;

#include <sql.h>
#include <sqlext.h>
