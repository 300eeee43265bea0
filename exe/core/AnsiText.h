#pragma once
// Text in the workstation's ANSI code page (Windows-1252), as files are written for it.
#include "CString.h"

#include <QtCore/QByteArray>

class QIODevice;

// Characters the code page cannot hold become "?".
QByteArray ToAnsiBytes(const CString& text);
// FALSE when the file took fewer bytes; an empty text writes nothing.
BOOL WriteAnsiText(QIODevice& file, const CString& text);
