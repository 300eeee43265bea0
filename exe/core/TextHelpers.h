#pragma once
// Stateless text helpers: they take texts by value and return new texts.
#include "CString.h"

#include <vector>

#include <QtCore/QDateTime>

class QIODevice;

// The local time as "%04d-%02d-%02d-%02d.%02d.%02d.%03d".
CString FormatLocalTimestamp();
CString FormatLocalTimestamp(const QDateTime& local);
// First character upper-cased, the rest lower-cased; "" stays "".
CString CapitalizeFirst(CString text);
// Replaces every password the program writes by "<password>", so that none reaches a log,
// a status view, a copied text or a history file: the sign-on keywords of connection
// strings (PWD=..., PASSWORD=..., braced values too) and the CL parameters PWD(...),
// PASSWORD(...), NEWPWD(...) and CURPWD(...), quoted or not, to the end when unclosed.
CString MaskPasswords(CString text);

// Searching. A start of -1 means 0; -1 when not found.
int FindFrom(const CString& text, const CString& find, int start);
// The last occurrence; overlapping occurrences count ("aa" in "aaa" is at 1).
int ReverseFindString(const CString& text, const CString& find);

// Case and character clean-up.
CString& TrimUpper(CString& text);
// Gives kept the text unless it holds it already: rows that repeat a value share one string.
void KeepText(CString& kept, QStringView text);
CString RemoveApostrophes(CString text);
// From the first character that is not "0"; "" when every character is "0".
CString StripLeadingZeros(CString text);
// Leading blanks removed, then "0" put in front up to the width; never cut.
CString PadLeftZeros(CString numberText, int width);
// The parts between the delimiters, trimmed, empty ones dropped; a part in double quotes
// may hold the delimiter (the quotes stay).
std::vector<CString> SplitDelimitedString(const CString& text, char delimiter);
void ReplaceText(CString& text, const CString& find, const CString& replacement);
void ReplaceNoCase(CString& text, const CString& find, const CString& replacement);
// Only "-.0123456789" and not a 26-character host timestamp; "" is numeric.
bool IsNumericText(const CString& text);
// Letters and digits upper-cased, every other run of characters one "_", none at the ends.
CString MakeUpperIdentifier(CString text);
// Each of " | / * ? < > replaced by "_". Meant for a file name, not a whole path.
CString MakeValidFileName(CString text);
// toHtml: the characters to their entities and CR LF to "<br>"; otherwise back, with
// address links reduced to the address and SPAN tags removed.
void ConvertHtmlEntities(CString& text, bool toHtml);

// Numbers as the C library reads them (leading blanks, stop at the first misfit, 0
// when nothing fits). TextToInt and TextToDouble first remove every ",".
int TextToInt(CString text);
double TextToDouble(CString text);
// The same for a view of cached text, without copying it.
int TextViewToInt(QStringView text);
double TextViewToDouble(QStringView text);
int TextToLong(const CString& text);
LONGLONG TextToInt64(const CString& text);
// Upper-case hexadecimal digits without prefix; "" for a negative value.
CString IntToHexText(int value);
CString EnabledText(bool enabled);

bool LocalFileExists(const CString& path);
bool DirectoryExists(const CString& path);
// Writes the text's UTF-8 bytes; with lineEnd a missing final "\n" is added. An empty
// text writes nothing.
void WriteTextLine(QIODevice& file, CString text, bool lineEnd);
