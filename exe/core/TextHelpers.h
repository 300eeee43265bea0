#pragma once
// Stateless text helpers: they take texts by value and return new texts.
#include "CString.h"

#include <QtCore/QDateTime>

// The local time as "%04d-%02d-%02d-%02d.%02d.%02d.%03d".
CString FormatLocalTimestamp();
CString FormatLocalTimestamp(const QDateTime& local);
// First character upper-cased, the rest lower-cased; "" stays "".
CString CapitalizeFirst(CString text);
// Replaces the values of PWD=...; PWD(...) and PASSWORD(...) by "<password>", so that
// no password reaches a log or a status text.
CString MaskPasswords(CString text);
